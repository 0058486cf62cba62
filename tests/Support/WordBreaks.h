#pragma once

#include "Views/Kit/LineBreaks.h"

#include <QFont>
#include <QLocale>
#include <QQuickItem>
#include <QTextLayout>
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

} // namespace aerlo::testing
