#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The vexora-devportal program on an ephemeral loopback port, over a data folder of its own. It
// is stopped with the object, and killed should the test process die first.
class PortalProcess {
public:
    PortalProcess() = default;
    ~PortalProcess();
    PortalProcess(const PortalProcess&) = delete;
    PortalProcess& operator=(const PortalProcess&) = delete;

    // Starts it with `arguments` added to its data folder and port; false, with `error` set, when
    // it does not say it listens within ten seconds.
    bool start(const QStringList& arguments, QString* error);
    // "http://127.0.0.1:PORT/".
    QString base() const { return m_base; }
    // The panel's player_api.php address with the demo account, ready for "&action=…".
    QString apiUrl() const;

private:
    QTemporaryDir m_data;
    QProcess m_process;
    QString m_base;
};
