#include "core/store/box.h"
#include "data/storage/guide_source_settings.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "support/test_composition.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

namespace {

const QString playlist = QStringLiteral("7");
const QString other = QStringLiteral("8");

QString address(const char* name) {
    return QStringLiteral("http://127.0.0.1:9/%1.xml").arg(QLatin1String(name));
}

} // namespace

Q_DECLARE_METATYPE(QList<GuideSource>)

// The guide sources a person sets per playlist: what the core box keeps, in which order the
// import gets them and what is refused.
class TestGuideSources : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_files;
    std::unique_ptr<TestComposition> m_root;

    GuideSourceSettings& settings() { return m_root->services().guideSources; }
    StorageRepository& storage() { return m_root->services().storage; }

private Q_SLOTS:
    void init() {
        QVERIFY(m_files.isValid());
        m_root = std::make_unique<TestComposition>();
    }
    void cleanup() { m_root.reset(); }

    // The list's own addresses come first, then the added ones; an address appears once, an
    // added one that the list names too is the list's (and keeps the offset set for it).
    void sourcesInImportOrder() {
        settings().rememberListAddresses(
            playlist, {address("a"), address("b"), address("a"), QStringLiteral("  ") + address("c") + QStringLiteral(" "),
                       QStringLiteral("ftp://127.0.0.1/x.xml"), QString()});
        QCOMPARE(settings().listAddresses(playlist), (QStringList{address("a"), address("b"), address("c")}));
        QVERIFY(settings().remembersList(playlist));
        QVERIFY(!settings().remembersList(other));

        settings().save(playlist,
                        {{address("d"), 1, false},
                         {address("b"), 0, false},
                         {QStringLiteral("nothing"), 0, false},
                         {address("d"), 0, false},
                         {address("e"), 0, false}},
                        {{address("a"), 2}, {address("d"), -3.5}});
        const QList<GuideSource> expected{{address("a"), 2, true},
                                          {address("b"), 0, true},
                                          {address("c"), 0, true},
                                          {address("d"), -3.5, false},
                                          {address("e"), 0, false}};
        QCOMPARE(settings().sources(playlist), expected);
        // What was set: the added addresses (the list's "b" among them), then the list one with an offset.
        QCOMPARE(settings().added(playlist), (QList<GuideSource>{{address("d"), -3.5, false},
                                                                 {address("b"), 0, false},
                                                                 {address("e"), 0, false},
                                                                 {address("a"), 2, true}}));

        // The next load of the list names "d" itself and no longer "a": "d" keeps its offset and
        // moves to the list's place; the offset of "a" waits for it to come back.
        settings().rememberListAddresses(playlist, {address("d"), address("c")});
        QCOMPARE(settings().sources(playlist), (QList<GuideSource>{{address("d"), -3.5, true},
                                                                   {address("c"), 0, true},
                                                                   {address("b"), 0, false},
                                                                   {address("e"), 0, false}}));
        settings().rememberListAddresses(playlist, {address("a")});
        QCOMPARE(settings().sources(playlist).first(), (GuideSource{address("a"), 2, true}));

        // Another playlist has nothing of it; a list naming no guide is still remembered.
        QVERIFY(settings().sources(other).isEmpty());
        settings().rememberListAddresses(other, {});
        QVERIFY(settings().remembersList(other));
        QVERIFY(settings().sources(other).isEmpty());
    }

    // Offsets stay within −12 … +14 hours; zero and non-numbers are no offset.
    void offsetsClamped_data() {
        QTest::addColumn<double>("set");
        QTest::addColumn<double>("stored");
        QTest::newRow("half hours") << -2.5 << -2.5;
        QTest::newRow("upper bound") << 14.0 << 14.0;
        QTest::newRow("above") << 20.0 << 14.0;
        QTest::newRow("below") << -13.5 << -12.0;
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0.0;
    }
    void offsetsClamped() {
        QFETCH(double, set);
        QFETCH(double, stored);
        settings().rememberListAddresses(playlist, {address("a")});
        settings().save(playlist, {{address("b"), set, false}}, {{address("a"), set}});
        QCOMPARE(settings().sources(playlist),
                 (QList<GuideSource>{{address("a"), stored, true}, {address("b"), stored, false}}));
        // The stored text itself holds no offset outside the range (another reader may trust it).
        const QString text = storage().getCoreData(StorageKeys::guideSourcesPrefix + playlist);
        QVERIFY2(!text.contains(QLatin1String("20")) && !text.contains(QLatin1String("13.5")), qPrintable(text));
    }

    // A damaged or foreign text reads as nothing set (what can be read of it is kept), and the
    // next save replaces it.
    void damagedText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<GuideSource>>("read");
        QTest::newRow("cut off") << QStringLiteral("{\"list\": [\"http://127.0.0.1:9/a.xml\"") << QList<GuideSource>();
        QTest::newRow("array") << QStringLiteral("[\"http://127.0.0.1:9/a.xml\"]") << QList<GuideSource>();
        QTest::newRow("null") << QStringLiteral("null") << QList<GuideSource>();
        QTest::newRow("bytes") << QString::fromLatin1("\x01\xff{}\x7f") << QList<GuideSource>();
        QTest::newRow("wrong types") << QStringLiteral("{\"list\": 5, \"added\": {\"a\": 1}, \"offsets\": [1], "
                                                       "\"outcomes\": \"x\"}")
                                     << QList<GuideSource>();
        QTest::newRow("wrong entries")
            << QStringLiteral("{\"list\": [\"http://127.0.0.1:9/a.xml\", 5, null, \"\"], \"added\": [true, "
                              "\"http://127.0.0.1:9/b.xml\"], \"offsets\": {\"http://127.0.0.1:9/a.xml\": \"2\", "
                              "\"http://127.0.0.1:9/b.xml\": 99}}")
            << QList<GuideSource>{{address("a"), 0, true}, {address("b"), 14, false}};
    }
    void damagedText() {
        QFETCH(QString, text);
        QFETCH(QList<GuideSource>, read);
        storage().saveCoreData(StorageKeys::guideSourcesPrefix + playlist, text);
        QCOMPARE(settings().sources(playlist), read);
        QCOMPARE(settings().outcome(playlist, address("a")), QString());

        settings().save(playlist, {{address("c"), 1, false}}, {});
        settings().setOutcome(playlist, address("c"), QStringLiteral("3 programmes"));
        QCOMPARE(settings().sources(playlist).last(), (GuideSource{address("c"), 1, false}));
        QCOMPARE(settings().outcome(playlist, address("c")), QStringLiteral("3 programmes"));
    }

    // Outcomes belong to an address of the playlist; one no longer listed nor added goes with it.
    void outcomesFollowTheAddresses() {
        settings().rememberListAddresses(playlist, {address("a")});
        settings().save(playlist, {{address("b"), 0, false}}, {});
        settings().setOutcome(playlist, address("a"), QStringLiteral("12,345 programmes, 18 Dec 09:40"));
        settings().setOutcome(playlist, address("b"), QStringLiteral("The server did not answer"));
        settings().setOutcome(other, address("a"), QStringLiteral("1 programme"));
        QCOMPARE(settings().outcome(playlist, address("a")), QStringLiteral("12,345 programmes, 18 Dec 09:40"));
        QCOMPARE(settings().outcome(other, address("a")), QStringLiteral("1 programme"));

        settings().save(playlist, {}, {});
        QCOMPARE(settings().outcome(playlist, address("a")), QStringLiteral("12,345 programmes, 18 Dec 09:40"));
        QCOMPARE(settings().outcome(playlist, address("b")), QString());
        settings().setOutcome(playlist, address("a"), QString());
        QCOMPARE(settings().outcome(playlist, address("a")), QString());
    }

    // A deleted playlist leaves nothing behind; the others keep theirs.
    void forgetDropsOnePlaylist() {
        for (const QString& id : {playlist, other}) {
            settings().rememberListAddresses(id, {address("a")});
            settings().save(id, {{address("b"), 2, false}}, {{address("a"), 1}});
            settings().setOutcome(id, address("a"), QStringLiteral("done"));
        }
        settings().forget(playlist);
        QVERIFY(settings().sources(playlist).isEmpty());
        QVERIFY(settings().added(playlist).isEmpty());
        QVERIFY(!settings().remembersList(playlist));
        QCOMPARE(settings().outcome(playlist, address("a")), QString());
        QVERIFY(!storage().coreHive()->contains(StorageKeys::guideSourcesPrefix + playlist));
        QCOMPARE(settings().sources(other),
                 (QList<GuideSource>{{address("a"), 1, true}, {address("b"), 2, false}}));
        QCOMPARE(settings().outcome(other, address("a")), QStringLiteral("done"));
    }

    // An added local file that is gone for now keeps its place; a new one must exist.
    void storedAddressesAreKept() {
        const QString path = m_files.filePath(QStringLiteral("kept.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        settings().save(playlist, {{path, 0, false}}, {});
        QVERIFY(QFile::remove(path));
        QCOMPARE(settings().sources(playlist), (QList<GuideSource>{{path, 0, false}}));
        settings().save(playlist, {{path, 0, false}, {m_files.filePath(QStringLiteral("new.xml")), 0, false}}, {});
        QCOMPARE(settings().sources(playlist), (QList<GuideSource>{{path, 0, false}}));
    }

    // Which addresses can be a guide source, and the reason given for the others.
    void checkAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("reason"); // the text's key; empty when accepted
        QVERIFY(m_files.isValid());
        const QString file = m_files.filePath(QStringLiteral("guide.xml"));
        QFile created(file);
        QVERIFY(created.open(QIODevice::WriteOnly));
        created.close();
        const QString missing = m_files.filePath(QStringLiteral("missing.xml"));

        QTest::newRow("http") << "http://127.0.0.1:8080/epg.xml.gz" << "";
        QTest::newRow("https, no path") << "https://guide.example" << "";
        QTest::newRow("upper-case scheme") << "HTTP://guide.example/x.xml" << "";
        QTest::newRow("surrounding spaces") << "  http://guide.example/x.xml " << "";
        QTest::newRow("file address") << QUrl::fromLocalFile(file).toString() << "";
        QTest::newRow("absolute path") << file << "";
        QTest::newRow("empty") << "" << "guide_address_empty";
        QTest::newRow("spaces only") << "   " << "guide_address_empty";
        QTest::newRow("http without host") << "http://" << "guide_address_host";
        QTest::newRow("http, path only") << "http:///epg.xml" << "guide_address_host";
        QTest::newRow("ftp") << "ftp://guide.example/x.xml" << "guide_address_kind";
        QTest::newRow("no scheme") << "guide.example/x.xml" << "guide_address_kind";
        QTest::newRow("relative path") << "guides/x.xml" << "guide_address_kind";
        QTest::newRow("space inside") << "http://guide.example/a b.xml" << "guide_address_invalid";
        QTest::newRow("missing file") << missing << "guide_address_no_file";
        QTest::newRow("missing file address") << QUrl::fromLocalFile(missing).toString() << "guide_address_no_file";
        QTest::newRow("folder") << m_files.path() << "guide_address_no_file";
        QTest::newRow("file on a host") << "file://server/guide.xml" << "guide_address_no_file";
    }
    void checkAddresses() {
        QFETCH(QString, address);
        QFETCH(QString, reason);
        QCOMPARE(GuideSourceSettings::check(address), reason.isEmpty() ? QString() : qtTrId(qPrintable(reason)));
    }
};

QTEST_MAIN(TestGuideSources)
#include "test_guide_sources.moc"
