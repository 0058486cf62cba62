#pragma once

#include "Views/Paragraphs/LineBreaks.h"

#include <QFont>
#include <QLocale>
#include <QQuickItem>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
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

// The places inside a word of `text`, as the running language's dictionary divides it (where the words of scripts
// written without spaces take a joiner).
inline QList<qsizetype> insideWords(const QString& text) {
    QList<qsizetype> places;
    qsizetype at = 0;
    for (const QChar c : lineBreaks::keepingWordsTogether(text, QLocale().name().toStdString())) {
        if (c == wordJoiner) places << at;
        else ++at;
    }
    return places;
}

// The shown wrapping plain texts under `item` whose lines end inside a word, each as "before / after". `checked`
// counts the line ends that fell in a text whose words take joiners (Chinese, Japanese).
inline void collectBrokenWords(QQuickItem* item, QStringList& found, int& checked) {
    if (!item->isVisible() || item->opacity() == 0) return;
    if (item->inherits("QQuickText") && item->property("wrapMode").toInt() != 0 && item->width() > 0 &&
        item->property("textFormat").toInt() == Qt::PlainText) {
        const QString source = item->property("text").toString().remove(wordJoiner);
        const auto inside = insideWords(source);
        auto ends = lineEnds(item);
        // A text cut at its last line shows no more line ends than its lines.
        ends.resize(std::min(ends.size(), std::size_t(std::max(0, item->property("lineCount").toInt() - 1))));
        for (const qsizetype end : ends) {
            if (!inside.isEmpty()) ++checked;
            if (inside.contains(end)) found << source.left(end) + " / " + source.mid(end);
        }
    }
    for (auto* child : item->childItems())
        collectBrokenWords(child, found, checked);
}

} // namespace aerlo::testing
