import QtQuick
import Vexora

// The current local time in the user's format, refreshed every 10 seconds.
Text {
    TimeCounterController { id: clock }

    text: clock.text
    color: "white"
    font.family: AppFonts.bodyLarge.family
    font.pixelSize: 18
}
