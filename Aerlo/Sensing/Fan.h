#pragma once

namespace aerlo {

// One fan as the last sampling pass read it. Speeds in RPM; `id` is the SMC fan index, from 0.
struct Fan {
    int id = 0;
    double actual = 0;
    double minimum = 0;
    double maximum = 0;
    double target = 0;
    bool isManual = false;

    bool operator==(const Fan&) const = default;
};

} // namespace aerlo
