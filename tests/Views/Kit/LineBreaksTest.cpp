#include "Views/Paragraphs/LineBreaks.h"

#include <gtest/gtest.h>

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace aerlo {
namespace {

constexpr QChar wordJoiner(0x2060);

// Where Qt's line breaking may break the text, counted in the characters of the text without its joiners.
std::vector<int> lineBreaks(const QString& text) {
    std::vector<int> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (int at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        breaks.push_back(int(text.left(at).remove(wordJoiner).size()));
    return breaks;
}

// Han and kana words stay whole at a line's end ("冷却" never "冷 / 却", a run of katakana never
// "ライブアクティビ / ティ"), the text otherwise unchanged and still breaking between words (after the middle dot
// that parts the words of a katakana compound too); other scripts are left as they are.
TEST(LineBreaksTest, CjkWordsBreakOnlyBetweenThemselves) {
    const struct {
        const char* locale;
        const char* text;
        std::vector<int> insideWords; // places Qt alone would break, inside a word
        std::vector<int> betweenWords = {}; // places it must still break
    } cases[] = {
        {"zh_CN", "风扇正在冷却", {5}},
        {"ja_JP", "冷却中のファン", {1, 6}},
        // A borrowed word the dictionary does not know, which it cuts into pieces.
        {"ja_JP", "ライブアクティビティの表示", {3, 5, 8}},
        // Two borrowed words parted by the middle dot: each stays whole, the line may break after the dot.
        {"ja_JP", "ライブ・アクティビティ", {2, 6, 9}, {4}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const auto before = lineBreaks(text);
        const QString kept = lineBreaks::keepingWordsTogether(text, c.locale);
        EXPECT_EQ(QString(kept).remove(wordJoiner), text) << c.text;
        const auto after = lineBreaks(kept);
        EXPECT_FALSE(after.empty()) << c.text << ": it must still break between words";
        for (const int at : c.insideWords) {
            EXPECT_NE(std::find(before.begin(), before.end(), at), before.end()) << c.text << " at " << at;
            EXPECT_EQ(std::find(after.begin(), after.end(), at), after.end())
                << c.text << " breaks inside a word at " << at << " as " << kept.toStdString();
        }
        for (const int at : c.betweenWords)
            EXPECT_NE(std::find(after.begin(), after.end(), at), after.end())
                << c.text << " no longer breaks between words at " << at << " as " << kept.toStdString();
        for (const int at : after)
            EXPECT_NE(std::find(before.begin(), before.end(), at), before.end()) << c.text << " at " << at;
    }

    for (const char* text : {"Fans cooling down", "Ventilateurs à l’arrêt", "팬 냉각 중"})
        EXPECT_EQ(lineBreaks::keepingWordsTogether(QString::fromUtf8(text), "fr_FR"), QString::fromUtf8(text)) << text;
}

} // namespace
} // namespace aerlo
