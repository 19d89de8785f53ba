import QtQuick
import Vexora

// The movies and series pane of the home page. Not built yet: it shows nothing.
Item {
    required property HomeScreenController home
    required property int contentType
}
