#pragma once

#include "Noise/NoiseCalibration.h"
#include "Platform/FocusStatus.h"

#include <cmath>
#include <optional>

namespace aerlo::testing {

// A Focus status the test sets; a request answers at once with `afterRequest` when given.
class FakeFocusStatus final : public FocusStatus {
public:
    FocusAuthorization authorization = FocusAuthorization::authorized;
    bool focused = false;
    std::optional<FocusAuthorization> afterRequest;
    int requests = 0;

    FocusAuthorization authorizationStatus() const override { return authorization; }
    bool isFocused() const override { return focused; }
    void requestAuthorization(std::function<void(FocusAuthorization)> done) override {
        ++requests;
        if (afterRequest) authorization = *afterRequest;
        done(authorization);
    }
};

// A calibration whose loudness rises evenly from 30 dB at the quietest speed to 46 dB at full speed, so the
// fraction a dB limit allows is (limit + 0.05) / 16, to the 1/400 step below.
inline NoiseCalibration evenCalibration() {
    NoiseCalibration calibration;
    calibration.fanCount = 1;
    for (double fraction : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        NoiseCalibration::Point point;
        point.fraction = fraction;
        point.level = 30 + 16 * fraction;
        calibration.points.push_back(point);
    }
    return calibration;
}

// The fraction evenCalibration() allows for `decibels` above its quietest level.
inline double evenFraction(double decibels) { return std::floor((decibels + 0.05) * 25) / 400; }

} // namespace aerlo::testing
