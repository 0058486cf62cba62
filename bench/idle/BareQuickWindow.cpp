// The least a Qt Quick window costs here: one frameless window with a rounded rectangle and a line of text,
// drawn with the renderer the environment names, and nothing else. Its resident memory, beside the widget's,
// is the floor under the widget's figure.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
Window {
    visible: true
    width: 170; height: 170
    flags: Qt.FramelessWindowHint
    color: "transparent"
    Rectangle {
        anchors.fill: parent
        radius: 22
        color: "#f2f2f7"
        Text { anchors.centerIn: parent; text: "45 °C"; font.pixelSize: 28 }
    }
}
)");
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
