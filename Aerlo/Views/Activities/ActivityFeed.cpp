#include "ActivityFeed.h"

#include "Widgets/ActivityFiles.h"

#include <QDBusConnection>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>
#include <limits>

namespace aerlo {

namespace {

// A record's object as QML reads it.
QVariant toVariant(const json::Json& object) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(object.dump())).toVariant();
}

} // namespace

ActivityFeed::ActivityFeed(QObject* parent)
    : QObject(parent), folder_(QString::fromStdString(activityFiles::folder().string())) {
    nextChange_.setSingleShot(true);
    connect(&nextChange_, &QTimer::timeout, this, &ActivityFeed::reload);
    QDBusConnection::sessionBus().connect({}, QString::fromUtf8(activityBus::path),
                                          QString::fromUtf8(activityBus::interface),
                                          QString::fromUtf8(activityBus::changed), this, SLOT(reload()));
    reload();
}

void ActivityFeed::setFolder(const QString& folder) {
    if (folder == folder_) return;
    folder_ = folder;
    Q_EMIT folderChanged();
    reload();
}

void ActivityFeed::reload() {
    const Date now = Date::now();
    QVariantList activities;
    double nextChange = std::numeric_limits<double>::infinity();
    for (const auto& file : activityFiles::shown(folder_.toStdString(), now)) {
        activities.append(QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(file.id)},
            {QStringLiteral("kind"), QString::fromUtf8(json::rawValue(file.attributes.kind).data())},
            {QStringLiteral("title"), QString::fromStdString(file.attributes.title)},
            {QStringLiteral("attributes"), toVariant(json::toJson(file.attributes))},
            {QStringLiteral("state"), toVariant(json::toJson(file.content.state))},
            {QStringLiteral("stale"), file.isStale(now)},
        });
        const auto ahead = file.dismissAt ? file.dismissAt : file.isStale(now) ? std::nullopt : file.content.staleDate;
        if (ahead) nextChange = std::min(nextChange, ahead->secondsSince(now));
    }
    if (std::isfinite(nextChange)) nextChange_.start(int(std::clamp(nextChange, 0.0, 86400.0) * 1000) + 50);
    else nextChange_.stop();
    if (activities == activities_) return;
    activities_ = std::move(activities);
    Q_EMIT activitiesChanged();
}

} // namespace aerlo
