#pragma once

#include "data/content/content_facts.h"
#include "data/records/content_model.h"
#include "data/records/episode_model.h"
#include "state/models/episode_lists.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// The series page: the series' facts from the panel, its season tabs and the episodes of the
// chosen season (kept in the episode store, which the player opened from here reads too), the
// favourite mark, the trailer, and the keyboard path through buttons, tabs and tiles.
class SeriesDetailScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    // The series record, passed through QML as it is.
    Q_PROPERTY(QVariant content READ contentValue WRITE setContentValue NOTIFY contentChanged)
    Q_PROPERTY(int pageToken READ pageToken WRITE setPageToken NOTIFY pageTokenChanged)
    Q_PROPERTY(QString seriesId READ seriesId NOTIFY contentChanged)
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString poster READ poster NOTIFY contentChanged)
    Q_PROPERTY(QString backdrop READ backdrop NOTIFY detailsChanged)
    Q_PROPERTY(QString trailerId READ trailerId NOTIFY detailsChanged)
    Q_PROPERTY(bool hasTrailer READ hasTrailer NOTIFY detailsChanged)
    Q_PROPERTY(ContentFacts facts READ facts NOTIFY detailsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool liked READ liked NOTIFY likedChanged)
    Q_PROPERTY(SeasonListModel* seasons READ seasons NOTIFY appShellChanged)
    Q_PROPERTY(EpisodeListModel* episodes READ episodes NOTIFY appShellChanged)
    Q_PROPERTY(int selectedSeasonIndex READ selectedSeasonIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedEpisodeIndex READ selectedEpisodeIndex NOTIFY selectionChanged)
    Q_PROPERTY(int seasonEpisodeCount READ seasonEpisodeCount NOTIFY selectionChanged)
    // The page's size; the grid's columns and height follow it.
    Q_PROPERTY(QSizeF windowSize READ windowSize WRITE setWindowSize NOTIFY windowSizeChanged)
    Q_PROPERTY(bool largeWindow READ largeWindow NOTIFY windowSizeChanged)
    Q_PROPERTY(int gridColumns READ gridColumns NOTIFY windowSizeChanged)
    Q_PROPERTY(qreal gridHeight READ gridHeight NOTIFY gridHeightChanged)
    // The keyboard selection: an area (FocusArea as an int) and the index inside it, and the
    // same as the page draws it (-1 where the selection is elsewhere).
    Q_PROPERTY(int focusArea READ focusArea NOTIFY focusChanged)
    Q_PROPERTY(int focusIndex READ focusIndex NOTIFY focusChanged)
    Q_PROPERTY(bool backFocused READ backFocused NOTIFY focusChanged)
    Q_PROPERTY(bool playFocused READ playFocused NOTIFY focusChanged)
    Q_PROPERTY(bool trailerFocused READ trailerFocused NOTIFY focusChanged)
    Q_PROPERTY(bool favoriteFocused READ favoriteFocused NOTIFY focusChanged)
    Q_PROPERTY(int focusedTab READ focusedTab NOTIFY focusChanged)
    Q_PROPERTY(int focusedEpisode READ focusedEpisode NOTIFY focusChanged)

public:
    enum FocusArea { BackArea, ButtonsArea, TabsArea, EpisodesArea };
    Q_ENUM(FocusArea)
    enum Button { PlayButton, TrailerButton, FavoriteButton };
    Q_ENUM(Button)

    static constexpr qreal tileAspect = 1.2;
    static constexpr qreal toastPadding = 50;

    explicit SeriesDetailScreenController(QObject* parent = nullptr);
    ~SeriesDetailScreenController() override;

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    QVariant contentValue() const { return QVariant::fromValue(m_series); }
    void setContentValue(const QVariant& value) { setContent(value.value<std::shared_ptr<ContentModel>>()); }
    void setContent(std::shared_ptr<ContentModel> series);
    std::shared_ptr<ContentModel> content() const { return m_series; }
    int pageToken() const { return m_pageToken; }
    void setPageToken(int token);

    QString seriesId() const { return m_series ? m_series->id : QString(); }
    QString title() const { return m_series ? m_series->title : QString(); }
    QString poster() const { return m_series ? m_series->icon : QString(); }
    QString backdrop() const { return m_backdrop; }
    QString trailerId() const { return m_trailerId; }
    bool hasTrailer() const { return !m_trailerId.isEmpty(); }
    ContentFacts facts() const { return m_facts; }
    bool loading() const { return m_loading; }
    bool liked() const { return m_liked; }
    SeasonListModel* seasons() const { return m_lists ? m_lists->seasons() : nullptr; }
    EpisodeListModel* episodes() const { return m_lists ? m_lists->episodes() : nullptr; }
    int selectedSeasonIndex() const;
    int selectedEpisodeIndex() const;
    int seasonEpisodeCount() const { return int(seasonEpisodes().size()); }
    QSizeF windowSize() const { return m_windowSize; }
    void setWindowSize(QSizeF size);
    bool largeWindow() const;
    int gridColumns() const { return columnsFor(m_windowSize); }
    qreal gridHeight() const { return gridHeightFor(m_windowSize, seasonEpisodeCount()); }
    int focusArea() const { return m_focusArea; }
    int focusIndex() const { return m_focusIndex; }
    bool backFocused() const { return m_focusArea == BackArea; }
    bool playFocused() const { return buttonFocused(PlayButton); }
    bool trailerFocused() const { return buttonFocused(TrailerButton); }
    bool favoriteFocused() const { return buttonFocused(FavoriteButton); }
    int focusedTab() const { return m_focusArea == TabsArea ? m_focusIndex : -1; }
    int focusedEpisode() const { return m_focusArea == EpisodesArea ? m_focusIndex : -1; }

    // Columns of the episode grid: five in a large window, else four.
    static int columnsFor(QSizeF window);
    // The grid shows at most two rows of tiles before it scrolls, and never less than a floor.
    static qreal gridHeightFor(QSizeF window, int episodeCount);
    // An episode's length in whole minutes from its seconds; 0 when it is not a number.
    Q_INVOKABLE static int minutesOf(const QString& durationSeconds);
    // The tile label: "S<season> E<episode>", both counted from one.
    Q_INVOKABLE static QString episodeLabel(int seasonIndex, int episodeIndex);
    // The trailer's page; the id is percent-encoded into the query.
    static QUrl trailerUrl(const QString& trailerId);

    // The episodes of the selected season, in the store's order.
    EpisodeList seasonEpisodes() const;

    // Done when the details, the episodes and the resume selection are in (or failed).
    QCoro::Task<> loadDetails();
    // Plays the episode at `index` of the selected season; below 0 plays the first.
    void onClickEpisode(int index);
    // Another season's episodes, the grid back at its first row.
    void selectSeason(int index);
    QCoro::Task<> onLike();

    Q_INVOKABLE void playEpisode(int index) { onClickEpisode(index); }
    Q_INVOKABLE void chooseSeason(int index) { selectSeason(index); }
    Q_INVOKABLE void toggleLike() { onLike(); }
    Q_INVOKABLE void openYoutubeTrailer() const;
    Q_INVOKABLE void goBack();
    // A key pressed on the page; true when it was used here.
    Q_INVOKABLE bool handleKeyboard(int key);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void appShellChanged();
    void contentChanged();
    void pageTokenChanged();
    void detailsChanged();
    void loadingChanged();
    void likedChanged();
    void selectionChanged();
    void windowSizeChanged();
    void gridHeightChanged();
    void focusChanged();
    // After a season change: the grid goes back to its first row.
    void scrollToTopRequested();

private:
    void follow();
    void setLoading(bool loading);
    void activate();
    void moveFocus(int area, int index);
    void moveSideways(int step);
    void moveDown();
    void moveUp();
    bool buttonFocused(Button button) const { return m_focusArea == ButtonsArea && m_focusIndex == button; }
    // The buttons shown, in order (no trailer button without a trailer).
    QList<int> buttons() const;
    void preselectResumed();

    QPointer<AppShell> m_appShell;
    std::unique_ptr<EpisodeLists> m_lists;
    std::shared_ptr<ContentModel> m_series;
    int m_pageToken = -1;
    bool m_started = false;
    bool m_closed = false;
    bool m_loading = false;
    bool m_liked = false;
    QString m_backdrop;
    QString m_trailerId;
    ContentFacts m_facts;
    QSizeF m_windowSize;
    int m_focusArea = ButtonsArea;
    int m_focusIndex = PlayButton;
    QList<QMetaObject::Connection> m_following;
};
