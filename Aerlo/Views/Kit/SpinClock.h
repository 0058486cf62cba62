#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace aerlo {

// One clock for every turning fan symbol, 15 ticks a second instead of every frame the display could draw, so
// a window whose only motion is its fans costs little to keep open. It turns the symbols itself, straight from
// its timer: no script runs per symbol and tick. Gliders follow its ticks through `time` while they hold it.
class SpinClock final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Seconds on the wall clock at the last tick; it moves only while something holds the clock.
    Q_PROPERTY(double time READ time NOTIFY timeChanged)
    // The turning symbols and the holders together; the clock ticks while there are any.
    Q_PROPERTY(int users READ users NOTIFY usersChanged)

public:
    static constexpr int intervalMilliseconds = 66;

    explicit SpinClock(QObject* parent = nullptr);

    double time() const { return time_; }
    int users() const { return int(turns_.size()) + holders_; }

    Q_INVOKABLE double now() const;
    Q_INVOKABLE void acquire();
    Q_INVOKABLE void release();
    // Turns `item` at `rate` turns a second from where it stands now; a rate of 0 leaves it standing there.
    Q_INVOKABLE void turn(QQuickItem* item, double rate);

signals:
    void timeChanged();
    void usersChanged();

private:
    struct Turn {
        QPointer<QQuickItem> item;
        double angle;
        double since;
        double rate;
    };

    void tick();
    void usersMoved(int before);

    std::vector<Turn> turns_;
    int holders_ = 0;
    double time_;
    QTimer timer_;
};

} // namespace aerlo
