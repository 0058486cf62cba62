import QtQuick
import QtTest
import Aerlo.Onboarding

// The entrance of an onboarding element: hidden, blurred and low until its delay has passed after the page
// appears, then in place; under reduced motion a fade alone.
Item {
    id: root
    width: 300
    height: 200

    Component {
        id: elementComponent
        Item {
            property alias reveal: reveal
            property alias box: box
            Rectangle { id: box; width: 40; height: 20; color: "steelblue" }
            Reveal { id: reveal; target: box; delay: 0.3 }
        }
    }

    TestCase {
        name: "Reveal"
        when: windowShown

        function test_entranceWaitsForItsDelayThenSettles_data() {
            return [ { tag: "motion", reduceMotion: false }, { tag: "reduced motion", reduceMotion: true } ]
        }

        function test_entranceWaitsForItsDelayThenSettles(data) {
            const element = createTemporaryObject(elementComponent, root)
            element.reveal.reduceMotion = data.reduceMotion
            compare(element.box.opacity, 0)
            compare(element.reveal.drop, data.reduceMotion ? 0 : 14)
            compare(element.reveal.blur, data.reduceMotion ? 0 : 8)
            element.reveal.isShown = true
            wait(200)
            compare(element.box.opacity, 0, "nothing before the delay")
            let seenMoving = false
            tryVerify(() => {
                const p = element.reveal.progress
                if (p > 0.05 && p < 0.95) {
                    seenMoving = true
                    // Under reduced motion the element is never blurred and never moved.
                    if (data.reduceMotion && (element.reveal.drop !== 0 || element.reveal.blur !== 0))
                        return false
                }
                return p === 1
            }, eventWaitMs)
            verify(seenMoving)
            compare(element.box.opacity, 1)
            compare(element.reveal.drop, 0)
            compare(element.reveal.blur, 0)
            verify(!element.box.layer.enabled, "no layer once in place")
        }

        // The spring takes its response: about 1.2 s to settle with motion, half that as a fade.
        function test_reducedMotionSettlesSooner() {
            const moving = createTemporaryObject(elementComponent, root)
            const fading = createTemporaryObject(elementComponent, root)
            fading.reveal.reduceMotion = true
            moving.reveal.isShown = true
            fading.reveal.isShown = true
            tryVerify(() => fading.reveal.progress === 1, eventWaitMs)
            verify(moving.reveal.progress < 1)
            tryVerify(() => moving.reveal.progress === 1, eventWaitMs)
        }
    }
}
