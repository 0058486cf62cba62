import QtQuick
import QtTest
import Aerlo.Insights

// The Overview tab lays its summary out without a binding loop: made at a window's width, narrowed and widened
// again, with the long texts of German, Japanese and Chinese, and as a narration arrives.
Item {
    id: root
    width: 700
    height: 700

    // The tab over a presenter's stand-in, which goes with it.
    Component {
        id: pageComponent
        OverviewTab {
            anchors.fill: parent
            insights: FakeInsights {}
        }
    }

    component FakeInsights: QtObject {
        signal changed()
        property string summaryTitle: "Getting to Know Your Mac"
        property string summarySentence: "Insights appear after a little use."
        property string summaryCredit: ""
        property bool narrated: false
        property bool redacted: false
        property var verified: ({})
        property var capabilities: [
            { symbol: "brain", tint: "purple", title: "Adaptive Cooling", status: "Learning",
              detail: "Learns how your Mac heats and cools.",
              look: { colour: "secondaryLabel", medium: false } }
        ]
        function narrate() {}
    }

    TestCase {
        name: "OverviewTab"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop detected/)
            root.width = 700
        }

        function make(texts) {
            const tab = createTemporaryObject(pageComponent, root)
            for (const key in texts || {})
                tab.insights[key] = texts[key]
            waitForRendering(tab)
            return { tab: tab, insights: tab.insights }
        }

        function test_summaryAtEveryWidth_data() {
            return [
                { tag: "English" },
                { tag: "German", summaryTitle: "Ihren Mac kennenlernen",
                  summarySentence: "Erkenntnisse erscheinen nach einer kurzen Nutzungsdauer, sobald Aerlo genug über die Wärmeentwicklung Ihres Macs gelernt hat." },
                { tag: "Japanese", summaryTitle: "お使いのMacについて学習中",
                  summarySentence: "しばらく使用すると、Aerloが学習した内容に基づいて、冷却についての分析情報がここに表示されます。" },
                { tag: "Chinese", summaryTitle: "正在了解您的 Mac",
                  summarySentence: "使用一段时间后，Aerlo 会根据它了解到的散热情况在此显示分析结果。" },
            ]
        }

        function test_summaryAtEveryWidth(data) {
            const made = make(data.tag === "English" ? {} : { summaryTitle: data.summaryTitle,
                                                                summarySentence: data.summarySentence })
            const sentence = findChild(made.tab, "summarySentence")
            for (const width of [320, 180, 900, 700]) {
                root.width = width
                waitForRendering(made.tab)
                verify(sentence.width > 0 && sentence.width < width, "the sentence fits the page at " + width)
            }
        }

        function test_narrationArriving() {
            const made = make()
            made.insights.summaryTitle = "Plenty of Room"
            made.insights.summarySentence = "At its usual 20 W your Mac stays well under the target with the fans at minimum."
            made.insights.summaryCredit = "Summary by a local language model"
            made.insights.narrated = true
            made.insights.changed()
            waitForRendering(made.tab)
            verify(findChild(made.tab, "summaryCredit").visible)
        }
    }
}
