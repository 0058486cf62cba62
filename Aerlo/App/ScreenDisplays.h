#pragma once

#include "Platform/Displays.h"

namespace aerlo {

// The displays in use as the toolkit reports its screens, judged by the connector each is on. Main thread only.
class ScreenDisplays final : public DisplayList {
public:
    std::optional<std::vector<ActiveDisplay>> activeDisplays(std::size_t maximum) const override;
};

} // namespace aerlo
