/*
 * Runs xdg-open with the address as its one argument and lets its exit race a single-shot timer,
 * the first of the two giving the answer, or, without xdg-open, answers through Qt before
 * returning.
 */
#include "Platform/Desktop/WebBrowser.h"

#include "Platform/Desktop/ReleasableProcess.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace aerlo::webBrowser {

void open(const QString& address, QObject* owner, std::function<void(bool opened)> done,
          std::chrono::milliseconds takenAfter) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        const bool opened = QDesktopServices::openUrl(QUrl(address));
        if (done) done(opened);
        return;
    }
    auto* process = new ReleasableProcess(owner);
    auto* wait = new QTimer(process);
    wait->setSingleShot(true);
    // Stopping the timer keeps a timeout from answering after an exit did; deletion is deferred
    // because this may run inside a signal of the process or its child timer.
    const auto answer = [process, wait, done](bool opened) {
        wait->stop();
        process->deleteLater();
        if (done) done(opened);
    };
    QObject::connect(process, &ReleasableProcess::finished, process, [answer](int status) { answer(status == 0); });
    QObject::connect(wait, &QTimer::timeout, process, [process, answer] {
        process->letGo();
        answer(true);
    });
    if (!process->start(opener, {address})) return answer(false);
    wait->start(takenAfter);
}

} // namespace aerlo::webBrowser
