#pragma once

#include <QFile>
#include <QMutex>
#include <QString>
#include <QtGlobal>

// The program's log file: once installed, every message that reaches stderr is also appended to
// it with its time, account passwords and keys masked, so a user can send it with a report. At
// `maxBytes` the file moves to NAME.1 (the one before to NAME.2, …) and a new one begins;
// `keptFiles` old files stay. Messages come from any thread.
class LogFile {
public:
    static constexpr qint64 defaultMaxBytes = 1LL << 20;
    static constexpr int keptFiles = 3;

    explicit LogFile(QString path, qint64 maxBytes = defaultMaxBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_path; }
    // Takes the messages of the process until this object is gone; stderr keeps them too.
    void install();
    void write(const QString& line);

    // The line with what would let another person into the account left out: the password and
    // key members of an address and the password piece of a panel stream's path.
    static QString masked(QString line);

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void rotate();

    const QString m_path;
    const qint64 m_maxBytes;
    QMutex m_mutex;
    QFile m_file;
    QtMessageHandler m_previous = nullptr;
};
