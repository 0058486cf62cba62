/*
 * Fits a straight line through the readings of a test sound to tell whether the microphone follows
 * level changes. `make` stores its inputs first, because `usableSteps` reads `floor` and
 * `measured` from the object, and then derives the slope and offset. `isReliable` judges that
 * slope.
 */
#include "Noise/MicrophoneCheck.h"

namespace aerlo {

MicrophoneCheck MicrophoneCheck::make(double floor, std::vector<double> measured, std::string microphone,
                                      std::optional<double> inputVolume,
                                      std::optional<double> inputVolumeDecibels, Date date) {
    MicrophoneCheck check;
    check.date = date;
    check.floor = floor;
    check.measured = std::move(measured);
    check.microphone = std::move(microphone);
    check.inputVolume = inputVolume;
    check.inputVolumeDecibels = inputVolumeDecibels;

    const auto steps = check.usableSteps();
    const double k = double(steps.size());
    // A single point defines no line, so slope and offset both stay empty.
    if (steps.size() <= 1) return check;
    double meanPlayed = 0, meanMeasured = 0, offsetSum = 0;
    for (const auto& [played, reading] : steps) {
        meanPlayed += played / k;
        meanMeasured += reading / k;
        offsetSum += reading - played;
    }
    double sxy = 0, sxx = 0;
    for (const auto& [played, reading] : steps) {
        sxy += (played - meanPlayed) * (reading - meanMeasured);
        sxx += (played - meanPlayed) * (played - meanPlayed);
    }
    // Least squares: readings of -50, -40 and -30 give 200 / 200 = 1, and an offset of -5.
    if (sxx > 0) check.slope = sxy / sxx;
    check.offset = offsetSum / k;
    return check;
}

std::vector<std::pair<double, double>> MicrophoneCheck::usableSteps() const {
    std::vector<std::pair<double, double>> steps;
    // Pairing is by index, so a short `measured` only yields fewer steps.
    for (size_t i = 0; i < playedLevels.size() && i < measured.size(); ++i)
        if (measured[i] - floor >= 10) steps.emplace_back(playedLevels[i], measured[i]);
    return steps;
}

bool MicrophoneCheck::isReliable() const {
    return usableSteps().size() >= 2 && slope && *slope >= 0.85 && *slope <= 1.15;
}

} // namespace aerlo
