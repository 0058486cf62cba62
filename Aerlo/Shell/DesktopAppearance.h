#pragma once

#include <QDBusVariant>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

// The desktop's light or dark preference and whether it asks for less motion, read from the desktop settings
// portal and followed as they change. Without a portal the colours of the application palette decide
// light or dark, and motion stays on.
class DesktopAppearance final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Appearance)
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)

public:
    explicit DesktopAppearance(QObject* parent = nullptr);

    bool dark() const { return dark_; }
    bool reduceMotion() const { return reduceMotion_; }

    Q_SIGNAL void darkChanged();
    Q_SIGNAL void reduceMotionChanged();

private:
    Q_SLOT void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);
    void apply(const QString& group, const QString& key, const QVariant& value);
    void read(const QString& group, const QString& key);
    void setDark(bool dark);
    void setReduceMotion(bool reduce);

    bool dark_ = false;
    bool reduceMotion_ = false;
};

} // namespace aerlo
