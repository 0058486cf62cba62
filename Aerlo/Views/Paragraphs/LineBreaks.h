#pragma once

#include <QFont>
#include <QString>
#include <string>

namespace aerlo::lineBreaks {

// The text with a word joiner (U+2060) between the characters of each word written in Han, Hiragana or Katakana,
// as the locale's dictionary divides the words (Simplified Chinese read in its traditional writing), and through
// every run of katakana; in Japanese also through each phrase, each run of hiragana, from a kanji or katakana
// into the hiragana after it ("反応するか") and around a word of one kanji in a compound ("平滑化"): Qt's line
// breaking may break between any two such characters, and a line broken inside a word ("冷 / 却",
// "ライブアクティビ / ティ", "表示できま / せん", "风 / 扇") reads wrongly. A word too long for its line still
// breaks where it must. Other scripts are left as they are.
QString keepingWordsTogether(const QString& text, const std::string& locale);

// The widest piece of the text between two places Qt's line breaking may break, in `font`.
qreal widestWord(const QString& text, const QFont& font);

} // namespace aerlo::lineBreaks
