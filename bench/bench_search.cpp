// Search figures over a generated catalogue of 150 000 titles (100 000 movies, 20 000 series,
// 30 000 live channels in about 300 categories, some titles in Cyrillic, Greek, Arabic and
// Chinese): building the list models from the loaded records, switching categories and sorts,
// and typing then deleting search texts letter by letter in all three lists at once, as the
// search screen does. Each keystroke is timed from setting the text until every model has told
// its view (a connected consumer that reads the row count) what changed.
#include "state/models/channel_list_model.h"
#include "state/models/content_list_model.h"
#include "support/bench_figures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <random>

namespace {

// The printed text of the goals assumes these sizes: together they make the 150 000 titles that
// each keystroke of the last section searches.
constexpr int movieCount = 100000;
constexpr int seriesCount = 20000;
constexpr int channelCount = 30000;
// Ids are numbered from 0 for movies, 1000 for series and 2000 for channels, so 150, 70 and 80
// categories never share an id. Movie categories must stay above 42, because the search within one
// category uses id 42.
constexpr int movieCategories = 150;
constexpr int seriesCategories = 70;
constexpr int channelCategories = 80;

// Titles of mixed length: mostly English words, one in ten in another script, now and then a
// year, a quality tag or a country prefix.
class TitleMaker {
public:
    // All titles and record fields draw from this one generator, so a fixed seed repeats the
    // catalogue from run to run. Adding, removing or reordering a draw changes every value drawn
    // after it, and figures from before and after are then no longer for the same data.
    explicit TitleMaker(unsigned seed) : m_random(seed) {}

    QString movie() {
        QString title = words(1 + pick(5));
        if (pick(3) == 0)
            title += QStringLiteral(" (%1)").arg(1950 + pick(75));
        if (pick(8) == 0)
            title += QStringLiteral(" 4K");
        return title;
    }

    // The season is padded to two digits: a draw of 4 gives " S05", and 11 gives " S12".
    QString series() {
        QString title = words(1 + pick(4));
        if (pick(4) == 0)
            title += QStringLiteral(" S%1").arg(1 + pick(12), 2, 10, QLatin1Char('0'));
        return title;
    }

    QString channel() {
        static constexpr const char* prefixes[] = {"UK: ", "US| ", "FR ", "DE: ", "AR| ", "IN: ", ""};
        static constexpr const char* tags[] = {" HD", " FHD", " SD", " 4K", "", ""};
        return QString::fromUtf8(prefixes[pick(std::size(prefixes))]) + words(1 + pick(3)) +
               QString::fromUtf8(tags[pick(std::size(tags))]);
    }

    // Uniform from 0 to bound - 1, since the distribution includes both ends: pick(3) gives 0, 1
    // or 2, so "pick(n) == 0" is a one in n chance. The bound must be at least 1; with 0 the
    // unsigned subtraction would wrap round to the largest value.
    int pick(std::size_t bound) {
        return int(std::uniform_int_distribution<std::size_t>(0, bound - 1)(m_random));
    }

private:
    QString words(int count) {
        static constexpr const char* latin[] = {
            "The",     "Last",   "Kingdom", "of",     "Shadows",  "Star",   "Wars",     "Love",   "in",
            "Paris",   "Man",    "Woman",   "Night",  "Day",      "City",   "Dark",     "Light",  "Return",
            "Rise",    "Fall",   "Empire",  "Secret", "Lost",     "World",  "Breaking", "Bad",    "Good",
            "House",   "Dragon", "Fire",    "Ice",    "Winter",   "Summer", "Blue",     "Red",    "Story",
            "Journey", "Home",   "Storm",   "Ocean",  "Mountain", "River",  "Garden",   "Ghost",  "Hunter",
            "Queen",   "King",   "Prince",  "War",    "Peace",    "Time",   "Machine",  "Future", "Past",
            "Über",    "Café",   "Señor",   "Ærø",    "Mädchen",  "Été",    "News",     "Sport",  "Kids"};
        static constexpr const char* other[] = {
            "Любовь", "и",     "голуби",  "Матрица", "Война", "мир", "Ночь", "Ταινία",
            "Ελλάδα", "Νύχτα", "الجزيرة", "أفلام",   "مسلسل", "حب",  "東京", "物語",
            "愛",     "电影",  "電視劇",  "夜",      "Σπίτι", "Дом", "Ζωή",  "القاهرة"};
        // Drawn once per title and not per word, so a title is wholly from one table. Words of the
        // second table can still mix scripts with each other.
        const bool foreign = pick(10) == 0;
        QString title;
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                title += QLatin1Char(' ');
            title +=
                QString::fromUtf8(foreign ? other[pick(std::size(other))] : latin[pick(std::size(latin))]);
        }
        return title;
    }

    std::mt19937 m_random;
};

// The records are held by shared pointers, and main keeps them for its whole run, so the same
// records feed every build and the memory reading taken before the models exist.
struct Catalogue {
    ContentList movies;
    ContentList series;
    ChannelList channels;
};

Catalogue generatedCatalogue() {
    TitleMaker maker(20240611);
    Catalogue catalogue;
    catalogue.movies.reserve(movieCount);
    for (int i = 0; i < movieCount; ++i) {
        auto movie = std::make_shared<ContentModel>();
        // Movie ids run from 100000 to 199999 and series ids from 500000 to 519999. They must be
        // unique within a list, because a changed movie is later matched to its row by id.
        movie->id = QString::number(100000 + i);
        movie->title = maker.movie();
        movie->categoryId = QString::number(maker.pick(movieCategories));
        movie->icon = QStringLiteral("http://img.example.net/movie/%1.jpg").arg(i);
        // One in fifty has no usable date, as some panels send.
        movie->added =
            maker.pick(50) == 0 ? QStringLiteral("n/a") : QString::number(1500000000 + maker.pick(200000000));
        // One decimal between 0 and 9.9: a draw of 73 gives "7.3", and 70 gives "7".
        movie->rating = QString::number(maker.pick(100) / 10.0);
        movie->liked = maker.pick(100) == 0;
        movie->watched = maker.pick(40) == 0;
        movie->progress = maker.pick(60) == 0 ? 0.4 : 0.0;
        catalogue.movies.append(movie);
    }
    catalogue.series.reserve(seriesCount);
    for (int i = 0; i < seriesCount; ++i) {
        auto show = std::make_shared<ContentModel>();
        show->id = QString::number(500000 + i);
        show->title = maker.series();
        show->categoryId = QString::number(1000 + maker.pick(seriesCategories));
        show->added = QString::number(1500000000 + maker.pick(200000000));
        show->rating = QString::number(maker.pick(100) / 10.0);
        catalogue.series.append(show);
    }
    catalogue.channels.reserve(channelCount);
    for (int i = 0; i < channelCount; ++i) {
        auto channel = std::make_shared<ChannelModel>();
        channel->id = QString::number(i + 1);
        channel->title = maker.channel();
        channel->categoryId = QString::number(2000 + maker.pick(channelCategories));
        channel->tvArchived = maker.pick(5) == 0;
        channel->liked = maker.pick(200) == 0;
        catalogue.channels.append(channel);
    }
    return catalogue;
}

// Each build run makes a new set. One more set lives to the end of main and carries its category,
// sort and search text from one measured section into the next, so the order of the sections
// matters.
struct Models {
    ContentListModel movies;
    ContentListModel series;
    ChannelListModel channels;
};

// Every text typed letter by letter, then deleted letter by letter down to nothing.
QStringList keystrokes() {
    // The mix covers common and rare matches: "a" is in a great many titles, "1999" can only match
    // a year, and "zzzz" is in none of the generated titles.
    const QStringList queries{
        "the",      "star wars", "love in paris", "матрица",    "1999",         "الجزيرة",
        "東京",     "hd",        "man",           "dark night", "breaking bad", "été",
        "uk: news", "queen",     "zzzz",          "a",          "lost world",   "ταινία"};
    QStringList texts;
    for (const QString& query : queries) {
        for (int length = 1; length <= query.size(); ++length)
            texts.append(query.left(length));
        // Starts one letter short, as the full text was the last one added, and goes down to 0:
        // "hd" gives "h", "hd", "h" and the empty text. Each query thus begins from an empty
        // search. Lengths count UTF-16 units, so a character outside the basic plane would be cut
        // in half.
        for (int length = query.size() - 1; length >= 0; --length)
            texts.append(query.left(length));
    }
    return texts;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const Catalogue catalogue = generatedCatalogue();
    const int titles = int(catalogue.movies.size() + catalogue.series.size() + catalogue.channels.size());
    out << "catalogue: " << catalogue.movies.size() << " movies, " << catalogue.series.size() << " series, "
        << catalogue.channels.size() << " channels\n";
    // A peak never falls, so it has to be read here, after the records are made and before any
    // model is built.
    const long rssBefore = BenchFigures::peakRssMb();

    // The first build is the one a person waits for; later ones reuse memory given back.
    std::vector<double> builds;
    for (int run = 1; run <= 5; ++run) {
        // Declared inside the loop so that each run starts with empty models. They are constructed
        // before the timer starts and destroyed after the last reading, so neither is timed.
        Models fresh;
        QElapsedTimer timer;
        timer.start();
        fresh.movies.setRecords(catalogue.movies);
        // The timer is never restarted within a run, so its readings add up and each part is a
        // difference. Readings of 40, 48 and 60 ms mean 40 for movies, 8 for series, 12 for
        // channels and 60 for the build.
        const double movies = BenchFigures::msSince(timer);
        fresh.series.setRecords(catalogue.series);
        const double series = BenchFigures::msSince(timer) - movies;
        fresh.channels.setRecords(catalogue.channels);
        builds.push_back(BenchFigures::msSince(timer));
        out << "build run " << run << ": " << QString::number(builds.back(), 'f', 2) << " ms (movies "
            << QString::number(movies, 'f', 2) << ", series " << QString::number(series, 'f', 2)
            << ", channels " << QString::number(builds.back() - movies - series, 'f', 2) << ")\n";
    }
    out << "model build (goal <= 100 ms): first " << QString::number(builds.front(), 'f', 2) << " ms, "
        << BenchFigures::medianAndWorst(builds) << "\n";

    Models models;
    models.movies.setRecords(catalogue.movies);
    models.series.setRecords(catalogue.series);
    models.channels.setRecords(catalogue.channels);
    out << "peak RSS: " << BenchFigures::peakRssMb() << " MB (" << rssBefore
        << " MB with the records alone)\n";

    // The first mark change builds the id table; later ones only look it up.
    std::vector<double> refreshes;
    for (int step = 0; step < 20; ++step) {
        // A copy is changed, so the record in the catalogue keeps its mark; the copied id leads to
        // the row. Steps of 4999 spread the 20 movies over the list, from index 0 to 94981, and
        // none comes twice. The copy is made before the timer starts.
        auto marked = std::make_shared<ContentModel>(*catalogue.movies[step * 4999 % movieCount]);
        marked->liked = !marked->liked;
        QElapsedTimer timer;
        timer.start();
        models.movies.replaceRecord(marked);
        refreshes.push_back(BenchFigures::msSince(timer));
    }
    out << "marked copy of one movie replacing its row: first " << QString::number(refreshes.front(), 'f', 2)
        << " ms (id table), "
        << BenchFigures::medianAndWorst(std::vector<double>(refreshes.begin() + 1, refreshes.end())) << "\n";

    // What a view does on a reset: ask for the new row count.
    int seenRows = 0;
    // The model is both sender and context, so the connection ends with it and the captured
    // reference stays valid. The slot runs directly inside the setter that resets the model, which
    // puts the row count within the measured time. Only resets are counted, not other change
    // signals.
    const auto consume = [&seenRows](const QAbstractItemModel& model) {
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model,
                         [&seenRows, &model] { seenRows += model.rowCount(); });
    };
    // Connected only now, so the builds and the replaced rows above add nothing to the rows
    // counted.
    consume(models.movies);
    consume(models.series);
    consume(models.channels);

    std::vector<double> switches;
    for (int step = 0; step < 60; ++step) {
        // Of 60 steps, 6 choose favorites, 6 choose all and 48 a numbered category: step 1 gives
        // "7", and step 22 gives 154 % 150, so "4". No id follows itself, so each step is a real
        // change.
        const QString id = step % 10 == 0   ? QStringLiteral("favorites")
                           : step % 10 == 5 ? QStringLiteral("all")
                                            : QString::number(step * 7 % movieCategories);
        QElapsedTimer timer;
        timer.start();
        models.movies.setCategoryId(id);
        switches.push_back(BenchFigures::msSince(timer));
    }
    // Put back outside the timing, so that the sorts below work on the whole movie list.
    models.movies.setCategoryId(QStringLiteral("all"));
    out << "movie category switch over " << catalogue.movies.size()
        << " movies: " << BenchFigures::medianAndWorst(switches) << "\n";

    std::vector<double> sorts;
    // TitleAscending comes twice with other orders between, so its second turn shows the cost of
    // going back to an order already used.
    for (const auto sort : {ContentListModel::Sort::ByNumber, ContentListModel::Sort::ByRating,
                            ContentListModel::Sort::TitleAscending, ContentListModel::Sort::TitleDescending,
                            ContentListModel::Sort::ByAdded, ContentListModel::Sort::TitleAscending}) {
        QElapsedTimer timer;
        timer.start();
        models.movies.setSort(sort);
        sorts.push_back(BenchFigures::msSince(timer));
    }
    out << "movie sort change (first use of an order sorts it): " << BenchFigures::medianAndWorst(sorts)
        << "\n";
    models.movies.setSort(ContentListModel::Sort::ByAdded);

    const QStringList texts = keystrokes();
    std::vector<double> inCategory;
    // Movies are spread evenly over 150 categories, so about 670 of the 100 000 are in this one.
    models.movies.setCategoryId(QStringLiteral("42"));
    for (const QString& text : texts) {
        QElapsedTimer timer;
        timer.start();
        models.movies.setSearchText(text);
        inCategory.push_back(BenchFigures::msSince(timer));
    }
    // The last text was empty, so no search is active when the full list returns, and the next
    // loop starts from the same state as this one did.
    models.movies.setCategoryId(QStringLiteral("all"));
    out << "search keystroke within one movie category: " << BenchFigures::medianAndWorst(inCategory) << "\n";

    std::vector<double> strokes;
    for (const QString& text : texts) {
        QElapsedTimer timer;
        timer.start();
        // One timer covers the three lists one after another, so a stroke is the sum of their
        // times, including the consumer's reads, and not the slowest of them.
        models.movies.setSearchText(text);
        models.series.setSearchText(text);
        models.channels.setSearchText(text);
        strokes.push_back(BenchFigures::msSince(timer));
    }
    out << "rows read by the consumer: " << seenRows << "\n";
    out << "search keystroke: " << BenchFigures::medianAndWorst(strokes) << " over " << titles << " titles\n";
    return 0;
}
