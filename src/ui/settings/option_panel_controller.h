#pragma once

#include "ui/focus/focus_list.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// One preference panel of the settings screen: a column of option rows, then OK and Cancel. The
// choice stays with the panel until OK writes it; Cancel (closing the dialog) writes nothing.
// The one-choice panels check the row of the stored value (none for a value they do not know);
// the history panel checks the kinds to clear, none at first.
class OptionPanelController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(int panel READ panel WRITE setPanel NOTIFY panelChanged REQUIRED)
    Q_PROPERTY(QStringList rowTexts READ rowTexts NOTIFY panelChanged)
    Q_PROPERTY(QList<bool> checkedRows READ checkedRows NOTIFY checkedRowsChanged)
    // The row with the keyboard; rows register themselves in it.
    Q_PROPERTY(FocusList* focus READ focus CONSTANT)
public:
    enum Panel { Automatic, Time, StreamFormat, LiveSort, ClearHistory };
    Q_ENUM(Panel)

    explicit OptionPanelController(QObject* parent = nullptr);

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    int panel() const { return m_panel; }
    void setPanel(int panel);
    QStringList rowTexts() const;
    QList<bool> checkedRows() const;
    FocusList* focus() { return &m_focus; }

    // The row the keyboard starts on once the rows are laid out.
    Q_INVOKABLE int startRow() const;
    // Up and Down: the row above or below, never past either end.
    Q_INVOKABLE void moveUp();
    Q_INVOKABLE void moveDown();
    // Enter or Space on a row, or a click on it: the one-choice panels take the row's value,
    // the history panel marks or unmarks the row.
    Q_INVOKABLE void onClick(int index);
    // OK: writes the choice (clears the marked kinds) and closes the dialog.
    Q_INVOKABLE void save();

    // The stored value of each row of a one-choice panel, in row order.
    static QStringList valuesOf(int panel);

Q_SIGNALS:
    void appShellChanged();
    void panelChanged();
    void checkedRowsChanged();

private:
    void reload();
    QString storedValue() const;

    QPointer<AppShell> m_appShell;
    int m_panel = Automatic;
    // The chosen value of a one-choice panel; the marked rows of the history panel.
    QString m_value;
    QList<bool> m_marked;
    FocusList m_focus;
};
