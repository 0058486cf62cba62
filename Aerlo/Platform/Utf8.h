#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace aerlo {

// Text the system hands over as bytes (file names, window titles, device names) made fit to store: every byte
// that starts no valid UTF-8 sequence becomes U+FFFD, and the text is cut, at a character's start, to at most
// `maxBytes`. JSON must be UTF-8, and one such name would otherwise stop every save of the file holding it.
std::string validUtf8(std::string_view bytes, std::size_t maxBytes = std::string::npos);

} // namespace aerlo
