import QtQuick
import QtQuick.Window
import QtTest
import Aerlo.Kit

// The reveal renderer as drawn: nothing before its range, plain text from its end on and under reduced motion,
// glyphs appearing in reading order in between with the palette's glow, and `play` running only while the text
// can be seen.
Item {
    id: root
    width: 360
    height: 200

    Rectangle {
        id: stage
        width: 340
        height: 120
        color: "black"
    }

    Component {
        id: textComponent
        WritingToolsRevealRenderer {
            x: 10
            y: 20
            text: "Fans held CPU at 70 °C"
            color: Qt.rgba(0.3, 0.3, 0.3, 1)
            font.pixelSize: 20
            reduceMotion: false
        }
    }

    TestCase {
        name: "RevealRenderer"
        when: windowShown

        function cleanup() {
            stage.color = "black"
            Theme.dark = Qt.binding(() => Appearance.colorScheme === 0 ? Theme.palette.window.hslLightness < 0.5
                                                                        : Appearance.colorScheme === 1)
        }

        function make(properties) {
            return createTemporaryObject(textComponent, stage, properties || {})
        }

        // What the item drew: pixels with any light on the black stage, and those tinted away from grey.
        function ink(renderer) {
            const image = grabImage(findChild(renderer, "painter"))
            let lit = 0
            let red = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const c = image.pixel(x, y)
                    if (c.r + c.g + c.b > 0.02)
                        ++lit
                    if (Math.max(c.r, c.g, c.b) - Math.min(c.r, c.g, c.b) > 0.05)
                        ++red
                }
            }
            return { lit: lit, red: red, image: image }
        }

        function test_takesItsPlaceButShowsNothingBeforeItsRange() {
            const text = make({ progress: 0.1, range: [0.2, 1.0] })
            verify(text.implicitWidth > 150 && text.implicitHeight > 15, "the layout keeps the text's room")
            compare(text.shownSlices, 0)
            verify(!text.isPlain)
            compare(ink(text).lit, 0)
            text.progress = 0.2
            compare(ink(text).lit, 0, "not even the first glyph at the range's start")
        }

        function test_drawsPlainlyFromTheEndOfItsRange() {
            const text = make({ progress: 0.35, range: [0, 0.35] })
            verify(text.isPlain)
            compare(text.shownSlices, text.sliceCount)
            const atEnd = ink(text)
            verify(atEnd.lit > 100)
            compare(atEnd.red, 0, "no glow")
            text.progress = 1
            verify(ink(text).image.equals(atEnd.image), "and stays so as the progress runs on")
        }

        function test_glyphsAppearInReadingOrderWithTheGlow() {
            const text = make({ progress: 0.45 })
            verify(text.shownSlices > 3 && text.shownSlices < text.sliceCount)
            const half = ink(text)
            verify(half.lit > 0)
            verify(half.red > 0, "the front glows in the palette's colours")
            // The left part is drawn, the right part not yet.
            const image = half.image
            let leftLit = 0
            let rightLit = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const c = image.pixel(x, y)
                    if (c.r + c.g + c.b <= 0.02)
                        continue
                    if (x < image.width / 4) ++leftLit
                    if (x > image.width * 3 / 4) ++rightLit
                }
            }
            verify(leftLit > 0)
            compare(rightLit, 0)
        }

        function test_withoutAPaletteTheTextStillRevealsWithoutGlow() {
            const text = make({ progress: 0.45, colors: [] })
            verify(text.shownSlices > 0)
            const drawn = ink(text)
            verify(drawn.lit > 0)
            compare(drawn.red, 0)
            text.colors = ["#ff0000"]
            verify(ink(text).red > 0, "one colour glows throughout")
        }

        function test_aPointRangeSwitchesAtItsValue() {
            const text = make({ progress: 0.5, range: [0.5, 0.5] })
            compare(text.shownSlices, 0)
            text.progress = 0.5002
            verify(text.isPlain)
        }

        function test_reducedMotionDrawsTheTextPlainly() {
            const text = make({ progress: 0, reduceMotion: true })
            verify(text.isPlain)
            verify(ink(text).lit > 100)
            compare(ink(text).red, 0)
            text.play(1800)
            verify(!text.isPlaying, "no reveal plays")
            compare(text.progress, 1)
        }

        function test_wrapsAtItsWidth() {
            const line = make({ progress: 1 })
            const wrapped = make({ progress: 1, width: 120 })
            verify(wrapped.implicitHeight >= 2 * line.implicitHeight - 2)
            verify(wrapped.implicitWidth <= 120)
            // A space where the line breaks is not drawn.
            verify(wrapped.sliceCount >= line.sliceCount - 2)
        }

        function test_playsOnlyWhileShown() {
            const text = make({ progress: 1 })
            text.play(1800)
            verify(text.isPlaying)
            verify(text.progress < 0.5)
            tryVerify(() => text.shownSlices > 0 && !text.isPlain, eventWaitMs, "it runs")
            text.visible = false
            verify(!text.isPlaying, "a hidden text stops")
            compare(text.progress, 1, "and is left fully shown")
            text.play(1800)
            verify(!text.isPlaying, "a hidden text does not start")
            compare(text.progress, 1)
            text.visible = true
            text.play(300)
            tryVerify(() => !text.isPlaying && text.isPlain, eventWaitMs)
        }

        function test_pictures_data() {
            return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
        }

        // The pictures show the text appearing in the theme's colours: more of it as the reveal runs on, all of it
        // plain at the end, on the theme's background, dark text on light and light text on dark. They go to the
        // screenshot folder too.
        function test_pictures(data) {
            Theme.dark = data.dark
            stage.color = Theme.windowBackground
            const background = Theme.windowBackground
            const brightness = c => (c.r + c.g + c.b) / 3
            let inked = 0
            for (const progress of [0.35, 0.6, 1]) {
                const text = make({ progress: progress, width: 300, color: Theme.label,
                                    text: "Aerlo has learned how this Mac heats up and cools down." })
                const image = grabImage(stage)
                image.save(screenshotFolder + "/reveal-" + data.tag + "-" + Math.round(progress * 100) + ".png")
                const corner = image.pixel(image.width - 2, image.height - 2)
                verify(Math.abs(brightness(corner) - brightness(background)) < 0.02, "the theme's background")
                // Ink: pixels well off the background, all on the side of it the theme's text colour lies.
                let count = 0, wrongSide = 0
                const side = Math.sign(brightness(Theme.label) - brightness(background))
                for (let y = 0; y < image.height; ++y) {
                    for (let x = 0; x < image.width; ++x) {
                        const offset = brightness(image.pixel(x, y)) - brightness(background)
                        if (Math.abs(offset) < 0.15)
                            continue
                        ++count
                        if (Math.sign(offset) !== side)
                            ++wrongSide
                    }
                }
                verify(count > inked, "more text shows at " + progress + ": " + count + " after " + inked)
                if (progress === 1) {
                    verify(text.isPlain)
                    compare(wrongSide, 0, "the plain text is drawn in the theme's text colour")
                }
                inked = count
                text.visible = false
                text.destroy()
            }
        }
    }
}
