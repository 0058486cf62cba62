#pragma once

#include <QString>
#include <string>

namespace aerlo::lineBreaks {

// The text with a word joiner (U+2060) between the characters of each word written in Han, Hiragana or Katakana,
// as the locale's dictionary divides the words: Qt's line breaking may break between any two such characters,
// and a headline broken inside a word ("冷 / 却") reads wrongly. A word too long for its line still breaks where
// it must. Other scripts are left as they are.
QString keepingWordsTogether(const QString& text, const std::string& locale);

} // namespace aerlo::lineBreaks
