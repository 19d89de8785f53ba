#pragma once

#include "data/records/cast_model.h"
#include "data/records/cast_movie_model.h"
#include "state/models/cast_movie_list_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// The page of one cast member: the person's movies from TMDB, a large card of the chosen one,
// and a search of the playlist for it.
class CastMoviesScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    // The cast record, opaque to QML.
    Q_PROPERTY(QVariant cast READ castValue WRITE setCastValue NOTIFY castChanged REQUIRED)
    Q_PROPERTY(int pageToken READ pageToken WRITE setPageToken NOTIFY pageTokenChanged)
    Q_PROPERTY(QString personName READ personName NOTIFY castChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool navigationAllowed READ navigationAllowed NOTIFY navigationAllowedChanged)
    Q_PROPERTY(CastMovieListModel* movies READ movies CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedIcon READ selectedIcon NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedOverview READ selectedOverview NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedReleaseDate READ selectedReleaseDate NOTIFY selectionChanged)
    // The vote average with one decimal.
    Q_PROPERTY(QString selectedVoteAverage READ selectedVoteAverage NOTIFY selectionChanged)
    Q_PROPERTY(bool hasTrailer READ hasTrailer NOTIFY selectionChanged)

public:
    explicit CastMoviesScreenController(QObject* parent = nullptr);

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    QVariant castValue() const { return QVariant::fromValue(m_cast); }
    void setCastValue(const QVariant& value);
    int pageToken() const { return m_pageToken; }
    void setPageToken(int token);
    QString personName() const { return m_cast ? m_cast->name : QString(); }
    bool loading() const { return m_loading; }
    bool navigationAllowed() const { return m_navigationAllowed; }
    CastMovieListModel* movies() { return &m_movies; }
    int selectedIndex() const { return m_selectedIndex; }
    bool hasSelection() const { return m_selected != nullptr; }
    QString selectedTitle() const { return m_selected ? m_selected->title : QString(); }
    QString selectedIcon() const;
    QString selectedOverview() const { return m_selected ? m_selected->overview : QString(); }
    QString selectedReleaseDate() const { return m_selected ? m_selected->releaseDate : QString(); }
    QString selectedVoteAverage() const;
    bool hasTrailer() const { return m_selected && !m_selected->key.isEmpty(); }

    // Done when the movies have arrived (or failed).
    QCoro::Task<> loadMovies();
    Q_INVOKABLE void selectMovie(int index, bool willScroll = false);
    // Searches the playlist for the selected movie, or for the one at `index` when one is given.
    Q_INVOKABLE void findMovie(int index = -1);
    Q_INVOKABLE void openYoutubeTrailer();
    // What the user does with the keys: Up, Down and Tab come to the row of movies, Left and
    // Right walk it, activating searches for the selected one. Ignored while the search is up.
    Q_INVOKABLE void moveUp() { moveToRow(); }
    Q_INVOKABLE void moveDown() { moveToRow(); }
    Q_INVOKABLE void switchArea() { moveToRow(); }
    Q_INVOKABLE void moveLeft();
    Q_INVOKABLE void moveRight();
    Q_INVOKABLE void activate();
    Q_INVOKABLE void goBack();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void appShellChanged();
    void castChanged();
    void pageTokenChanged();
    void loadingChanged();
    void navigationAllowedChanged();
    void selectionChanged();
    // The view brings the movie at `index` into sight.
    void scrollRequested(int index);

private:
    bool canMove() const;
    void moveToRow();
    void setLoading(bool loading);
    void setNavigationAllowed(bool allowed);
    void failed();

    QPointer<AppShell> m_appShell;
    std::shared_ptr<CastModel> m_cast;
    int m_pageToken = -1;
    bool m_started = false;
    bool m_loading = true;
    bool m_navigationAllowed = true;
    int m_selectedIndex = -1;
    std::shared_ptr<CastMovieModel> m_selected;
    CastMovieListModel m_movies;
};
