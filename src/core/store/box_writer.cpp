/*
 * Queues a box's changes and applies them on one worker thread. Callers only push an operation
 * under m_mutex; run takes them out one by one and hands each to apply, which encodes a frame,
 * appends it to the file and records its place in the index. Replaced and deleted frames stay in
 * the file as dead bytes until compact rewrites the live ones into a new file. After construction
 * the index, write offset and dead count are touched only by the worker, so they need no lock.
 */
#include "core/store/box_writer.h"

#include "core/store/box_frame.h"

#include <QFile>
#include <QLoggingCategory>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcBoxWriter, "vexora.store.writer", QtWarningMsg)

namespace {

// pwrite may write less than asked or be interrupted by a signal, so this goes on from where it
// stopped.
bool writeAll(int fd, const char* data, qint64 size, qint64 offset) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(size), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

// End of file before `size` bytes counts as a failure, since pread then returns 0.
bool readAll(int fd, char* data, qint64 size, qint64 offset) {
    while (size > 0) {
        const ssize_t n = ::pread(fd, data, static_cast<size_t>(size), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

} // namespace

// The worker starts in the last initialiser; m_thread is declared last so that every member it
// uses exists by then.
BoxWriter::BoxWriter(QString framePath, QString compactPath, int frameFd, qint64 writeOffset, Index index,
                     int deletedEntries)
    : m_framePath(std::move(framePath)), m_compactPath(std::move(compactPath)), m_fd(frameFd),
      m_writeOffset(writeOffset), m_index(std::move(index)), m_deleted(deletedEntries),
      m_thread([this] { run(); }) {}

// run leaves its loop only once the queue is empty, so operations still queued are applied before
// the join returns. The descriptor is closed after that.
BoxWriter::~BoxWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
    if (m_fd >= 0)
        ::close(m_fd);
}

void BoxWriter::putText(const QString& key, const QString& text) { enqueue({Op::Kind::PutText, key, text, {}}); }

void BoxWriter::putUtf8(const QString& key, const QByteArray& utf8) {
    enqueue({Op::Kind::PutUtf8, key, {}, utf8});
}

void BoxWriter::remove(const QString& key) { enqueue({Op::Kind::Remove, key, {}, {}}); }

void BoxWriter::clear() { enqueue({Op::Kind::Clear, {}, {}, {}}); }

void BoxWriter::enqueue(Op op) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(op));
    }
    m_wake.notify_one();
}

void BoxWriter::flush() {
    std::unique_lock lock(m_mutex);
    // An empty queue is not enough: the operation being applied has already been taken out of it.
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void BoxWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty() && m_stop)
            break;
        Op op = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        // Released during the disk work, so callers can go on queueing.
        lock.unlock();
        apply(op);
        lock.lock();
        m_busy = false;
        if (m_queue.empty())
            m_idle.notify_all();
    }
    m_idle.notify_all();
}

void BoxWriter::apply(const Op& op) {
    if (op.kind == Op::Kind::Clear) {
        // An empty file replaces the old one rather than truncating it, so bytes that readers
        // still map stay valid.
        m_index.clear();
        if (!compact())
            qCWarning(lcBoxWriter) << "cannot clear" << m_framePath;
        return;
    }

    const BoxKey key = BoxKey::fromText(op.key);
    // Removing an absent key writes nothing, which spares the file a useless frame.
    if (op.kind == Op::Kind::Remove && !m_index.contains(key))
        return;

    QByteArray frame;
    bool encoded = false;
    switch (op.kind) {
    case Op::Kind::PutText:
        encoded = BoxFrame::appendText(frame, op.key, op.text.toUtf8());
        break;
    case Op::Kind::PutUtf8:
        encoded = BoxFrame::appendText(frame, op.key, op.utf8);
        break;
    // Only Remove gets here, as Clear has returned above.
    default:
        encoded = BoxFrame::appendDeletion(frame, op.key);
        break;
    }
    if (!encoded) {
        qCWarning(lcBoxWriter) << "cannot encode key" << op.key;
        m_failedWrites.fetch_add(1);
        return;
    }

    // Taken before append, which moves m_writeOffset past the new frame.
    const qint64 offset = m_writeOffset;
    if (!append(frame)) {
        // The next write starts at the old end again and overwrites the partial frame.
        qCWarning(lcBoxWriter) << "write failed for" << m_framePath;
        m_failedWrites.fetch_add(1);
        return;
    }
    record(op.key, offset, static_cast<quint32>(frame.size()), op.kind == Op::Kind::Remove);

    // Both limits must be passed: with 100 live keys the 61st dead frame triggers a compaction,
    // with 1000 the 151st.
    if (m_deleted > 60 && m_deleted > 0.15 * m_index.size())
        compact();
}

bool BoxWriter::append(const QByteArray& frame) {
    if (!writeAll(m_fd, frame.constData(), frame.size(), m_writeOffset))
        return false;
    m_writeOffset += frame.size();
    return true;
}

// Counts the frame that a write or deletion makes obsolete. Setting a new key twice and then
// removing it leaves m_deleted at 2.
void BoxWriter::record(const QString& key, qint64 offset, quint32 length, bool isDeletion) {
    const BoxKey boxKey = BoxKey::fromText(key);
    const bool existed = m_index.contains(boxKey);
    if (existed)
        ++m_deleted;
    if (isDeletion)
        m_index.remove(boxKey);
    else
        m_index.insert(boxKey, Location{offset, length});
}

// Writes the live frames to a second file and renames it over the first. Until the rename the old
// file, its descriptor and the index offsets stay as they were, so a failure up to there loses
// nothing.
bool BoxWriter::compact() {
    const QByteArray compactName = QFile::encodeName(m_compactPath);
    const int compactFd = ::open(compactName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (compactFd < 0) {
        qCWarning(lcBoxWriter) << "cannot create" << m_compactPath;
        return false;
    }
    const bool copied = copyLiveFrames(compactFd);
    // Synced before the rename, or a power loss could leave the box's name on contents that never
    // reached the disk.
    const bool synced = copied && ::fsync(compactFd) == 0;
    ::close(compactFd);
    if (!synced) {
        ::unlink(compactName.constData());
        qCWarning(lcBoxWriter) << "compaction failed for" << m_framePath;
        return false;
    }

    const QByteArray frameName = QFile::encodeName(m_framePath);
    if (::rename(compactName.constData(), frameName.constData()) != 0) {
        ::unlink(compactName.constData());
        return false;
    }
    // m_fd still refers to the replaced file, so the new one has to be opened by name.
    const int fd = ::open(frameName.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        qCWarning(lcBoxWriter) << "cannot reopen" << m_framePath;
        return false;
    }
    ::close(m_fd);
    m_fd = fd;

    // Must walk the index in the order copyLiveFrames wrote it. Lengths 20 and 30 give offsets 0
    // and 20 and a write offset of 50.
    qint64 offset = 0;
    for (auto it = m_index.begin(); it != m_index.end(); ++it) {
        it->offset = offset;
        offset += it->length;
    }
    m_writeOffset = offset;
    m_deleted = 0;
    m_compactions.fetch_add(1);
    return true;
}

// Copies frames as raw bytes in index order, so integer keys and values that are not text survive
// unchanged.
bool BoxWriter::copyLiveFrames(int compactFd) {
    QByteArray buffer;
    buffer.reserve(kCompactBufferSize);
    qint64 written = 0;
    auto drain = [&] {
        if (!writeAll(compactFd, buffer.constData(), buffer.size(), written))
            return false;
        written += buffer.size();
        buffer.clear();
        return true;
    };
    for (const Location& loc : std::as_const(m_index)) {
        // A frame that would overflow the buffer drains it first. One larger than the whole buffer
        // grows it and is written out right after its read.
        if (buffer.size() + qint64(loc.length) > kCompactBufferSize && !buffer.isEmpty() && !drain())
            return false;
        const qsizetype start = buffer.size();
        buffer.resize(start + loc.length);
        if (!readAll(m_fd, buffer.data() + start, loc.length, loc.offset))
            return false;
        if (buffer.size() >= kCompactBufferSize && !drain())
            return false;
    }
    return buffer.isEmpty() || drain();
}
