import QtQuick
import QtQuick.Controls
import Aerlo.Kit
import Aerlo.Settings

// One of the maker's help or legal pages inside the app, as its text: a bar with the page's title, Close
// (also Escape) and Open in Browser, which opens where the page ended up after redirects. Only http and https
// addresses are loaded or opened; anything else is refused with a message.
Sheet {
    id: sheet

    required property QtObject presenter
    // The page shown (its raw value); empty while closed.
    property string page
    property string refusal

    readonly property alias loader: loader

    closesOnEscape: true
    sheetSize: Qt.size(760, 620)
    windowTitle: titleText.text

    // Opens the sheet on a page; only one page shows at a time.
    function show(name) {
        page = name
        open()
    }
    // Loads an address of the caller's choosing (a page's own, or one a test serves).
    function showAddress(title, address) {
        page = ""
        titleText.text = title
        refusal = ""
        open()
        loader.load(address)
    }

    onOpened: {
        if (page.length > 0) {
            titleText.text = SettingsLogic.webPageTitle(page)
            refusal = ""
            loader.load(SettingsLogic.webPageAddress(page))
        }
    }
    onClosed: page = ""

    WebPageLoader { id: loader }

    contentItem: Item {
        ScrollView {
            id: scroll
            anchors.fill: parent
            anchors.topMargin: 64
            contentWidth: availableWidth
            TextArea {
                objectName: "pageText"
                readOnly: true
                selectByMouse: true
                wrapMode: Text.Wrap
                textFormat: TextEdit.PlainText
                text: loader.text
                color: Theme.label
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                leftPadding: 24
                rightPadding: 24
                background: null
            }
        }

        PanelText {
            objectName: "pageMessage"
            visible: text.length > 0
            anchors.centerIn: parent
            width: parent.width - 80
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: sheet.refusal.length > 0 ? sheet.refusal : loader.message
            color: Theme.secondaryLabel
        }

        Spinner {
            objectName: "pageSpinner"
            anchors.centerIn: parent
            busy: loader.loading && loader.progress < 0.3
            visible: busy
        }

        Item {
            width: parent.width
            height: 64

            Rectangle {
                anchors.centerIn: parent
                width: titleText.implicitWidth + 20
                height: titleText.implicitHeight + 8
                radius: height / 2
                color: Theme.glass
                border.color: Theme.glassEdge
                PanelText {
                    id: titleText
                    objectName: "pageTitle"
                    anchors.centerIn: parent
                    font.weight: Font.DemiBold
                }
            }
            CircleIconButton {
                objectName: "closeButton"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                symbol: "xmark"
                helpText: qsTr("Close")
                onClicked: sheet.close()
            }
            CircleIconButton {
                objectName: "openInBrowserButton"
                x: parent.width - width - 16
                anchors.verticalCenter: parent.verticalCenter
                symbol: "safari"
                helpText: qsTr("Open in Browser")
                onClicked: {
                    const address = loader.address.length > 0 ? loader.address : SettingsLogic.webPageAddress(sheet.page)
                    sheet.refusal = sheet.presenter.openInBrowser(address) ? "" : SettingsLogic.refusedAddressText()
                }
            }
        }
    }
}
