import QtQuick
import Vexora

// The live TV pane of the home page. Not built yet: it shows nothing.
Item {
    required property HomeScreenController home
}
