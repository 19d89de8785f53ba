/*
 * Finds a text that identifies the device and keeps it in the storage. A stored value wins;
 * otherwise an outside program, the machine id files and a random UUID are tried in that order. An
 * empty text means "not found" between the steps, so a failed program simply leads on to the next
 * source.
 */
#include "data/portal/device_identity.h"

#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"

#include <QCoroProcess>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>

DeviceIdentity::DeviceIdentity(QString getmacProgram, QStringList machineIdFiles)
    : m_getmacProgram(std::move(getmacProgram)), m_machineIdFiles(std::move(machineIdFiles)) {}

QCoro::Task<QString> DeviceIdentity::compute() const {
    auto getmac = runGetmac();
    QString id = co_await getmac;
    if (id.isEmpty())
        id = machineId();
    if (id.isEmpty())
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    co_return id;
}

QString DeviceIdentity::parseGetmacOutput(const QString& output) {
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        // Columns are at least two blanks apart, so single blanks inside a column do not split it.
        // Splitting yields at least one piece even for an empty line, which makes first() valid
        // below.
        const QStringList columns = rawLine.trimmed().split(QStringLiteral("  "));
        if (!columns.first().contains(QLatin1Char('-')))
            continue;
        // A line without a second column says nothing about the adapter being disconnected.
        if (columns.size() > 1 && columns.at(1).toLower().contains(QLatin1String("media disconnected")))
            continue;
        return QString(columns.first()).replace(QLatin1Char('-'), QLatin1Char(':'));
    }
    return {};
}

QString DeviceIdentity::machineId() const {
    for (const QString& path : m_machineIdFiles) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString id = QString::fromUtf8(file.readAll()).trimmed();
        id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
        // A file with nothing but blanks or braces counts as missing, and the next one is tried.
        if (!id.isEmpty())
            return id;
    }
    return {};
}

QCoro::Task<QString> DeviceIdentity::runGetmac() const {
    // A missing program would only be noticed after the start time-out.
    if (QStandardPaths::findExecutable(m_getmacProgram).isEmpty())
        co_return QString();
    // The process is a local of the coroutine, so it lives on across both waits.
    QProcess process;
    auto wrapped = qCoro(process);
    const QStringList noArguments;
    auto started = wrapped.start(m_getmacProgram, noArguments);
    if (!co_await started)
        co_return QString();
    auto finished = wrapped.waitForFinished();
    // Output of a run that crashed or returned an error is dropped, even if some lines were
    // printed.
    if (!co_await finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        co_return QString();
    co_return parseGetmacOutput(QString::fromLocal8Bit(process.readAllStandardOutput()));
}

QCoro::Task<QString> DeviceIdentity::storedId(StorageRepository& storage) const {
    QString id = storage.getCoreData(StorageKeys::deviceId);
    if (id.isEmpty()) {
        auto computed = compute();
        id = co_await computed;
        storage.saveCoreData(StorageKeys::deviceId, id);
    }
    co_return id;
}
