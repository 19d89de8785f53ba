#pragma once

#include "state/localization/app_localizations.h"

#include <QObject>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;

// The table of texts in force for the whole application. load() installs a table's catalogues
// into the application in place of the previous ones, so qtTrId("key") in C++ and qsTrId("key")
// in QML answer in its language, together with Qt's own texts for that language, and re-evaluates
// every qsTrId binding of the given engine at once.
//
// Start-up owns the one instance; the application shell calls, at start and whenever the chosen
// language changes, `load(displayLocale, qmlEngine(this))`. A locale whose language has no
// catalogue is never loaded: English is shown instead.
//
// QML reaches it as `appShell.localeSwitcher`. Arabic and Hebrew texts are always shaped right to
// left; the window binds `LayoutMirroring.enabled: appShell.localeSwitcher.rightToLeft` (with
// childrenInherit), so every page turns round with the language, while what is designed to stay
// left to right whatever the language (the title bar, dialogs) switches mirroring off for itself.
class LocaleSwitcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application")
    Q_PROPERTY(QString localeName READ localeName NOTIFY localeChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY localeChanged)

public:
    explicit LocaleSwitcher(QObject* parent = nullptr);
    ~LocaleSwitcher() override;

    // Installs the table of `locale` (English when the locale is not supported), sets the
    // application's layout direction to the table's and retranslates `engine` when given.
    // Returns the table now in force.
    std::shared_ptr<const AppLocalizations> load(const QString& locale, QQmlEngine* engine);
    std::shared_ptr<const AppLocalizations> load(const QLocale& locale, QQmlEngine* engine) {
        return load(locale.name(), engine);
    }

    // The table in force; English (not yet installed) until the first load().
    std::shared_ptr<const AppLocalizations> current();

    QString localeName();
    bool rightToLeft();

    // update_descr of the table in force, announcing `version`.
    Q_INVOKABLE QString updateDescr(const QString& version);

Q_SIGNALS:
    void localeChanged();

private:
    void install(std::shared_ptr<const AppLocalizations> table);

    std::shared_ptr<const AppLocalizations> m_current;
    std::unique_ptr<QTranslator> m_toolkit;
};
