#include "AdaptiveCooling/ThermalTraces.h"

#include "Platform/AtomicFile.h"
#include "Platform/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

namespace aerlo {
namespace fs = std::filesystem;

namespace {

std::string encodeAll(auto begin, auto end) {
    std::string buffer;
    buffer.reserve(std::size_t(std::distance(begin, end)) * ThermalSample::recordSize);
    for (auto it = begin; it != end; ++it) it->encode(buffer);
    return buffer;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

} // namespace

fs::path ThermalTraces::fileURL() { return Paths::thermalFolder() / "traces.bin"; }

std::vector<ThermalSample> ThermalTraces::readFile(const fs::path& file) {
    std::optional<std::string> bytes;
    try {
        bytes = aerlo::readFile(file);
    } catch (const std::exception&) {
        return {};
    }
    if (!bytes) return {};
    const std::size_t records = bytes->size() / ThermalSample::recordSize;
    const std::size_t first = records > memoryCap ? records - memoryCap : 0;
    std::vector<ThermalSample> samples;
    samples.reserve(records - first);
    for (std::size_t i = first; i < records; ++i)
        samples.push_back(ThermalSample::decode(*bytes, i * ThermalSample::recordSize));
    return samples;
}

ThermalTraces ThermalTraces::restore(std::vector<ThermalSample> samples) {
    ThermalTraces traces;
    const std::size_t first = samples.size() > memoryCap ? samples.size() - memoryCap : 0;
    traces.samples.assign(samples.begin() + std::ptrdiff_t(first), samples.end());
    traces.session = traces.samples.empty() ? 1 : traces.samples.back().session + 1;
    return traces;
}

void ThermalTraces::removeDirectory(const fs::path& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void ThermalTraces::ingest(const std::map<TemperatureSource, double>& temperatures, std::optional<double> power,
                           std::optional<double> fan, bool fansSetByAerlo, std::optional<double> target, double now,
                           double uptime) {
    if (!std::isfinite(now) || !std::isfinite(uptime)) return;
    if (lastTime && lastUptime) {
        const double wall = now - *lastTime;
        const double steady = uptime - *lastUptime;
        if (wall > sessionGap || std::abs(wall - steady) > clockSlack || now < *lastTime) {
            ++session;
            accumulated.reset();
            lastEmit.reset();
        }
    }
    lastTime = now;
    lastUptime = uptime;

    if (!accumulated) {
        Window fresh;
        fresh.aerlo = fansSetByAerlo;
        // Consecutive windows stay on one 10-s grid while the passes keep coming.
        fresh.since = lastEmit && now - *lastEmit < window ? *lastEmit : now;
        accumulated = fresh;
    } else {
        accumulated->aerlo = accumulated->aerlo && fansSetByAerlo;
    }
    Window& w = *accumulated;
    for (const auto& [source, value] : temperatures) {
        const auto index = std::size_t(source);
        if (index >= w.temps.size() || !std::isfinite(value)) continue;
        w.temps[index] += value;
        ++w.tempCounts[index];
    }
    if (power && std::isfinite(*power) && *power >= 0 && *power <= maximumPower) {
        w.power += *power;
        ++w.powerCount;
    }
    if (fan && std::isfinite(*fan)) {
        w.fan += std::clamp(*fan, 0.0, 1.0);
        ++w.fanCount;
    }
    w.target = target;
    if (now - w.since >= window) emitWindow();
}

void ThermalTraces::emitWindow() {
    const Window& w = *accumulated;
    const auto mean = [](double sum, int count) { return count > 0 ? sum / count : NAN; };
    ThermalSample sample;
    sample.seconds = std::uint32_t(std::clamp(std::round(w.since + window), 0.0, 4294967295.0));
    sample.session = session;
    for (std::size_t i = 0; i < w.temps.size(); ++i)
        sample.temps[i] = ThermalSample::hundredths(mean(w.temps[i], w.tempCounts[i]));
    sample.watts = ThermalSample::hundredths(mean(w.power, w.powerCount));
    sample.goal = ThermalSample::hundredths(w.target.value_or(NAN));
    sample.fanLevel = ThermalSample::fanLevelCode(mean(w.fan, w.fanCount));
    sample.flags = std::uint8_t((duringBenchmark ? ThermalSample::duringBenchmark : 0) |
                                (w.aerlo ? ThermalSample::drivenByAerlo : 0));
    samples.push_back(sample);
    ++added;
    ++unsaved;
    lastEmit = w.since + window;
    accumulated.reset();
    while (samples.size() > memoryCap) samples.pop_front();
}

bool ThermalTraces::save(const fs::path& file) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::error_code sizeError;
    const auto size = fs::file_size(file, sizeError);
    const std::size_t count = std::min(samples.size(), std::size_t(std::max(unsaved, 0)));
    if (!sizeError && size % ThermalSample::recordSize == 0 && fileRecords &&
        *fileRecords == size / ThermalSample::recordSize && count >= 1 && *fileRecords + count <= appendCap &&
        append(file, *fileRecords, count))
        return true;
    return rewrite(file);
}

bool ThermalTraces::append(const fs::path& file, std::size_t records, std::size_t count) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = writeAll(fd, encodeAll(samples.end() - std::ptrdiff_t(count), samples.end()));
    if (::close(fd) != 0 || !written) return false;
    fileRecords = records + count;
    unsaved = 0;
    return true;
}

bool ThermalTraces::rewrite(const fs::path& file) {
    try {
        writeFileAtomically(file, encodeAll(samples.begin(), samples.end()));
    } catch (const std::exception&) {
        return false;
    }
    fileRecords = samples.size();
    unsaved = 0;
    return true;
}

std::vector<std::span<const ThermalSample>> ThermalTraces::runs(std::span<const ThermalSample> samples,
                                                                std::size_t minimumLength) {
    std::vector<std::span<const ThermalSample>> result;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= samples.size(); ++i) {
        const bool ends = i == samples.size() || samples[i].session != samples[i - 1].session ||
                          std::int64_t(samples[i].seconds) - std::int64_t(samples[i - 1].seconds) > 25;
        if (!ends) continue;
        if (i - start >= minimumLength && i > start) result.push_back(samples.subspan(start, i - start));
        start = i;
    }
    return result;
}

} // namespace aerlo
