import QtQuick
import QtQuick.Controls.impl
import Vexora

// The facts line of the detail panels: year · clock and duration · languages, a codec badge and
// a rating badge. Empty facts draw nothing.
Row {
    id: root

    // A contentFacts value from a controller.
    required property var facts

    spacing: Theme.spaceM
    height: Theme.factsRowHeight
    visible: !facts.isEmpty

    component Dot: Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.factsDotSize
        height: Theme.factsDotSize
        radius: width / 2
        color: Theme.textMuted
    }
    component Badge: Rectangle {
        property alias text: label.text
        anchors.verticalCenter: parent.verticalCenter
        visible: text.length > 0
        width: label.implicitWidth + Theme.spaceL
        height: Theme.chipHeight
        radius: Theme.radiusS
        color: Theme.fillSubtle
        Text {
            id: label
            anchors.centerIn: parent
            color: Theme.textPrimary
            font: AppFonts.bodySmall
        }
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.facts.year
        visible: text.length > 0
        color: Theme.textPrimary
        font: AppFonts.bodyMedium
    }
    Dot { visible: root.facts.year.length > 0 }
    IconImage {
        anchors.verticalCenter: parent.verticalCenter
        source: UtilBridge.asset("clock.svg")
        sourceSize: Qt.size(Theme.iconS, Theme.iconS)
        color: Theme.textPrimary
        visible: root.facts.duration.length > 0
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.facts.duration
        visible: text.length > 0
        color: Theme.textPrimary
        font: AppFonts.bodyMedium
    }
    Dot { visible: root.facts.duration.length > 0 }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.facts.languageCount + " " + qsTrId("language")
        visible: root.facts.languageCount.length > 0
        color: Theme.textPrimary
        font: AppFonts.bodyMedium
    }
    Badge { text: root.facts.codec.toUpperCase() }
    Badge { text: root.facts.ratingBadge }
}
