/*
 * Turns a language choice into two published states, SELECT and SELECTED, with the storage write
 * between them.
 */
#include "state/localization/localization_bloc.h"

#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"

LocalizationBloc::LocalizationBloc(StorageRepository& storage, QObject* parent)
    : Bloc(LocalizationState(), parent), m_storage(storage) {}

QCoro::Task<> LocalizationBloc::selectLanguage(QString code) {
    auto handler = onSelectLanguage(SelectLanguage{code});
    co_await handler;
}

QCoro::Task<> LocalizationBloc::onSelectLanguage(SelectLanguage event) {
    // Lower-casing covers the country too: "pt_BR" is stored as "pt_br".
    const QString code = event.code.toLower();
    publish(state().copyWith(LocalizationProcessStatus::SELECT));
    m_storage.saveCoreData(StorageKeys::languageCode, code);
    // Published after the save, when the code has been handed to storage.
    publish(state().copyWith(LocalizationProcessStatus::SELECTED, code));
    co_return;
}
