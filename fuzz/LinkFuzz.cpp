// Feeds arbitrary bytes to the daemon's side of the link, as a peer could: the frame reader, the call check
// against the method table, the decoding of every accepted call's arguments, and the records sent as data.
// Any crash, sanitizer report or broken promise between the check and the decoding is a finding.

#include "Helper/CoolingCorrection.h"
#include "Helper/HelperProtocol.h"
#include "Helper/HelperSchema.h"
#include "Platform/LinkFrame.h"

#include <cstdint>
#include <cstdlib>

using namespace aerlo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const link::Schema schema = helperSchema();
    link::FrameReader reader;
    reader.append(reinterpret_cast<const char*>(data), size);
    while (auto payload = reader.next()) {
        link::parseReply(*payload);
        const auto call = link::parseCall(*payload, schema);
        if (!call) continue;
        const bool known = link::visitMethod(call->method, [&](const auto& method) {
            // A call the schema let through must decode: the two views of the table agree.
            try {
                const auto arguments = link::decodeArguments(method, call->args);
                if constexpr (std::is_same_v<std::decay_t<decltype(method)>, decltype(link::setCoolingCorrection)>)
                    CoolingCorrection::fromData(std::get<0>(arguments));
            } catch (const json::DecodingError&) {
                std::abort();
            }
        });
        if (!known) std::abort();
    }
    return 0;
}
