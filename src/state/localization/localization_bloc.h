#pragma once

#include "state/bloc.h"
#include "state/localization/localization_event.h"
#include "state/localization/localization_state.h"

#include <QCoroTask>

class StorageRepository;

// The chosen display language. The settings' language panel selects; the root follows.
class LocalizationBloc : public Bloc<LocalizationState> {
    Q_OBJECT

public:
    explicit LocalizationBloc(StorageRepository& storage, QObject* parent = nullptr);

    QCoro::Task<> selectLanguage(QString code);

private:
    QCoro::Task<> onSelectLanguage(SelectLanguage event);

    StorageRepository& m_storage;
};
