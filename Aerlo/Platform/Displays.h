#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace aerlo {

struct ActiveDisplay {
    bool isBuiltIn = false;
};

// The displays in use. The app answers from its screens; code below the app sees only this interface.
class DisplayList {
public:
    virtual ~DisplayList() = default;
    // At most `maximum` displays; none when the system cannot tell.
    virtual std::optional<std::vector<ActiveDisplay>> activeDisplays(std::size_t maximum) const = 0;
};

} // namespace aerlo
