/*
 * Opens the core box and the per-playlist data box on a worker thread, then passes reads and
 * writes by key to the box held. Core calls use m_coreHive without a test, so initCoreStorage()
 * has to complete before them; data calls test m_dataHive first. Lists are kept as one
 * comma-joined text, and the getters by content kind take their key from ContentKeys.
 */
#include "data/storage/storage_repository.h"

#include "core/store/box_error.h"
#include "core/store/box_store.h"
#include "data/storage/content_keys.h"
#include "data/storage/storage_keys.h"

#include <QCoroFuture>
#include <QtConcurrent>

namespace {

// Carries a failure out of the worker as a value: a null box tells openBox() to throw `error` as a
// BoxError once it has resumed.
struct OpenResult {
    std::shared_ptr<Box> box;
    QString error;
};

} // namespace

StorageRepository::StorageRepository(BoxStore& boxes, QString directory)
    : m_boxes(boxes), m_directory(std::move(directory)) {}

QCoro::Task<std::shared_ptr<Box>> StorageRepository::openBox(QString name) {
    // The worker gets copies of the texts and a pointer to the store, not `this`. The BoxStore
    // must outlive the opening.
    const QString directory = m_directory;
    BoxStore* boxes = &m_boxes;
    // GCC 12 mishandles temporaries inside a co_await expression: keep the future named.
    QFuture<OpenResult> opening = QtConcurrent::run([boxes, directory, name] {
        try {
            return OpenResult{boxes->open(directory, name), {}};
        } catch (const BoxError& e) {
            return OpenResult{nullptr, e.message()};
        }
    });
    const OpenResult result = co_await opening;
    if (!result.box)
        throw BoxError(result.error);
    co_return result.box;
}

QCoro::Task<> StorageRepository::initCoreStorage() {
    m_coreHive = co_await openBox(StorageKeys::coreBoxName);
}

QCoro::Task<> StorageRepository::initDataStorage(const QString& playlistId) {
    // Of two playlists opened one after the other, the later one is the data box, whichever box
    // finished opening first.
    const quint64 request = ++m_dataRequests;
    // The playlist id is used up before the await, so the reference is not needed after it. A
    // failed open throws from here and leaves the previous data box in place.
    std::shared_ptr<Box> box = co_await openBox(setBoxName(playlistId));
    // If A takes request 1 and B request 2 and A finishes last, 1 no longer equals m_dataRequests
    // and A's box is not kept.
    if (request == m_dataRequests)
        m_dataHive = std::move(box);
}

void StorageRepository::closeDataStorage(const QString& playlistId) {
    const QString name = setBoxName(playlistId);
    // The name is compared so that closing another playlist leaves the open one's box in use; the
    // store is asked to close the named box in both cases.
    if (m_dataHive && m_dataHive->name() == name)
        m_dataHive.reset();
    m_boxes.close(m_directory, name);
}

QString StorageRepository::dataPlaylistId() const {
    if (!m_dataHive || !m_dataHive->name().startsWith(StorageKeys::dataBoxPrefix))
        return {};
    // Undoes setBoxName(): "ulo-42" gives "42".
    return m_dataHive->name().mid(StorageKeys::dataBoxPrefix.size());
}

QString StorageRepository::setBoxName(const QString& playlistId) {
    return StorageKeys::dataBoxPrefix + playlistId;
}

// Needs an open core box, as do the other core calls; GuideSourceSettings tests coreHive() before
// it calls them.
void StorageRepository::saveCoreData(const QString& key, const QString& value) {
    m_coreHive->put(key, value);
}

QString StorageRepository::getCoreData(const QString& key, const QString& defaultVal) const {
    return m_coreHive->get(key, defaultVal);
}

void StorageRepository::removeCoreData(const QString& key) {
    m_coreHive->remove(key);
}

// Awaits nothing; the co_return makes it a coroutine, so callers can await it like the opening
// calls.
QCoro::Task<> StorageRepository::clearCoreData() {
    m_coreHive->clear();
    co_return;
}

// Until a playlist is chosen there is no data box: reads give nothing and writes are dropped, so a
// screen opened that early shows empty lists instead of crashing.
void StorageRepository::saveStringData(const QString& key, const QString& text) {
    if (m_dataHive)
        m_dataHive->put(key, text);
}

QString StorageRepository::getStringData(const QString& key) const {
    return m_dataHive ? m_dataHive->get(key) : QString();
}

void StorageRepository::saveUtf8Data(const QString& key, const QByteArray& utf8) {
    if (m_dataHive)
        m_dataHive->putUtf8(key, utf8);
}

void StorageRepository::releaseReadPages() const {
    if (m_dataHive)
        m_dataHive->releaseReadPages();
}

QByteArray StorageRepository::getUtf8Data(const QString& key) const {
    return m_dataHive ? m_dataHive->getUtf8(key) : QByteArray();
}

void StorageRepository::saveListData(const QString& key, const QStringList& list) {
    // The join does not escape, so items must hold no comma: "a" and "b,c" would read back as
    // three items.
    if (m_dataHive)
        m_dataHive->put(key, list.join(QLatin1Char(',')));
}

QStringList StorageRepository::getListData(const QString& key) const {
    // An absent key yields one empty item; callers rely on that.
    return getStringData(key).split(QLatin1Char(','));
}

QStringList StorageRepository::splitNonEmpty(const QString& key) const {
    // Splitting an empty text would give one empty item, which callers would take for an id. Empty
    // items between commas are kept.
    const QString value = getStringData(key);
    if (value.isEmpty())
        return {};
    return value.split(QLatin1Char(','));
}

QStringList StorageRepository::getFavoriteContents(ContentsType type) const {
    // A kind without a list has an empty key and must not reach the box with it; the two getters
    // below do the same.
    const QString key = ContentKeys::favorites(type);
    return key.isEmpty() ? QStringList() : splitNonEmpty(key);
}

QStringList StorageRepository::getWatchedContents(ContentsType type) const {
    const QString key = ContentKeys::watched(type);
    return key.isEmpty() ? QStringList() : splitNonEmpty(key);
}

QStringList StorageRepository::getLockedCategories(ContentsType type) const {
    const QString key = ContentKeys::lockedCategories(type);
    return key.isEmpty() ? QStringList() : splitNonEmpty(key);
}

void StorageRepository::saveLockedCategories(ContentsType type, const QStringList& ids) {
    const QString key = ContentKeys::lockedCategories(type);
    if (!key.isEmpty())
        saveListData(key, ids);
}
