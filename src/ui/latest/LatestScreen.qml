import QtQuick
import Vexora

// The latest additions pane of the home page. Not built yet: it shows nothing.
Item {
    required property HomeScreenController home
}
