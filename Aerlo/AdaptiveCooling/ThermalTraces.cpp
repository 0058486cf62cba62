/*
 * Averages sensor readings into fixed windows, keeps the newest samples in memory and stores them
 * in a binary file. Each pass adds to the open window; once that is full it becomes a sample and
 * counts as unsaved. Saving appends the unsaved samples while the file still has the size last
 * recorded for it, and otherwise writes it anew from memory. Reading stops at the first bad
 * record, and restoring continues with a new session number. Sessions and time gaps later decide
 * where a series is cut into runs.
 */
#include "AdaptiveCooling/ThermalTraces.h"

#include "Platform/AtomicFile.h"
#include "Platform/Paths.h"
#include "Platform/StoredFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

namespace aerlo {
namespace fs = std::filesystem;

namespace {

// CRC-32 (the IEEE polynomial, reflected), as zlib and PNG compute it.
std::uint32_t crc32(std::string_view bytes) {
    // Built on the first call: each entry holds the result of eight bit steps for one byte value,
    // so the loop below needs one lookup per byte.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Starting with all bits set makes leading zero bytes count; from 0 they would leave the value
    // unchanged.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Lowest byte first whatever the machine's own order: 1 is stored as 01 00 00 00.
void putUint32(std::string& buffer, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) buffer.push_back(char((value >> (8 * i)) & 0xFF));
}

// Does not check the range, so the caller must know that four bytes follow `offset`. The cast to
// unsigned char keeps bytes from 0x80 up from spilling ones into the higher bits.
std::uint32_t getUint32(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

// Decoding expects the version at offset 8 and the record size at 12, which fixes the magic at
// eight bytes.
std::string header() {
    std::string bytes(ThermalTraces::fileMagic);
    putUint32(bytes, ThermalTraces::fileVersion);
    putUint32(bytes, ThermalTraces::storedRecordSize);
    return bytes;
}

// The records with their checks; with the header for a whole file.
std::string encodeAll(auto begin, auto end, bool withHeader) {
    std::string buffer = withHeader ? header() : std::string();
    buffer.reserve(buffer.size() + std::size_t(std::distance(begin, end)) * ThermalTraces::storedRecordSize);
    for (auto it = begin; it != end; ++it) {
        const std::size_t start = buffer.size();
        it->encode(buffer);
        // The check covers the record's bytes alone and follows them, so it can only be computed
        // after the record has been encoded.
        putUint32(buffer, crc32(std::string_view(buffer).substr(start, ThermalSample::recordSize)));
    }
    return buffer;
}

// Within what `ThermalSample::encode` writes from real readings: a fan code of 0…250 or none, only the defined
// flags, temperatures and goals up to 200 °C, power up to 500 W (or none).
bool plausible(const ThermalSample& sample) {
    const auto upTo = [](std::uint16_t value, std::uint16_t highest) {
        return value == ThermalSample::noValue || value <= highest;
    };
    for (std::uint16_t temp : sample.temps)
        if (!upTo(temp, 20000)) return false;
    return (sample.fanLevel <= 250 || sample.fanLevel == ThermalSample::noFan) &&
           (sample.flags & ~(ThermalSample::drivenByAerlo | ThermalSample::duringBenchmark)) == 0 &&
           upTo(sample.watts, 50000) && upTo(sample.goal, 20000);
}

// The records of a file's bytes, up to the first that fails its check or is implausible; `broken` tells
// whether one did.
std::vector<ThermalSample> decodeAll(std::string_view bytes, bool& broken) {
    // A file without the magic is read as bare records from offset 0. Those carry no checks, so
    // plausibility is the only test they get.
    const bool legacy = !bytes.starts_with(ThermalTraces::fileMagic);
    std::size_t offset = 0, stride = ThermalSample::recordSize;
    if (!legacy) {
        // The size is tested first because the two reads after it need the whole header to be
        // there.
        if (bytes.size() < ThermalTraces::headerSize || getUint32(bytes, 8) != ThermalTraces::fileVersion ||
            getUint32(bytes, 12) != ThermalTraces::storedRecordSize) {
            broken = true;
            return {};
        }
        offset = ThermalTraces::headerSize;
        stride = ThermalTraces::storedRecordSize;
    }
    // The division drops a partial record at the end without marking the file as broken.
    const std::size_t records = (bytes.size() - offset) / stride;
    std::vector<ThermalSample> samples;
    samples.reserve(records);
    for (std::size_t i = 0; i < records; ++i, offset += stride) {
        const auto record = bytes.substr(offset, ThermalSample::recordSize);
        const ThermalSample sample = ThermalSample::decode(bytes, offset);
        if ((!legacy && crc32(record) != getUint32(bytes, offset + ThermalSample::recordSize)) || !plausible(sample)) {
            broken = true;
            break;
        }
        samples.push_back(sample);
    }
    return samples;
}

// A write may take only part of the bytes, so the loop goes on with the rest and retries after a
// signal. On failure some bytes may already be in the file.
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
    const auto bytes = readStoredFile(file, maxFileBytes);
    if (!bytes) return {};
    bool broken = false;
    // The note on a broken file counts from one: after 12 good records it names record 13.
    auto samples = decodeAll(*bytes, broken);
    // What follows a broken record is kept aside; the records before it are rewritten at the next save.
    if (broken) setAsideStoredFile(file, "record " + std::to_string(samples.size() + 1) + " fails its check");
    if (samples.size() > memoryCap) samples.erase(samples.begin(), samples.end() - std::ptrdiff_t(memoryCap));
    return samples;
}

ThermalTraces ThermalTraces::restore(std::vector<ThermalSample> samples) {
    ThermalTraces traces;
    const std::size_t first = samples.size() > memoryCap ? samples.size() - memoryCap : 0;
    traces.samples.assign(samples.begin() + std::ptrdiff_t(first), samples.end());
    // Going one past the last stored session, say from 7 to 8, keeps samples from before and after
    // a restart in separate runs, however short the pause.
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
        // A long pause, a wall clock that drifts from the uptime, or one that runs backwards ends
        // the session. The open window is thrown away rather than emitted, so no sample mixes both
        // sides, and clearing `lastEmit` lets the next grid start at `now`.
        if (wall > sessionGap || std::abs(wall - steady) > clockSlack || now < *lastTime) {
            ++session;
            accumulated.reset();
            lastEmit.reset();
        }
    }
    lastTime = now;
    lastUptime = uptime;

    if (!accumulated) {
        // With the last window ending at 100 and a pass at 103, the new one starts at 100 and is
        // due at 110. After a pause of a whole window or more it starts at `now`.
        Window fresh;
        fresh.aerlo = fansSetByAerlo;
        // Consecutive windows stay on one 10-s grid while the passes keep coming.
        fresh.since = lastEmit && now - *lastEmit < window ? *lastEmit : now;
        accumulated = fresh;
    } else {
        // A single pass with the fans not set by Aerlo clears the mark for the whole window.
        accumulated->aerlo = accumulated->aerlo && fansSetByAerlo;
    }
    Window& w = *accumulated;
    for (const auto& [source, value] : temperatures) {
        const auto index = std::size_t(source);
        // The enum value is the position in the sums. Each source has its own count, so one that
        // misses some passes is averaged over those that had it.
        if (index >= w.temps.size() || !std::isfinite(value)) continue;
        w.temps[index] += value;
        ++w.tempCounts[index];
    }
    // A power out of range is skipped, whereas a fan level out of range is clamped and still
    // counts: 1.2 adds 1.
    if (power && std::isfinite(*power) && *power >= 0 && *power <= maximumPower) {
        w.power += *power;
        ++w.powerCount;
    }
    if (fan && std::isfinite(*fan)) {
        w.fan += std::clamp(*fan, 0.0, 1.0);
        ++w.fanCount;
    }
    // The goal is that of the latest pass, not a mean; a pass without one clears it.
    w.target = target;
    // Tested after the readings are added, so the pass that completes a window is part of it.
    if (now - w.since >= window) emitWindow();
}

// Needs an open window, which it closes.
void ThermalTraces::emitWindow() {
    const Window& w = *accumulated;
    // NaN rather than 0 for a window without readings, so a missing value is not taken for a
    // measured zero.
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
    // Taken from the window's start, so a late pass does not shift the grid: a start at 100 and a
    // pass at 112 still give 110. It has to precede the reset, because `w` refers to the window
    // being cleared.
    lastEmit = w.since + window;
    accumulated.reset();
    while (samples.size() > memoryCap) samples.pop_front();
}

bool ThermalTraces::save(const fs::path& file) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::error_code sizeError;
    const auto size = fs::file_size(file, sizeError);
    // Samples dropped from memory may still be counted in `unsaved`, so the count is limited to
    // what is held.
    const std::size_t count = std::min(samples.size(), std::size_t(std::max(unsaved, 0)));
    // A file that was replaced, cut short or left with half an append no longer has the expected
    // size and is rewritten. So is one that would pass `appendCap`: appending never removes old
    // records, while a rewrite brings the file back to what memory holds. A failed append also
    // falls through to the rewrite.
    if (!sizeError && fileRecords && size == storedSize(*fileRecords) && count >= 1 &&
        *fileRecords + count <= appendCap && append(file, *fileRecords, count))
        return true;
    return rewrite(file);
}

bool ThermalTraces::append(const fs::path& file, std::size_t records, std::size_t count) {
    // Without O_CREAT a missing file fails here instead of being started without a header.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
    // New samples go in at the back, so the last `count` are the unsaved ones.
    const bool written = writeAll(fd, encodeAll(samples.end() - std::ptrdiff_t(count), samples.end(), false));
    // The close comes first in the condition so that it also runs after a failed write. Leaving
    // early keeps the counters, and the samples remain unsaved.
    if (::close(fd) != 0 || !written) return false;
    storedFileSaved(file); // a rewrite that failed before no longer stands
    fileRecords = records + count;
    unsaved = 0;
    return true;
}

bool ThermalTraces::rewrite(const fs::path& file) {
    try {
        saveStoredFile(file, encodeAll(samples.begin(), samples.end(), true));
    } catch (const std::exception&) {
        return false;
    }
    // Reached only when the file has been saved; after a failure the old counts stand and the next
    // save tries again.
    fileRecords = samples.size();
    unsaved = 0;
    return true;
}

// The runs are views into the caller's samples, which must outlive them.
std::vector<std::span<const ThermalSample>> ThermalTraces::runs(std::span<const ThermalSample> samples,
                                                                std::size_t minimumLength) {
    std::vector<std::span<const ThermalSample>> result;
    std::size_t start = 0;
    // Goes one past the last sample to close the final run; the size is compared first so that
    // this position is never read.
    for (std::size_t i = 1; i <= samples.size(); ++i) {
        // With samples 10 s apart, one missing sample leaves 20 s and is bridged, two leave 30 s
        // and split the run. The signed 64-bit difference keeps an earlier time from wrapping into
        // a huge gap.
        const bool ends = i == samples.size() || samples[i].session != samples[i - 1].session ||
                          std::int64_t(samples[i].seconds) - std::int64_t(samples[i - 1].seconds) > 25;
        if (!ends) continue;
        if (i - start >= minimumLength && i > start) result.push_back(samples.subspan(start, i - start));
        start = i;
    }
    return result;
}

} // namespace aerlo
