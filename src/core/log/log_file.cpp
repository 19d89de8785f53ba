/*
 * Qt messages enter through a static handler, which hands them to the handler that was there
 * before and then has them timestamped, masked and appended to a size-limited file. Writing and
 * rotation share one mutex, so lines from different threads stay whole. If the file could not be
 * opened, lines are dropped here without an error.
 */
#include "core/log/log_file.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Qt's message handler carries no context of its own: the one installed log, set and cleared
// only by install() and the destructor.
LogFile* installedLog = nullptr;

} // namespace

LogFile::LogFile(QString path, qint64 maxBytes)
    : m_path(std::move(path)), m_maxBytes(maxBytes), m_file(m_path) {
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

LogFile::~LogFile() {
    if (installedLog == this) {
        qInstallMessageHandler(m_previous);
        installedLog = nullptr;
    }
}

void LogFile::install() {
    installedLog = this;
    m_previous = qInstallMessageHandler(&LogFile::handle);
}

void LogFile::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    LogFile* log = installedLog;
    if (!log)
        return;
    if (log->m_previous)
        log->m_previous(type, context, message);
    log->write(qFormatLogMessage(type, context, message));
}

QString LogFile::masked(QString line) {
    static const QRegularExpression secretMembers(
        QStringLiteral("\\b(password|pass|api_key|token|key)=[^&\\s\"']*"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression streamPaths(
        QStringLiteral("/(live|movie|series|timeshift)/([^/\\s]+)/([^/\\s]+)/"));
    // password=abc&x=1 becomes password=***&x=1; the value ends at an ampersand, blank or quote.
    line.replace(secretMembers, QStringLiteral("\\1=***"));
    line.replace(streamPaths, QStringLiteral("/\\1/\\2/***/"));
    return line;
}

void LogFile::write(const QString& line) {
    const QByteArray text = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8() + ' ' +
                            masked(line).toUtf8() + '\n';
    QMutexLocker lock(&m_mutex);
    if (!m_file.isOpen())
        return;
    // A line longer than the limit still goes into an empty file, since rotating that would gain
    // no room.
    if (m_file.size() + text.size() > m_maxBytes && m_file.size() > 0)
        rotate();
    m_file.write(text);
    m_file.flush();
}

void LogFile::rotate() {
    m_file.close();
    // QFile::rename refuses an existing target, so the shift frees the highest number first: .3 is
    // deleted, .2 becomes .3, then .1 becomes .2.
    QFile::remove(m_path + QLatin1Char('.') + QString::number(keptFiles));
    for (int n = keptFiles - 1; n >= 1; --n)
        QFile::rename(m_path + QLatin1Char('.') + QString::number(n),
                      m_path + QLatin1Char('.') + QString::number(n + 1));
    QFile::rename(m_path, m_path + QStringLiteral(".1"));
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
