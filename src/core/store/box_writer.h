#pragma once

#include "core/store/box_key.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Owns a box's frame file and does every disk write on its own thread, so a large value or a
// compaction never blocks the caller. Operations are applied in the order they were queued.
class BoxWriter {
public:
    struct Location {
        qint64 offset = 0;
        quint32 length = 0;
    };
    using Index = QMap<BoxKey, Location>;

    BoxWriter(QString framePath, QString compactPath, int frameFd, qint64 writeOffset, Index index,
              int deletedEntries);
    ~BoxWriter();

    BoxWriter(const BoxWriter&) = delete;
    BoxWriter& operator=(const BoxWriter&) = delete;

    void putText(const QString& key, const QString& text);
    void putUtf8(const QString& key, const QByteArray& utf8);
    void remove(const QString& key);
    void clear();

    // Blocks until every queued operation has reached the file.
    void flush();

    int compactionCount() const { return m_compactions.load(); }
    int failedWrites() const { return m_failedWrites.load(); }

    static constexpr int kCompactBufferSize = 64000;

private:
    struct Op {
        enum class Kind { PutText, PutUtf8, Remove, Clear } kind;
        QString key;
        QString text;
        QByteArray utf8;
    };

    void enqueue(Op op);
    void run();
    void apply(const Op& op);
    bool append(const QByteArray& frame);
    void record(const QString& key, qint64 offset, quint32 length, bool isDeletion);
    bool compact();
    bool copyLiveFrames(int compactFd);

    const QString m_framePath;
    const QString m_compactPath;
    int m_fd;
    qint64 m_writeOffset;
    Index m_index;
    int m_deleted;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Op> m_queue;
    bool m_busy = false;
    bool m_stop = false;
    std::atomic<int> m_compactions{0};
    std::atomic<int> m_failedWrites{0};
    std::thread m_thread;
};
