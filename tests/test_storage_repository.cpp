/*
 * Checks the storage repository against real box files in a temporary directory. The repository
 * keeps core data in one box and each playlist's data in a box of its own, which must be opened
 * with initDataStorage before its lists can be kept. Each test starts with the core box and the
 * box of playlist P1 open and empty. Tests that need proof of what is on disk call reopen(), which
 * closes the boxes and reads them again through a new repository.
 */
#include "core/store/box.h"
#include "core/store/box_store.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"

#include <QCoroTask>
#include <QTemporaryDir>
#include <QTest>

class TestStorageRepository : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Declared before m_repo, which is built on it and so has to be destroyed first.
    BoxStore m_boxes;
    std::unique_ptr<StorageRepository> m_repo;

    QString dataPath() const { return m_dir.path() + QStringLiteral("/localData"); }

    // Closing the boxes first means that later reads come from the files and not from what an open
    // box holds in memory.
    void reopen() {
        m_boxes.closeAll();
        m_repo = std::make_unique<StorageRepository>(m_boxes, dataPath());
        QCoro::waitFor(m_repo->initCoreStorage());
        QCoro::waitFor(m_repo->initDataStorage(QStringLiteral("P1")));
    }

private Q_SLOTS:
    void init() {
        QVERIFY(m_dir.isValid());
        reopen();
    }
    void cleanup() {
        // The boxes must be closed before their files are removed, or the next init() could meet
        // boxes that are still open.
        m_boxes.closeAll();
        QDir(dataPath()).removeRecursively();
    }

    void absentAndEmptyKeys() {
        StorageRepository& repo = *m_repo;
        // An absent key reads as a list with one empty text, which is what splitting an empty text
        // gives. The getters by content type return an empty list in the same case.
        QCOMPARE(repo.getListData(StorageKeys::favoriteMovies), QStringList{QString()});
        QCOMPARE(repo.getFavoriteContents(ContentsType::movie), QStringList());
        QCOMPARE(repo.getWatchedContents(ContentsType::episode), QStringList());
        QCOMPARE(repo.getLockedCategories(ContentsType::channel), QStringList());
        QCOMPARE(repo.getCoreData(StorageKeys::lockCode), QString());
        QCOMPARE(repo.getCoreData(StorageKeys::timeFormat, "12-hour"), QStringLiteral("12-hour"));

        // A stored empty text is a value: the default is used only when the key is absent.
        repo.saveCoreData(StorageKeys::timeFormat, "");
        QCOMPARE(repo.getCoreData(StorageKeys::timeFormat, "12-hour"), QString(""));
        repo.saveListData(StorageKeys::favoriteMovies, {});
        QCOMPARE(repo.getFavoriteContents(ContentsType::movie), QStringList());
    }

    // A screen may read the playlist's lists before any playlist is chosen.
    void withoutPlaylistBox() {
        m_boxes.closeAll();
        // initDataStorage is left out on purpose, so there is no playlist box. Reads then give
        // empty results, the two saves are dropped without an error and dataHive() is null.
        StorageRepository repo(m_boxes, dataPath());
        QCoro::waitFor(repo.initCoreStorage());
        QCOMPARE(repo.getWatchedContents(ContentsType::channel), QStringList());
        QCOMPARE(repo.getStringData(StorageKeys::categoryOrderChannel), QString());
        QCOMPARE(repo.getUtf8Data(StorageKeys::categoryOrderChannel), QByteArray());
        repo.saveListData(StorageKeys::favoriteChannels, {"1"});
        repo.saveStringData(StorageKeys::categoryOrderChannel, "1,2");
        QCOMPARE(repo.getFavoriteContents(ContentsType::channel), QStringList());
        QCOMPARE(repo.dataHive(), nullptr);
    }

    void typeDrivenReads_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("favoriteKey");
        QTest::addColumn<QString>("watchedKey");
        QTest::addColumn<QString>("lockedKey");
        QTest::newRow("movie") << int(ContentsType::movie) << StorageKeys::favoriteMovies
                               << StorageKeys::watchedMovies << StorageKeys::lockedMovies;
        // An empty key means that the type has no such list: episodes cannot be locked, and
        // programs have none of the three.
        QTest::newRow("episode") << int(ContentsType::episode) << StorageKeys::favoriteEpisodes
                                << StorageKeys::watchedEpisodes << QString();
        QTest::newRow("series") << int(ContentsType::series) << StorageKeys::favoriteSeries
                                << StorageKeys::watchedSeries << StorageKeys::lockedSeries;
        QTest::newRow("channel") << int(ContentsType::channel) << StorageKeys::favoriteChannels
                                 << StorageKeys::watchedChannels << StorageKeys::lockedChannels;
        QTest::newRow("program") << int(ContentsType::program) << QString() << QString() << QString();
    }

    void typeDrivenReads() {
        QFETCH(int, type);
        QFETCH(QString, favoriteKey);
        QFETCH(QString, watchedKey);
        QFETCH(QString, lockedKey);
        const QStringList allKeys{
            StorageKeys::favoriteMovies,   StorageKeys::favoriteEpisodes, StorageKeys::favoriteSeries,
            StorageKeys::favoriteChannels, StorageKeys::watchedMovies,   StorageKeys::watchedEpisodes,
            StorageKeys::watchedSeries,    StorageKeys::watchedChannels, StorageKeys::lockedMovies,
            StorageKeys::lockedSeries,     StorageKeys::lockedChannels};
        // Each key holds its own name and an x, joined by a comma. All are filled for every row,
        // so a getter that reads the wrong key returns the wrong name instead of an empty list.
        for (const QString& key : allKeys)
            m_repo->saveStringData(key, key + ",x");
        const auto t = ContentsType(type);
        // A key k gives the two entries k and x; an empty key gives an empty list.
        auto expected = [](const QString& key) {
            QStringList list;
            if (!key.isEmpty())
                list << key << QStringLiteral("x");
            return list;
        };
        QCOMPARE(m_repo->getFavoriteContents(t), expected(favoriteKey));
        QCOMPARE(m_repo->getWatchedContents(t), expected(watchedKey));
        QCOMPARE(m_repo->getLockedCategories(t), expected(lockedKey));
    }

    void playlistsKeepSeparateData() {
        m_repo->saveListData(StorageKeys::favoriteMovies, {"1", "2"});
        // Opening P2 makes it the current box, so the same key is empty there. After the switch
        // back, P1 still has 1 and 2 and not the 9 saved in between.
        QCoro::waitFor(m_repo->initDataStorage(QStringLiteral("P2")));
        QCOMPARE(m_repo->getFavoriteContents(ContentsType::movie), QStringList());
        m_repo->saveListData(StorageKeys::favoriteMovies, {"9"});
        QCoro::waitFor(m_repo->initDataStorage(QStringLiteral("P1")));
        QCOMPARE(m_repo->getFavoriteContents(ContentsType::movie), QStringList({"1", "2"}));
        // The box name is a fixed prefix with the playlist id in lower case: P1 becomes ulo-p1.
        QCOMPARE(m_repo->dataHive()->name(), QStringLiteral("ulo-p1"));
    }

    void writesReachTheDiskAndClearRemovesEverything() {
        m_repo->saveCoreData(StorageKeys::deviceId, "dev-1");
        m_repo->saveCoreData(StorageKeys::languageCode, "pt_br");
        QCOMPARE(m_repo->getCoreData(StorageKeys::deviceId), QStringLiteral("dev-1"));
        // Saved as UTF-8 bytes and read back below as text; the accented letters would show a
        // wrong conversion.
        m_repo->saveUtf8Data(StorageKeys::savedMovies, QByteArray("[{\"name\":\"Ação\"}]"));
        reopen();
        QCOMPARE(m_repo->getCoreData(StorageKeys::languageCode), QStringLiteral("pt_br"));
        QCOMPARE(m_repo->getStringData(StorageKeys::savedMovies), QStringLiteral("[{\"name\":\"Ação\"}]"));

        QCoro::waitFor(m_repo->clearCoreData());
        // Checked twice: here for the open box, and after reopen() for the file, where the old
        // values would return if the clearing had not been written.
        QCOMPARE(m_repo->getCoreData(StorageKeys::deviceId), QString());
        reopen();
        QCOMPARE(m_repo->getCoreData(StorageKeys::deviceId), QString());
        QCOMPARE(m_repo->getCoreData(StorageKeys::languageCode), QString());
    }
};

QTEST_GUILESS_MAIN(TestStorageRepository)
#include "test_storage_repository.moc"
