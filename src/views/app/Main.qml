import QtQuick

Window {
    id: root
    visible: false
    color: "#0b0f1a"
    title: "Vexora 4K Player"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#101a33" }
            GradientStop { position: 1.0; color: "#05070d" }
        }
    }

    Text {
        anchors.centerIn: parent
        text: "Vexora 4K Player"
        color: "#e8ecf5"
        font: AppFonts.headlineLarge
    }
}
