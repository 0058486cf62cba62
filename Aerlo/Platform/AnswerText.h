#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace aerlo {

// A text the language model wrote, as it may be stored or shown: without surrounding white space and at most
// `maxCharacters` characters; a longer one is cut at a character boundary (at the last space when one lies in
// its last fifth) and ends in "…". A model asked for a sentence or two may still send pages.
inline constexpr std::size_t maxAnswerCharacters = 400;
std::string answerText(std::string_view text, std::size_t maxCharacters = maxAnswerCharacters);

} // namespace aerlo
