#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QVariant>

namespace aerlo {

// The desktop's light or dark preference and whether it asks for less motion, read from the desktop settings
// portal and followed as they change. Without a portal there is no preference and motion stays on.
class DesktopAppearance final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int colorScheme READ colorScheme NOTIFY colorSchemeChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)

public:
    // As the portal names them.
    enum ColorScheme { noPreference = 0, preferDark = 1, preferLight = 2 };
    Q_ENUM(ColorScheme)

    explicit DesktopAppearance(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    int colorScheme() const { return colorScheme_; }
    bool reduceMotion() const { return reduceMotion_; }

    Q_SIGNAL void colorSchemeChanged();
    Q_SIGNAL void reduceMotionChanged();

private:
    Q_SLOT void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);
    void apply(const QString& group, const QString& key, const QVariant& value);
    void read(const QString& group, const QString& key);

    QDBusConnection bus_;
    int colorScheme_ = noPreference;
    bool reduceMotion_ = false;
};

} // namespace aerlo
