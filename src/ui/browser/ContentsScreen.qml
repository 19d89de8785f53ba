import QtQuick
import Vexora

// The movies and series pane of the home page: the browser of the kind chosen in the menu, whose
// chosen poster becomes the page's backdrop.
FocusScope {
    id: root

    required property HomeScreenController home
    required property int contentType

    // The live TV pane plays at once only when this says so; it is read on every visit here.
    Component.onCompleted: root.home.appShell.preferences.checkChannelAutoPlay()

    ContentScreen {
        anchors.fill: parent
        focus: true
        appShell: root.home.appShell
        contentType: root.contentType
        onCoverRequested: (address) => root.home.setCoverImage(address)
        onMenuRequested: root.home.focusMenu()
    }
}
