#pragma once

#include "data/records/channel_model.h"
#include "state/models/category_list_model.h"
#include "state/models/channel_list_model.h"

#include <QCoroTask>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QTimeZone>
#include <QVariantList>
#include <optional>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// Past programmes of live channels, played from the archive. In browse mode (the home page's
// catch-up pane) it lists the categories that hold archive channels, their archive channels and
// the programmes of the chosen one; in channel mode (Live TV's EPG button) only the programmes of
// the channel it was given. Programmes are grouped by the local day they start on.
class CatchUpScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    // Given in channel mode only: the channel record whose programmes are shown.
    Q_PROPERTY(QVariant channel READ channelValue WRITE setChannelValue NOTIFY channelChanged)
    Q_PROPERTY(bool channelMode READ channelMode NOTIFY channelChanged)
    Q_PROPERTY(QString channelTitle READ channelTitle NOTIFY channelChanged)
    Q_PROPERTY(CategoryListModel* categories READ categories CONSTANT)
    Q_PROPERTY(ChannelListModel* channels READ channels CONSTANT)
    Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex NOTIFY selectionChanged)
    // The store is loading the playlist's lists.
    Q_PROPERTY(bool contentLoading READ contentLoading NOTIFY contentLoadingChanged)
    // The chosen channel's programmes are on their way.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QStringList days READ days NOTIFY daysChanged)
    Q_PROPERTY(int selectedDayIndex READ selectedDayIndex NOTIFY daysChanged)
    // The tiles of the chosen day: title, start, stop (date and time), duration, onAir.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY daysChanged)
    Q_PROPERTY(int selectedProgramIndex READ selectedProgramIndex NOTIFY programSelectionChanged)
    // The programme in large type: a tile's fields and its description.
    Q_PROPERTY(QVariantMap selectedProgram READ selectedProgram NOTIFY programSelectionChanged)

public:
    explicit CatchUpScreenController(QObject* parent = nullptr);

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    QVariant channelValue() const { return QVariant::fromValue(m_channel); }
    void setChannelValue(const QVariant& value);
    bool channelMode() const { return m_channelMode; }
    QString channelTitle() const { return m_channel ? m_channel->title : QString(); }
    CategoryListModel* categories() { return &m_categories; }
    ChannelListModel* channels() { return &m_channels; }
    int selectedCategoryIndex() const { return m_selectedCategoryIndex; }
    int selectedChannelIndex() const { return m_selectedChannelIndex; }
    bool contentLoading() const;
    bool loading() const { return m_loading; }
    QStringList days() const { return m_days; }
    int selectedDayIndex() const { return m_selectedDayIndex; }
    QVariantList tiles() const { return m_tiles; }
    int selectedProgramIndex() const { return m_selectedProgramIndex; }
    QVariantMap selectedProgram() const;
    const ProgramList& dayPrograms() const { return m_dayPrograms; }

    // The local dates ("yyyy-MM-dd") programmes start on, in programme order, each once.
    static QStringList daysOf(const ProgramList& programs, const QTimeZone& zone);
    // The programmes starting on `day`; with `now` set also those on air then, whatever their day.
    static ProgramList programsOf(const ProgramList& programs, const QString& day, const QTimeZone& zone,
                                  std::optional<qint64> now = std::nullopt);
    // "1h 30min", "1h " for a whole hour, "45min"; whole minutes, rounded down.
    static QString durationText(qint64 seconds);

    Q_INVOKABLE void selectCategory(int row);
    // After the parental check of the view (channelNeedsPin).
    Q_INVOKABLE void selectChannel(int row);
    Q_INVOKABLE bool channelNeedsPin(int row) const;
    Q_INVOKABLE void selectDay(int index);
    // The pointer or the keys rest on a tile.
    Q_INVOKABLE void selectProgram(int index);
    // Plays the tile's programme full screen, when the archive has it.
    Q_INVOKABLE void openProgram(int index);
    // Done when the chosen channel's programmes have arrived (or failed).
    QCoro::Task<> loadPrograms();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void appShellChanged();
    void channelChanged();
    void selectionChanged();
    void contentLoadingChanged();
    void loadingChanged();
    void daysChanged();
    void programSelectionChanged();
    // The player page of a programme opened or closed.
    void playerOpenChanged(bool open);

private:
    void refreshLists();
    void showChannel(const std::shared_ptr<ChannelModel>& channel);
    void setLoading(bool loading);
    void showDay(int index, bool withOnAir);
    QVariantMap tileOf(const ProgramModel& program) const;

    QPointer<AppShell> m_appShell;
    bool m_channelMode = false;
    bool m_complete = false;
    std::shared_ptr<ChannelModel> m_channel;
    CategoryListModel m_categories;
    ChannelListModel m_channels;
    int m_selectedCategoryIndex = -1;
    int m_selectedChannelIndex = -1;
    bool m_loading = false;
    quint64 m_request = 0;
    ProgramList m_programs;
    QStringList m_days;
    int m_selectedDayIndex = 0;
    ProgramList m_dayPrograms;
    QVariantList m_tiles;
    int m_selectedProgramIndex = -1;
    bool m_canOpenPlayer = true;
    QList<QMetaObject::Connection> m_connections;
};
