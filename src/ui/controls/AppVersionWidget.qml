import QtQuick
import Vexora

// "label : version" at the foot of the settings pane.
Text {
    required property string label
    required property string version

    bottomPadding: Theme.spaceXl
    text: label + " : " + version
    color: Theme.textHint
    font: AppFonts.bodyLarge
}
