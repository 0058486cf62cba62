#include "Views/Paragraphs/LineBreaks.h"

#include <gtest/gtest.h>

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace aerlo {
namespace {

constexpr QChar wordJoiner(0x2060);

// Where Qt's line breaking may break the text, counted in the characters of the text without its joiners.
std::vector<qsizetype> lineBreaks(const QString& text) {
    std::vector<qsizetype> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        breaks.push_back(text.left(at).remove(wordJoiner).size());
    return breaks;
}

bool contains(const std::vector<qsizetype>& breaks, qsizetype at) {
    return std::find(breaks.begin(), breaks.end(), at) != breaks.end();
}

// Han and kana words stay whole at a line's end, the text otherwise unchanged and still breaking between words:
// "冷却" never "冷 / 却", a run of katakana never "ライブアクティビ / ティ" (a line may break after the middle dot
// that parts the words of a compound), a Japanese verb never inside its endings ("表示できま / せん") nor
// before its する ("反応 / するか"), a kanji suffix never apart ("平滑 / 化"), a Simplified Chinese word the
// dictionary knows only in its traditional writing never "风 / 扇". Each text is written with "|"
// where a line must still break; each of its words listed is one Qt alone breaks inside.
TEST(LineBreaksTest, CjkWordsBreakOnlyBetweenThemselves) {
    const struct {
        const char* locale;
        const char* text;
        std::vector<const char*> whole;
    } cases[] = {
        {"zh_CN", "风扇|正在冷却", {"风扇", "冷却"}},
        {"ja_JP", "冷却中の|ファン", {"冷却", "ファン"}},
        // A borrowed word the dictionary does not know, which it cuts into pieces.
        {"ja_JP", "ライブアクティビティの|表示", {"ライブアクティビティ"}},
        {"ja_JP", "ライブ・|アクティビティ", {"ライブ", "アクティビティ"}},
        // The paragraphs of the app a native reader found broken inside a word.
        {"ja_JP", "デスクトップで|通知サービスが|動作していないため、|Aerloは|通知を|表示できません。", {"できません。"}},
        {"ja_JP", "この|デスクトップには|通知サービスが|ありません。", {"ありません。"}},
        {"ja_JP", "最初の|チェックまでに|必要な%2時間の|うち%1時間を|記録済み。", {"記録済み。"}},
        {"ja_JP", "最大|回転数で|学習中", {"回転数", "学習中"}},
        {"ja_JP", "一時的な|熱は|平滑化され、|持続する|熱は|反映されます。",
         {"平滑化され、", "持続する", "一時的な", "反映されます。"}},
        {"ja_JP", "その間は|表示されたままで、|システムは|8時間後に|終了します。", {"表示されたままで、", "8時間"}},
        // A noun made a verb by する or できる, a kanji or katakana one, and a verb's kana ending stay one word.
        {"ja_JP", "各コンポーネントが|変化に|どれだけ|速く|反応するか。", {"反応するか。"}},
        {"ja_JP", "デスクトップで|通知|サービスが|動作すると、|Aerloは|通知できるようになります。",
         {"動作すると、", "通知できるように"}},
        {"ja_JP", "ソースを|クリックすると|範囲ごとに|表示されます。", {"クリックすると", "範囲ごとに"}},
        {"ja_JP", "Macの|温まり方と|冷え方を|学習します。", {"温まり"}},
        // A word of one kanji stays with the kanji or katakana of its compound, before or after it.
        {"ja_JP", "ヘルパーを|再インストールするまで", {"再インストール"}},
        {"ja_JP", "キャリブレーション中は|ファンが|再試行を|待ちます。", {"キャリブレーション中は", "再試行"}},
        {"zh_CN", "其他功能会继续学习，|但不|影响风扇。", {"风扇。", "影响", "学习"}},
        {"zh_HK", "其他功能會繼續學習，|但不|影響風扇。", {"風扇。", "影響"}},
    };
    for (const auto& c : cases) {
        const QString marked = QString::fromUtf8(c.text);
        const QString text = QString(marked).remove('|');
        const auto before = lineBreaks(text);
        const QString kept = lineBreaks::keepingWordsTogether(text, c.locale);
        EXPECT_EQ(QString(kept).remove(wordJoiner), text) << c.text;
        const auto after = lineBreaks(kept);
        for (const char* word : c.whole) {
            const QString whole = QString::fromUtf8(word);
            const qsizetype start = text.indexOf(whole);
            ASSERT_GE(start, 0) << c.text << " lacks " << word;
            bool qtBreaksIt = false;
            for (qsizetype at = start + 1; at < start + whole.size(); ++at) {
                qtBreaksIt = qtBreaksIt || contains(before, at);
                EXPECT_FALSE(contains(after, at)) << c.text << ": " << word << " broken at " << at - start
                                                  << " as " << kept.toStdString();
            }
            EXPECT_TRUE(qtBreaksIt) << c.text << ": Qt alone keeps " << word << " whole";
        }
        for (qsizetype at = marked.indexOf('|'), marks = 0; at >= 0; at = marked.indexOf('|', at + 1), ++marks)
            EXPECT_TRUE(contains(after, at - marks))
                << c.text << ": no longer breaks at mark " << marks + 1 << " as " << kept.toStdString();
        for (const qsizetype at : after)
            EXPECT_TRUE(contains(before, at)) << c.text << " at " << at;
    }

    for (const char* text : {"Fans cooling down", "Ventilateurs à l’arrêt", "팬 냉각 중"})
        EXPECT_EQ(lineBreaks::keepingWordsTogether(QString::fromUtf8(text), "fr_FR"), QString::fromUtf8(text)) << text;
}

} // namespace
} // namespace aerlo
