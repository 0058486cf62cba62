#pragma once

// A QML window loaded over a presenter handed in as its "presenter" property, as the Settings view tests open
// their windows; none when the file did not give a window.

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
#include <QVariant>

namespace aerlo::testing {

inline QQuickWindow* loadPresenterWindow(QQmlApplicationEngine& engine, QObject* presenter, const QString& file) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{"presenter", QVariant::fromValue(presenter)}});
    engine.load(QUrl::fromLocalFile(file));
    if (engine.rootObjects().isEmpty()) return nullptr;
    return qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
}

} // namespace aerlo::testing
