#pragma once

#include "core/net/http_client.h"

#include <QCoroTask>
#include <QUrl>
#include <functional>

class AppConfiguration;
class DeviceSession;

// Installs the version the portal announced.
class UpdateInstaller {
public:
    // `openUrl` shows the store page of a store build (the desktop's browser).
    UpdateInstaller(const AppConfiguration& configuration, const DeviceSession& device,
                    std::function<bool(const QUrl&)> openUrl);

    // Refused: the announcement or the download could not be trusted (an address that is neither
    // HTTPS nor loopback, a version that is no plain file name, a checksum that is missing or does
    // not match); Failed: it could not be fetched or the installer did not succeed.
    enum class Outcome { AlreadyLatest, StoreOpened, Installed, Refused, Failed };

    // Downloads and runs the announced installer; the portal's checksum must match and the
    // address must be HTTPS (or loopback), otherwise nothing is run. `downloading` hears true when
    // the download starts and false when it ended.
    QCoro::Task<Outcome> install(std::function<void(bool)> downloading = {});

    // Ends the download in flight as a failure and fails later ones (see HttpClient::close); the
    // program calls it as it shuts down.
    void endRequests();

private:
    const AppConfiguration& m_configuration;
    const DeviceSession& m_device;
    std::function<bool(const QUrl&)> m_openUrl;
    HttpClient m_http;
};
