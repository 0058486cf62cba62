#pragma once

// Moving through the app's windows as a user would: a page scrolled to an item, a click in an item's middle, and
// the language's catalogues taken out again before the next language's.

#include "Support/EventWait.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>
#include <QtQuickTest/quicktest.h>
#include <QtTest>
#include <algorithm>

namespace aerlo::testing {

// Scrolls the page holding the item until the item is in view.
inline void scrollIntoView(QQuickItem& item) {
    for (auto* page = item.parentItem(); page; page = page->parentItem()) {
        if (!page->inherits("QQuickFlickable")) continue;
        auto* content = page->property("contentItem").value<QQuickItem*>();
        const qreal top = item.mapToItem(content, QPointF(0, 0)).y();
        const qreal bottom = page->property("contentHeight").toReal() - page->height();
        page->setProperty("contentY", std::max(0.0, std::min(top - 40, bottom)));
        return;
    }
}

inline void scrollTo(QQuickWindow& window, const char* name) {
    auto* item = window.findChild<QQuickItem*>(name);
    QVERIFY2(item, name);
    scrollIntoView(*item);
}

// Clicked in the middle, as a user would, after scrolling it into view.
inline void click(QQuickWindow& window, const char* name) {
    scrollTo(window, name);
    QVERIFY(QQuickTest::qWaitForPolish(&window, eventWaitMs));
    auto* item = window.findChild<QQuickItem*>(name);
    QVERIFY2(item && item->isVisible(), name);
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

inline void removeCatalogues() {
    for (auto* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace aerlo::testing
