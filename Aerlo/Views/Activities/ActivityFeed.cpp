/*
 * Keeps a list of live activities in step with a folder of files and hands it to QML. Each path
 * ends in reload: construction, a new folder, a "Changed" from the bus after a short wait, and a
 * timer set for the next moment the list changes by itself. reload reads the folder, sets that
 * timer again and signals only when the list differs.
 */
#include "ActivityFeed.h"

#include "Widgets/ActivityFiles.h"
#include "Widgets/QuickActionIntent.h"

#include <QDBusConnection>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>
#include <limits>

namespace aerlo {

namespace {

// How long a "Changed" waits for the ones that follow it.
constexpr int coalesceMilliseconds = 100;

// A record's object as QML reads it.
QVariant toVariant(const json::Json& object) {
    // Goes by way of JSON text, as the two JSON libraries share no type. QJsonDocument holds only
    // an object or array at the top, so a bare value would come out empty.
    return QJsonDocument::fromJson(QByteArray::fromStdString(object.dump())).toVariant();
}

} // namespace

ActivityFeed::ActivityFeed(QObject* parent)
    : QObject(parent), folder_(QString::fromStdString(activityFiles::folder().string())),
      reader_(activityFiles::folder()) {
    nextChange_.setSingleShot(true);
    connect(&nextChange_, &QTimer::timeout, this, &ActivityFeed::reload);
    coalesce_.setSingleShot(true);
    coalesce_.setInterval(coalesceMilliseconds);
    connect(&coalesce_, &QTimer::timeout, this, &ActivityFeed::reload);
    // From the app's bus name only: the bus tells its owner apart from any other sender.
    QDBusConnection::sessionBus().connect(QString::fromUtf8(appBus::serviceName), QString::fromUtf8(activityBus::path),
                                          QString::fromUtf8(activityBus::interface),
                                          QString::fromUtf8(activityBus::changed), this, SLOT(appChanged()));
    reload();
}

void ActivityFeed::setFolder(const QString& folder) {
    if (folder == folder_) return;
    folder_ = folder;
    // A new reader, so nothing read from the old folder carries over.
    reader_ = ActivityFolderReader(folder_.toStdString());
    Q_EMIT folderChanged();
    reload();
}

void ActivityFeed::appChanged() {
    // A running wait is not restarted, so a steady stream of changes cannot put the reading off:
    // signals at 0, 40 and 90 ms give one reading at about 100 ms.
    if (!coalesce_.isActive()) coalesce_.start();
}

void ActivityFeed::reload() {
    coalesce_.stop();
    const Date now = Date::now();
    QVariantList activities;
    double nextChange = std::numeric_limits<double>::infinity();
    for (const auto& file : reader_.shown(now)) {
        activities.append(QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(file.id)},
            {QStringLiteral("kind"), QString::fromUtf8(json::rawValue(file.attributes.kind).data())},
            {QStringLiteral("title"), QString::fromStdString(file.attributes.title)},
            {QStringLiteral("attributes"), toVariant(json::toJson(file.attributes))},
            {QStringLiteral("state"), toVariant(json::toJson(file.content.state))},
            {QStringLiteral("stale"), file.isStale(now)},
        });
        // A dismissal time takes precedence over the stale date. Content already stale has no
        // further change ahead, so it sets no timer.
        const auto ahead = file.dismissAt ? file.dismissAt : file.isStale(now) ? std::nullopt : file.content.staleDate;
        if (ahead) nextChange = std::min(nextChange, ahead->secondsSince(now));
    }
    // The extra 50 ms let the timer fire after the moment instead of just before it: 2.5 seconds
    // ahead gives 2550 ms. The one-day cap keeps the milliseconds within an int; a later date is
    // reached by waking daily and setting the timer again. This must precede the return below, or
    // an unchanged list would leave no timer running.
    if (std::isfinite(nextChange)) nextChange_.start(int(std::clamp(nextChange, 0.0, 86400.0) * 1000) + 50);
    else nextChange_.stop();
    if (activities == activities_) return;
    activities_ = std::move(activities);
    Q_EMIT activitiesChanged();
}

} // namespace aerlo
