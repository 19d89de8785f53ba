#pragma once

#include "ui/focus/focus_list.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// The guide sources dialog of one M3U playlist: a row per address (the list's own, then the
// added ones) with its offset and last import outcome, then the input that adds an address. The
// changes stay with the dialog until OK writes them (GuideSourceSettings::save); Cancel writes
// nothing. The focus list holds the rows, then the input (index inputIndex).
class GuideSourcesController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(QString playlistId READ playlistId WRITE setPlaylistId NOTIFY playlistIdChanged REQUIRED)
    // The rows' addresses; a row is added or removed only through add() and remove().
    Q_PROPERTY(QStringList addresses READ addresses NOTIFY addressesChanged)
    Q_PROPERTY(QList<bool> fromList READ fromList NOTIFY addressesChanged)
    Q_PROPERTY(QStringList outcomes READ outcomes NOTIFY addressesChanged)
    // Each row's offset as shown ("+1.5 h").
    Q_PROPERTY(QStringList offsetTexts READ offsetTexts NOTIFY offsetsChanged)
    // Why the last address typed was refused; empty once one is taken.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(int inputIndex READ inputIndex NOTIFY addressesChanged)
    Q_PROPERTY(FocusList* focus READ focus CONSTANT)
public:
    static constexpr double offsetStep = 0.5;

    explicit GuideSourcesController(QObject* parent = nullptr);

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    QString playlistId() const { return m_playlistId; }
    void setPlaylistId(const QString& playlistId);
    QStringList addresses() const;
    QList<bool> fromList() const;
    QStringList outcomes() const;
    QStringList offsetTexts() const;
    QString errorText() const { return m_errorText; }
    int inputIndex() const { return int(m_rows.size()); }
    FocusList* focus() { return &m_focus; }
    QList<double> offsets() const;

    // Up and Down: the row above or below, the input after the last row.
    Q_INVOKABLE void moveUp();
    Q_INVOKABLE void moveDown();
    // Left and Right on a row, or its − and + buttons: half an hour earlier or later.
    Q_INVOKABLE void earlier(int row);
    Q_INVOKABLE void later(int row);
    // Enter in the input: takes the address when it can be a guide source and is not a row yet;
    // otherwise errorText says why. True when taken.
    Q_INVOKABLE bool add(const QString& address);
    // Removes an added row; the list's own rows stay.
    Q_INVOKABLE void remove(int row);
    // OK: writes the added addresses and every row's offset, then closes the dialog.
    Q_INVOKABLE void save();

    // "+1.5 h" for 1.5 hours, in the current language.
    static QString offsetText(double hours);

Q_SIGNALS:
    void appShellChanged();
    void playlistIdChanged();
    void addressesChanged();
    void offsetsChanged();
    void errorTextChanged();

private:
    struct Row {
        QString address;
        bool fromList = false;
        double offsetHours = 0;
        QString outcome;
    };

    void reload();
    void shiftOffset(int row, double step);
    void setErrorText(const QString& text);

    QPointer<AppShell> m_appShell;
    QString m_playlistId;
    QList<Row> m_rows;
    // Offsets set for addresses that are no row now (a list address the list dropped): kept as
    // they were when OK writes.
    QHash<QString, double> m_otherOffsets;
    QString m_errorText;
    FocusList m_focus;
};
