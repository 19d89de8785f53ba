#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class StorageRepository;

// Preferences that several screens follow while they are shown: the catch-up mark on channels
// and whether choosing a channel plays it at once. The splash and the browsing screens read
// them from the store; the settings and live TV screens change them through the setters.
class ViewPreferences : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application")
    Q_PROPERTY(
        bool showArchiveIcon READ showArchiveIcon WRITE setShowArchiveIcon NOTIFY showArchiveIconChanged)
    Q_PROPERTY(
        bool channelAutoPlay READ channelAutoPlay WRITE setChannelAutoPlay NOTIFY channelAutoPlayChanged)
public:
    explicit ViewPreferences(StorageRepository& storage, QObject* parent = nullptr);

    // "visible-archive-icon" of the core box: "1" or nothing means shown.
    void loadShowArchiveIcon();
    // "channel-auto-play" of the core box: "1" or nothing means on.
    Q_INVOKABLE void checkChannelAutoPlay();

    bool showArchiveIcon() const { return m_showArchiveIcon; }
    void setShowArchiveIcon(bool show);
    bool channelAutoPlay() const { return m_channelAutoPlay; }
    void setChannelAutoPlay(bool autoPlay);

Q_SIGNALS:
    void showArchiveIconChanged();
    void channelAutoPlayChanged();

private:
    StorageRepository& m_storage;
    bool m_showArchiveIcon = true;
    bool m_channelAutoPlay = false;
};
