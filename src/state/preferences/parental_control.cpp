/*
 * Guards adult-named content behind a PIN and manages the lock code and hidden categories. Opening
 * requests from QML or C++ end in one gate, which either runs the callback at once or hands it to
 * the injected prompt; the prompt gets this object to check the code with. The code and the lists
 * are read from storage on each call, so nothing is cached here.
 */
#include "state/preferences/parental_control.h"

#include "core/config/app_configuration.h"
#include "core/log/shell_log.h"
#include "core/util/untranslated_texts.h"
#include "data/portal/playlist_repository.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"

#include <QPointer>

#include <algorithm>

ParentalControl::ParentalControl(const AppConfiguration& configuration, StorageRepository& storage,
                                 PlaylistRepository& playlists, PinPrompt prompt, QObject* parent)
    : QObject(parent), m_configuration(configuration), m_storage(storage), m_playlists(playlists),
      m_prompt(std::move(prompt)) {}

// Plain substring match, so "Young Adults" counts as well.
bool ParentalControl::isAdultName(const QString& name) {
    const QString lower = name.toLower();
    return lower.contains(QLatin1String("adult")) || lower.contains(QLatin1String("xxx")) ||
           lower.contains(QLatin1String("porn"));
}

bool ParentalControl::anyAdult(const QStringList& names) {
    return std::any_of(names.begin(), names.end(), &ParentalControl::isAdultName);
}

// From an adult category no name asks again; from an empty category, as in the shorter overloads,
// {"News", "XXX"} asks because one adult name is enough.
bool ParentalControl::needsPin(const QString& openCategory, const QStringList& names) {
    return !isAdultName(openCategory) && anyAdult(names);
}

bool ParentalControl::isAdult(const QString& name) const {
    return isAdultName(name);
}

// An uncallable value becomes an empty function, which openIfAllowed skips when no PIN is needed.
std::function<void()> ParentalControl::jsCallback(const QJSValue& function) {
    if (!function.isCallable()) {
        qCWarning(lcShell) << "parental control: the callback is not a function";
        return {};
    }
    return [function] {
        const QJSValue result = function.call();
        // QJSValue::call returns a script exception as a value instead of throwing, so it would go
        // unnoticed without this test.
        if (result.isError())
            qCWarning(lcShell) << "parental control: the callback failed:" << result.toString();
    };
}

void ParentalControl::askPin(const QJSValue& onUnlocked) {
    askPin(jsCallback(onUnlocked));
}

void ParentalControl::askPin(std::function<void()> onUnlocked) {
    qCInfo(lcShell) << "parental code asked";
    m_prompt(std::move(onUnlocked), {{QStringLiteral("parental"), QVariant::fromValue<QObject*>(this)}});
}

void ParentalControl::openIfAllowed(const QStringList& names, const QJSValue& onOpen) {
    openIfAllowed(names, jsCallback(onOpen));
}

void ParentalControl::openIfAllowed(const QStringList& names, std::function<void()> onOpen) {
    openIfAllowed(QString(), names, std::move(onOpen));
}

void ParentalControl::openIfAllowed(const QString& openCategory, const QStringList& names,
                                    std::function<void()> onOpen) {
    if (needsPin(openCategory, names))
        askPin(std::move(onOpen));
    else if (onOpen)
        onOpen();
}

QString ParentalControl::lockCode() const {
    const QString stored = m_storage.getCoreData(StorageKeys::lockCode);
    return stored.isEmpty() ? m_configuration.defaultLockCode() : stored;
}

bool ParentalControl::checkPin(const QString& code) const {
    const bool right = code == lockCode();
    qCInfo(lcShell) << (right ? "parental code accepted" : "parental code refused");
    return right;
}

QCoro::Task<bool> ParentalControl::changeLockCode(QString code) {
    // The object can be destroyed while the portal answers; the guard must exist before the wait,
    // because the members are off limits afterwards if it is null.
    QPointer<ParentalControl> self(this);
    auto request = m_playlists.updatePin(code);
    const bool accepted = co_await request;
    if (!self)
        co_return false;
    // Kept only when the portal took it, so the device and the portal agree on the code.
    if (accepted)
        m_storage.saveCoreData(StorageKeys::lockCode, code);
    qCInfo(lcShell) << (accepted ? "lock code changed" : "lock code refused by the portal");
    co_return accepted;
}

QStringList ParentalControl::lockedCategories(ContentsType kind) const {
    // Lists belong to the open playlist's data box; without one, reading gives an empty list and
    // saving below does nothing.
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
