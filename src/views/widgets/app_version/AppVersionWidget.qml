import QtQuick
import Vexora

// "label : version" at the foot of the settings pane.
Text {
    required property string label

    bottomPadding: 20
    text: label + " : " + UtilBridge.appVersion()
    color: Qt.rgba(1, 1, 1, 0.54)
    font: AppFonts.bodyLarge
}
