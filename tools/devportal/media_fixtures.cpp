/*
 * Runs the script with the folder as its one argument on each call and blocks until it ends,
 * leaving the script to decide whether there is work to do.
 */
#include "media_fixtures.h"

#include <QProcess>

namespace {
constexpr int kScriptTimeoutMs = 180'000;
} // namespace

bool MediaFixtures::ensure(const QString& script, const QString& dir, QString* error) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(script, {dir});
    // Also false when the script cannot start or takes over three minutes. The merged channels put
    // its error output into the message.
    if (!process.waitForFinished(kScriptTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        if (error) {
            *error = QStringLiteral("%1 failed: %2 %3")
                         .arg(script, process.errorString(), QString::fromLocal8Bit(process.readAll()));
        }
        return false;
    }
    return true;
}
