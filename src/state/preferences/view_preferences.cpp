/*
 * Keeps two view flags in memory and the channel order in storage. The load methods fill the flags
 * through the same setters the screens use, so a signal goes out only on a real change; those
 * setters do not write to storage, while the sort setter does.
 */
#include "state/preferences/view_preferences.h"

#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"

ViewPreferences::ViewPreferences(StorageRepository& storage, QObject* parent)
    : QObject(parent), m_storage(storage) {}

void ViewPreferences::loadShowArchiveIcon() {
    setShowArchiveIcon(m_storage.getCoreData(StorageKeys::visibleArchiveIcon, QStringLiteral("1")) ==
                       QLatin1String("1"));
}

void ViewPreferences::checkChannelAutoPlay() {
    const QString stored = m_storage.getCoreData(StorageKeys::channelAutoPlay);
    // The flag starts false, so the first check with nothing stored turns it on and signals.
    setChannelAutoPlay(stored.isEmpty() || stored == QLatin1String("1"));
}

void ViewPreferences::setShowArchiveIcon(bool show) {
    if (m_showArchiveIcon == show)
        return;
    m_showArchiveIcon = show;
    Q_EMIT showArchiveIconChanged();
}

void ViewPreferences::setChannelAutoPlay(bool autoPlay) {
    if (m_channelAutoPlay == autoPlay)
        return;
    m_channelAutoPlay = autoPlay;
    Q_EMIT channelAutoPlayChanged();
}

QString ViewPreferences::channelSort() const {
    return m_storage.getCoreData(StorageKeys::sortChannelType, QStringLiteral("default"));
}

void ViewPreferences::setChannelSort(const QString& sort) {
    if (channelSort() == sort)
        return;
    m_storage.saveCoreData(StorageKeys::sortChannelType, sort);
    Q_EMIT channelSortChanged();
}
