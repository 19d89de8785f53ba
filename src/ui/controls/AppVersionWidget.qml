import QtQuick
import Vexora

// "label : version" at the foot of the settings pane.
Text {
    required property string label
    required property string version

    bottomPadding: 20
    text: label + " : " + version
    color: Qt.rgba(1, 1, 1, 0.54)
    font: AppFonts.bodyLarge
}
