#pragma once

#include "Views/Paragraphs/LineBreaks.h"

#include <QFont>
#include <QLocale>
#include <QQuickItem>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/translit.h>
#include <vector>

namespace aerlo::testing {

inline constexpr QChar wordJoiner(0x2060);

// Where a wrapping text's lines end as it lays them out, counted in the characters of its text without joiners.
inline std::vector<qsizetype> lineEnds(QQuickItem* text) {
    const QString shown = text->property("text").toString();
    QTextLayout layout(shown, text->property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<qsizetype> ends;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(text->width());
        const int end = line.textStart() + line.textLength();
        if (end < shown.size()) ends.push_back(shown.left(end).remove(wordJoiner).size());
    }
    layout.endLayout();
    return ends;
}

// The places inside a word of ICU's second reading, for a slip of the rule to show too: inside a Japanese phrase
// of its phrase breaking ("表示できません。" whole) and inside a Simplified Chinese word as its dictionary reads
// the traditional writing ("风扇" as "風扇"), where both characters are Han or Kana.
inline QList<qsizetype> insidePhrases(const QString& text) {
    const QLocale locale;
    const bool simplified = locale.language() == QLocale::Chinese && locale.script() == QLocale::SimplifiedHanScript;
    if (locale.language() != QLocale::Japanese && !simplified) return {};
    icu::UnicodeString read(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    UErrorCode error = U_ZERO_ERROR;
    if (simplified) {
        const std::unique_ptr<icu::Transliterator> toTraditional(
            icu::Transliterator::createInstance("Hans-Hant", UTRANS_FORWARD, error));
        if (toTraditional) toTraditional->transliterate(read);
    }
    const std::unique_ptr<icu::BreakIterator> pieces(
        simplified ? icu::BreakIterator::createWordInstance(icu::Locale("zh_Hant"), error)
                   : icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), error));
    if (U_FAILURE(error) || read.length() != text.size()) return {};
    pieces->setText(read);
    const auto cjk = [](QChar c) {
        return c.script() == QChar::Script_Han || c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana;
    };
    QList<qsizetype> places;
    for (qsizetype at = 1; at < text.size(); ++at)
        if (cjk(text[at - 1]) && cjk(text[at]) && !pieces->isBoundary(int32_t(at))) places << at;
    return places;
}

// The places inside a word of `text` in the running language: where the app's rule puts a word joiner (words of
// scripts written without spaces), and those of ICU's second reading.
inline QList<qsizetype> insideWords(const QString& text) {
    QList<qsizetype> places = insidePhrases(text);
    qsizetype at = 0;
    for (const QChar c : lineBreaks::keepingWordsTogether(text, QLocale().name().toStdString())) {
        if (c != wordJoiner) ++at;
        else if (!places.contains(at)) places << at;
    }
    return places;
}

// What collectBrokenWords measured in texts whose words take joiners (Chinese, Japanese): the wrapping paragraphs
// in more than one line and their line ends.
struct WordEnds {
    int paragraphs = 0;
    int ends = 0;
};

// The shown wrapping plain texts under `item` whose lines end inside a word, each as "before / after".
inline void collectBrokenWords(QQuickItem* item, QStringList& found, WordEnds& checked) {
    if (!item->isVisible() || item->opacity() == 0) return;
    if (item->inherits("QQuickText") && item->property("wrapMode").toInt() != 0 && item->width() > 0 &&
        item->property("textFormat").toInt() == Qt::PlainText) {
        const QString source = item->property("text").toString().remove(wordJoiner);
        const auto inside = insideWords(source);
        auto ends = lineEnds(item);
        // A text cut at its last line shows no more line ends than its lines.
        ends.resize(std::min(ends.size(), std::size_t(std::max(0, item->property("lineCount").toInt() - 1))));
        if (!inside.isEmpty() && !ends.empty()) ++checked.paragraphs;
        for (const qsizetype end : ends) {
            if (!inside.isEmpty()) ++checked.ends;
            if (inside.contains(end)) found << source.left(end) + " / " + source.mid(end);
        }
    }
    for (auto* child : item->childItems())
        collectBrokenWords(child, found, checked);
}

} // namespace aerlo::testing
