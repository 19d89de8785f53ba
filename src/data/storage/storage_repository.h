#pragma once

#include "core/util/contents_type.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>

class Box;
class BoxStore;

// The only way into the local store: the core box (device, playlists, preferences) and the
// data box of the selected playlist (cached content, favourites, history). Writes are not
// awaited: a read right after a write sees the new value; the disk catches up in the background.
class StorageRepository {
public:
    // Boxes live in `directory` (the local data folder) and are opened through `boxes`.
    StorageRepository(BoxStore& boxes, QString directory);

    // Open the boxes off the UI thread; a failure is thrown as BoxError.
    QCoro::Task<> initCoreStorage();
    QCoro::Task<> initDataStorage(const QString& playlistId);
    static QString setBoxName(const QString& playlistId);
    // The playlist whose data box is open; empty when none is.
    QString dataPlaylistId() const;
    // The folder of the boxes; per-playlist files that are no box (guides) live below it.
    QString directory() const { return m_directory; }
    // Closes a playlist's data box (its values stay on disk); when it is the open playlist's,
    // reads give nothing and writes are dropped until another one opens.
    void closeDataStorage(const QString& playlistId);

    void saveCoreData(const QString& key, const QString& value);
    QString getCoreData(const QString& key, const QString& defaultVal = {}) const;
    void removeCoreData(const QString& key);
    QCoro::Task<> clearCoreData();

    void saveStringData(const QString& key, const QString& text);
    QString getStringData(const QString& key) const;
    // Byte forms for large cached JSON, which is parsed from UTF-8 anyway.
    void saveUtf8Data(const QString& key, const QByteArray& utf8);
    QByteArray getUtf8Data(const QString& key) const;

    void saveListData(const QString& key, const QStringList& list);
    QStringList getListData(const QString& key) const;

    QStringList getFavoriteContents(ContentsType type) const;
    QStringList getWatchedContents(ContentsType type) const;
    QStringList getLockedCategories(ContentsType type) const;
    // Joined with ","; the empty text for none. Kinds without categories store nothing.
    void saveLockedCategories(ContentsType type, const QStringList& ids);

    std::shared_ptr<Box> coreHive() const { return m_coreHive; }
    // After a large load: the file pages its values brought in go back to the kernel.
    void releaseReadPages() const;
    std::shared_ptr<Box> dataHive() const { return m_dataHive; }

private:
    QStringList splitNonEmpty(const QString& key) const;
    QCoro::Task<std::shared_ptr<Box>> openBox(QString name);

    BoxStore& m_boxes;
    const QString m_directory;
    std::shared_ptr<Box> m_coreHive;
    std::shared_ptr<Box> m_dataHive;
    quint64 m_dataRequests = 0;
};
