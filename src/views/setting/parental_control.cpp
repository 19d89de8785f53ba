/*
 * Puts the lock code in front of adult content: an adult name leads to the PIN prompt before the
 * open action runs, while other names open directly. The overloads for QML wrap their function and
 * call the C++ ones, so both follow the same path. The prompt is given this object, through which
 * it can check a code. A new code goes to the portal first and to local storage after that.
 */
#include "views/setting/parental_control.h"

#include "gen/l10n/untranslated_texts.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/utils/shell_log.h"

#include <QPointer>

#include <algorithm>

ParentalControl::ParentalControl(UtilRepository& util, StorageRepository& storage,
                                 PlaylistRepository& playlists, QObject* parent)
    : QObject(parent), m_util(util), m_storage(storage), m_playlists(playlists) {}

bool ParentalControl::isAdult(const QString& name) const {
    return UtilRepository::isAdult(name);
}

// A value that is not a function gives an empty callback, which openIfAllowed() tests before
// calling.
std::function<void()> ParentalControl::jsCallback(const QJSValue& function) {
    if (!function.isCallable()) {
        qCWarning(lcShell) << "parental control: the callback is not a function";
        return {};
    }
    return [function] {
        // An error thrown in JavaScript comes back as an error value, not as a C++ exception, so
        // it is logged here and goes no further.
        const QJSValue result = function.call();
        if (result.isError())
            qCWarning(lcShell) << "parental control: the callback failed:" << result.toString();
    };
}

void ParentalControl::askPin(const QJSValue& onUnlocked) {
    askPin(jsCallback(onUnlocked));
}

void ParentalControl::askPin(std::function<void()> onUnlocked) {
    qCInfo(lcShell) << "parental code asked";
    m_util.showLockAlert(std::move(onUnlocked),
                         {{QStringLiteral("parental"), QVariant::fromValue<QObject*>(this)}});
}

void ParentalControl::openIfAllowed(const QStringList& names, const QJSValue& onOpen) {
    openIfAllowed(names, jsCallback(onOpen));
}

void ParentalControl::openIfAllowed(const QStringList& names, std::function<void()> onOpen) {
    // One adult name among several is enough to ask for the code. An empty list has none and opens
    // at once.
    const bool adult = std::any_of(names.begin(), names.end(),
                                   [](const QString& name) { return UtilRepository::isAdult(name); });
    if (adult)
        askPin(std::move(onOpen));
    else if (onOpen)
        onOpen();
}

QString ParentalControl::lockCode() const {
    return m_util.getLockCode();
}

bool ParentalControl::checkPin(const QString& code) const {
    // Compared as text, so 0123 and 123 are different codes. The log gets the outcome, not the
    // code.
    const bool right = code == lockCode();
    qCInfo(lcShell) << (right ? "parental code accepted" : "parental code refused");
    return right;
}

// Takes the code by value: it is used again after the wait, when a referenced string might be
// gone.
QCoro::Task<bool> ParentalControl::changeLockCode(QString code) {
    QPointer<ParentalControl> self(this);
    auto request = m_playlists.updatePin(code);
    const bool accepted = co_await request;
    // This object may be destroyed during the wait; its members must not be touched then, and the
    // result is false whatever the portal answered.
    if (!self)
        co_return false;
    // Kept only when the portal took it, so the device and the portal agree on the code.
    if (accepted)
        m_storage.saveCoreData(StorageKeys::lockCode, code);
    co_return accepted;
}

QStringList ParentalControl::lockedCategories(ContentsType kind) const {
    if (!m_storage.dataHive())
        return {};
    return m_storage.getLockedCategories(kind);
}

void ParentalControl::setLockedCategories(ContentsType kind, const QStringList& ids) {
    if (m_storage.dataHive())
        m_storage.saveLockedCategories(kind, ids);
}

QString ParentalControl::wrongPinText() const {
    return UntranslatedTexts::wrongPin();
}
