/*
 * Trims the text, walks its UTF-8 bytes until one character too many begins, and cuts there or at
 * a nearby space.
 */
#include "Platform/AnswerText.h"

namespace aerlo {

std::string answerText(std::string_view text, std::size_t maxCharacters) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return "";
    text = text.substr(first, text.find_last_not_of(space) - first + 1);
    // Where each character starts: every byte but a UTF-8 continuation byte.
    std::size_t characters = 0, cut = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // Reached only when a further character starts, so a text of exactly `maxCharacters` stays
        // whole.
        if (characters == maxCharacters) {
            cut = i;
            break;
        }
        ++characters;
    }
    if (cut == text.size()) return std::string(text);
    std::string_view kept = text.substr(0, maxCharacters == 0 ? 0 : cut);
    if (const auto lastSpace = kept.find_last_of(space);
        lastSpace != std::string_view::npos && lastSpace >= kept.size() - kept.size() / 5)
        kept = kept.substr(0, lastSpace);
    // When `kept` is empty, npos + 1 wraps to 0 and the result is "…" alone.
    kept = kept.substr(0, kept.find_last_not_of(space) + 1);
    return std::string(kept) + "…";
}

} // namespace aerlo
