/*
 * Turns the command line of the demo portal into a filled DevPortalOptions, and holds the help
 * text that describes those options. Parsing is one pass over the arguments in which a name takes
 * the argument after it as its value, then a few checks on combinations that can only be judged
 * once the pass is over. The helpers in the unnamed namespace check the values that need more than
 * a number conversion. The first problem ends the parse with a message in `error`, and `options`
 * may by then be partly filled, so a caller should use it only after true.
 */
#include "dev_portal_options.h"

#include <QRegularExpression>

QString DevPortalOptions::usage() {
    // Adjacent literals join into one string at compile time, so each line carries its own line
    // break. The defaults named in the text (svg, 14 days, the TMDB key) are typed by hand and
    // have to be changed together with the initialisers in DevPortalOptions, as do the accepted
    // names with parse().
    return QStringLiteral(
        "usage: vexora-devportal --data DIR [--port P] [--listen ADDRESS]\n"
        "                        [--playlist NAME=URL]... [--panel-user U] [--panel-password P]\n"
        "                        [--catalogue demo] [--catalogue-size N|KIND=N,...] [--media DIR]\n"
        "                        [--pictures svg|jpeg|png]\n"
        "                        [--tmdb-key KEY] [--stream-fault ID=KIND]...\n"
        "                        [--max-connections N [--limit-answer CODE]]\n"
        "                        [--list-rate BYTES_PER_SECOND] [--quirks]\n"
        "                        [--update-version V --update-file PATH [--update-sha256 HEX]]\n"
        "                        [--guide-channels N] [--guide-days D]\n"
        "       vexora-devportal --write-guide PATH [--guide-channels N] [--guide-days D]\n"
        "       vexora-devportal --help | --version\n"
        "\n"
        "--catalogue-size generates N channels, movies and series, or per kind:\n"
        "movies=100000,series=20000,channels=30000 (kinds left out have none).\n"
        "\n"
        "--pictures is the format of the posters, covers and logos at /images/KIND/ID.EXT\n"
        "(default svg); jpeg and png pictures are drawn once at start, a few dozen per shape.\n"
        "\n"
        "--tmdb-key is the api_key the TMDB routes (/3/movie/ID/credits,\n"
        "/3/person/ID/movie_credits) accept; default vexora-demo-tmdb-key. Pictures are at\n"
        "/t/p/SIZE/FILE; point the player's TMDB_API_URL and TMDB_IMAGE_URL at this server.\n"
        "\n"
        "--stream-fault makes the live stream ID (live/USER/PASS/ID.ts, and timeshift.php with\n"
        "stream=ID) fail; ID may also be a channel of /lists/rich.m3u by its slug or number\n"
        "(news=403 fails /channels/news.ts and /fs/news/...). KIND is one of\n"
        "  404, 403, 500  that status, no body\n"
        "  401, 458, 509  that status with a short text (458: the line is at its connection limit)\n"
        "  garbage    200 and endless random bytes that are not MPEG-TS, at 2 Mbit/s\n"
        "  cut:N      N seconds of the live loop, then the connection closes\n"
        "  stall:N    N seconds of the live loop, then nothing more on an open connection\n"
        "  slow:N     nothing for N seconds, then the answer and the live loop\n"
        "  flaky:N    500 to the stream's first N requests since the start, then the live loop\n"
        "  unresolvable  a 302 to a host name that cannot resolve (its first label is longer\n"
        "             than DNS allows, so no query leaves the machine)\n"
        "\n"
        "--max-connections N lets each line (account) hold N stream connections: the panel's\n"
        "live, timeshift, movie and series streams count for the panel user, the rich list's\n"
        "channels for the line m3u. As XUI panels do, a new connection over the limit closes\n"
        "the line's oldest one; with --limit-answer CODE (e.g. 458) the new one is refused\n"
        "with that status instead and the old one plays on. Every stream connection is logged:\n"
        "  connection opened line=L conn=N path=P open=COUNT time=UTC\n"
        "  connection closed line=L conn=N by=client|limit|server open=COUNT time=UTC\n"
        "  connection refused line=L status=CODE open=COUNT time=UTC\n"
        "\n"
        "The catalogue is also a plain M3U list at /lists/demo.m3u (the panel's stream\n"
        "addresses, but no panel account in the list's own address, so the player reads it\n"
        "as an M3U list). /lists/demo.m3u?rate=BYTES_PER_SECOND sends that one answer slowly.\n"
        "\n"
        "/lists/rich.m3u is an M3U list with guide addresses, channel numbers, catch-up in\n"
        "each mode and channels that play only with a given header, then the catalogue's\n"
        "movies and episodes. Its guides: /guide/demo.xml.gz (and /guide/demo.xml) and\n"
        "/guide/extra.xml. Its channels play at /channels/SLUG.ts, /fs/SLUG/mpegts|index.m3u8\n"
        "and live/USER/PASS/NUMBER.m3u8, their past programmes at the address each catch-up\n"
        "mode makes; --stream-fault takes their slug or NUMBER. Every stream request is\n"
        "logged with its channel, mode, User-Agent, Referer and Origin.\n"
        "\n"
        "--guide-channels N makes the guide cover N channels (the list's, then gen-I.demo),\n"
        "--guide-days D (default 14) the days around now, in half-hour programmes.\n"
        "--write-guide PATH writes that guide to PATH (gzip when it ends in .gz) and exits.\n"
        "\n"
        "--list-rate sends every list slowly, at BYTES_PER_SECOND on an open connection: the\n"
        "list actions of player_api.php, get.php, /playlist/USER/PASS/m3u_plus and\n"
        "/lists/demo.m3u (a rate in its address wins), for showing a list's load progress.\n"
        "\n"
        "--quirks makes the panel answer as careless real panels do: numbers, ids and flags\n"
        "as text, \"info\": [] for some movies and episodes, backdrop_path as one text,\n"
        "get_short_epg's end text under \"stop\" (\"end\" the epoch), and a clock three hours\n"
        "ahead of UTC in a zone named \"UTC+3\".\n"
        "\n"
        "--update-version and --update-file announce an update to every device: the file is\n"
        "served at http://ADDRESS:PORT/downloads/FILE_NAME and announced with its SHA-256, or\n"
        "with --update-sha256 HEX instead (64 hex digits), which the player must refuse.\n");
}

namespace {

// Reads either a bare number or a comma-separated KIND=N list, telling them apart by whether the
// whole text converts to an int. False means the value is bad, and `sizes` may already have been
// overwritten.
bool parseSizes(const QString& value, PanelCatalogue::Sizes& sizes) {
    bool ok = false;
    const int each = value.toInt(&ok);
    if (ok) {
        sizes = PanelCatalogue::Sizes{each, each, each};
        // A negative number such as -5 does convert, so it is refused here instead of falling
        // through to the list form.
        return each >= 0;
    }
    // Starting from zero is what gives a kind left out no entries: "movies=100" yields 100 movies,
    // 0 channels and 0 series. It also drops what an earlier --catalogue-size set, so a repeated
    // option replaces the sizes and does not merge with them.
    sizes = {};
    for (const QString& part : value.split(QLatin1Char(','))) {
        // Section 0 is the text before the first '=', and the count is all that follows it. In
        // "series=20" they are "series" and 20; "series=2=0" leaves "2=0", which is no number.
        const QString kind = part.section(QLatin1Char('='), 0, 0);
        const int count = part.section(QLatin1Char('='), 1).toInt(&ok);
        // Covers a part without '=', an empty part (an empty value or a trailing comma), a count
        // too large for an int and a negative one. A kind given twice keeps its last count.
        if (!ok || count < 0)
            return false;
        if (kind == QLatin1String("channels"))
            sizes.channels = count;
        else if (kind == QLatin1String("movies"))
            sizes.movies = count;
        else if (kind == QLatin1String("series"))
            sizes.series = count;
        else
            return false;
    }
    return true;
}

bool isSha256Hex(const QString& text) {
    // Anchoring makes the pattern cover the whole text, so 65 digits do not pass because 64 of
    // them match. Being static, it is compiled once, on the first call.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-fA-F]{64}")));
    return pattern.match(text).hasMatch();
}

// The update options make sense only together.
bool checkUpdate(const DevPortalOptions& options, QString& error) {
    // The two emptiness tests differ exactly when one option was given without the other; both or
    // neither passes.
    if (options.updateVersion.isEmpty() != options.updateFile.isEmpty()) {
        error = QStringLiteral("--update-version and --update-file go together");
        return false;
    }
    // After the check above, an empty version means the file is missing too, so testing the
    // version alone is enough.
    if (!options.updateSha256.isEmpty() && options.updateVersion.isEmpty()) {
        error = QStringLiteral("--update-sha256 needs --update-version and --update-file");
        return false;
    }
    return true;
}

} // namespace

// Writes over whatever `options` holds on entry without resetting it, so options not named in
// `args` keep their defaults or the caller's values. Most repeated options keep the last value,
// while playlists and stream faults accumulate.
bool DevPortalOptions::parse(const QStringList& args, DevPortalOptions& options, QString& error) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& name = args.at(i);
        // The one option without a value.
        if (name == QLatin1String("--quirks")) {
            // Skips the value handling below, so this option may stand last and the argument after
            // it is read as an option name.
            options.quirks = true;
            continue;
        }
        // Runs before the name is looked at, so an unknown option in last place is reported as
        // lacking a value, not as unknown.
        if (i + 1 >= args.size()) {
            error = QStringLiteral("missing value for %1").arg(name);
            return false;
        }
        // Advances the loop past the value, which is taken as it stands even when it begins with
        // "--". `name` still refers to the option, as the messages below need.
        const QString value = args.at(++i);
        // Stays true for options that accept any text; the other branches set it, and it is tested
        // once after the chain.
        bool ok = true;
        if (name == QLatin1String("--port")) {
            const uint port = value.toUInt(&ok);
            // The range is tested on the wider type: 70000 would narrow to 4464 in the next line,
            // but `ok` is false by then and the parse fails. Port 0 is accepted.
            ok = ok && port <= 65535;
            options.port = quint16(port);
        } else if (name == QLatin1String("--listen")) {
            // Takes a literal IPv4 or IPv6 address; no host name is looked up.
            ok = options.address.setAddress(value);
        } else if (name == QLatin1String("--data")) {
            options.dataDir = value;
        } else if (name == QLatin1String("--playlist")) {
            // Splits at the first '=', so the URL may contain more of them. The name must not be
            // empty; the URL is not checked.
            const qsizetype eq = value.indexOf(QLatin1Char('='));
            ok = eq > 0;
            options.playlists.append({value.left(eq), value.mid(eq + 1)});
        } else if (name == QLatin1String("--panel-user")) {
            options.panelUser = value;
        } else if (name == QLatin1String("--panel-password")) {
            options.panelPassword = value;
        } else if (name == QLatin1String("--catalogue")) {
            options.catalogue = value;
        } else if (name == QLatin1String("--catalogue-size")) {
            ok = parseSizes(value, options.catalogueSizes);
        } else if (name == QLatin1String("--pictures")) {
            const std::optional<PanelImages::Format> format = PanelImages::formatNamed(value);
            ok = format.has_value();
            // The fallback only gives the assignment a value for an unknown format, which is
            // refused after the chain anyway.
            options.pictures = format.value_or(PanelImages::Format::svg);
        } else if (name == QLatin1String("--media")) {
            options.mediaDir = value;
        } else if (name == QLatin1String("--tmdb-key")) {
            options.tmdbKey = value;
            ok = !value.isEmpty();
        } else if (name == QLatin1String("--stream-fault")) {
            const qsizetype eq = value.indexOf(QLatin1Char('='));
            // Without an '=', `eq` is -1 and the whole value is parsed as a fault; the test of
            // `eq` below still refuses it. "news=cut:5" gives the key "news" and the fault text
            // "cut:5".
            const std::optional<StreamFault> fault = StreamFault::parse(value.mid(eq + 1));
            ok = eq > 0 && fault.has_value();
            if (ok)
                options.streamFaults.insert(value.left(eq), *fault);
        } else if (name == QLatin1String("--max-connections")) {
            options.maxConnections = value.toInt(&ok);
            // Zero is refused because it is the field's mark for no limit, which is had by leaving
            // the option out.
            ok = ok && options.maxConnections > 0;
        } else if (name == QLatin1String("--limit-answer")) {
            options.limitAnswer = value.toInt(&ok);
            // Only error statuses pass, so 0 remains free to mean that the option was not given,
            // as the check after the loop relies on.
            ok = ok && options.limitAnswer >= 400 && options.limitAnswer <= 599;
        } else if (name == QLatin1String("--list-rate")) {
            options.listRate = value.toLongLong(&ok);
            ok = ok && options.listRate > 0;
        } else if (name == QLatin1String("--guide-channels")) {
            options.guideChannels = value.toInt(&ok);
            // Zero is a valid count here, unlike for the days below: it asks for the rich list's
            // channels alone.
            ok = ok && options.guideChannels >= 0;
        } else if (name == QLatin1String("--guide-days")) {
            options.guideDays = value.toInt(&ok);
            ok = ok && options.guideDays > 0 && options.guideDays <= 3660;
        } else if (name == QLatin1String("--write-guide")) {
            options.writeGuide = value;
            ok = !value.isEmpty();
        } else if (name == QLatin1String("--update-version")) {
            options.updateVersion = value;
            // checkUpdate() reads an empty string as "not given", so an empty value has to be
            // stopped here.
            ok = !value.isEmpty();
        } else if (name == QLatin1String("--update-file")) {
            options.updateFile = value;
            ok = !value.isEmpty();
        } else if (name == QLatin1String("--update-sha256")) {
            // Stored in lower case, while the check runs on the text as typed; the pattern accepts
            // both cases.
            options.updateSha256 = value.toLower();
            ok = isSha256Hex(value);
        } else {
            error = QStringLiteral("unknown option %1").arg(name);
            return false;
        }
        if (!ok) {
            error = QStringLiteral("bad value for %1: %2").arg(name, value);
            return false;
        }
    }
    // These checks wait until all arguments are read, so the order of options does not matter.
    // Writing the guide to a file is the one use that needs no data directory.
    if (options.dataDir.isEmpty() && options.writeGuide.isEmpty()) {
        error = QStringLiteral("--data DIR is required");
        return false;
    }
    if (options.limitAnswer > 0 && options.maxConnections == 0) {
        error = QStringLiteral("--limit-answer needs --max-connections");
        return false;
    }
    return checkUpdate(options, error);
}
