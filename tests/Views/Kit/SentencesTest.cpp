#include "Views/Kit/Sentences.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

// A blank between sentences where the language writes one; none after a full-width stop or bracket, as Chinese
// and Japanese write theirs; Korean, as wide as they are, keeps its blank.
TEST(SentencesTest, JoinedAsTheLanguageWritesThem) {
    const struct {
        const char* first;
        const char* second;
        const char* joined;
    } cases[] = {
        {"Learns how your Mac heats and cools.", "Learning.", "Learns how your Mac heats and cools. Learning."},
        // A detail left empty still follows its blank.
        {"Learns how your Mac heats and cools.", "", "Learns how your Mac heats and cools. "},
        {"Lernt, wie sich Ihr Mac erwärmt.", "Lernt noch.", "Lernt, wie sich Ihr Mac erwärmt. Lernt noch."},
        {"Macの温まり方と冷え方を学習します。", "最初のトレーニングまで。", "Macの温まり方と冷え方を学習します。最初のトレーニングまで。"},
        {"学习 Mac 的升温与降温方式。", "正在学习。", "学习 Mac 的升温与降温方式。正在学习。"},
        {"まだ使えません（オフ）", "設定で。", "まだ使えません（オフ）設定で。"},
        {"완료했습니다!", "다음.", "완료했습니다! 다음."},
        {"학습 중", "다음.", "학습 중 다음."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sentences::joined(QString::fromUtf8(c.first), QString::fromUtf8(c.second)), QString::fromUtf8(c.joined))
            << c.first;
}

} // namespace
} // namespace aerlo
