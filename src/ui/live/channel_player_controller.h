#pragma once

#include "core/util/contents_type.h"
#include "data/records/channel_model.h"
#include "player/subtitle_style.h"

#include <QColor>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("player/media_engine.h")
Q_MOC_INCLUDE("ui/shell/app_shell.h")

class MediaEngine;
class AppShell;

// Plays one live channel, or one past programme of it through the timeshift address, on a given
// engine (the live screen shares one between its preview and full screen) or on one of its own.
// A stream is opened only when the engine is not already playing that address, so moving
// between preview and full screen never interrupts the picture.
class ChannelPlayerController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(MediaEngine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(ContentsType contentType READ contentType WRITE setContentType NOTIFY contentTypeChanged)
    Q_PROPERTY(bool shouldPlay READ shouldPlay WRITE setShouldPlay NOTIFY playChoiceChanged)
    Q_PROPERTY(bool isVisible READ isVisible WRITE setVisible NOTIFY playChoiceChanged)
    Q_PROPERTY(bool disposeOnBack READ disposeOnBack WRITE setDisposeOnBack NOTIFY disposeOnBackChanged)
    // The channel record, passed through QML to the control layer as it is.
    Q_PROPERTY(QVariant channel READ channelValue WRITE setChannelValue NOTIFY channelChanged)
    Q_PROPERTY(QString channelId READ channelId NOTIFY channelChanged)
    Q_PROPERTY(bool isAspect43 READ isAspect43 WRITE setAspect43 NOTIFY subtitleStyleChanged)
    Q_PROPERTY(bool subtitleEnabled READ subtitleEnabled NOTIFY subtitleStyleChanged)
    Q_PROPERTY(int subtitleSize READ subtitleSize WRITE setSubtitleSize NOTIFY subtitleStyleChanged)
    Q_PROPERTY(QColor subtitleColor READ subtitleColor NOTIFY subtitleStyleChanged)
    Q_PROPERTY(QColor subtitleBackground READ subtitleBackground NOTIFY subtitleStyleChanged)

public:
    explicit ChannelPlayerController(QObject* parent = nullptr);
    ~ChannelPlayerController() override;

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    MediaEngine* engine() const { return m_engine; }
    void setEngine(MediaEngine* engine);
    ContentsType contentType() const { return m_contentType; }
    void setContentType(ContentsType type);
    bool shouldPlay() const { return m_shouldPlay; }
    void setShouldPlay(bool play);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool disposeOnBack() const { return m_disposeOnBack; }
    void setDisposeOnBack(bool dispose);
    QVariant channelValue() const { return QVariant::fromValue(m_channel); }
    QString channelId() const { return m_channel ? m_channel->id : QString(); }
    std::shared_ptr<ChannelModel> channel() const { return m_channel; }
    // Another channel (or the same one with fresh programmes) rebuilds the player.
    void setChannel(const std::shared_ptr<ChannelModel>& channel);
    void setChannelValue(const QVariant& value) { setChannel(value.value<std::shared_ptr<ChannelModel>>()); }
    bool isAspect43() const { return m_aspect43; }
    void setAspect43(bool on);
    bool subtitleEnabled() const { return m_subtitleEnabled; }
    int subtitleSize() const { return m_subtitleSize; }
    void setSubtitleSize(int size);
    QColor subtitleColor() const { return m_subtitleColor; }
    QColor subtitleBackground() const { return m_subtitleBackground; }

    // The address the channel (or the selected programme) plays from; empty without a channel.
    QString playAddress() const;
    // Re-applies play or pause and opens the address unless the engine already plays it.
    Q_INVOKABLE void build();
    // The control layer's requests.
    Q_INVOKABLE void onBack();
    // A player shown again (the live screen's full screen) reports its next back again.
    Q_INVOKABLE void rearmBack() { m_backPending = true; }
    Q_INVOKABLE void onSkip(bool forward);
    Q_INVOKABLE void onReload();
    void onProgramSkip(bool forward);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void appShellChanged();
    void engineChanged();
    void contentTypeChanged();
    void playChoiceChanged();
    void disposeOnBackChanged();
    void channelChanged();
    void subtitleStyleChanged();
    // The owner's part: only the first back is reported.
    void backRequested();
    void skipRequested(bool forward);
    void reloadRequested();

private:
    void init();
    void logFirstFrame();

    QPointer<AppShell> m_appShell;
    QPointer<MediaEngine> m_engine;
    // Set when no engine was given: this player made it and may release it.
    std::unique_ptr<MediaEngine> m_ownEngine;
    QMetaObject::Connection m_restartConnection;
    ContentsType m_contentType = ContentsType::channel;
    bool m_shouldPlay = true;
    bool m_visible = true;
    bool m_disposeOnBack = false;
    bool m_backPending = true;
    bool m_complete = false;
    std::shared_ptr<ChannelModel> m_channel;
    bool m_aspect43 = false;
    bool m_subtitleEnabled = true;
    int m_subtitleSize = 40;
    QColor m_subtitleColor = QColor::fromRgba(SubtitleStyle().color);
    QColor m_subtitleBackground = QColor::fromRgba(SubtitleStyle().background);
    QElapsedTimer m_sinceOpen;
    QString m_openedId;
    // The address this player last asked its engine to open.
    QString m_openedAddress;
};
