/*
 * Writes and reads a replay result; both functions must use the same keys, or stored results can
 * no longer be read.
 */
#include "AdaptiveCooling/PlusReplayResult.h"

#include "Platform/JsonCoding.h"

namespace aerlo::PlusReplay {

void encode(json::Writer& w, const Result& r) {
    w("origins", r.origins);
    w("corrected", r.corrected);
    w("benefit", r.benefit);
}

void decode(const json::Reader& r, Result& result) {
    r("origins", result.origins);
    r("corrected", result.corrected);
    r("benefit", result.benefit);
}

} // namespace aerlo::PlusReplay
