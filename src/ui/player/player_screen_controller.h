#pragma once

#include "core/util/contents_type.h"
#include "data/records/content_model.h"
#include "data/records/episode_model.h"
#include "player/media_engine.h"
#include "player/subtitle_style.h"

#include <QColor>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// The page that plays one movie or one episode full screen on an engine of its own: it forms the
// address, asks whether to resume at the saved position, moves to the previous or next movie of
// the category or episode of the season, and keeps the continue-watching list when the viewer
// leaves or skips.
class PlayerScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(ContentsType contentType READ contentType WRITE setContentType NOTIFY contentChanged)
    // The movie or episode record, as the opener passed it.
    Q_PROPERTY(QVariant content READ contentValue WRITE setContentValue NOTIFY contentChanged)
    Q_PROPERTY(bool isEpisode READ isEpisode NOTIFY contentChanged)
    Q_PROPERTY(QString contentId READ contentId NOTIFY contentChanged)
    Q_PROPERTY(QString seriesId READ seriesId NOTIFY contentChanged)
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(MediaEngine* engine READ engine CONSTANT)
    Q_PROPERTY(bool showFrame READ showFrame WRITE setShowFrame NOTIFY frameChanged)
    Q_PROPERTY(bool isAspect43 READ isAspect43 WRITE setAspect43 NOTIFY frameChanged)
    Q_PROPERTY(bool subtitleEnabled READ subtitleEnabled NOTIFY subtitleStyleChanged)
    Q_PROPERTY(int subtitleSize READ subtitleSize WRITE setSubtitleSize NOTIFY subtitleStyleChanged)
    Q_PROPERTY(QColor subtitleColor READ subtitleColor NOTIFY subtitleStyleChanged)
    Q_PROPERTY(QColor subtitleBackground READ subtitleBackground NOTIFY subtitleStyleChanged)

public:
    // Leaving with this many seconds played or fewer saves nothing.
    static constexpr qint64 minSavedSeconds = 10;
    // Leaving within this many seconds of the end counts as finished.
    static constexpr qint64 finishedWithinSeconds = 30;

    explicit PlayerScreenController(QObject* parent = nullptr);
    // Tests play without a picture.
    explicit PlayerScreenController(const MediaEngine::Configuration& engine, QObject* parent = nullptr);
    ~PlayerScreenController() override;

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    ContentsType contentType() const { return m_contentType; }
    void setContentType(ContentsType type);
    QVariant contentValue() const;
    void setContentValue(const QVariant& value);
    void setMovie(const std::shared_ptr<ContentModel>& movie);
    void setEpisode(const std::shared_ptr<EpisodeModel>& episode);
    std::shared_ptr<ContentModel> movie() const { return m_movie; }
    std::shared_ptr<EpisodeModel> episode() const { return m_episode; }
    bool isEpisode() const { return m_contentType == ContentsType::episode; }
    QString contentId() const;
    QString seriesId() const { return m_episode ? m_episode->seriesId : QString(); }
    QString title() const;
    MediaEngine* engine() const { return m_engine.get(); }
    bool showFrame() const { return m_showFrame; }
    void setShowFrame(bool show);
    bool isAspect43() const { return m_aspect43; }
    void setAspect43(bool on);
    bool subtitleEnabled() const { return m_subtitleEnabled; }
    int subtitleSize() const { return m_subtitleSize; }
    void setSubtitleSize(int size);
    QColor subtitleColor() const { return m_subtitleColor; }
    QColor subtitleBackground() const { return m_subtitleBackground; }

    QString playUrl() const { return m_playUrl; }
    // The saved fraction of the item now playing.
    double progress() const { return m_progress; }
    bool resumeShown() const { return m_resumeShown; }

    // "hh:mm:ss" from one hour on, else "mm:ss".
    static QString resumeTimeText(qint64 seconds);

    // The overlay's requests.
    Q_INVOKABLE void onBack();
    Q_INVOKABLE void onSkip(bool forward, int index = -1);
    Q_INVOKABLE void onPictureMode(bool on) { setShowFrame(!on); }
    // Saves, or drops near the end, the continue-watching entry of the item now playing.
    void addToContinue();
    void showResumeAlert();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void appShellChanged();
    void contentChanged();
    void frameChanged();
    void subtitleStyleChanged();
    // The page should close.
    void closeRequested();

private:
    void init();
    void onPosition();
    void logFirstFrame();
    QString addressOf(const ContentModel& movie) const;
    QString addressOf(const EpisodeModel& episode) const;
    void skipMovie(bool forward);
    void skipEpisode(bool forward, int index);
    void playNext();

    QPointer<AppShell> m_appShell;
    std::unique_ptr<MediaEngine> m_engine;
    ContentsType m_contentType = ContentsType::movie;
    std::shared_ptr<ContentModel> m_movie;
    std::shared_ptr<EpisodeModel> m_episode;
    QString m_playUrl;
    double m_progress = 0.0;
    // The page opened on an item with a saved position: only then is resuming ever offered.
    bool m_watchesPosition = false;
    bool m_resumeShown = false;
    bool m_complete = false;
    bool m_closing = false;
    bool m_showFrame = true;
    bool m_aspect43 = false;
    bool m_subtitleEnabled = true;
    int m_subtitleSize = 40;
    QColor m_subtitleColor = QColor::fromRgba(SubtitleStyle().color);
    QColor m_subtitleBackground = QColor::fromRgba(SubtitleStyle().background);
    QElapsedTimer m_sinceOpen;
};
