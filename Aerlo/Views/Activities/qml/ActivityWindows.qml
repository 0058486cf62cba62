import QtQuick
import Aerlo.Activities

// Everything the widget host shows of the live activities: the newest one's card and the island, fed by the
// activity files and the app's "Changed" signal.
QtObject {
    id: host
    property ActivityFeed feed: ActivityFeed {}
    readonly property var newest: feed.activities.length > 0 ? feed.activities[feed.activities.length - 1] : null

    property ActivityCardWindow card: ActivityCardWindow { activity: host.newest }
    property IslandWindow island: IslandWindow { activities: host.feed.activities }
}
