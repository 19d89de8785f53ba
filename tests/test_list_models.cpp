/*
 * Exercises the list models behind the screens: search, categories, sorting, counts, roles, and
 * the signals a view receives. Small fixture builders turn rows of plain fields into shared
 * records, which the tests hand to a model before reading it back by role name. Most expectations
 * are lists of ids or titles in shown order. QAbstractItemModelTester watches the models in nearly
 * all tests, and signal spies tell a repaint of one row from a reset of the list. The last test
 * drives a model from a real QML delegate.
 */
#include "state/models/category_list_model.h"
#include "state/models/channel_list_model.h"
#include "state/models/content_list_model.h"
#include "state/models/episode_list_model.h"
#include "state/models/program_list_model.h"
#include "state/models/season_list_model.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <functional>
#include <memory>

// Pulls the statically linked QML module into the executable; "import Vexora" in usableFromQml
// relies on it.
Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

using Tester = QAbstractItemModelTester;

// The values of one named role, row by row, as text.
QStringList column(const QAbstractItemModel& model, const QByteArray& roleName) {
    // Looks the role up by its name, backwards through the hash, so the tests use the names that
    // QML delegates use and not the enum values. A name that no role has gives -1.
    const int role = model.roleNames().key(roleName, -1);
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row, 0), role).toString());
    return values;
}

// Keeps the value as a QVariant, so that a caller can read it as the type it expects; column()
// turns everything into text instead.
QVariant valueAt(const QAbstractItemModel& model, int row, const QByteArray& roleName) {
    return model.data(model.index(row, 0), model.roleNames().key(roleName, -1));
}

std::shared_ptr<CategoryModel> category(const QString& id, const QString& title) {
    auto record = std::make_shared<CategoryModel>();
    record->id = id;
    record->title = title;
    return record;
}

// The fixtures fill this by position: id, title, category, then liked, watched and archived.
// Reordering the members would change the meaning of the rows without a compile error, as the last
// three are all bool.
struct ChannelFields {
    QString id;
    QString title;
    QString categoryId;
    bool liked = false;
    bool watched = false;
    bool archived = false;
};

// Builds new records on every call, so two models filled by separate calls share none of them. The
// icon address is derived from the id, which lets a test tell from the icon whose row it reads.
ChannelList channels(const QList<ChannelFields>& fieldsList) {
    ChannelList list;
    for (const ChannelFields& fields : fieldsList) {
        auto record = std::make_shared<ChannelModel>();
        record->id = fields.id;
        record->title = fields.title;
        record->icon = "http://img.example.net/" + fields.id + ".png";
        record->categoryId = fields.categoryId;
        record->liked = fields.liked;
        record->watched = fields.watched;
        record->tvArchived = fields.archived;
        list.append(record);
    }
    return list;
}

// Also filled by position, with defaults that let a row stop after the category. added and rating
// are texts, because the sorting tests need values that are no numbers.
struct ItemFields {
    QString id;
    QString title;
    QString categoryId;
    QString added = QStringLiteral("0");
    QString rating = QStringLiteral("0.0");
    bool liked = false;
    bool watched = false;
    double progress = 0.0;
};

ContentList items(const QList<ItemFields>& fieldsList) {
    ContentList list;
    for (const ItemFields& fields : fieldsList) {
        auto record = std::make_shared<ContentModel>();
        record->id = fields.id;
        record->title = fields.title;
        record->icon = "http://img.example.net/" + fields.id + ".jpg";
        record->categoryId = fields.categoryId;
        record->added = fields.added;
        record->rating = fields.rating;
        record->liked = fields.liked;
        record->watched = fields.watched;
        record->progress = fields.progress;
        list.append(record);
    }
    return list;
}

// Icon and overview are derived from the id and the title, so episodesOfSeason can check that the
// values of a row belong to one and the same episode.
std::shared_ptr<EpisodeModel> episode(const QString& id, const QString& title, const QString& season) {
    auto record = std::make_shared<EpisodeModel>();
    record->id = id;
    record->title = title;
    record->season = season;
    record->icon = "http://img.example.net/e" + id + ".jpg";
    record->duration = QStringLiteral("2700");
    record->overview = "Overview of " + title;
    return record;
}

// Live fixture: c2 is marked watched but the watched list names c4 first; c4 is not marked.
ChannelList liveChannels() {
    return channels({
        {"c1", "BBC One", "uk", true, false, false},
        {"c2", "arte", "fr", false, true, true},
        {"c3", "CNN", "news", true, false, true},
        {"c4", "Al Jazeera", "news", false, false, false},
        {"c5", "TF1", "fr", false, false, false},
    });
}
// The watched list: latest first, with an id no channel has and a repeat.
QStringList liveRecentIds() {
    return {"c4", "missing", "c2", "c4"};
}

// The titles mix upper and lower case. m1 and m3 have progress and are watched, m2 and m3 are
// liked. The added value of m3 is "abc", which puts it behind the others in the order by added.
ContentList browserItems() {
    return items({
        {"m1", "Alpha", "a", "300", "7", false, true, 0.5},
        {"m2", "beta", "b", "100", "8", true, false, 0.0},
        {"m3", "Gamma", "a", "abc", "", true, true, 0.2},
        {"m4", "delta", "b", "200", "x", false, false, 0.0},
    });
}

// Signals that would tell a view to drop or re-read more than one row.
struct StructureSpies {
    // The spies count from construction on, so a test creates this after its set-up; otherwise the
    // resets of the set-up would be counted too.
    explicit StructureSpies(QAbstractItemModel* model)
        : reset(model, &QAbstractItemModel::modelReset), removed(model, &QAbstractItemModel::rowsRemoved),
          inserted(model, &QAbstractItemModel::rowsInserted), moved(model, &QAbstractItemModel::rowsMoved),
          layout(model, &QAbstractItemModel::layoutChanged) {}
    // dataChanged is left out on purpose: a repaint of single rows is what the tests allow while
    // the structure stays quiet.
    bool quiet() const {
        return reset.isEmpty() && removed.isEmpty() && inserted.isEmpty() && moved.isEmpty() &&
               layout.isEmpty();
    }
    QSignalSpy reset;
    QSignalSpy removed;
    QSignalSpy inserted;
    QSignalSpy moved;
    QSignalSpy layout;
};

} // namespace

// Makes the type known to Qt's meta-type system, since contentSort_data carries lists of it in a
// data column. The macro specialises a Qt template and therefore stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(ItemFields)

class TestListModels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void titleSearch_data();
    void titleSearch();
    void searchAgreesWithPlainLowerCase_data();
    void searchAgreesWithPlainLowerCase();
    void categoryCounts();
    void channelSelection_data();
    void channelSelection();
    void channelRoles();
    void channelCountsPerCategory();
    void contentSelection_data();
    void contentSelection();
    void contentSort_data();
    void contentSort();
    void contentRolesAndCounts();
    void episodesOfSeason_data();
    void episodesOfSeason();
    void seasonsAndProgrammes();
    void replaceRecordRepaintsOneRow_data();
    void replaceRecordRepaintsOneRow();
    void marksShowAfterRefilterOnly();
    void unchangedRowsKeepTheView();
    void replacingRecordsKeepsChoices();
    void usableFromQml();
};

// The category search, which every searchable model shares: kept titles, in order.
void TestListModels::titleSearch_data() {
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    const QStringList news{"News", "Sports", "NEWS HD", "newsroom", "Kids"};
    QTest::newRow("empty text keeps all") << news << "" << news;
    QTest::newRow("upper-case text") << news << "NEWS" << QStringList{"News", "NEWS HD", "newsroom"};
    QTest::newRow("mixed-case text") << news << "nEwS h" << QStringList{"NEWS HD"};
    QTest::newRow("no match") << news << "weather" << QStringList{};
    QTest::newRow("text longer than every title") << news << "newsroom and more" << QStringList{};
    // The text is found at the start of "abc" and at the end of "cab", the outer edges of the
    // list.
    QTest::newRow("first and last title")
        << QStringList{"abc", "xyz", "cab"} << "ab" << QStringList{"abc", "cab"};
    // Written one after the other, the titles would read "starwars" and contain "rwa"; a search
    // over joined titles must not match across the border.
    QTest::newRow("no match across two titles") << QStringList{"star", "wars"} << "rwa" << QStringList{};
    QTest::newRow("Cyrillic in either case")
        << QStringList{"Кино", "КИНО HD", "Музыка"} << "кИнО" << QStringList{"Кино", "КИНО HD"};
    // The text stops before the accented letter, so the row asks for matching in either case, not
    // for ignoring accents.
    QTest::newRow("Greek with accents") << QStringList{"ΤΑΙΝΊΕΣ", "ταινίες δράσης", "Μουσική"} << "ταιν"
                                        << QStringList{"ΤΑΙΝΊΕΣ", "ταινίες δράσης"};
    QTest::newRow("Chinese") << QStringList{"电影", "电视剧", "动画电影"} << "电影"
                             << QStringList{"电影", "动画电影"};
    QTest::newRow("Arabic, right to left") << QStringList{"أفلام عربية", "مسلسلات", "Arabic أفلام"} << "أفلام"
                                           << QStringList{"أفلام عربية", "Arabic أفلام"};
    QTest::newRow("Hebrew") << QStringList{"סרטים", "חדשות"} << "חדש" << QStringList{"חדשות"};
    QTest::newRow("empty titles with empty text")
        << QStringList{"", "A", ""} << "" << QStringList{"", "A", ""};
    QTest::newRow("empty titles with a text") << QStringList{"", "A", ""} << "a" << QStringList{"A"};
    // Deseret letters lie outside the 16-bit range and have case.
    QTest::newRow("letters beyond 16 bits, other case")
        << QStringList{"𐐀𐐁 films", "plain"} << "𐐨𐐩" << QStringList{"𐐀𐐁 films"};
    QTest::newRow("emoji") << QStringList{"🎬 Cinema", "📺 TV"} << "🎬" << QStringList{"🎬 Cinema"};
    // The titles are put together with QChar(0) because a plain literal would end at the NUL. Only
    // the first one holds NUL followed by "b". If NUL also served as the border between titles,
    // the lone "b" would match by mistake.
    QTest::newRow("NUL stays inside its title")
        << QStringList{QString("a") + QChar(0) + "b", "ab", "b"} << QString(QChar(0)) + "b"
        << QStringList{QString("a") + QChar(0) + "b"};
    // The counterpart for the end of a title: "ab" ends in "b", but no NUL belongs to it.
    QTest::newRow("NUL in the text matches no title end")
        << QStringList{"ab", "cd"} << QString("b") + QChar(0) << QStringList{};
}

void TestListModels::titleSearch() {
    QFETCH(QStringList, titles);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    CategoryList records;
    for (int i = 0; i < titles.size(); ++i)
        records.append(category(QString::number(i), titles[i]));
    CategoryListModel model;
    // Checks the rules of QAbstractItemModel whenever the model signals, and Fatal ends the run at
    // the first breach. It is declared after the model and so is destroyed before it.
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    model.setRecords(records);
    model.setSearchText(text);
    QCOMPARE(column(model, "title"), expected);
    QCOMPARE(model.count(), expected.size());
    // Clearing the text has to bring back every title in the given order, also after a search that
    // matched nothing.
    model.setSearchText({});
    QCOMPARE(column(model, "title"), titles);
}

// Typing and deleting a text letter by letter, in a large list (one scan of all titles) and in a
// small category of it (title by title), gives what a plain lower-cased contains gives.
void TestListModels::searchAgreesWithPlainLowerCase_data() {
    QTest::addColumn<QString>("categoryId");
    QTest::addColumn<QString>("typed");

    // "all" covers the 400 records built in the test, while "k3" holds only 8 of them: numbers 3,
    // 53, 103 and so on up to 353.
    for (const QString& categoryId : {QStringLiteral("all"), QStringLiteral("k3")}) {
        for (const QString& typed :
             {QStringLiteral("the star"), QStringLiteral("Любовь"), QStringLiteral("東京 2"),
              QStringLiteral("ÉTÉ"), QStringLiteral("zzz")}) {
            QTest::addRow("%s, %s", qPrintable(categoryId), qPrintable(typed)) << categoryId << typed;
        }
    }
}

void TestListModels::searchAgreesWithPlainLowerCase() {
    QFETCH(QString, categoryId);
    QFETCH(QString, typed);

    const QStringList words{"The", "Star", "Wars",  "любовь", "и", "голуби", "東京", "物語",
                            "été", "Été",  "STARS", "the",    "2", "20",     "Lost", "ÉTÉ"};
    // Each title starts with word i % 16 and gets i % 4 more. For i = 5 that is "голуби" plus word
    // (35 + 3) % 16 = 6, "東京", in category k5. The titles are thus varied but the same in each
    // run.
    QList<ItemFields> fieldsList;
    for (int i = 0; i < 400; ++i) {
        QString title = words[i % words.size()];
        for (int w = 1; w <= i % 4; ++w)
            title += ' ' + words[(i * 7 + w * 3) % words.size()];
        fieldsList.append({QString::number(i), title, "k" + QString::number(i % 50)});
    }
    const ContentList records = items(fieldsList);
    ContentListModel model;
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    model.setRecords(records);
    // Keeps the records in the given order, so the expected ids come from a plain walk over the
    // records without sorting.
    model.setSort(ContentListModel::Sort::ByNumber);
    model.setCategoryId(categoryId);

    QStringList texts;
    // The text first grows by one letter at a time, as in typing.
    for (int length = 1; length <= typed.size(); ++length)
        texts.append(typed.left(length));
    // Then it shrinks down to the empty text: "zzz" gives z, zz, zzz, zz, z and "". A model that
    // narrows its previous result while the text grows must find the dropped rows again here.
    for (int length = typed.size() - 1; length >= 0; --length)
        texts.append(typed.left(length));
    for (const QString& text : std::as_const(texts)) {
        model.setSearchText(text);
        QStringList expected;
        // The reference result: a lower-cased contains on each title. An empty text is contained
        // in every title, so the last round expects the whole category.
        for (const auto& item : records) {
            if ((categoryId == "all" || item->categoryId == categoryId) &&
                item->title.toLower().contains(text.toLower()))
                expected.append(item->id);
        }
        QCOMPARE(column(model, "id"), expected);
    }
}

void TestListModels::categoryCounts() {
    CategoryListModel model;
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    // The second argument gives the counts by category id. "recent" is missing from it and shows
    // 0.
    model.setRecords({category("recent", "Recently Viewed"), category("all", "ALL"),
                      category("favorites", "Favorites"), category("7", "Sports")},
                     {{"all", 12}, {"7", 5}, {"favorites", 2}});
    QCOMPARE(column(model, "count"), (QStringList{"0", "12", "2", "5"}));

    model.setSearchText("o"); // keeps "Favorites" and "Sports"
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    StructureSpies structure(&model);
    // "all" and "recent" are filtered out, "favorites" changed: one signal, for its row only.
    model.setCounts({{"all", 13}, {"7", 5}, {"favorites", 3}, {"recent", 1}});
    // "7" keeps its 5 and sends nothing, although it is shown. The new counts of the two hidden
    // categories must not signal either, as they have no row to repaint.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].value<QModelIndex>().row(), 0);
    QCOMPARE(changed[0][1].value<QModelIndex>().row(), 0);
    QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>{CategoryListModel::CountRole});
    QVERIFY(structure.quiet());
    QCOMPARE(column(model, "count"), (QStringList{"3", "5"}));

    // The counts given while "recent" and "all" were hidden were kept, and show 1 and 13 once the
    // rows return.
    model.setSearchText({});
    QCOMPARE(column(model, "count"), (QStringList{"1", "13", "3", "5"}));
    changed.clear();
    // Giving the same counts again changes nothing, so no row is repainted.
    model.setCounts({{"all", 13}, {"7", 5}, {"favorites", 3}, {"recent", 1}});
    QVERIFY(changed.isEmpty());
}

void TestListModels::channelSelection_data() {
    using Sort = ChannelListModel::Sort;
    QTest::addColumn<QString>("categoryId");
    QTest::addColumn<Sort>("sort");
    QTest::addColumn<bool>("archivedOnly");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("all, panel order")
        << "all" << Sort::PanelOrder << false << "" << QStringList{"c1", "c2", "c3", "c4", "c5"};
    // Ignoring case puts "Al Jazeera" and "arte" before "BBC One"; by plain character codes the
    // lower-case "arte" would come last.
    QTest::newRow("all, a-z ignores case")
        << "all" << Sort::TitleAscending << false << "" << QStringList{"c4", "c2", "c1", "c3", "c5"};
    QTest::newRow("all, z-a") << "all" << Sort::TitleDescending << false << ""
                              << QStringList{"c5", "c3", "c1", "c2", "c4"};
    QTest::newRow("favorites are the liked")
        << "favorites" << Sort::PanelOrder << false << "" << QStringList{"c1", "c3"};
    // The watched list is c4, missing, c2, c4. The id without a channel and the repeat drop out,
    // which leaves c4 and c2 in the order of the list. c4 appears although its watched mark is not
    // set.
    QTest::newRow("recent follows the watched list, not the marks")
        << "recent" << Sort::PanelOrder << false << "" << QStringList{"c4", "c2"};
    QTest::newRow("recent is never sorted")
        << "recent" << Sort::TitleDescending << false << "" << QStringList{"c4", "c2"};
    // "arte" contains the text in lower case, while "Al Jazeera" has no "ar" in it.
    QTest::newRow("recent, searched") << "recent" << Sort::PanelOrder << false << "AR" << QStringList{"c2"};
    QTest::newRow("own category") << "news" << Sort::PanelOrder << false << "" << QStringList{"c3", "c4"};
    QTest::newRow("own category, a-z")
        << "news" << Sort::TitleAscending << false << "" << QStringList{"c4", "c3"};
    QTest::newRow("unknown category") << "none" << Sort::PanelOrder << false << "" << QStringList{};
    QTest::newRow("continue-watching is no live category")
        << "continue-watching" << Sort::PanelOrder << false << "" << QStringList{};
    QTest::newRow("all, searched") << "all" << Sort::PanelOrder << false << "n" << QStringList{"c1", "c3"};
    QTest::newRow("archive only, all") << "all" << Sort::PanelOrder << true << "" << QStringList{"c2", "c3"};
    // The archive filter applies to the watched list too: c4 has no archive and falls out, c2
    // stays.
    QTest::newRow("archive only, recent") << "recent" << Sort::PanelOrder << true << "" << QStringList{"c2"};
    QTest::newRow("archive only, own category")
        << "news" << Sort::PanelOrder << true << "" << QStringList{"c3"};
}

void TestListModels::channelSelection() {
    QFETCH(QString, categoryId);
    QFETCH(ChannelListModel::Sort, sort);
    QFETCH(bool, archivedOnly);
    QFETCH(QString, search);
    QFETCH(QStringList, expected);

    ChannelListModel model;
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    // The watched ids arrive before there are any channels to match them, so the model has to hold
    // on to them until setRecords.
    model.setRecentIds(liveRecentIds());
    model.setRecords(liveChannels());
    // Chosen in both orders: the result may not depend on which setting came first.
    model.setSearchText(search);
    model.setSort(sort);
    model.setArchivedOnly(archivedOnly);
    model.setCategoryId(categoryId);
    QCOMPARE(column(model, "id"), expected);

    // A second model starts with the records and takes the same choices in another order, the
    // watched list after its category was chosen. It gets records of its own, so nothing carries
    // over from the first model.
    ChannelListModel other;
    Tester otherTester(&other, Tester::FailureReportingMode::Fatal);
    other.setRecords(liveChannels());
    other.setCategoryId(categoryId);
    other.setArchivedOnly(archivedOnly);
    other.setSort(sort);
    other.setRecentIds(liveRecentIds());
    other.setSearchText(search);
    QCOMPARE(column(other, "id"), expected);
}

void TestListModels::channelRoles() {
    ChannelListModel model;
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    model.setRecords(liveChannels());
    model.setCategoryId("news");
    model.setSort(ChannelListModel::Sort::TitleDescending);
    // The nine roles are all read below. A role added to the model makes this count fail, a
    // reminder to test it as well.
    QCOMPARE(model.roleNames().size(), 9);
    // Row 0 is CNN: liked, archived, not watched, numbered 1 in the list as shown.
    QCOMPARE(valueAt(model, 0, "id").toString(), "c3");
    QCOMPARE(valueAt(model, 0, "title").toString(), "CNN");
    QCOMPARE(valueAt(model, 0, "icon").toString(), "http://img.example.net/c3.png");
    QCOMPARE(valueAt(model, 0, "number").toInt(), 1);
    QCOMPARE(valueAt(model, 0, "liked").toBool(), true);
    QCOMPARE(valueAt(model, 0, "watched").toBool(), false);
    QCOMPARE(valueAt(model, 0, "archived").toBool(), true);
    QCOMPARE(valueAt(model, 0, "categoryId").toString(), "news");
    QCOMPARE(valueAt(model, 0, "failed").toBool(), false);
    // A channel that failed to play carries the mark in its row alone.
    auto failed = std::make_shared<ChannelModel>(*model.recordAt(0));
    failed->failed = true;
    // The copy has the id of the channel shown in row 0, and by that id the model finds the record
    // to put it in place of.
    model.replaceRecord(failed);
    QCOMPARE(valueAt(model, 0, "failed").toBool(), true);
    QCOMPARE(valueAt(model, 1, "failed").toBool(), false);
    QCOMPARE(valueAt(model, 1, "number").toInt(), 2);
    QCOMPARE(valueAt(model, 1, "archived").toBool(), false);
    QCOMPARE(model.recordAt(1)->id, "c4");
    // The list has two rows, so row 2 is past the end: no record, and no id two lines below,
    // rather than a failure.
    QCOMPARE(model.recordAt(2), nullptr);
    QCOMPARE(model.idAt(1), "c4");
    QCOMPARE(model.idAt(2), QString());
    QCOMPARE(model.idAt(-1), QString());
    QCOMPARE(model.rowOf("c4"), 1);
    // c1 is among the records but not in the chosen category. rowOf answers for shown rows only
    // and gives -1, the same as for an id that no record has.
    QCOMPARE(model.rowOf("c1"), -1);
    QCOMPARE(model.rowOf("missing"), -1);
}

void TestListModels::channelCountsPerCategory() {
    ChannelListModel model;
    model.setRecords(liveChannels());
    // "recent" counts the channels marked watched, not the watched list.
    model.setRecentIds(liveRecentIds());
    // The hashes are compared whole, so the keys count as well: "continue-watching" has to be
    // present with 0, although channels have no progress.
    const QHash<QString, int> all{{"all", 5}, {"favorites", 2}, {"recent", 1}, {"continue-watching", 0},
                                  {"uk", 1},  {"fr", 2},        {"news", 2}};
    QCOMPARE(model.categoryCounts(), all);
    model.setArchivedOnly(true);
    // With the archive filter on, "uk" stays in the result with 0 instead of disappearing, and
    // "fr" falls from 2 to 1, since only c2 has an archive.
    const QHash<QString, int> archived{{"all", 2}, {"favorites", 1}, {"recent", 1}, {"continue-watching", 0},
                                       {"uk", 0},  {"fr", 1},        {"news", 1}};
    QCOMPARE(model.categoryCounts(), archived);
}

void TestListModels::contentSelection_data() {
    QTest::addColumn<QString>("categoryId");
    QTest::addColumn<QString>("lastContinuedId");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("all") << "all"
                         << ""
                         << "" << QStringList{"m1", "m2", "m3", "m4"};
    // m1 has progress 0.5 and m3 has 0.2; the other two stand at 0 and stay out.
    QTest::newRow("continue watching is progress above 0") << "continue-watching"
                                                           << ""
                                                           << "" << QStringList{"m1", "m3"};
    QTest::newRow("favorites are the liked") << "favorites"
                                             << ""
                                             << "" << QStringList{"m2", "m3"};
    QTest::newRow("recent are the watched") << "recent"
                                            << ""
                                            << "" << QStringList{"m1", "m3"};
    QTest::newRow("own category") << "b"
                                  << ""
                                  << "" << QStringList{"m2", "m4"};
    QTest::newRow("unknown category") << "zz"
                                      << ""
                                      << "" << QStringList{};
    // m1 and m3 are in the list, and naming m3 as the last one played moves it to the front. The
    // rows below show that only this category and "recent" do so.
    QTest::newRow("played last comes first in continue watching") << "continue-watching"
                                                                  << "m3"
                                                                  << "" << QStringList{"m3", "m1"};
    QTest::newRow("played last comes first in recent") << "recent"
                                                       << "m3"
                                                       << "" << QStringList{"m3", "m1"};
    QTest::newRow("played last stays in place in favorites") << "favorites"
                                                             << "m3"
                                                             << "" << QStringList{"m2", "m3"};
    QTest::newRow("played last stays in place in all") << "all"
                                                       << "m3"
                                                       << "" << QStringList{"m1", "m2", "m3", "m4"};
    // m2 has no progress and so is not in this category. Being played last moves an item that is
    // listed, but does not add one that is not.
    QTest::newRow("played last not in the list") << "continue-watching"
                                                 << "m2"
                                                 << "" << QStringList{"m1", "m3"};
    QTest::newRow("played last first, then searched") << "recent"
                                                      << "m3"
                                                      << "A" << QStringList{"m3", "m1"};
    // "alp" matches "Alpha" alone. The item played last gets no exemption from the search.
    QTest::newRow("played last searched away") << "recent"
                                               << "m3"
                                               << "alp" << QStringList{"m1"};
    QTest::newRow("all, searched") << "all"
                                   << ""
                                   << "TA" << QStringList{"m2", "m4"};
}

void TestListModels::contentSelection() {
    QFETCH(QString, categoryId);
    QFETCH(QString, lastContinuedId);
    QFETCH(QString, search);
    QFETCH(QStringList, expected);

    ContentListModel model;
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    model.setRecords(browserItems());
    // The default order is by added; the order of the fixture is chosen here, so that each move to
    // the front stands out in the expected ids.
    model.setSort(ContentListModel::Sort::ByNumber);
    model.setCategoryId(categoryId);
    model.setLastContinuedId(lastContinuedId);
    model.setSearchText(search);
    QCOMPARE(column(model, "id"), expected);
}

void TestListModels::contentSort_data() {
    using Sort = ContentListModel::Sort;
    QTest::addColumn<QList<ItemFields>>("fieldsList");
    QTest::addColumn<Sort>("sort");
    QTest::addColumn<QStringList>("expected");

    const QList<ItemFields> added{{"1", "t", "k", "100"}, {"2", "t", "k", "abc"}, {"3", "t", "k", "300"},
                                  {"4", "t", "k", ""},    {"5", "t", "k", "-5"},  {"6", "t", "k", "0"},
                                  {"7", "t", "k", "12.5"}};
    // 300 and 100 lead. "abc", the empty text and "12.5" are no whole numbers and count as 0,
    // beside the real "0". These four keep their given order 2, 4, 6, 7, and -5 comes last.
    QTest::newRow("added: larger first, not a number as 0 after the positive ones")
        << added << Sort::ByAdded << QStringList{"3", "1", "2", "4", "6", "7", "5"};
    // As text "999" would come before both long values, since 9 is greater than 1; as a number it
    // is the smallest.
    const QList<ItemFields> stamps{
        {"a", "t", "k", "999"}, {"b", "t", "k", "1700000001"}, {"c", "t", "k", "1700000000"}};
    const QList<ItemFields> written{{"a", "t", "k", " 42 "}, {"b", "t", "k", "+43"}, {"c", "t", "k", "1e3"}};
    // The values are read as 42, 43 and, for the exponent form, 0, which gives b, a, c.
    QTest::newRow("added: blanks and signs read, exponents not")
        << written << Sort::ByAdded << QStringList{"b", "a", "c"};
    QTest::newRow("added: as numbers, not as text") << stamps << Sort::ByAdded << QStringList{"b", "c", "a"};
    QTest::newRow("number keeps the given order")
        << added << Sort::ByNumber << QStringList{"1", "2", "3", "4", "5", "6", "7"};
    const QList<ItemFields> rated{{"a", "t", "k", "0", "7.5"},  {"b", "t", "k", "0", ""},
                                  {"c", "t", "k", "0", "x"},    {"d", "t", "k", "0", "10"},
                                  {"e", "t", "k", "0", "7.49"}, {"f", "t", "k", "0", "-1"},
                                  {"g", "t", "k", "0", "1e1"},  {"h", "t", "k", "0", ".5"}};
    // Unlike added, a rating may have decimals and an exponent: "1e1" is 10 and ties with "10", so
    // d stays before g. ".5" is 0.5 and stands above the two that count as 0, while -1 comes last.
    QTest::newRow("rating: as numbers, empty and not a number as 0")
        << rated << Sort::ByRating << QStringList{"d", "g", "a", "e", "h", "b", "c", "f"};
    const QList<ItemFields> titled{{"b", "b", "k"}, {"A", "A", "k"}, {"c", "c", "k"}};
    QTest::newRow("a-z ignores case") << titled << Sort::TitleAscending << QStringList{"A", "b", "c"};
    QTest::newRow("z-a ignores case") << titled << Sort::TitleDescending << QStringList{"c", "b", "A"};
    const QList<ItemFields> shared{
        {"1", "The Last Kingdom", "k"}, {"2", "the last", "k"}, {"3", "THE LAST KING", "k"},
        {"4", "The Lass", "k"},         {"5", "thé", "k"},      {"6", "the", "k"}};
    // A title that is the start of another comes first, so "the" leads and "the last" stands
    // before "the last king". "the lass" precedes both, as s is before t. "thé" comes last because
    // é has a higher character code than e; an order by the rules of a language would put it
    // elsewhere.
    QTest::newRow("a-z, titles sharing their start")
        << shared << Sort::TitleAscending << QStringList{"6", "4", "2", "3", "1", "5"};
    // With no equal titles in the list, this is the exact reverse of the row above.
    QTest::newRow("z-a, titles sharing their start")
        << shared << Sort::TitleDescending << QStringList{"5", "1", "3", "2", "4", "6"};
    const QList<ItemFields> scripts{{"ya", "Яблоко", "k"}, {"ab", "абрикос", "k"}, {"ba", "Banana", "k"}};
    // Latin letters have lower codes than Cyrillic ones. Ignoring case matters for the other two:
    // a capital Я has a lower code than a small а, yet "Яблоко" has to come after "абрикос".
    QTest::newRow("a-z across scripts") << scripts << Sort::TitleAscending << QStringList{"ba", "ab", "ya"};
}

void TestListModels::contentSort() {
    QFETCH(QList<ItemFields>, fieldsList);
    QFETCH(ContentListModel::Sort, sort);
    QFETCH(QStringList, expected);

    ContentListModel model;
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    // Sorting applies both to records given later and to records already there.
    model.setSort(sort);
    model.setRecords(items(fieldsList));
    QCOMPARE(column(model, "id"), expected);

    ContentListModel later;
    Tester laterTester(&later, Tester::FailureReportingMode::Fatal);
    later.setRecords(items(fieldsList));
    // Goes through another order first, so that the next call is a real change. The default is
    // ByAdded, so ByNumber is reached from ByAdded and each other order from ByNumber.
    later.setSort(sort == ContentListModel::Sort::ByNumber ? ContentListModel::Sort::ByAdded
                                                           : ContentListModel::Sort::ByNumber);
    later.setSort(sort);
    QCOMPARE(column(later, "id"), expected);
}

void TestListModels::contentRolesAndCounts() {
    ContentListModel model;
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    model.setRecords(browserItems());
    // Eight roles: id, read as a column below, and the seven read from row 0. A new role makes
    // this count fail until the test is extended.
    QCOMPARE(model.roleNames().size(), 8);
    // Default order is by added: m1 (300) first.
    QCOMPARE(column(model, "id"), (QStringList{"m1", "m4", "m2", "m3"}));
    QCOMPARE(valueAt(model, 0, "title").toString(), "Alpha");
    QCOMPARE(valueAt(model, 0, "icon").toString(), "http://img.example.net/m1.jpg");
    QCOMPARE(valueAt(model, 0, "rating").toString(), "7");
    QCOMPARE(valueAt(model, 0, "added").toString(), "300");
    QCOMPARE(valueAt(model, 0, "liked").toBool(), false);
    QCOMPARE(valueAt(model, 0, "watched").toBool(), true);
    QCOMPARE(valueAt(model, 0, "progress").toDouble(), 0.5);
    QCOMPARE(model.recordAt(3)->id, "m3");

    // One item counts in several categories, so the numbers add up to more than 4: m3 is in "all",
    // "continue-watching", "favorites", "recent" and "a".
    const QHash<QString, int> counts{
        {"all", 4}, {"continue-watching", 2}, {"favorites", 2}, {"recent", 2}, {"a", 2}, {"b", 2}};
    QCOMPARE(model.categoryCounts(), counts);
}

void TestListModels::episodesOfSeason_data() {
    QTest::addColumn<QString>("seasonNumber");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("first season") << "1"
                                  << "" << QStringList{"11", "12"};
    // The ids come as 22, 21, 23, the order in which the records were given. The model sorts
    // neither by id nor by title.
    QTest::newRow("second season, in the state's order") << "2"
                                                         << "" << QStringList{"22", "21", "23"};
    // "Pilot" of season 1 and "The new pilot" of season 2 both match; the season filter leaves 21.
    QTest::newRow("second season, searched") << "2"
                                             << "PILOT" << QStringList{"21"};
    // "Finale" exists, but in season 2. The search does not reach outside the chosen season.
    QTest::newRow("search finds nothing in this season") << "1"
                                                         << "finale" << QStringList{};
    QTest::newRow("season without episodes") << "3"
                                             << "" << QStringList{};
    // An empty season number shows nothing; it does not stand for all seasons.
    QTest::newRow("no season chosen") << ""
                                      << "" << QStringList{};
}

void TestListModels::episodesOfSeason() {
    QFETCH(QString, seasonNumber);
    QFETCH(QString, search);
    QFETCH(QStringList, expected);

    EpisodeListModel model;
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    model.setRecords({episode("11", "Pilot", "1"), episode("12", "Second", "1"), episode("22", "Return", "2"),
                      episode("21", "The new pilot", "2"), episode("23", "Finale", "2")});
    model.setSearchText(search);
    model.setSeasonNumber(seasonNumber);
    QCOMPARE(column(model, "id"), expected);
    // Without a row there are no role values to read, and expected[0] below would have no element.
    if (expected.isEmpty())
        return;
    QCOMPARE(model.roleNames().size(), 8);
    QCOMPARE(valueAt(model, 0, "season").toString(), seasonNumber);
    QCOMPARE(valueAt(model, 0, "duration").toString(), "2700");
    // The fixture makes the overview from the title, so this holds only if both roles read the
    // same record, whichever episode comes first.
    QCOMPARE(valueAt(model, 0, "overview").toString(),
             "Overview of " + valueAt(model, 0, "title").toString());
    QCOMPARE(valueAt(model, 0, "icon").toString(), "http://img.example.net/e" + expected[0] + ".jpg");
    QCOMPARE(valueAt(model, 0, "watched").toBool(), false);
    QCOMPARE(valueAt(model, 0, "progress").toDouble(), 0.0);
}

void TestListModels::seasonsAndProgrammes() {
    SeasonListModel seasons;
    Tester seasonTester(&seasons, Tester::FailureReportingMode::Fatal);
    auto first = std::make_shared<SeasonModel>();
    first->title = "Season 1";
    first->icon = "http://img.example.net/s1.jpg";
    first->seasonNumber = "1";
    auto second = std::make_shared<SeasonModel>();
    second->title = "Specials";
    second->seasonNumber = "0";
    seasons.setRecords({first, second});
    QCOMPARE(column(seasons, "title"), (QStringList{"Season 1", "Specials"}));
    QCOMPARE(column(seasons, "icon"), (QStringList{"http://img.example.net/s1.jpg", ""}));
    QCOMPARE(column(seasons, "seasonNumber"), (QStringList{"1", "0"}));
    // A season is known by its number: "0" finds the specials in row 1, and idAt gives the number
    // back. The number is a text and need not match the row.
    QCOMPARE(seasons.rowOf("0"), 1);
    QCOMPARE(seasons.idAt(0), "1");

    ProgramListModel programmes;
    Tester programmeTester(&programmes, Tester::FailureReportingMode::Fatal);
    auto news = std::make_shared<ProgramModel>();
    news->id = "p1";
    // Title and description must come out of the model exactly as they went in; the checks below
    // compare them with the same texts.
    news->title = "TmV3cw==";
    news->description = "VGhlIG5ld3M=";
    news->startTimestamp = "1700000000";
    news->stopTimestamp = "1700003600";
    news->hasArchive = true;
    auto broken = std::make_shared<ProgramModel>();
    broken->id = "p2";
    broken->title = "Unknown";
    // A time that is no number must read as 0 instead of failing; the stop time of this programme
    // is left unset.
    broken->startTimestamp = "soon";
    programmes.setRecords({news, broken});
    QCOMPARE(programmes.count(), 2);
    QCOMPARE(valueAt(programmes, 0, "id").toString(), "p1");
    QCOMPARE(valueAt(programmes, 0, "title").toString(), "TmV3cw==");
    QCOMPARE(valueAt(programmes, 0, "description").toString(), "VGhlIG5ld3M=");
    QCOMPARE(valueAt(programmes, 0, "start").toLongLong(), 1700000000);
    QCOMPARE(valueAt(programmes, 0, "stop").toLongLong(), 1700003600);
    QCOMPARE(valueAt(programmes, 0, "archived").toBool(), true);
    QCOMPARE(valueAt(programmes, 1, "start").toLongLong(), 0);
    QCOMPARE(valueAt(programmes, 1, "archived").toBool(), false);
}

// A store replaced a record by a marked copy: the row showing it (if any) is repainted, alone.
void TestListModels::replaceRecordRepaintsOneRow_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("expectedRow");

    // In the category "news" sorted by title, "Al Jazeera" stands before "CNN", so c4 is in row 0
    // although it is the fourth record.
    QTest::newRow("channel in a sorted category") << "channel"
                                                  << "c4" << 0;
    QTest::newRow("channel not shown") << "channel"
                                       << "c1" << -1;
    QTest::newRow("channel id unknown") << "channel"
                                        << "zz" << -1;
    // Category "a" searched for "A" shows Alpha and Gamma, which puts m3 in row 1 while it is
    // record 2.
    QTest::newRow("movie in a category") << "content"
                                         << "m3" << 1;
    QTest::newRow("movie of another category") << "content"
                                               << "m2" << -1;
    // The records are x, y, d, d. The first d, in row 2, is the one replaced and repainted; the
    // second with the same id stays as it is.
    QTest::newRow("first of two records with one id") << "duplicate"
                                                      << "d" << 2;
    // Season 2 shows 22 and 21, so 21 is in row 1 while it is record 2 of the whole list.
    QTest::newRow("episode of the chosen season") << "episode"
                                                  << "21" << 1;
    QTest::newRow("episode of another season") << "episode"
                                               << "11" << -1;
}

void TestListModels::replaceRecordRepaintsOneRow() {
    QFETCH(QString, kind);
    QFETCH(QString, id);
    QFETCH(int, expectedRow);

    // Held by the common base class, so that the checks after the branches are the same for all
    // kinds.
    std::unique_ptr<RecordListModel> model;
    // Replaces the record with a marked copy as a store would.
    std::function<void()> mark;
    QByteArray markedRole;
    QVariant markedValue;
    if (kind == "channel") {
        auto channelModel = std::make_unique<ChannelListModel>();
        const ChannelList records = liveChannels();
        channelModel->setRecords(records);
        channelModel->setSort(ChannelListModel::Sort::TitleAscending);
        channelModel->setCategoryId("news");
        // Captures a plain pointer to the model. Moving the unique_ptr below hands over ownership
        // but leaves the object where it is, so the pointer stays valid as long as model lives.
        mark = [model = channelModel.get(), records, id] {
            const auto found = std::find_if(records.begin(), records.end(),
                                            [&id](const auto& channel) { return channel->id == id; });
            // For an id that no channel has there is nothing to copy, so a blank channel is made
            // to carry it.
            auto copy = found == records.end() ? std::make_shared<ChannelModel>()
                                               : std::make_shared<ChannelModel>(**found);
            copy->id = id;
            copy->liked = true;
            model->replaceRecord(copy);
        };
        markedRole = "liked";
        markedValue = true; // c4 was not liked
        model = std::move(channelModel);
    } else if (kind == "content" || kind == "duplicate") {
        auto contentModel = std::make_unique<ContentListModel>();
        ContentList records = browserItems();
        if (kind == "duplicate")
            records = items({{"x", "X", "k"}, {"y", "Y", "k"}, {"d", "D", "k"}, {"d", "D copy", "k"}});
        contentModel->setRecords(records);
        contentModel->setSort(ContentListModel::Sort::ByNumber);
        if (kind == "content") {
            contentModel->setCategoryId("a"); // Alpha, Gamma
            contentModel->setSearchText("A");
        }
        mark = [model = contentModel.get(), records, id] {
            // The result is used without a check for the end, so the id of each "content" and
            // "duplicate" row in the table must exist among the records.
            const auto found = std::find_if(records.begin(), records.end(),
                                            [&id](const auto& item) { return item->id == id; });
            auto copy = std::make_shared<ContentModel>(**found);
            copy->progress = 0.75;
            model->replaceRecord(copy);
        };
        markedRole = "progress";
        markedValue = 0.75;
        model = std::move(contentModel);
    } else if (kind == "episode") {
        auto episodeModel = std::make_unique<EpisodeListModel>();
        const EpisodeList records{episode("11", "Pilot", "1"), episode("22", "Return", "2"),
                                  episode("21", "Begin", "2")};
        episodeModel->setRecords(records);
        episodeModel->setSeasonNumber("2");
        mark = [model = episodeModel.get(), records, id] {
            for (int record = 0; record < records.size(); ++record) {
                if (records[record]->id == id) {
                    auto copy = std::make_shared<EpisodeModel>(*records[record]);
                    copy->watched = true;
                    // Episodes are replaced by their position in the full record list, not by id
                    // and not by shown row. The model has to turn record 2 into row 1, and to see
                    // that record 0 is in another season.
                    model->replaceRecord(record, copy);
                }
            }
        };
        markedRole = "watched";
        markedValue = true;
        model = std::move(episodeModel);
    }
    Tester tester(model.get(), Tester::FailureReportingMode::Fatal);
    // Ids and spies are taken after the set-up, so everything they report from here on comes from
    // the replacement alone.
    const QStringList idsBefore = column(*model, "id");
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy counted(model.get(), &RecordListModel::countChanged);
    StructureSpies structure(model.get());

    mark();

    QVERIFY(structure.quiet());
    QVERIFY(counted.isEmpty());
    QCOMPARE(column(*model, "id"), idsBefore);
    // Looked up after the replacement, so it also shows that the model still finds the id once the
    // record object is another one.
    QCOMPARE(model->rowOf(id), expectedRow);
    // A record that is not shown is exchanged without a word to the view.
    if (expectedRow < 0) {
        QVERIFY(changed.isEmpty());
        return;
    }
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].value<QModelIndex>().row(), expectedRow);
    QCOMPARE(changed[0][1].value<QModelIndex>().row(), expectedRow);
    const QList<int> roles = changed[0][2].value<QList<int>>();
    const int role = model->roleNames().key(markedRole);
    // In Qt an empty role list means that all roles may have changed, so both an empty list and
    // one that names the marked role are right.
    QVERIFY(roles.isEmpty() || roles.contains(role));
    QCOMPARE(valueAt(*model, expectedRow, markedRole), markedValue);
}

// A mark that moves a record out of (or into) a pseudo-category repaints its row only; the
// row leaves (or joins) the list when the feeder asks for the rows again.
void TestListModels::marksShowAfterRefilterOnly() {
    ContentListModel model;
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    const ContentList records = browserItems();
    model.setRecords(records);
    model.setSort(ContentListModel::Sort::ByNumber);
    model.setCategoryId("favorites");
    QCOMPARE(column(model, "id"), (QStringList{"m2", "m3"}));

    StructureSpies structure(&model);
    QSignalSpy counted(&model, &RecordListModel::countChanged);
    // Changes a copy and hands it over, leaving the original in records untouched.
    auto unliked = std::make_shared<ContentModel>(*records[1]); // m2
    unliked->liked = false;
    model.replaceRecord(unliked);
    // m2 no longer belongs to the favorites, yet it keeps its row, now showing the mark as off.
    // Removing it at once would shift the list under the user's selection.
    QVERIFY(structure.quiet());
    QCOMPARE(valueAt(model, 0, "liked").toBool(), false);

    // Only now are the rows chosen again: m2 leaves, and the view gets one reset and one count
    // change.
    model.refilter();
    QCOMPARE(structure.reset.size(), 1);
    QCOMPARE(counted.size(), 1);
    QCOMPARE(column(model, "id"), (QStringList{"m3"}));
    QCOMPARE(model.rowOf("m2"), -1);
    QCOMPARE(model.rowOf("m3"), 0);

    // Written straight into the shared record that the model also holds, with no replaceRecord.
    // The model learns of it only when the rows are chosen again.
    records[3]->liked = true; // m4
    model.refilter();
    QCOMPARE(structure.reset.size(), 2);
    QCOMPARE(column(model, "id"), (QStringList{"m3", "m4"}));
    // m3 and m4 are liked now. m2 does not count any more, because the model counts its replaced
    // copy.
    QCOMPARE(model.categoryCounts().value("favorites"), 2);

    // Nothing changed since the last call, so the same rows result and the view is not reset
    // again.
    model.refilter();
    QCOMPARE(structure.reset.size(), 2);
}

// Choices that leave the same rows cost the view nothing; others reset it once.
void TestListModels::unchangedRowsKeepTheView() {
    ChannelListModel model;
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    model.setRecords(liveChannels());
    // The spies start after setRecords, so the reset it causes is not in the numbers below.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy counted(&model, &RecordListModel::countChanged);
    QSignalSpy searched(&model, &SearchableListModel::searchTextChanged);

    model.setSearchText("N"); // BBC One, CNN
    QCOMPARE(reset.size(), 1);
    QCOMPARE(counted.size(), 1);
    model.setSearchText("n"); // the same rows
    model.setSearchText("N");
    // The text changed three times and is announced each time, even though the rows changed just
    // once.
    QCOMPARE(searched.size(), 3);
    QCOMPARE(reset.size(), 1);
    model.setSearchText("n");  // still the same rows, now with a text of its own
    model.setSearchText("nn"); // CNN alone
    QCOMPARE(reset.size(), 2);
    QCOMPARE(counted.size(), 2);
    QCOMPARE(column(model, "id"), QStringList{"c3"});
    // Category and search work together: of c3 and c4 in "news" only "CNN" contains "nn". The row
    // was shown before as well, so the view hears nothing, but the category is taken over.
    model.setCategoryId("news"); // CNN is all that shows there too
    QCOMPARE(reset.size(), 2);
    QCOMPARE(model.categoryId(), "news");
    model.setSearchText({});
    // Without the text c4 joins c3. That is the third reset, and with two rows instead of one also
    // the third count change.
    QCOMPARE(reset.size(), 3);
    QCOMPARE(column(model, "id"), (QStringList{"c3", "c4"}));
    // Other rows of the same number: a reset without a count change.
    model.setCategoryId("fr");
    QCOMPARE(reset.size(), 4);
    QCOMPARE(counted.size(), 3);
}

void TestListModels::replacingRecordsKeepsChoices() {
    ContentListModel model;
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    // Order, category and search are chosen while the model is still empty, and have to apply to
    // the records that come later.
    model.setSort(ContentListModel::Sort::TitleAscending);
    model.setCategoryId("a");
    model.setSearchText("a");
    model.setRecords(browserItems());
    QCOMPARE(column(model, "id"), (QStringList{"m1", "m3"}));

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // New records with the same rows still reset: the rows show other records now.
    const ContentList replaced = items({{"n1", "Alpha", "a"}, {"n2", "Gamma", "a"}});
    model.setRecords(replaced);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(column(model, "id"), (QStringList{"n1", "n2"}));
    // The lookup by id must follow the new records, with no trace of the old ones.
    QCOMPARE(model.rowOf("m1"), -1);
    QCOMPARE(model.rowOf("n2"), 1);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setRecords({});
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.rowOf("n1"), -1);
    // The model no longer holds a record with this id, so the call has to pass without a signal
    // and without bringing a row back.
    model.replaceRecord(replaced.first());
    QVERIFY(changed.isEmpty());
    QCOMPARE(model.categoryCounts().value("all"), 0);
}

// A delegate as the screens write them (required properties, the id through the model object,
// since "id" names no property in QML) sees the rows, the marks of replaced records and the
// choices QML makes; the sort entries are reachable by name.
void TestListModels::usableFromQml() {
    // A failing binding or an unknown name in QML only prints a warning; this turns each one into
    // a test failure.
    QTest::failOnWarning(QRegularExpression(".*"));
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The delegate reads the id through the model object and the other roles through required
    // properties. shown is -1 until a model is set, so a binding that never updates cannot be
    // mistaken for an empty list.
    component.setData(R"(
pragma ComponentBehavior: Bound
import QtQuick
import Vexora

Item {
    id: root
    property ChannelListModel channels
    readonly property int shown: channels ? channels.count : -1
    readonly property int titleAscending: ChannelListModel.TitleAscending
    function secondId() { return channels.idAt(1) }
    function search(text) { channels.searchText = text }
    function rowItem(row) { return rows.itemAt(row) }

    Repeater {
        id: rows
        model: root.channels
        delegate: Item {
            required property var model
            required property string title
            required property int number
            required property bool liked
            readonly property string channelId: model.id
        }
    }
}
)",
                      QUrl(QStringLiteral("qrc:/ListModelUse.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    // create() leaves ownership to the caller. The engine is declared earlier and so outlives the
    // created object.
    const std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));

    const ChannelList records = liveChannels();
    ChannelListModel channels;
    channels.setRecords(records);
    channels.setCategoryId("news");
    // The model is set after the QML object exists, so the bindings have to follow the change:
    // shown goes from -1 to 2 and the Repeater builds its rows.
    root->setProperty("channels", QVariant::fromValue(&channels));
    QCOMPARE(root->property("shown").toInt(), 2);
    QCOMPARE(root->property("titleAscending").toInt(), int(ChannelListModel::Sort::TitleAscending));
    QVariant secondId;
    // Functions written in QML without types take and return QVariant, so the arguments have to be
    // passed as such.
    QVERIFY(QMetaObject::invokeMethod(root.get(), "secondId", Q_RETURN_ARG(QVariant, secondId)));
    QCOMPARE(secondId.toString(), "c4");

    // Asks the Repeater for the delegate of a row, and gives a null pointer where no such row
    // exists.
    const auto rowItem = [&root](int row) {
        QVariant item;
        QMetaObject::invokeMethod(root.get(), "rowItem", Q_RETURN_ARG(QVariant, item), Q_ARG(QVariant, row));
        return item.value<QObject*>();
    };
    QObject* second = rowItem(1);
    QVERIFY(second);
    QCOMPARE(second->property("channelId").toString(), "c4");
    QCOMPARE(second->property("title").toString(), "Al Jazeera");
    QCOMPARE(second->property("number").toInt(), 2);
    QCOMPARE(second->property("liked").toBool(), false);

    auto liked = std::make_shared<ChannelModel>(*records[3]);
    liked->liked = true;
    channels.replaceRecord(liked);
    // The required property in the living delegate has followed the repaint of its row.
    QCOMPARE(second->property("liked").toBool(), true);
    // The same object as before: the row was updated in place and its delegate was not built anew.
    QCOMPARE(rowItem(1), second);

    // Sets the search through the QML property, the way a screen does. The list is reset by it, so
    // second is not used from here on and the delegate is asked for again.
    QVERIFY(QMetaObject::invokeMethod(root.get(), "search", Q_ARG(QVariant, QStringLiteral("cnn"))));
    QCOMPARE(channels.searchText(), "cnn");
    QCOMPARE(root->property("shown").toInt(), 1);
    QCOMPARE(rowItem(0)->property("title").toString(), "CNN");
    QCOMPARE(rowItem(1), nullptr);
}

// Needs an application with a GUI because of the Qt Quick items in usableFromQml.
QTEST_MAIN(TestListModels)
#include "test_list_models.moc"
