/*
 * Runs the portal program as a child process and finds out its port from its log. start()
 * redirects output to a file, launches with port 0 and polls that file until the address appears;
 * apiUrl() builds on the address kept then, and the destructor ends the child.
 */
#include "portal_process.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

PortalProcess::~PortalProcess() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        // The second wait lets the killed child be collected before QProcess is destroyed.
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool PortalProcess::start(const QStringList& arguments, QString* error) {
    if (!m_data.isValid()) {
        *error = QStringLiteral("no temporary folder for the portal's data");
        return false;
    }
    // Its request log goes to a file: a pipe nobody reads would stall it once full.
    const QString log = m_data.filePath(QStringLiteral("portal.log"));
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(log);
    // Runs in the child before the program is loaded; the setting outlives the exec.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(QStringLiteral(VEXORA_DEVPORTAL),
                    QStringList{"--port", "0", "--data", m_data.path()} + arguments);
    static const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+/)"));
    QRegularExpressionMatch match;
    QByteArray output;
    const bool started = QTest::qWaitFor(
        [&] {
            QFile file(log);
            output = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            match = listening.match(QString::fromUtf8(output));
            // An early exit also ends the wait, so a true result still needs the match checked.
            return match.hasMatch() || m_process.state() == QProcess::NotRunning;
        },
        10000);
    if (!started || !match.hasMatch()) {
        *error = QStringLiteral("vexora-devportal did not start: ") + QString::fromUtf8(output);
        return false;
    }
    // The capture keeps its trailing slash, which apiUrl() relies on.
    m_base = match.captured(1);
    return true;
}

QString PortalProcess::apiUrl() const {
    return m_base + QStringLiteral("player_api.php?username=demo&password=demo");
}
