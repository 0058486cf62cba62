#pragma once

#include "Sensing/CoolingModel.h"
#include "Sensing/TemperatureSource.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace aerlo {

// Builds one CoolingModel per temperature source from the sampling pass. Owned by the sensor reader and
// confined to its queue.
class CoolingLearner {
public:
    struct Point {
        double time = 0; // uptime, seconds
        double value = 0;
    };

    // One sampling pass: every source's temperature, the fans' mean level, system power, whether the app sets
    // the fans, the uptime and the wall clock (seconds since 2001). Every 6 s or more, once 24 s of points are
    // in hand, each source's model learns from the window.
    void ingest(const std::map<TemperatureSource, double>& temperatures, std::optional<double> fanLevel,
                std::optional<double> power, bool fansSetByAerlo, double uptime, std::optional<double> wallClock);

    // Takes the models of a stored or received profile for the sources not learned here.
    void adopt(const std::vector<CoolingModel>& models);

    // Forgets the models and temperatures; the fan and power points stay.
    void reset();

    const std::map<TemperatureSource, CoolingModel>& models() const { return models_; }
    // Moves whenever `models` may have changed.
    std::uint64_t revision() const { return revision_; }

private:
    struct Clocks {
        double uptime = 0;
        std::optional<double> wall;
    };
    struct TimedReading {
        double time = 0;
        CoolingModel::Reading reading;
    };

    void forgetShortTerm();
    void learnFromWindow(TemperatureSource source, const std::vector<Point>& points, double fanLevel,
                         std::optional<double> power, bool fansSetByAerlo, double uptime);

    std::map<TemperatureSource, CoolingModel> models_;
    std::uint64_t revision_ = 0;
    std::map<TemperatureSource, std::vector<Point>> history_;
    std::vector<Point> fanHistory_;
    std::vector<Point> powerHistory_;
    std::optional<double> lastSample_;
    std::map<TemperatureSource, std::vector<TimedReading>> readings_;
    std::optional<Clocks> lastSeen_;
};

} // namespace aerlo
