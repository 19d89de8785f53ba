import QtQuick
import Vexora

// The catch-up pane of the home page. Not built yet: it shows nothing.
Item {
    required property HomeScreenController home
}
