/*
 * Parses M3U text by cutting it into pieces that start at entry markers, turning each piece into
 * records, and joining the pieces' results in list order. Several pieces are parsed at once on the
 * thread pool. They share only the marks and the header line's values, both read-only, while each
 * keeps its own category ids and current series in a State. An entry's id is its number in the
 * whole list, so every piece knows the number of its first entry. The merge applies the same rules
 * for categories, series and seasons as parsing one piece does, so where the cuts fall does not
 * show in the result.
 */
#include "data/content/m3u_parser.h"

#include "core/json/json_reader.h"
#include "core/util/untranslated_texts.h"
#include "data/content/panel_records.h"
#include "data/records/episode_keys.h"

#include <QJsonObject>
#include <QtConcurrent>

#include <string_view>

namespace {

// The UTF-8 findMarker spells this marker out again, and entryPieces uses its length for bytes as
// well as characters, which holds because it is pure ASCII. Change both spellings together.
const QString extinf = QStringLiteral("#EXTINF:");
const QString uncategorized = QStringLiteral("Uncategorized");

// Where `needle` first occurs from `from` on, or -1. Entries are short and needles rare, so
// finding the first character with the vectorised single-character search and comparing the
// rest beats a general substring search that sets up its tables on every call.
qsizetype find(QStringView text, QStringView needle, qsizetype from = 0) {
    while (true) {
        const qsizetype at = text.indexOf(needle.front(), from);
        // Once a first character sits too near the end for the whole needle, later ones do too, so
        // the search can stop. The needle must not be empty, as its first character is read.
        if (at < 0 || at + needle.size() > text.size())
            return -1;
        if (text.sliced(at, needle.size()) == needle)
            return at;
        from = at + 1;
    }
}

bool contains(QStringView text, QStringView needle) {
    return find(text, needle) >= 0;
}

// The capture of `<attribute>="([^"]*)"`: the first occurrence decides, since a later one
// cannot find a closing quote the first one missed.
QStringView attribute(QStringView line, QStringView prefix) {
    const qsizetype start = find(line, prefix);
    if (start < 0)
        return {};
    // The prefix carries its opening quote, so the value starts right behind it. A missing
    // attribute or closing quote gives a null view and `name=""` an empty one; isEmpty() is true
    // for both.
    const qsizetype valueStart = start + prefix.size();
    const qsizetype end = line.indexOf(QLatin1Char('"'), valueStart);
    if (end < 0)
        return {};
    return line.mid(valueStart, end - valueStart);
}

// The capture of `group-title="[^"]*",(.+)`.
QStringView nameAfterGroup(QStringView line) {
    static const QString prefix = QStringLiteral("group-title=\"");
    qsizetype from = 0;
    while (true) {
        const qsizetype start = find(line, prefix, from);
        if (start < 0)
            return {};
        const qsizetype quote = line.indexOf(QLatin1Char('"'), start + prefix.size());
        if (quote < 0)
            return {};
        // At least one character must follow the comma. In `group-title="News",One` the closing
        // quote is at 17 and the comma at 18, so the name starts at 19. Otherwise the search goes
        // on to a later group-title.
        if (quote + 2 < line.size() && line.at(quote + 1) == QLatin1Char(','))
            return line.mid(quote + 2);
        from = start + 1;
    }
}

// The text after the first comma outside double quotes, trimmed.
QStringView displayName(QStringView line) {
    // Commas inside quoted values are passed over: `-1 tvg-id="a,b",News` gives `News`. Single
    // quotes do not count, and after an unclosed double quote no comma is found.
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char(',') && !quoted)
            return line.mid(i + 1).trimmed();
    }
    return {};
}

// Matches anywhere in the line, so a directive or an entry line with a logo address matches too;
// parseEntry decides which of them may serve as the address.
bool hasHttp(QStringView line) {
    return contains(line, u"http:") || contains(line, u"https:");
}

// QChar::isDigit() would also accept the digits of other scripts.
bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Index of the first `S[0-9]{2}`, -1 when none.
qsizetype seasonMark(QStringView name) {
    // In `Show S02E05` the mark is 5: the series name is what stands left of it and the season the
    // two digits after it. Only a capital S counts, and it may also stand inside a word.
    for (qsizetype i = 0; i + 2 < name.size(); ++i) {
        if (name.at(i) == QLatin1Char('S') && isAsciiDigit(name.at(i + 1)) && isAsciiDigit(name.at(i + 2)))
            return i;
    }
    return -1;
}

QString withoutChars(QStringView text, QStringView chars) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!chars.contains(c))
            result.append(c);
    }
    return result;
}

std::shared_ptr<CategoryModel> category(const QString& id, const QString& title) {
    return std::make_shared<CategoryModel>(CategoryModel{id, JsonReader::titleText(title)});
}

// The one copy of a category id that the records share; a new id appends its category.
QString knownCategory(QSet<QString>& ids, QList<std::shared_ptr<CategoryModel>>& categories,
                      const QString& id, QStringView title) {
    const auto known = ids.constFind(id);
    // The stored string is returned, not `id`, which is built anew for each entry: through Qt's
    // implicit sharing all records of a category then use one buffer. The first title seen for an
    // id stays, so the movie groups `A,B` and `AB` share the id `AB` and the title of whichever
    // came first.
    if (known != ids.constEnd())
        return *known;
    categories.append(category(id, title.toString()));
    return *ids.insert(id);
}

// A large list is the normal case, so records start as copies of what each record's fromJson
// gives for an empty map (its defaults) and take only the fields an entry carries.
template <class Model> std::shared_ptr<Model> fromDefaults() {
    // Pieces on several threads come through here. The language makes this initialisation happen
    // once, and afterwards the object is only copied from, so it must never be changed or handed
    // out itself.
    static const std::shared_ptr<Model> defaults = Model::fromJson(QJsonObject());
    return std::make_shared<Model>(*defaults);
}

// Pseudo-categories head only the kinds that have at least one group.
void insertPseudoCategories(QList<std::shared_ptr<CategoryModel>>& list, ContentsType type) {
    if (!list.isEmpty())
        list = PanelRecords::pseudoCategories(type) + list;
}

} // namespace

// Offsets count in units of the text being cut: UTF-16 units or UTF-8 bytes. The size stays 0
// until the next cut or the end of the text is known.
struct M3uParser::Piece {
    qsizetype start = 0;
    qsizetype size = 0;
    int firstIndex = 0; // entry number of the piece's first entry
};

// Working data of one piece, never shared between threads. It refers to the header without owning
// it, so the header must outlive it.
struct M3uParser::State {
    explicit State(const M3uAttributes::ListHeader& listHeader) : header(listHeader) {}

    const M3uAttributes::ListHeader& header;
    M3uContents result;
    QSet<QString> movieCategoryIds;
    QSet<QString> seriesCategoryIds;
    QSet<QString> channelCategoryIds;
    // The series that the next episode may join, also held as the last one in `result.series`.
    // Movies and channels in between do not reset it.
    std::shared_ptr<ContentModel> lastSeries;
};

namespace {

qsizetype findMarker(QStringView text, qsizetype from) {
    return find(text, extinf, from);
}

qsizetype findMarker(QByteArrayView text, qsizetype from) {
    const std::string_view view(text.data(), text.size());
    const size_t at = view.find("#EXTINF:", from);
    return at == std::string_view::npos ? -1 : qsizetype(at);
}

// The #EXTM3U line, looked for before the first entry only; empty when there is none.
QString headerLine(QStringView text) {
    // With no entry at all the whole text is searched, so a list of only a header line still
    // yields its guide addresses.
    const qsizetype first = findMarker(text, 0);
    const QStringView start = first < 0 ? text : text.left(first);
    const qsizetype marker = start.indexOf(u"#EXTM3U");
    if (marker < 0)
        return {};
    const qsizetype end = start.indexOf(u'\n', marker);
    return start.sliced(marker, (end < 0 ? start.size() : end) - marker).toString();
}

QString headerLine(QByteArrayView text) {
    const qsizetype first = findMarker(text, 0);
    const std::string_view start(text.data(), size_t(first < 0 ? text.size() : first));
    const size_t marker = start.find("#EXTM3U");
    if (marker == std::string_view::npos)
        return {};
    // In UTF-8 a newline byte is never part of a longer character, so ending the line here cannot
    // split one.
    const size_t end = start.find('\n', marker);
    return QString::fromUtf8(
        start.substr(marker, end == std::string_view::npos ? std::string_view::npos : end - marker));
}

// Pieces of whole entries, numbered as in the whole list. A cut is made only at a line start:
// the byte before it is then ASCII, so UTF-8 pieces decode exactly as the whole text would.
template <typename View, typename Piece> QList<Piece> entryPieces(View text, qsizetype pieceSize) {
    QList<Piece> pieces;
    const qsizetype first = findMarker(text, 0);
    if (first < 0)
        return pieces;
    pieces.append(Piece{first, 0, 0});
    int index = 0;
    // Every marker is counted, also those where no cut is made, in the same steps as parsePiece
    // takes; otherwise ids would shift from the second piece on.
    for (qsizetype at = findMarker(text, first + extinf.size()); at >= 0;
         at = findMarker(text, at + extinf.size())) {
        ++index;
        // With a piece size of 100 and entries at 0, 60, 120 and 180, the one cut is at 120, with
        // first index 2. A marker in mid-line never starts a piece, so a piece may grow well past
        // the size.
        if (at - pieces.last().start >= pieceSize && text[at - 1] == u'\n') {
            pieces.last().size = at - pieces.last().start;
            pieces.append(Piece{at, 0, index});
        }
    }
    pieces.last().size = text.size() - pieces.last().start;
    return pieces;
}

template <typename Model>
void appendNewCategories(QList<std::shared_ptr<Model>>& list, QList<std::shared_ptr<Model>>& more,
                         QSet<QString>& ids) {
    for (std::shared_ptr<Model>& category : more) {
        // The id is recorded before the move, which leaves `category` null. The set lives across
        // all parts, so the earliest part that has a category supplies it.
        if (!ids.contains(category->id)) {
            ids.insert(category->id);
            list.append(std::move(category));
        }
    }
}

} // namespace

M3uContents M3uParser::parse(QStringView text, const Marks& marks, qsizetype pieceSize) {
    return parsePieces(text, marks, pieceSize, [](QStringView piece) { return piece; });
}

M3uContents M3uParser::parse(QByteArrayView utf8, const Marks& marks, qsizetype pieceSize) {
    return parsePieces(utf8, marks, pieceSize, [](QByteArrayView piece) { return QString::fromUtf8(piece); });
}

template <typename View, typename Decode>
M3uContents M3uParser::parsePieces(View text, const Marks& marks, qsizetype pieceSize, Decode decode) {
    const QList<Piece> pieces = entryPieces<View, Piece>(text, pieceSize);
    const M3uAttributes::ListHeader header = M3uAttributes::listHeader(headerLine(text));
    const auto parseOne = [&](const Piece& piece) {
        // The decoded text needs a name of its own: parsePiece works on views into it, which must
        // stay valid until it returns.
        const auto pieceText = decode(text.sliced(piece.start, piece.size));
        return parsePiece(pieceText, piece.firstIndex, marks, header);
    };
    M3uContents result;
    if (pieces.size() == 1) {
        result = parseOne(pieces.first());
    } else if (pieces.size() > 1) {
        // Results come back in the order of the pieces, which merge depends on. The call blocks,
        // so the locals captured by reference outlive the workers.
        QList<M3uContents> parts = QtConcurrent::blockingMapped(pieces, parseOne);
        result = merge(parts);
    }
    // Pieces begin at the first entry and never contain the header line, so its addresses are
    // added here, also when there are no pieces.
    result.guideAddresses = header.guideAddresses;
    // Only the joined lists tell whether a kind has any group, so this comes after the merge.
    insertPseudoCategories(result.movieCategories, ContentsType::movie);
    insertPseudoCategories(result.seriesCategories, ContentsType::series);
    insertPseudoCategories(result.channelCategories, ContentsType::channel);
    return result;
}

// Categories keep their first appearance; a series cut by a piece boundary goes on as
// consecutive entries of one series do.
M3uContents M3uParser::merge(QList<M3uContents>& parts) {
    M3uContents result;
    qsizetype movieCount = 0;
    qsizetype seriesCount = 0;
    qsizetype channelCount = 0;
    for (const M3uContents& part : parts) {
        movieCount += part.movies.size();
        seriesCount += part.series.size();
        channelCount += part.channels.size();
    }
    result.movies.reserve(movieCount);
    result.series.reserve(seriesCount);
    result.channels.reserve(channelCount);
    QSet<QString> movieCategoryIds;
    QSet<QString> seriesCategoryIds;
    QSet<QString> channelCategoryIds;
    for (M3uContents& part : parts) {
        appendNewCategories(result.movieCategories, part.movieCategories, movieCategoryIds);
        appendNewCategories(result.seriesCategories, part.seriesCategories, seriesCategoryIds);
        appendNewCategories(result.channelCategories, part.channelCategories, channelCategoryIds);
        result.movies.append(std::move(part.movies));
        result.channels.append(std::move(part.channels));
        auto series = part.series.begin();
        // Only a part's first series can continue the one before it. A part without series leaves
        // the last one in place, so a series can go on across it, as it does within one piece.
        if (series != part.series.end() && !result.series.isEmpty() &&
            result.series.last()->id == (*series)->id) {
            ContentModel& last = *result.series.last();
            for (std::shared_ptr<SeasonModel>& season : (*series)->seasons) {
                // If one piece ends in season 2 and the next begins with seasons 2 and 3, only 3
                // is added. The record's other fields stay as its first episode set them.
                if (last.seasons.isEmpty() || last.seasons.last()->seasonNumber != season->seasonNumber)
                    last.seasons.append(std::move(season));
            }
            last.episodes.append(std::move((*series)->episodes));
            ++series;
        }
        for (; series != part.series.end(); ++series)
            result.series.append(std::move(*series));
    }
    return result;
}

M3uContents M3uParser::parsePiece(QStringView piece, int firstIndex, const Marks& marks,
                                  const M3uAttributes::ListHeader& header) {
    State state(header);
    int index = firstIndex;
    qsizetype start = 0;
    // The piece must begin with a marker, as entryPieces ensures. An entry runs from behind its
    // marker to the next one, and its number is used up even when parseEntry drops it.
    while (start >= 0) {
        const qsizetype entryStart = start + extinf.size();
        const qsizetype next = find(piece, extinf, entryStart);
        parseEntry(piece.mid(entryStart, (next < 0 ? piece.size() : next) - entryStart), index++, marks,
                   state);
        start = next;
    }
    // A member is not moved on return by itself; without std::move the lists would be copied.
    return std::move(state.result);
}

void M3uParser::parseEntry(QStringView piece, int index, const Marks& marks, State& state) {
    QVarLengthArray<QStringView, 8> lines;
    for (const QStringView line : piece.tokenize(QLatin1Char('\n')))
        lines.append(line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line);
    if (lines.size() < 2)
        return;

    // Directive lines (#EXTVLCOPT:http-referrer=https://…, #EXTHTTP:{…}) name addresses too,
    // but are never the entry's own.
    const auto isDirective = [](QStringView text) { return text.startsWith(QLatin1Char('#')); };
    const auto hasAddress = [&marks](QStringView text) {
        return hasHttp(text) || (marks.acceptsFiles && text.startsWith(u"file:"));
    };
    QStringView address;
    if (hasAddress(lines[1]) && !isDirective(lines[1])) {
        address = lines[1];
    } else {
        // Reached when the second line is not the address, for instance a directive. The last
        // fitting line wins; the entry line itself is tried last and may be taken even if it
        // starts with `#`.
        for (qsizetype i = lines.size() - 1; i >= 0 && address.isNull(); --i) {
            if (hasAddress(lines[i]) && (i == 0 || !isDirective(lines[i])))
                address = lines[i];
        }
        if (address.isNull())
            return;
    }

    const QStringView line = lines[0];
    QStringView name = attribute(line, u"tvg-name=\"");
    if (name.isEmpty())
        name = nameAfterGroup(line);
    if (name.isEmpty())
        name = displayName(line);
    const QString logo = attribute(line, u"tvg-logo=\"").toString();
    QStringView group = attribute(line, u"group-title=\"");
    if (group.isEmpty())
        group = uncategorized;
    // Marks are looked up by this number, so entries must be counted the same way on every load.
    const QString id = QString::number(index);

    // The address alone decides the kind, and movie goes first: one with both `/series/` and `vod`
    // is a movie. What matches neither is a live channel.
    const bool isMovie =
        contains(address, u"/movie") || contains(address, u"vod") || contains(address, u"=movie");
    const bool isSeries = !isMovie && contains(address, u"/series/");

    if (isMovie) {
        // The store joins id lists with commas, so an id must not carry one.
        const QString categoryId = knownCategory(state.movieCategoryIds, state.result.movieCategories,
                                                 withoutChars(group, u","), group);
        auto movie = fromDefaults<ContentModel>();
        movie->id = id;
        movie->categoryId = categoryId;
        movie->title = JsonReader::titleText(name.toString());
        movie->icon = logo;
        movie->m3uUrl = address.toString();
        movie->liked = marks.movies.favorites.contains(id);
        movie->watched = marks.movies.watched.contains(id);
        state.result.movies.append(std::move(movie));
        return;
    }

    // Channels and series use the group up to its first comma as both id and title, so
    // `News,Local` becomes `News`; movies keep the full group as title.
    const qsizetype comma = group.indexOf(QLatin1Char(','));
    const QString categoryId = withoutChars(comma < 0 ? group : group.left(comma), u"\"");

    if (!isSeries) {
        QList<QStringView> directives;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (isDirective(lines[i]))
                directives.append(lines[i]);
        }
        QString title = JsonReader::titleText(name.toString());
        if (title.contains(QLatin1Char('=')))
            title.remove(QLatin1Char('='));
        // The title must be final here and not yet moved into the record, since it may be shared
        // as the guide name.
        M3uAttributes::Channel attributes =
            M3uAttributes::channel(line, directives, address, state.header, title);
        auto channel = fromDefaults<ChannelModel>();
        channel->id = id;
        channel->title = std::move(title);
        channel->icon = logo;
        channel->categoryId =
            knownCategory(state.channelCategoryIds, state.result.channelCategories, categoryId, categoryId);
        // This is the address without its `|...` suffix, whereas movies and episodes keep theirs
        // as written.
        channel->m3uUrl = std::move(attributes.url);
        channel->number = std::move(attributes.number);
        channel->m3u = std::move(attributes.info);
        channel->tvArchived = attributes.archived;
        channel->liked = marks.channels.favorites.contains(id);
        channel->watched = marks.channels.watched.contains(id);
        state.result.channels.append(std::move(channel));
        return;
    }

    const qsizetype mark = seasonMark(name);
    // Without a season mark the entry is dropped, before its category is registered, so it cannot
    // leave an empty category behind.
    if (mark < 0)
        return;
    const QStringView seriesName = name.left(mark);
    // `The Show - S01E02` gives the id `TheShow` and season 1, so spellings that differ only in
    // spaces, dashes or commas count as one series.
    const QString seriesId = withoutChars(seriesName, u" -,");
    const int seasonNumber = name.mid(mark + 1, 2).toInt();
    const QString seriesCategoryId =
        knownCategory(state.seriesCategoryIds, state.result.seriesCategories, categoryId, categoryId);

    // Consecutive episodes of one series share its record and their season.
    if (!state.lastSeries || state.lastSeries->id != seriesId) {
        auto series = fromDefaults<ContentModel>();
        series->id = seriesId;
        series->categoryId = seriesCategoryId;
        series->title = JsonReader::titleText(seriesName.toString());
        series->liked = marks.series.favorites.contains(seriesId);
        series->watched = marks.series.watched.contains(seriesId);
        state.lastSeries = series;
        state.result.series.append(std::move(series));
    }
    QList<std::shared_ptr<SeasonModel>>& seasons = state.lastSeries->seasons;
    const QString seasonText = QString::number(seasonNumber);
    // The number is compared as text without its leading zero, `S01` being `1`. Here too only the
    // latest season counts.
    if (seasons.isEmpty() || seasons.last()->seasonNumber != seasonText) {
        auto season = fromDefaults<SeasonModel>();
        season->title = UntranslatedTexts::seasonTitle(seasonNumber);
        season->seasonNumber = seasonText;
        seasons.append(std::move(season));
    }

    auto episode = fromDefaults<EpisodeModel>();
    episode->id = id;
    episode->seriesId = state.lastSeries->id;
    episode->title = JsonReader::titleText(name.toString());
    episode->icon = logo;
    episode->season = seasons.last()->seasonNumber;
    episode->m3uUrl = address.toString();
    // Skips building a key for every episode when nothing is marked; both flags then keep their
    // defaults.
    if (!marks.episodes.favorites.isEmpty() || !marks.episodes.watched.isEmpty()) {
        const QString episodeKey = EpisodeKeys::episodeKey(seriesId, id);
        episode->liked = marks.episodes.favorites.contains(episodeKey);
        episode->watched = marks.episodes.watched.contains(episodeKey);
    }
    state.lastSeries->episodes.append(std::move(episode));
}
