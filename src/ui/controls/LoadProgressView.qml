pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// What a running content load is doing: one line per list with the bytes received and, once
// converted, the items read; a note while the server sends nothing; and Cancel, which stops the
// load and leads to the playlists. Enter or Space on the focused button cancels.
FocusScope {
    id: root

    required property LoadProgress progress
    required property StartupFlow flow

    implicitWidth: Math.max(lines.implicitWidth, cancel.implicitWidth)
    implicitHeight: lines.implicitHeight + Theme.spaceXl + cancel.implicitHeight
    visible: progress.active || flow.cancellable

    function listLabel(list) {
        const labels = { live: "live_tv", movies: "movies", series: "series", playlist: "playlist" }
        return qsTrId(labels[list] || "playlist")
    }

    Column {
        id: lines
        objectName: "loadProgressLines"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spaceS

        Repeater {
            model: root.progress.lists
            delegate: Text {
                required property var modelData
                anchors.horizontalCenter: parent.horizontalCenter
                color: modelData.done ? Theme.textPrimary : Theme.textMuted
                font.family: AppFonts.bodyLarge.family
                font.pixelSize: Theme.fontSizeM
                text: {
                    const parts = [root.listLabel(modelData.list)]
                    if (modelData.bytes > 0)
                        parts.push(qsTrId("load_received").arg(UtilBridge.dataSizeText(modelData.bytes)))
                    if (modelData.items >= 0)
                        parts.push(qsTrId("load_read").arg(UtilBridge.countText(modelData.items)))
                    else if (modelData.bytes === 0)
                        parts.push("…")
                    return parts.join("  ·  ")
                }
            }
        }

        Text {
            objectName: "loadWaiting"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.progress.waiting
            color: Theme.attention
            font.family: AppFonts.bodyLarge.family
            font.pixelSize: Theme.fontSizeM
            text: qsTrId("load_waiting")
        }
    }

    NormalBtn {
        id: cancel
        objectName: "loadCancel"
        anchors.top: lines.bottom
        anchors.topMargin: Theme.spaceXl
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.flow.cancellable
        focus: true
        text: qsTrId("cancel").toUpperCase()
        borderColor: Theme.control
        color: activeFocus ? Theme.accentDark : "transparent"
        onTapped: root.flow.cancel()
        Keys.onPressed: (event) => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                return
            event.accepted = true
            if (!event.isAutoRepeat)
                root.flow.cancel()
        }
    }
}
