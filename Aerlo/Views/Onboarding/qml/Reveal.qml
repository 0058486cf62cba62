import QtQuick
import Qt5Compat.GraphicalEffects

// Brings `target` in once `isShown` turns true: after `delay` seconds it fades in, and unless motion is reduced
// it also rises 14 points into place and sharpens from an 8-point blur (a 0.8-s spring; a 0.4-s fade under
// reduced motion). It takes no room of its own: layouts and positioners skip it. The blur needs a GPU scene
// graph; the software renderer, which cannot run the effect, shows the fade and the rise alone.
Item {
    id: reveal

    property Item target
    property bool isShown: false
    property real delay: 0
    property bool reduceMotion: false
    // 0 hidden … 1 in place.
    property real progress: 0
    readonly property real blur: reduceMotion ? 0 : 8 * (1 - progress)
    readonly property real drop: reduceMotion ? 0 : 14 * (1 - progress)
    readonly property bool blurs: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown

    visible: false
    width: 0
    height: 0

    function bind() {
        if (!target)
            return
        target.opacity = Qt.binding(() => reveal.progress)
        target.transform = [shift]
        target.layer.enabled = Qt.binding(() => reveal.blurs && reveal.blur > 0.05)
        target.layer.effect = blurEffect
    }

    onTargetChanged: bind()
    Component.onCompleted: {
        progress = isShown ? 1 : 0
        bind()
    }
    onIsShownChanged: {
        entrance.stop()
        spring.to = isShown ? 1 : 0
        pause.duration = 1000 * delay
        entrance.start()
    }

    Translate {
        id: shift
        y: reveal.drop
    }

    Component {
        id: blurEffect
        FastBlur {
            radius: 2 * reveal.blur
            transparentBorder: true
        }
    }

    SequentialAnimation {
        id: entrance
        PauseAnimation { id: pause }
        Spring {
            id: spring
            target: reveal
            property: "progress"
            response: reveal.reduceMotion ? 0.4 : 0.8
        }
    }
}
