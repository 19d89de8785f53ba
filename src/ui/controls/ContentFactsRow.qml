import QtQuick
import QtQuick.Controls.impl
import Vexora

// The facts line of the detail panels: year · clock and duration · languages, a codec badge and
// a rating badge. Empty facts draw nothing.
Row {
    id: root

    // A contentFacts value from a controller.
    required property var facts

    spacing: 10
    height: 30
    visible: !facts.isEmpty

    component Dot: Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 5
        height: 5
        radius: 2.5
        color: Qt.rgba(1, 1, 1, 0.6)
    }
    component Badge: Rectangle {
        property alias text: label.text
        anchors.verticalCenter: parent.verticalCenter
        visible: text.length > 0
        width: label.implicitWidth + 16
        height: 24
        radius: 4
        color: Qt.rgba(1, 1, 1, 0.1)
        Text {
            id: label
            anchors.centerIn: parent
            color: "white"
            font: AppFonts.bodySmall
        }
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.facts.year
        visible: text.length > 0
        color: "white"
        font: AppFonts.bodyMedium
    }
    Dot { visible: root.facts.year.length > 0 }
    IconImage {
        anchors.verticalCenter: parent.verticalCenter
        source: UtilBridge.asset("clock.svg")
        sourceSize: Qt.size(18, 18)
        color: "white"
        visible: root.facts.duration.length > 0
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.facts.duration
        visible: text.length > 0
        color: "white"
        font: AppFonts.bodyMedium
    }
    Dot { visible: root.facts.duration.length > 0 }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.facts.languageCount + " " + qsTrId("language")
        visible: root.facts.languageCount.length > 0
        color: "white"
        font: AppFonts.bodyMedium
    }
    Badge { text: root.facts.codec.toUpperCase() }
    Badge { text: root.facts.ratingBadge }
}
