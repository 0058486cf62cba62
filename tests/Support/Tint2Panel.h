#pragma once

#include "Support/EventWait.h"
#include "Support/TiedChild.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>

namespace aerlo::testing {

// The desktop's panel with its taskbar and tray: tint2 on its stock configuration (at the foot of the screen), or
// on the same at the top, in a home of its own. It ends with the test.
class Tint2Panel {
public:
    enum class Edge { bottom, top };

    explicit Tint2Panel(const std::filesystem::path& home, Edge edge = Edge::bottom)
        : configuration_(edge == Edge::bottom ? stockConfiguration() : atTheTop(home)) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(home.string()));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((home / "config").string()));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tieToThisThread(process_);
    }
    ~Tint2Panel() { stop(); }
    Tint2Panel(const Tint2Panel&) = delete;
    Tint2Panel& operator=(const Tint2Panel&) = delete;

    static bool installed() {
        return !QStandardPaths::findExecutable(QStringLiteral("tint2")).isEmpty() &&
               QFile::exists(stockConfiguration());
    }
    bool start() {
        process_.start(QStringLiteral("tint2"), {"-c", configuration_});
        return process_.waitForStarted(eventWaitMs);
    }
    void stop() {
        process_.terminate();
        process_.waitForFinished(eventWaitMs);
    }

private:
    static QString stockConfiguration() { return QStringLiteral("/etc/xdg/tint2/tint2rc"); }
    // The stock configuration with the panel moved to the top, written in the home.
    static QString atTheTop(const std::filesystem::path& home) {
        QFile stock(stockConfiguration());
        if (!stock.open(QIODevice::ReadOnly)) return {};
        const QString file = QString::fromStdString((home / "tint2rc-top").string());
        QFile top(file);
        if (!top.open(QIODevice::WriteOnly)) return {};
        top.write(stock.readAll().replace("panel_position = bottom", "panel_position = top"));
        return file;
    }

    QString configuration_;
    QProcess process_;
};

} // namespace aerlo::testing
