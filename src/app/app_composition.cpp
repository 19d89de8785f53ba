#include "app/app_composition.h"

#include <QDesktopServices>
#include <QJSEngine>
#include <QThreadPool>

AppComposition::AppComposition(QHash<QString, QString> configurationValues, QString localDataPath,
                               AppConfiguration::Run run)
    : m_configuration(std::move(configurationValues), std::move(localDataPath), std::move(run)),
      m_storage(m_boxes, m_configuration.localDataPath()), m_guideSources(m_storage),
      m_device(m_configuration.appVersion(), m_configuration.tmdbKey()), m_preferences(m_storage),
      m_timeFormat(m_storage), m_updates(m_configuration, m_device, &QDesktopServices::openUrl),
      m_updateFlow(m_updates, m_dialogs), m_playlists(m_storage, m_encoder, m_configuration, m_device),
      m_contents(m_storage, m_panel, m_device, m_configuration), m_player(m_storage, m_panel),
      m_catchUp(m_panel, m_player), m_localization(m_storage),
      m_contentStore(m_contents, m_player, m_storage),
      m_episodeStore(m_contentStore, m_storage, m_player, m_panel),
      m_parental(m_configuration, m_storage, m_playlists,
                 [this](std::function<void()> done, const QVariantMap& contentProperties) {
                     m_dialogs.showPinPrompt(std::move(done), contentProperties);
                 }),
      m_startupFlow(m_playlists, m_storage, m_parental, m_device, m_panel, m_preferences, m_playlistStore,
                    m_contentStore) {}

AppComposition::~AppComposition() {
    m_app.reset();
    // The work still waiting on the network ends now, while the state it reports to exists.
    m_contents.endRequests();
    m_playlists.endRequests();
    m_updates.endRequests();
    // A box still being opened on a worker must be in the store before it is closed with the rest.
    QThreadPool::globalInstance()->waitForDone();
    // Every queued write reaches the disk before the process ends.
    m_boxes.closeAll();
}

QCoro::Task<> AppComposition::openStore() {
    auto opening = m_storage.initCoreStorage();
    co_await opening;
}

AppServices AppComposition::services() {
    return AppServices{m_configuration, m_storage,        m_guideSources, m_timeFormat,   m_updates,
                       m_updateFlow,    m_playlists,      m_contents,     m_player,       m_catchUp,
                       m_dialogs,       m_localeSwitcher, m_device,       m_panel,        m_preferences,
                       m_localization,  m_playlistStore,  m_contentStore, m_episodeStore, m_startupFlow,
                       m_parental,      m_navigator};
}

AppShell& AppComposition::app() {
    if (!m_app) {
        m_app = std::make_unique<AppShell>(services());
        // QML reads these through properties; it must never think it owns them.
        const QList<QObject*> shared{m_app.get(),    &m_configuration, &m_device,         &m_panel,
                                     &m_preferences, &m_dialogs,       &m_localeSwitcher, &m_startupFlow,
                                     &m_parental,    &m_navigator,     &m_updateFlow};
        for (QObject* object : shared)
            QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    }
    return *m_app;
}
