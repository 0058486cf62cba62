/*
 * Gives each confidence level its fixed English wording, and an empty text for a value outside the
 * enumeration.
 */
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

} // namespace aerlo
