#pragma once

#include "Widgets/ActivityFiles.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

// The app's live activities as the views draw them: every activity file in the folder that is shown now, each as
// { id, kind, title, attributes, state, stale }, oldest first. Read again when the app says "Changed" on the
// session bus, and when the next content turns stale or the next final card is due to go; never polled. Only
// the app's own "Changed" counts (sent by the owner of its bus name), a burst of them brings one reading
// 100 ms after the first, and a reading decodes only the files that changed.
class ActivityFeed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(QVariantList activities READ activities NOTIFY activitiesChanged)

public:
    explicit ActivityFeed(QObject* parent = nullptr);

    QString folder() const { return folder_; }
    void setFolder(const QString& folder);
    const QVariantList& activities() const { return activities_; }

    Q_INVOKABLE void reload();
    // A card or the island was clicked: the host brings the app forward.
    Q_INVOKABLE void openApp() { Q_EMIT appRequested(); }
    // The app said its activities changed.
    Q_SLOT void appChanged();

    Q_SIGNAL void folderChanged();
    Q_SIGNAL void activitiesChanged();
    Q_SIGNAL void appRequested();

private:
    QString folder_;
    ActivityFolderReader reader_;
    QVariantList activities_;
    QTimer nextChange_;
    QTimer coalesce_;
};

} // namespace aerlo
