#pragma once

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace aerlo {

// Tells the widget that a new snapshot is there: the app's reload signal for the widget's kind on the session
// bus, sent once the file is in place. The first signal is answered at once; a burst after it makes one more call
// when it ends. (A file changed by other means is read at the timeline's own reload.)
class SnapshotWatch final : public QObject {
    Q_OBJECT

public:
    SnapshotWatch(QDBusConnection bus, QString kind, std::function<void()> changed, QObject* parent = nullptr);

    Q_SLOT void reloadTimelines(const QString& kind);

private:
    void read();

    QString kind_;
    std::function<void()> changed_;
    QTimer settle_;
    QElapsedTimer lastRead_;
};

} // namespace aerlo
