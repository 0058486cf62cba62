#pragma once

#include "Sensing/ThermalSample.h"
#include "Sensing/TemperatureSource.h"

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace aerlo {

// The long memory of how the Mac heated and cooled: the sampling passes averaged over a 10-second grid, one
// sample per window, up to 30 days in memory and in "Thermal/traces.bin". A recording session is a stretch in
// which the wall clock moved in step with the uptime, without gaps of more than 25 s; samples of different
// sessions never join one run. A plain value, confined to its owner's queue.
class ThermalTraces {
public:
    static constexpr double window = 10;
    static constexpr double sessionGap = 25;
    static constexpr double clockSlack = 10;
    static constexpr double maximumPower = 500;
    static constexpr std::size_t memoryCap = 259200; // 30 days of windows
    static constexpr std::size_t appendCap = 285120; // the file is compacted beyond this

    // The readings of the window being filled.
    struct Window {
        std::array<double, 6> temps{};
        std::array<int, 6> tempCounts{};
        double power = 0;
        int powerCount = 0;
        double fan = 0;
        int fanCount = 0;
        bool aerlo = false;
        std::optional<double> target;
        double since = 0;
    };

    std::deque<ThermalSample> samples; // oldest first
    std::uint32_t session = 1;
    std::optional<double> lastTime;
    std::optional<double> lastUptime;
    std::optional<double> lastEmit;
    std::optional<Window> accumulated;
    int added = 0;   // samples emitted since this value was made
    int unsaved = 0; // since the last successful save
    std::optional<std::size_t> fileRecords;
    bool duringBenchmark = false;

    // "<Application Support>/Thermal/traces.bin": a header (the 8 bytes "AERLOTRC", then the format version
    // and the stored record's size as 4-byte little-endian numbers), then the records, each followed by its
    // CRC-32 (4 bytes, little-endian).
    static constexpr std::string_view fileMagic = "AERLOTRC";
    static constexpr std::uint32_t fileVersion = 2;
    static constexpr std::size_t headerSize = 16;
    static constexpr std::size_t storedRecordSize = ThermalSample::recordSize + 4;
    static constexpr std::size_t storedSize(std::size_t records) { return headerSize + records * storedRecordSize; }
    static constexpr std::size_t maxFileBytes = 16 << 20; // the append cap is under 9 MB
    static std::filesystem::path fileURL();
    // The newest 30 days of records in the file; empty when it cannot be read. A file from before the header
    // (bare 26-byte records) is read as it is, and the next save rewrites it. Reading stops at the first record
    // that fails its check or holds values no record can (StoredFile.h sets the file aside then, the records
    // before it are kept); a trailing partial record is ignored.
    static std::vector<ThermalSample> readFile(const std::filesystem::path& file = fileURL());
    // Fresh traces holding the newest 30 days of `samples`, in the session after the last one.
    static ThermalTraces restore(std::vector<ThermalSample> samples);
    // Deletes the Thermal folder with everything in it; errors are ignored.
    static void removeDirectory(const std::filesystem::path& folder = fileURL().parent_path());

    // One sampling pass: temperatures in °C, power in W, fan level 0…1, the target held in °C; `now` in
    // seconds since 2001-01-01 UTC, `uptime` in seconds. Emits at most one sample. Non-finite readings do not
    // count; a pass whose clocks are not finite is ignored.
    void ingest(const std::map<TemperatureSource, double>& temperatures, std::optional<double> power,
                std::optional<double> fan, bool fansSetByAerlo, std::optional<double> target, double now,
                double uptime);

    // Appends the unsaved samples to the file, or rewrites it from memory when appending is not safe (first
    // save, a file changed behind our back, one grown past the cap, a failed append). False when nothing
    // could be written; the samples then stay unsaved.
    bool save(const std::filesystem::path& file = fileURL());

    // The maximal runs of neighbours in one session at most 25 s apart (a step backwards never splits a run),
    // oldest first, leaving out those shorter than `minimumLength`.
    static std::vector<std::span<const ThermalSample>> runs(std::span<const ThermalSample> samples,
                                                            std::size_t minimumLength);

private:
    void emitWindow();
    bool append(const std::filesystem::path& file, std::size_t records, std::size_t count);
    bool rewrite(const std::filesystem::path& file);
};

} // namespace aerlo
