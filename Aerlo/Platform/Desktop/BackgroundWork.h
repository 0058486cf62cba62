#pragma once

#include <QObject>
#include <QThreadPool>
#include <functional>

namespace aerlo {

// Work that must not hold the thread that owns this object (its event loop): `run` does `work` on a thread of
// its own, then `then` back on the owner's thread. Ending waits for work under way; a `then` not yet run is
// dropped with the object.
class BackgroundWork final : public QObject {
    Q_OBJECT
public:
    explicit BackgroundWork(QObject* parent = nullptr);
    ~BackgroundWork() override;

    void run(std::function<void()> work, std::function<void()> then);

private:
    QThreadPool pool_;
};

} // namespace aerlo
