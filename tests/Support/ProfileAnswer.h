#pragma once

#include "Sensing/ThermalRegion.h"
#include "Support/FakeHttpServer.h"

#include <string>

namespace aerlo::testing {

// A language-model server's chat-completions answer for the thermal profile: the battery's weight raised by 3
// points and its time constant 700 s, every other region unchanged at 200 s, and a one-line summary, answered by
// "local-profile-7b".
inline std::string adjustedProfileAnswer() {
    json::Json regions = json::Json::array();
    for (auto region : allThermalRegions)
        regions.push_back({{"region", std::string(json::rawValue(region))},
                           {"adjustmentPoints", region == ThermalRegion::battery ? 3 : 0},
                           {"timeConstantSeconds", region == ThermalRegion::battery ? 700 : 200}});
    const json::Json answer{{"regions", regions}, {"summary", "  Warms up slowly and cools down calmly.\n"}};
    return FakeHttpServer::json(
        200, json::Json{{"model", "local-profile-7b"},
                        {"choices", {{{"message", {{"role", "assistant"}, {"content", answer.dump()}}}}}}}
                 .dump());
}

} // namespace aerlo::testing
