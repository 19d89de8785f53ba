#pragma once

#include "core/util/contents_type.h"

#include <QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class AppConfiguration;
class PlaylistRepository;
class StorageRepository;

// The lock code and the hidden categories. Browsing screens ask it before they open anything with
// an adult name; the parental settings change the code and the hidden lists through it. The
// composition root builds the one instance; QML reaches it as `appShell.parental`.
class ParentalControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the composition root")
    Q_PROPERTY(QString wrongPinText READ wrongPinText CONSTANT)
public:
    // Shows the PIN prompt: `done` runs once the right code was entered; the prompt's content gets
    // the properties it checks the code with.
    using PinPrompt = std::function<void(std::function<void()> done, const QVariantMap& contentProperties)>;

    ParentalControl(const AppConfiguration& configuration, StorageRepository& storage,
                    PlaylistRepository& playlists, PinPrompt prompt, QObject* parent = nullptr);

    // Lower-cased, the name contains "adult", "xxx" or "porn".
    static bool isAdultName(const QString& name);
    static bool anyAdult(const QStringList& names);
    // The PIN gate: any of the names is adult, unless they are opened from inside a category that
    // is adult itself (it asked for the code when it was opened).
    static bool needsPin(const QString& openCategory, const QStringList& names);
    Q_INVOKABLE bool isAdult(const QString& name) const;
    // Shows the PIN prompt; `onUnlocked` runs once, after the prompt closed on the right code,
    // and never when it was cancelled.
    Q_INVOKABLE void askPin(const QJSValue& onUnlocked);
    void askPin(std::function<void()> onUnlocked);
    // Runs `onOpen` at once, or through askPin when any of the names is adult.
    Q_INVOKABLE void openIfAllowed(const QStringList& names, const QJSValue& onOpen);
    void openIfAllowed(const QStringList& names, std::function<void()> onOpen);
    void openIfAllowed(const QString& openCategory, const QStringList& names, std::function<void()> onOpen);

    // The lock code in force: the stored one, else the configured default.
    QString lockCode() const;
    // Exact, case-sensitive comparison with the lock code in force now.
    Q_INVOKABLE bool checkPin(const QString& code) const;
    // Sends the code to the portal and keeps it only when the portal accepted it.
    QCoro::Task<bool> changeLockCode(QString code);

    // The hidden category ids of a kind in the current playlist, in the order they were hidden;
    // empty for a kind without categories or while no playlist is open.
    Q_INVOKABLE QStringList lockedCategories(ContentsType kind) const;
    void setLockedCategories(ContentsType kind, const QStringList& ids);

    QString wrongPinText() const;

private:
    static std::function<void()> jsCallback(const QJSValue& function);

    const AppConfiguration& m_configuration;
    StorageRepository& m_storage;
    PlaylistRepository& m_playlists;
    PinPrompt m_prompt;
};
