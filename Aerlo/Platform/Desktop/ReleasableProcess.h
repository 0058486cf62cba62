#pragma once

#include <QObject>
#include <QStringList>

class QSocketNotifier;

namespace aerlo {

// A program run through a go-between child of Aerlo's that waits for it and ends with its status. While
// waited for, its end is heard (`finished`); let go of, the go-between ends and the program runs on untouched,
// no child of Aerlo's: nothing is left to reap, kill or warn about at quit. Standard input, output and error
// are /dev/null and no other descriptor is inherited, so a program that outlives Aerlo holds none of its files.
class ReleasableProcess final : public QObject {
    Q_OBJECT

public:
    explicit ReleasableProcess(QObject* parent = nullptr);
    // Lets go of a program still running.
    ~ReleasableProcess() override;
    ReleasableProcess(const ReleasableProcess&) = delete;
    ReleasableProcess& operator=(const ReleasableProcess&) = delete;

    // Starts `program` (an absolute path) with `arguments`, once; false when no process could be made.
    bool start(const QString& program, const QStringList& arguments);
    // Stops waiting: `finished` does not come.
    void letGo();

    // The program's exit status, 128 + the signal that ended it, or 127 when it could not be run at all.
    Q_SIGNAL void finished(int status);

private:
    void reap();
    void forget();

    int goBetween_ = -1;
    int ended_ = -1;
    QSocketNotifier* endNotifier_ = nullptr;
};

} // namespace aerlo
