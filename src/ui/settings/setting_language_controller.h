#pragma once

#include "ui/focus/item_selection.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// The language list: the languages a user can choose, each under its own name, the chosen one
// (the stored code, matched whatever its letter case; none when no row has it) and the keyboard
// position, which starts on it. OK switches the whole application to the chosen language.
class SettingLanguageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(QStringList names READ names CONSTANT)
    Q_PROPERTY(int chosenIndex READ chosenIndex NOTIFY chosenIndexChanged)
    // The keyboard position; the view focuses its row when asked.
    Q_PROPERTY(ItemSelection* selection READ selection CONSTANT)
public:
    // Rows below this one are scrolled to, with a few rows above them left in sight.
    static constexpr int lastRowInSight = 5;
    static constexpr int rowsAboveChosen = 3;

    explicit SettingLanguageController(QObject* parent = nullptr);

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    QStringList names() const;
    int chosenIndex() const { return m_chosenIndex; }
    ItemSelection* selection() { return &m_selection; }
    // The code of a row ("pt_BR"); empty outside the list.
    Q_INVOKABLE QString codeAt(int index) const;

    // The row the list shows at its top once laid out, so that the chosen row is in sight.
    Q_INVOKABLE int firstRowShown() const;
    // Makes the row the chosen one; an index outside the list is ignored.
    Q_INVOKABLE void onClick(int index);
    // Moves the keyboard position; an index outside the list is ignored.
    Q_INVOKABLE void selectItem(int index);
    // A key pressed on row `index`: Up and Down move the keyboard position (never past either
    // end), Enter and Space choose the row. True for those keys; a held key acts once.
    Q_INVOKABLE bool handleKeyboard(int index, int key, bool autoRepeat = false);
    // OK: stores and applies the chosen language and closes the dialog; without a chosen row it
    // does nothing.
    Q_INVOKABLE void selectLanguage();

Q_SIGNALS:
    void appShellChanged();
    void chosenIndexChanged();

private:
    void setChosenIndex(int index);

    QPointer<AppShell> m_appShell;
    int m_chosenIndex = -1;
    ItemSelection m_selection;
};
