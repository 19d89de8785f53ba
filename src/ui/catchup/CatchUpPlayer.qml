import QtQuick
import Vexora

// A past programme full screen, on an engine of its own that goes with the page. The programme
// is the content store's selected one, so the overlay's skip walks the day's programmes.
FocusScope {
    id: root

    required property AppShell appShell
    required property int pageToken
    required property var channel
    // The kind of what plays: a programme, as the opener says.
    required property int contentType

    objectName: "catchUpPlayer"

    ChannelPlayerController {
        id: player
        objectName: "catchUpPlayerController"
        appShell: root.appShell
        contentType: root.contentType
        disposeOnBack: true
        channel: root.channel
        onBackRequested: root.appShell.navigator.pop(root.pageToken)
    }

    ChannelPlayer {
        id: view
        anchors.fill: parent
        focus: true
        player: player
        isPreview: false
        Component.onCompleted: view.takeKeys()
    }
}
