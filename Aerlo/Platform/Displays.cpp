#include "Platform/Displays.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace aerlo {

bool isExternalConnector(std::string_view connector) {
    // The connector types of the kernel's display drivers that plug into a socket on the case.
    static constexpr std::array<std::string_view, 7> external = {"HDMI", "DP", "DVI", "VGA", "USB", "TV",
                                                                  "DisplayPort"};
    std::size_t type = 0;
    while (type < connector.size() && std::isalpha(static_cast<unsigned char>(connector[type]))) ++type;
    const std::string_view prefix = connector.substr(0, type);
    return std::any_of(external.begin(), external.end(), [&](std::string_view name) {
        return prefix.size() == name.size() && std::equal(prefix.begin(), prefix.end(), name.begin(), [](char a, char b) {
                   return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
               });
    });
}

} // namespace aerlo
