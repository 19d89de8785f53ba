#pragma once

#include "core/store/box_writer.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

// One open box: every live text entry in memory for instant reads, and a writer thread that
// appends frames to the box file. Used from one thread at a time.
class Box {
public:
    // Opens (creating when missing) the box `name` in `directory`; throws BoxError.
    static std::unique_ptr<Box> open(const QString& directory, const QString& name);
    ~Box();

    static QString frameExtension() { return QStringLiteral(".vxbox"); }
    static QString compactionExtension() { return frameExtension() + QLatin1Char('c'); }
    static QString lockExtension() { return QStringLiteral(".lock"); }
    static QString filePath(const QString& directory, const QString& name, const QString& extension);

    QString name() const { return m_name; }
    QString framePath() const { return m_framePath; }

    bool contains(const QString& key) const { return m_entries.contains(key); }
    QString get(const QString& key, const QString& defaultValue = {}) const;
    // The stored UTF-8 bytes; cheaper than get() for large JSON that is parsed as bytes anyway.
    QByteArray getUtf8(const QString& key) const;
    QStringList keys() const { return m_entries.keys(); }
    int size() const { return int(m_entries.size()); }

    void put(const QString& key, const QString& value);
    void putUtf8(const QString& key, const QByteArray& value);
    void remove(const QString& key);
    void clear();

    // Waits until everything written so far is in the file.
    void flush();
    // Flushes, releases the lock and removes the lock file.
    void close();

    int compactionCount() const;

    // Lets the kernel take back the pages of the file that reading values brought in. Values
    // handed out stay valid and are read from the file again when touched.
    void releaseReadPages() const;

private:
    struct Value {
        QString text;
        QByteArray utf8;
        bool isUtf8 = false;
    };

    Box(QString name, QString framePath, QString lockPath, int lockFd, QMap<QString, Value> entries,
        std::unique_ptr<BoxWriter> writer, const char* mapped, qint64 mappedSize);

    const QString m_name;
    const QString m_framePath;
    const QString m_lockPath;
    int m_lockFd;
    QMap<QString, Value> m_entries;
    std::unique_ptr<BoxWriter> m_writer;
    const char* const m_mapped;
    const qint64 m_mappedSize;
};
