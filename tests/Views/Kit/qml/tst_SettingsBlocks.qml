import QtQuick
import QtQuick.Controls
import QtTest
import Aerlo.Kit

Item {
    id: root
    width: 520
    height: 560

    Component {
        id: pageComponent
        Rectangle {
            width: 520
            height: 560
            color: Theme.windowBackground
            property alias page: page
            SettingsPage {
                id: page
                anchors.fill: parent
                SettingsSection {
                    objectName: "general"
                    width: 472
                    title: "Fan Control"
                    footer: "Temperature mode holds the source you choose; the fans follow as gently as the responsiveness allows."
                    SettingsRow {
                        symbol: "thermometer.medium"
                        tint: Theme.orange
                        title: "Temperature Source"
                        subtitle: "The reading the readout shows and Temperature mode holds."
                        GlassButton { text: "CPU"; controlHeight: 28 }
                    }
                    SettingsDivider {}
                    NavigationRow {
                        objectName: "noiseRow"
                        destination: "noise"
                        symbol: "waveform"
                        tint: Theme.pink
                        title: "Noise"
                        value: "+4 dB"
                    }
                    SettingsDivider {}
                    SettingsRow {
                        symbol: "sparkles"
                        tint: Theme.anticipation
                        title: "Anticipate Workloads"
                        isBeta: true
                        Switch { checked: true }
                    }
                }
                SettingsSection {
                    objectName: "plain"
                    width: 472
                    title: "Unmapped"
                    isBeta: true
                    SettingsRow { symbol: "no.such.symbol"; tint: Theme.gray; title: "A symbol the table lacks" }
                }
            }
        }
    }

    // A row narrower than its title and control together, as a long language makes it.
    Component {
        id: narrowRowComponent
        SettingsRow {
            id: narrowRow
            width: 300
            symbol: "thermometer.medium"
            tint: Theme.green
            title: "Beim Anmelden im Hintergrund automatisch starten"
            property real controlWidth: 60
            Rectangle { objectName: "fixedControl"; width: narrowRow.controlWidth; height: 26; color: Theme.blue }
        }
    }

    TestCase {
        name: "SettingsBlocks"
        when: windowShown

        function test_blocks() {
            const view = createTemporaryObject(pageComponent, root)
            const row = findChild(view, "noiseRow")
            let pushed = ""
            row.activated.connect((destination) => pushed = destination)
            mouseClick(row, row.width / 2, row.height / 2)
            compare(pushed, "noise", "a click anywhere on the row pushes its destination")
            verify(row.height >= 50)
            verify(Icons.isMapped("fan.fill"))
            verify(!Icons.isMapped("no.such.symbol"))
            compare(Icons.glyph("no.such.symbol"), Icons.glyph("questionmark.circle.fill"))
            wait(100)
            grabImage(view).save(screenshotFolder + "/settings-blocks.png")
        }

        // The control keeps its width at the row's trailing edge; the title wraps in what is left beside it, or,
        // when that would be a narrow column, the control goes under the title and subtitle.
        function test_aControlKeepsItsWidthBesideALongTitle_data() {
            return [
                { tag: "plain", subtitle: "", isBeta: false, controlWidth: 60 },
                { tag: "with a subtitle", subtitle: "Aerlo starts in the background when you log in.", isBeta: false,
                  controlWidth: 60 },
                { tag: "beta", subtitle: "", isBeta: true, controlWidth: 20 },
                { tag: "wide control", subtitle: "Aerlo starts in the background when you log in.", isBeta: false,
                  controlWidth: 120, stacked: true },
            ]
        }
        function test_aControlKeepsItsWidthBesideALongTitle(data) {
            const row = createTemporaryObject(narrowRowComponent, root,
                                              { subtitle: data.subtitle, isBeta: data.isBeta,
                                                controlWidth: data.controlWidth })
            waitForRendering(row)
            const control = findChild(row, "fixedControl")
            const title = findChild(row, "settingsRowTitle")
            const controlBox = control.mapToItem(row, 0, 0, control.width, control.height)
            const titleBox = title.mapToItem(row, 0, 0, title.width, title.height)
            const seen = "title " + titleBox.x + "+" + titleBox.width
                         + ", control " + controlBox.x + "+" + controlBox.width
            verify(controlBox.x + controlBox.width <= row.width - 14 + 0.5, "the control runs past the row: " + seen)
            compare(row.stacksControl, !!data.stacked, seen)
            if (data.stacked) {
                const text = title.parent.parent
                const textBox = text.mapToItem(row, 0, 0, text.width, text.height)
                verify(controlBox.y >= textBox.y + textBox.height, "the control lies on the text: " + seen)
                verify(textBox.width >= row.textLeast, "the text is squeezed: " + textBox.width)
                return
            }
            verify(titleBox.x + titleBox.width <= controlBox.x + 0.5, "the control lies on the title: " + seen)
            verify(title.lineCount > 1 && title.contentWidth <= title.width + 0.5, "the title does not wrap: " + seen)
        }

        // Scrolled to the end, the last section keeps the page's 24-point margin below it.
        function test_bottomMargin() {
            const view = createTemporaryObject(pageComponent, root)
            view.height = 200
            const flickable = view.page.contentItem
            flickable.contentY = flickable.contentHeight - flickable.height
            const last = findChild(view, "plain")
            const bottom = last.mapToItem(flickable, 0, last.height).y
            verify(flickable.contentHeight > flickable.height)
            fuzzyCompare(flickable.height - bottom, 24, 0.5)
        }
    }
}
