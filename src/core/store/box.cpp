#include "core/store/box.h"

#include "core/store/box_error.h"
#include "core/store/box_frame.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcBox, "vexora.store.box", QtWarningMsg)

namespace {

QByteArray nativeName(const QString& path) { return QFile::encodeName(path); }

int openLocked(const QString& lockPath, const QString& name) {
    const int fd = ::open(nativeName(lockPath).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw BoxError(QStringLiteral("cannot create the lock file of box \"%1\": %2")
                           .arg(name, QString::fromLocal8Bit(strerror(errno))));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        throw BoxError(QStringLiteral("box \"%1\" is already open in another process").arg(name));
    }
    return fd;
}

} // namespace

QString Box::filePath(const QString& directory, const QString& name, const QString& extension) {
    QString dir = directory;
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir + QLatin1Char('/') + name.toLower() + extension;
}

std::unique_ptr<Box> Box::open(const QString& directory, const QString& rawName) {
    const QString name = rawName.toLower();
    // The name becomes a file name in `directory` and can come from a portal (a playlist id).
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QChar(u'\0')))
        throw BoxError(QStringLiteral("\"%1\" cannot name a box").arg(rawName));
    if (!QDir().mkpath(directory))
        throw BoxError(QStringLiteral("cannot create the directory %1").arg(directory));

    const QString framePath = filePath(directory, name, frameExtension());
    const QString compactPath = filePath(directory, name, compactionExtension());
    const QString lockPath = filePath(directory, name, lockExtension());

    // The lock comes first so that a box open in another process is never touched.
    const int lockFd = openLocked(lockPath, name);
    auto fail = [&](const QString& message) -> BoxError {
        ::close(lockFd);
        return BoxError(message);
    };

    if (QFile::exists(framePath)) {
        QFile::remove(compactPath);
    } else if (QFile::exists(compactPath)) {
        if (!QFile::rename(compactPath, framePath))
            throw fail(QStringLiteral("cannot restore the compacted file of box \"%1\"").arg(name));
    }

    const int fd = ::open(nativeName(framePath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw fail(QStringLiteral("cannot open box \"%1\": %2").arg(name, QString::fromLocal8Bit(strerror(errno))));

    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        throw fail(QStringLiteral("cannot read box \"%1\"").arg(name));
    }
    // The file is mapped rather than read: values then point into the page cache, so opening
    // a large box costs neither a copy nor fresh memory. Mappings stay until the process ends,
    // which keeps every byte array handed out valid; the writer never changes mapped bytes.
    const qint64 total = st.st_size;
    const char* content = nullptr;
    if (total > 0) {
        void* mapped = ::mmap(nullptr, size_t(total), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (mapped == MAP_FAILED) {
            ::close(fd);
            throw fail(QStringLiteral("cannot map box \"%1\"").arg(name));
        }
        content = static_cast<const char*>(mapped);
    }

    QMap<QString, Value> entries;
    BoxWriter::Index index;
    int deleted = 0;
    qint64 offset = 0;
    while (offset < total) {
        BoxFrame::Parsed frame;
        const auto result = BoxFrame::parse(content + offset, total - offset, frame);
        if (result == BoxFrame::ParseResult::UnknownKeyType) {
            ::close(fd);
            throw fail(QStringLiteral("box \"%1\" holds a key of unknown type").arg(name));
        }
        if (result == BoxFrame::ParseResult::Invalid)
            break;
        if (index.contains(frame.key))
            ++deleted;
        if (frame.isDeletion) {
            index.remove(frame.key);
        } else {
            index.insert(frame.key, BoxWriter::Location{offset, frame.length});
        }
        // Like integer keys, a key that is not UTF-8 was never written by this store: its frame
        // is kept for compaction but is no entry, since its name could not be written back.
        if (!frame.key.isInteger && frame.keyIsUtf8) {
            if (frame.isText)
                entries.insert(frame.key.text, Value{{}, frame.textUtf8, true});
            else
                entries.remove(frame.key.text);
        }
        offset += frame.length;
    }
    if (offset < total) {
        // A torn last frame is the normal trace of a crash; damage further in also takes every
        // frame behind it, so the size of the cut is worth a line either way.
        qCWarning(lcBox).noquote() << QStringLiteral("box \"%1\": dropped %2 damaged bytes at offset %3 of %4")
                                          .arg(name)
                                          .arg(total - offset)
                                          .arg(offset)
                                          .arg(total);
        if (::ftruncate(fd, offset) != 0) {
            ::close(fd);
            throw fail(QStringLiteral("cannot repair box \"%1\"").arg(name));
        }
    }
    // Checking the frames touched every page; let the kernel drop them again so only values
    // that are actually read count against the process (replaced values never come back).
    if (content)
        ::madvise(const_cast<char*>(content), size_t(total), MADV_DONTNEED);

    auto writer = std::make_unique<BoxWriter>(framePath, compactPath, fd, offset, std::move(index), deleted);
    return std::unique_ptr<Box>(
        new Box(name, framePath, lockPath, lockFd, std::move(entries), std::move(writer), content, total));
}

Box::Box(QString name, QString framePath, QString lockPath, int lockFd, QMap<QString, Value> entries,
         std::unique_ptr<BoxWriter> writer, const char* mapped, qint64 mappedSize)
    : m_name(std::move(name)), m_framePath(std::move(framePath)), m_lockPath(std::move(lockPath)),
      m_lockFd(lockFd), m_entries(std::move(entries)), m_writer(std::move(writer)), m_mapped(mapped),
      m_mappedSize(mappedSize) {}

void Box::releaseReadPages() const {
    if (m_mapped)
        ::madvise(const_cast<char*>(m_mapped), size_t(m_mappedSize), MADV_DONTNEED);
}

Box::~Box() { close(); }

QString Box::get(const QString& key, const QString& defaultValue) const {
    const auto it = m_entries.constFind(key);
    if (it == m_entries.cend())
        return defaultValue;
    return it->isUtf8 ? QString::fromUtf8(it->utf8) : it->text;
}

QByteArray Box::getUtf8(const QString& key) const {
    const auto it = m_entries.constFind(key);
    if (it == m_entries.cend())
        return {};
    return it->isUtf8 ? it->utf8 : it->text.toUtf8();
}

void Box::put(const QString& key, const QString& value) {
    m_entries.insert(key, Value{value, {}, false});
    m_writer->putText(key, value);
}

void Box::putUtf8(const QString& key, const QByteArray& value) {
    m_entries.insert(key, Value{{}, value, true});
    m_writer->putUtf8(key, value);
}

void Box::remove(const QString& key) {
    if (m_entries.remove(key) > 0)
        m_writer->remove(key);
}

void Box::clear() {
    m_entries.clear();
    m_writer->clear();
}

void Box::flush() {
    if (m_writer)
        m_writer->flush();
}

int Box::compactionCount() const { return m_writer ? m_writer->compactionCount() : 0; }

void Box::close() {
    if (!m_writer)
        return;
    m_writer.reset();
    m_entries.clear();
    ::close(m_lockFd);
    m_lockFd = -1;
    QFile::remove(m_lockPath);
}
