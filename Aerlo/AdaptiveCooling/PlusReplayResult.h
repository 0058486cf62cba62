#pragma once

namespace aerlo {

namespace json {
class Writer;
class Reader;
} // namespace json

namespace PlusReplay {

// What replaying recorded holds through the planner found; the evidence keeps the last one.
struct Result {
    int origins = 0;   // trace moments at which a plan was made
    int corrected = 0; // of those, plans that moved the fans
    double benefit = 0; // mean relative cost improvement over the baseline, non-positive ones counted as 0

    bool operator==(const Result&) const = default;
};

// Every key is required on reading.
void encode(json::Writer& writer, const Result& result);
void decode(const json::Reader& reader, Result& result);

} // namespace PlusReplay
} // namespace aerlo
