import QtQuick
import Aerlo.Activities

// The card's background: the kind's tint fading from the top left corner to the bottom right one.
Canvas {
    id: wash
    property string kind
    property real radius: 18

    onKindChanged: requestPaint()
    Connections { target: ActivityLook; function onDarkChanged() { wash.requestPaint() } }
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const tint = Shapes.kindTint(kind)
        ctx.fillStyle = ActivityLook.cardBackground
        ctx.beginPath(); ctx.roundedRect(0, 0, width, height, radius, radius); ctx.fill()
        const gradient = ctx.createLinearGradient(0, 0, width, height)
        gradient.addColorStop(0, ActivityLook.faded(tint, ActivityLook.dark ? 0.28 : 0.2))
        gradient.addColorStop(1, ActivityLook.faded(tint, 0.03))
        ctx.fillStyle = gradient
        ctx.beginPath(); ctx.roundedRect(0, 0, width, height, radius, radius); ctx.fill()
    }
}
