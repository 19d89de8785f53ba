import QtQuick
import Vexora

// The current local time in the user's format, refreshed every 10 seconds.
Text {
    id: root

    // The date-time pattern of the user's time format (TimeFormat::pattern).
    required property string pattern

    TimeCounterController { id: clock; pattern: root.pattern }

    text: clock.text
    color: Theme.textPrimary
    font.family: AppFonts.bodyLarge.family
    font.pixelSize: Theme.fontSizeL
}
