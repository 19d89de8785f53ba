#pragma once

#include "data/records/channel_model.h"
#include "player/media_engine.h"
#include "state/models/category_order.h"
#include "state/models/content_lists.h"
#include "ui/live/channel_player_controller.h"
#include "ui/live/number_dial.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// The live TV page: the live categories and the channels of the chosen one, the preview of the
// chosen channel with the next programmes of its guide, full-screen playback with channel up and
// down or by number, favourites and the recently viewed list. One engine serves the preview and
// full screen.
class ChannelsScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(CategoryListModel* categories READ categories NOTIFY appShellChanged)
    Q_PROPERTY(ChannelListModel* channels READ channels NOTIFY appShellChanged)
    Q_PROPERTY(MediaEngine* engine READ engine CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedCategoryTitle READ selectedCategoryTitle NOTIFY selectionChanged)
    Q_PROPERTY(bool hasChannel READ hasChannel NOTIFY channelChanged)
    Q_PROPERTY(QVariant channel READ channelValue NOTIFY channelChanged)
    Q_PROPERTY(QString channelTitle READ channelTitle NOTIFY channelChanged)
    Q_PROPERTY(bool channelLiked READ channelLiked NOTIFY channelChanged)
    // The guide rows under the preview: title, time ("start - stop"), isCurrent.
    Q_PROPERTY(QVariantList programRows READ programRows NOTIFY programsChanged)
    Q_PROPERTY(bool channelAutoPlay READ channelAutoPlay NOTIFY channelAutoPlayChanged)
    Q_PROPERTY(bool shouldPlay READ shouldPlay WRITE setShouldPlay NOTIFY shouldPlayChanged)
    Q_PROPERTY(bool isFullScreenPlayer READ isFullScreenPlayer NOTIFY fullScreenChanged)
    Q_PROPERTY(QString categorySearch READ categorySearch NOTIFY searchChanged)
    Q_PROPERTY(QString channelSearch READ channelSearch NOTIFY searchChanged)
    Q_PROPERTY(int fixedRows READ fixedRows CONSTANT)
    // The channel number being typed, in the preview and in full screen alike.
    Q_PROPERTY(NumberDial* dial READ dial CONSTANT)

public:
    static constexpr int maxProgramRows = 4;
    static constexpr int maxStoredPrograms = 10;

    explicit ChannelsScreenController(QObject* parent = nullptr);
    // Tests play without a picture.
    explicit ChannelsScreenController(const MediaEngine::Configuration& engine, QObject* parent = nullptr);
    ~ChannelsScreenController() override;

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    CategoryListModel* categories() const;
    ChannelListModel* channels() const;
    MediaEngine* engine() const { return m_engine.get(); }
    bool loading() const;
    int selectedCategoryIndex() const { return m_selectedCategoryIndex; }
    int selectedChannelIndex() const;
    QString selectedCategoryTitle() const;
    bool hasChannel() const { return m_channel != nullptr; }
    QVariant channelValue() const { return QVariant::fromValue(m_channel); }
    std::shared_ptr<ChannelModel> channel() const { return m_channel; }
    QString channelTitle() const { return m_channel ? m_channel->title : QString(); }
    bool channelLiked() const { return m_channel && m_channel->liked; }
    QVariantList programRows() const { return m_programRows; }
    bool channelAutoPlay() const;
    bool shouldPlay() const { return m_shouldPlay; }
    void setShouldPlay(bool play);
    bool isFullScreenPlayer() const { return m_fullScreen; }
    QString categorySearch() const;
    QString channelSearch() const;
    int fixedRows() const { return CategoryOrder::fixedRows; }
    NumberDial* dial() { return &m_dial; }

    Q_INVOKABLE void selectCategory(int row);
    Q_INVOKABLE void selectChannel(int row);
    // A tap on the preview.
    Q_INVOKABLE void onPreviewTapped();
    Q_INVOKABLE void leaveFullScreen();
    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void searchCategories(const QString& text);
    Q_INVOKABLE void searchChannels(const QString& text);
    // Drops the category shown at row `from` at row `to`; the first rows do not move.
    Q_INVOKABLE void moveCategory(int from, int to);
    // Whether opening the channel at `row` needs the parental code first.
    Q_INVOKABLE bool channelNeedsPin(int row) const;
    QCoro::Task<> onSkip(bool forward);
    Q_INVOKABLE void skip(bool forward) { onSkip(forward); }
    // The EPG button: the shown channel's past programmes on a page of their own; the preview
    // pauses meanwhile.
    Q_INVOKABLE void openCatchUp();
    // Done when the guide of the chosen channel has arrived (or failed).
    QCoro::Task<> getPrograms();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void appShellChanged();
    void loadingChanged();
    void selectionChanged();
    void channelChanged();
    void programsChanged();
    void channelAutoPlayChanged();
    void shouldPlayChanged();
    void fullScreenChanged();
    void searchChanged();
    // The catch-up page opened from here has gone: the keys come back.
    void catchUpClosed();
    // A number typed in the preview found the channel at `row`: the screen chooses it as a tap
    // would (the parental code first where needed).
    void channelDialled(int row);

private:
    void follow();
    void applySelection();
    void showChannel(const std::shared_ptr<ChannelModel>& channel);
    void enterFullScreen();
    QCoro::Task<> zapTo(int row);
    void onDialled(int row);
    void onNumberNotFound(const QString& number);
    void addToRecent();
    void refreshRecent();
    void setProgramRows(const QList<std::shared_ptr<ProgramModel>>& programs);
    void onRecordReplaced(ContentsType type, const QString& id);
    // The channel's own panel category; null when the panel lists none with its id.
    std::shared_ptr<CategoryModel> ownCategory(const ChannelModel& channel) const;

    QPointer<AppShell> m_appShell;
    std::unique_ptr<MediaEngine> m_engine;
    std::unique_ptr<ContentLists> m_lists;
    int m_selectedCategoryIndex = -1;
    bool m_firstLoad = true;
    bool m_shouldPlay = true;
    bool m_fullScreen = false;
    std::shared_ptr<ChannelModel> m_channel;
    QVariantList m_programRows;
    // What the rows show, so that they can be written again in a new time format.
    QList<std::shared_ptr<ProgramModel>> m_rowPrograms;
    quint64 m_programsRequest = 0;
    std::unique_ptr<CategoryOrder> m_categoryOrder;
    QList<QMetaObject::Connection> m_connections;
    NumberDial m_dial;
};
