#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <algorithm>

namespace aerlo::testing {

// Whether the text's drawn line reaches past the right edge of an ancestor that has a width (the row, card or
// pane it sits in), or past the window: then a neighbour covers it, or it is cut.
inline bool runsOutOfItsBox(QQuickItem* text) {
    const qreal drawn = std::min(text->width(), text->property("contentWidth").toReal());
    const qreal right = text->mapToScene(QPointF(drawn, 0)).x();
    if (right > text->window()->width() + 1) return true;
    for (auto* item = text->parentItem(); item; item = item->parentItem())
        if (item->width() > 0 && right > item->mapToScene(QPointF(item->width(), 0)).x() + 1) return true;
    return false;
}

// Texts a reader would see cut: elided, drawn wider than their box (unwrapped, or wrapped with a word longer
// than the line), or running past what clips them.
inline void collectCut(QQuickItem* item, QStringList& found) {
    if (!item->isVisible() || item->opacity() == 0) return;
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        const bool wraps = item->property("wrapMode").toInt() != 0;
        const qreal drawn = item->property(wraps ? "contentWidth" : "implicitWidth").toReal();
        const bool overflows = drawn > item->width() + 1;
        if (!text.isEmpty() && item->width() > 0 &&
            (item->property("truncated").toBool() || overflows || runsOutOfItsBox(item)))
            found << QStringLiteral("%1 (%2 of %3 px)")
                         .arg(text.left(60))
                         .arg(item->width())
                         .arg(drawn);
    }
    for (auto* child : item->childItems())
        collectCut(child, found);
}

} // namespace aerlo::testing
