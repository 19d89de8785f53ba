/*
 * Records how far a language choice has got, and the code last selected.
 */
#pragma once

#include <QString>

#include <optional>

enum class LocalizationProcessStatus { INIT, SELECT, SELECTED };

struct LocalizationState {
    LocalizationProcessStatus status = LocalizationProcessStatus::INIT;
    QString selectedCode;

    /* An omitted argument keeps the current value, whereas an empty string passed as the code
       replaces it. */
    LocalizationState copyWith(std::optional<LocalizationProcessStatus> newStatus,
                               std::optional<QString> newSelectedCode = {}) const {
        return {newStatus.value_or(status), newSelectedCode.value_or(selectedCode)};
    }

    bool operator==(const LocalizationState&) const = default;
};
