#pragma once

#include "Sensing/CoolingModel.h"

#include <array>

namespace aerlo::testing {

// A cooling model that has learned long enough, over the whole fan range, to have a summary: settling
// c0 + P/50 × (c1 + eff × c2) with the given rate (per minute) and a typical power of 30 W.
inline CoolingModel matureCoolingModel(TemperatureSource source, std::array<double, 3> settling, double rate = 0.2) {
    CoolingModel model(source);
    model.settling = {settling[0], settling[1], settling[2]};
    model.rate = rate;
    model.fit = {0, 0, rate};
    model.rateVariance = 0.0001;
    model.samples = 600;
    model.fanLow = 0;
    model.fanHigh = 1;
    model.typicalPower = 30;
    return model;
}

} // namespace aerlo::testing
