#pragma once

#include "core/util/contents_type.h"
#include "data/content/content_facts.h"
#include "data/records/content_model.h"
#include "state/models/cast_list_model.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// The movie detail page: the movie's facts from the panel, its cast from TMDB, and the way on to
// playback, the trailer, the favourites and a cast member's other movies. Pages opened from here
// hold the keys until they close.
class ContentDetailScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    // The movie record, opaque to QML.
    Q_PROPERTY(QVariant content READ contentValue WRITE setContentValue NOTIFY contentChanged REQUIRED)
    Q_PROPERTY(int pageToken READ pageToken WRITE setPageToken NOTIFY pageTokenChanged)
    Q_PROPERTY(QString contentId READ contentId NOTIFY contentChanged)
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString poster READ poster NOTIFY contentChanged)
    Q_PROPERTY(QString backdrop READ backdrop NOTIFY detailsChanged)
    Q_PROPERTY(QString trailerId READ trailerId NOTIFY detailsChanged)
    Q_PROPERTY(ContentFacts facts READ facts NOTIFY detailsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool liked READ liked NOTIFY likedChanged)
    Q_PROPERTY(bool keysEnabled READ keysEnabled NOTIFY keysEnabledChanged)
    Q_PROPERTY(bool inCastRow READ inCastRow NOTIFY castSelectionChanged)
    Q_PROPERTY(int selectedCastIndex READ selectedCastIndex NOTIFY castSelectionChanged)
    Q_PROPERTY(CastListModel* casts READ casts CONSTANT)

public:
    explicit ContentDetailScreenController(QObject* parent = nullptr);
    ~ContentDetailScreenController() override;

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    QVariant contentValue() const { return QVariant::fromValue(m_movie); }
    void setContentValue(const QVariant& value);
    std::shared_ptr<ContentModel> content() const { return m_movie; }
    int pageToken() const { return m_pageToken; }
    void setPageToken(int token);
    QString contentId() const { return m_movie ? m_movie->id : QString(); }
    QString title() const { return m_movie ? m_movie->title : QString(); }
    QString poster() const;
    QString backdrop() const { return m_backdrop; }
    QString trailerId() const { return m_trailerId; }
    ContentFacts facts() const { return m_facts; }
    bool loading() const { return m_loading; }
    bool liked() const { return m_liked; }
    bool keysEnabled() const { return m_keysEnabled; }
    bool inCastRow() const { return m_inCastRow; }
    int selectedCastIndex() const { return m_selectedCastIndex; }
    CastListModel* casts() { return &m_casts; }

    // Done when the facts and the cast have arrived (or failed).
    QCoro::Task<> loadDetails();
    // What the user does with the keys: Down enters the cast row, Up leaves it, Left and Right
    // walk it, Tab switches between the row and the buttons; activating plays (or opens the
    // member in the row). Ignored while a page opened from here is up.
    Q_INVOKABLE void moveUp();
    Q_INVOKABLE void moveDown();
    Q_INVOKABLE void moveLeft();
    Q_INVOKABLE void moveRight();
    Q_INVOKABLE void switchArea();
    Q_INVOKABLE void activate();
    Q_INVOKABLE void selectCast(int index, bool willScroll = false);
    Q_INVOKABLE void onClickCast(int index);
    Q_INVOKABLE void goToNext();
    Q_INVOKABLE void onLike();
    Q_INVOKABLE void openYoutubeTrailer();
    Q_INVOKABLE void goBack();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void appShellChanged();
    void contentChanged();
    void pageTokenChanged();
    void detailsChanged();
    void loadingChanged();
    void likedChanged();
    void keysEnabledChanged();
    void castSelectionChanged();
    // The view brings the cast member at `index` into sight.
    void castScrollRequested(int index);

private:
    bool canMove() const;
    void applyDetails(const QJsonObject& details);
    void leaveCastRow();
    void setLoading(bool loading);
    void setKeysEnabled(bool enabled);
    // Pushes a page that holds the keys until it closes.
    void pushHoldingKeys(const QString& page, const QVariantMap& properties);
    void onRecordReplaced(ContentsType type, const QString& id);
    // Whether the page still shows the movie an answer was asked for.
    bool showsMovie(const QString& id) const { return m_movie && m_movie->id == id; }
    void failed();

    QPointer<AppShell> m_appShell;
    std::shared_ptr<ContentModel> m_movie;
    int m_pageToken = -1;
    bool m_started = false;
    bool m_loading = true;
    bool m_liked = false;
    bool m_keysEnabled = true;
    bool m_inCastRow = false;
    int m_selectedCastIndex = -1;
    QString m_backdrop;
    QString m_trailerId;
    ContentFacts m_facts;
    CastListModel m_casts;
    QMetaObject::Connection m_replacedConnection;
};
