#include "Sensing/OverallEstimate.h"

namespace aerlo {

std::string title(OverallEstimate::Confidence confidence) {
    switch (confidence) {
    case OverallEstimate::Confidence::low: return "Limited Accuracy";
    case OverallEstimate::Confidence::medium: return "Good Accuracy";
    case OverallEstimate::Confidence::high: return "High Accuracy";
    }
    return "";
}

std::string explanation(OverallEstimate::Confidence confidence) {
    switch (confidence) {
    case OverallEstimate::Confidence::low: return "Few sensors are available, so this is a rough estimate.";
    case OverallEstimate::Confidence::medium: return "Sensors cover parts of your Mac.";
    case OverallEstimate::Confidence::high: return "Sensors cover most of your Mac.";
    }
    return "";
}

} // namespace aerlo
