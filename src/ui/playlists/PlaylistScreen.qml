import QtQuick
import Vexora

// The playlists pane of the home page. Not built yet: it shows nothing, but takes the keys from
// the menu and gives them back with Left like every pane.
FocusScope {
    id: root

    required property HomeScreenController home

    Keys.onLeftPressed: root.home.focusMenu()
}
