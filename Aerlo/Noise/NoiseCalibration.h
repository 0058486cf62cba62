#pragma once

#include "Noise/MicrophoneCheck.h"
#include "Platform/Clock.h"

#include <optional>
#include <string>
#include <vector>

namespace aerlo {

class UserDefaults;

// How loud the fans were at each measured speed in one microphone run, with the conditions of the run.
// The active calibration (the combined one that Noise mode uses) is stored under "noiseCalibration".
struct NoiseCalibration {
    struct Point {
        double fraction = 0;       // every fan at minimum + fraction × (maximum − minimum)
        std::vector<double> rpms;  // each fan's measured speed, in fan order
        double level = 0;          // dB as the meter reports it
        std::optional<double> tonality;
        std::optional<double> passDifference;
        std::optional<bool> isNearRoom;

        // A tone standing out of the noise is more annoying than its level says: up to 3 dB more.
        double tonalPenalty() const;
        // The level every loudness comparison uses: level plus the tonal penalty.
        double effectiveLevel() const { return level + tonalPenalty(); }

        bool operator==(const Point&) const = default;

        template <class C> friend void describe(C& c, Point& v) {
            c("fraction", v.fraction);
            c("rpms", v.rpms);
            c("level", v.level);
            c("tonality", v.tonality);
            c("passDifference", v.passDifference);
            c("isNearRoom", v.isNearRoom);
        }
    };

    Date date;
    std::string microphone; // runs are comparable only when this matches exactly
    int fanCount = 0;
    std::vector<Point> points;
    std::optional<double> room;
    std::optional<double> roomDrift;
    std::optional<double> accuracy;
    std::optional<bool> isWeighted;
    std::optional<MicrophoneCheck> microphoneCheck;
    std::optional<double> microphoneDrift;
    std::optional<int> combinedCount;

    // The lowest effective level; Noise mode and noise limits count dB above it. 0 without points.
    double quietest() const;
    // Loudest minus quietest effective level, never below 0: the span noise targets are clamped to.
    double range() const;
    // Whole dB values offered as noise limits above the quietest level, ascending.
    std::vector<double> limitChoices() const;
    // Runs are compared only with the same microphone, fan count and weighting (absent weighting = false).
    bool isComparableTo(const NoiseCalibration& other) const;

    // The points of one fraction merged into one: the energy mean of their effective levels, with the
    // penalty folded in (tonality 0) and the first point's other fields.
    static Point mergedPoint(const std::vector<Point>& group);

    // The stored active calibration; none when absent or unreadable (the stored data is left alone).
    static std::optional<NoiseCalibration> load(UserDefaults& defaults);
    static std::optional<NoiseCalibration> load();
    // Stores the calibration, or removes the key for none. A calibration that cannot be encoded keeps the
    // stored one rather than losing it.
    static void save(const std::optional<NoiseCalibration>& calibration, UserDefaults& defaults);
    static void save(const std::optional<NoiseCalibration>& calibration);

    bool operator==(const NoiseCalibration&) const = default;

    template <class C> friend void describe(C& c, NoiseCalibration& v) {
        c("date", v.date);
        c("microphone", v.microphone);
        c("fanCount", v.fanCount);
        c("points", v.points);
        c("room", v.room);
        c("roomDrift", v.roomDrift);
        c("accuracy", v.accuracy);
        c("isWeighted", v.isWeighted);
        c("microphoneCheck", v.microphoneCheck);
        c("microphoneDrift", v.microphoneDrift);
        c("combinedCount", v.combinedCount);
    }
};

// Rounds half away from zero to `decimals` places, as fractions are compared throughout noise work.
double roundedFraction(double value, int decimals);

} // namespace aerlo
