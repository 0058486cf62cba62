import QtQuick
import QtTest
import Aerlo.Kit

// A wrapping text keeps Chinese and Japanese words whole whatever sets its text, and a binding on its text keeps
// following its source.
Item {
    id: root
    width: 240
    height: 200
    property string source

    PanelText { id: wrapping; width: 120; wrapMode: Text.Wrap; text: root.source }
    PanelText { id: oneLine; text: root.source }
    Component { id: unbound; PanelText { width: 120; wrapMode: Text.Wrap } }

    TestCase {
        name: "PanelText"

        function plain(text) { return text.replace(/\u2060/g, "") }

        function test_aWrappingTextKeepsWordsWholeAndFollowsItsBinding() {
            const cases = [
                { text: "記録を保存します。", inside: ["記\u2060録", "保\u2060存"] },
                { text: "クールダウン中です", inside: ["ク\u2060ー\u2060ル\u2060ダ\u2060ウ\u2060ン"] },
                { text: "风扇正在冷却", inside: ["冷\u2060却"] },
            ]
            for (const c of cases) {
                root.source = c.text
                compare(plain(wrapping.text), c.text)
                for (const word of c.inside)
                    verify(wrapping.text.indexOf(word) >= 0, wrapping.text + " holds " + word)
                compare(oneLine.text, c.text, "a single line is left as it is")
            }
            root.source = "Fans cooling down"
            compare(wrapping.text, "Fans cooling down")
        }

        function test_aTextSetByScriptIsKeptToo() {
            const scripted = createTemporaryObject(unbound, root)
            verify(scripted)
            scripted.text = "キャリブレーション"
            compare(scripted.text, "キ\u2060ャ\u2060リ\u2060ブ\u2060レ\u2060ー\u2060シ\u2060ョ\u2060ン")
        }
    }
}
