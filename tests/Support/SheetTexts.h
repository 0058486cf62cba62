#pragma once

// What a QML window shows, through the visual tree (list delegates have no QObject parent to find them by).

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace aerlo::testing {

inline void collectShown(QQuickItem* item, QList<QQuickItem*>& out) {
    if (!item->isVisible()) return;
    out << item;
    for (auto* child : item->childItems()) collectShown(child, out);
}

// Every visible item.
inline QList<QQuickItem*> shownItems(QQuickWindow* window) {
    QList<QQuickItem*> out;
    collectShown(window->contentItem(), out);
    return out;
}

// The text of every visible text item.
inline QStringList shownTexts(QQuickWindow* window) {
    QStringList out;
    for (auto* item : shownItems(window))
        if (item->metaObject()->indexOfProperty("textFormat") >= 0) out << item->property("text").toString();
    return out;
}

} // namespace aerlo::testing
