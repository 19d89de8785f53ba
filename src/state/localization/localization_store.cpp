/*
 * Saves the chosen language code and notifies listeners when it differs from the one in memory.
 */
#include "state/localization/localization_store.h"

#include "core/log/shell_log.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"

LocalizationStore::LocalizationStore(StorageRepository& storage, QObject* parent)
    : QObject(parent), m_storage(storage) {}

void LocalizationStore::selectLanguage(const QString& code) {
    const QString lowered = code.toLower();
    qCInfo(lcShell).noquote() << "language" << lowered;
    m_storage.saveCoreData(StorageKeys::languageCode, lowered);
    // Checked after the save, so repeating a choice writes again but emits nothing.
    if (m_selectedCode == lowered)
        return;
    m_selectedCode = lowered;
    Q_EMIT selectedCodeChanged();
}
