#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class StorageRepository;

// Preferences that several screens follow while they are shown: the catch-up mark on channels,
// whether choosing a channel plays it at once and the order of the channel lists. The splash and the browsing screens read
// them from the store; the settings and live TV screens change them through the setters.
class ViewPreferences : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application")
    Q_PROPERTY(
        bool showArchiveIcon READ showArchiveIcon WRITE setShowArchiveIcon NOTIFY showArchiveIconChanged)
    Q_PROPERTY(
        bool channelAutoPlay READ channelAutoPlay WRITE setChannelAutoPlay NOTIFY channelAutoPlayChanged)
    Q_PROPERTY(QString channelSort READ channelSort NOTIFY channelSortChanged)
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
    // "sort-channel-type" of the core box: "default", "a-z" or "z-a"; readers take anything
    // else as the panel's order. Setting it stores it and announces a change.
    QString channelSort() const;
    void setChannelSort(const QString& sort);

Q_SIGNALS:
    void showArchiveIconChanged();
    void channelAutoPlayChanged();
    void channelSortChanged();

private:
    StorageRepository& m_storage;
    bool m_showArchiveIcon = true;
    bool m_channelAutoPlay = false;
};
