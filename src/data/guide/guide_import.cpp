/*
 * Reads guide sources one after another and writes one guide file with the programmes the wanted
 * channels need. Bytes pass from `feed` through the decoder to the XML reader, whose callbacks
 * match channels to targets, send texts straight to the writer and keep only times and text
 * offsets in memory. `endSource` turns these into schedules, and `commit` writes them out. A
 * target that got programmes from one source is closed to later ones, so sources must be begun in
 * order of preference.
 */
#include "data/guide/guide_import.h"

#include "data/guide/guide_channel_matcher.h"
#include "data/guide/guide_file_writer.h"
#include "data/guide/guide_stream_decoder.h"
#include "data/guide/xmltv_reader.h"
#include "data/guide/xmltv_time.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Marks a programme without a readable stop time; `keepSchedules` puts the next programme's start
// in its place.
constexpr qint64 noStop = std::numeric_limits<qint64>::min();
constexpr qint64 noText = -1;

// A programme of a wanted guide channel as read; `text` is where its record starts in the file,
// or noText for one outside every window, kept only for the times of its neighbours.
struct Entry {
    qint64 start;
    qint64 stop;
    qint64 text;
};

// One channel of the source being read. `targets` are positions in the session's target list;
// while it is empty, the channel's programmes are skipped.
struct GuideChannel {
    std::vector<int> targets;
    std::vector<Entry> entries;
    qint64 keepFrom = std::numeric_limits<qint64>::max(); // the earliest of its targets
};

} // namespace

// Holds the whole state of an import: results that last over all sources, and the reader, channel
// tables and assignments that `beginSource` starts afresh. `m_results`, `m_assigned` and
// `m_levels` run parallel to `m_targets` and must grow together with it.
class GuideImport::Session final : public XmltvReader::Handler {
public:
    // An empty target list switches to taking every guide channel. `m_targets` has to be declared
    // before the matcher, the results and `m_everyChannel`, which are initialized from it.
    Session(QList<GuideChannelTarget> targets, Limits limits, const QString& outputPath)
        : m_targets(std::move(targets)),
          m_limits(limits),
          m_matcher(m_targets),
          m_writer(outputPath),
          m_results(size_t(m_targets.size())),
          m_everyChannel(m_targets.isEmpty()) {}

    // Ends a source still running, so its programmes are kept. Assignments start anew, sized to
    // the current targets, which in every-channel mode include those added by earlier sources.
    void beginSource(int sourceIndex) {
        if (m_running)
            endSource();
        m_running = true;
        m_sourceIndex = sourceIndex;
        m_stats = {};
        m_channels.clear();
        m_byId.clear();
        m_byLowerId.clear();
        m_assigned.assign(size_t(m_targets.size()), -1);
        m_levels.assign(size_t(m_targets.size()), GuideChannelMatcher::Unmatched);
        m_reader = std::make_unique<XmltvReader>(*this);
        m_decoder = std::make_unique<GuideStreamDecoder>([this](QByteArrayView xml) { return readXml(xml); });
    }

    bool feed(QByteArrayView bytes) {
        if (!m_running || !m_stats.error.isEmpty())
            return false;
        m_stats.inputBytes += bytes.size();
        if (m_stats.inputBytes > m_limits.maxInputBytes) {
            m_stats.error = QStringLiteral("too large: more than %1 bytes received").arg(m_limits.maxInputBytes);
            return false;
        }
        // An error that `readXml` has already set is kept over the decoder's own.
        if (!m_decoder->feed(bytes) && m_stats.error.isEmpty())
            m_stats.error = m_decoder->error();
        return m_stats.error.isEmpty();
    }

    bool endSource() {
        if (!m_running)
            return false;
        if (m_stats.error.isEmpty()) {
            // The decoder is finished before the reader because it supplies the reader's XML; only
            // then can the reader tell whether the document is complete.
            if (!m_decoder->finish()) {
                if (m_stats.error.isEmpty())
                    m_stats.error = m_decoder->error();
            } else if (!m_reader->finish()) {
                m_stats.error = m_reader->error();
            }
        }
        // Runs after an error as well, so what was read before it is still used. It needs
        // `m_channels`, which is cleared just below.
        keepSchedules();
        m_decoder.reset();
        m_reader.reset();
        m_channels.clear();
        m_byId.clear();
        m_byLowerId.clear();
        m_running = false;
        return m_stats.error.isEmpty();
    }

    bool commit() {
        if (m_running)
            endSource();
        std::vector<GuideFileWriter::Channel> channels;
        for (int i = 0; i < m_targets.size(); ++i) {
            Result& result = m_results[size_t(i)];
            // Targets that no source served are left out of the file. The schedules are moved out
            // of the results, so `commit` belongs at the very end.
            if (result.source >= 0)
                channels.push_back({m_targets[i].key, result.source, std::move(result.programmes)});
        }
        return m_writer.commit(std::move(channels));
    }

    SourceStats stats() const { return m_stats; }
    QString commitError() const { return m_writer.error(); }

    void channel(const XmltvReader::Channel& channel) override {
        ++m_stats.channels;
        const int index = channelIndex(channel.id);
        // In every-channel mode the matcher was built without targets and finds nothing here;
        // `channelIndex` has already made the offer.
        for (const GuideChannelMatcher::Match& match : m_matcher.matches(channel.id, channel.displayNames))
            offer(match.target, index, match.level);
    }

    bool programmeStarts(const XmltvReader::Programme& programme) override {
        ++m_stats.programmes;
        const int index = channelIndex(programme.channel);
        // The reference is taken only after `channelIndex`, which may grow `m_channels` and move
        // its elements.
        GuideChannel& channel = m_channels[size_t(index)];
        if (channel.targets.empty()) {
            ++m_stats.skippedProgrammes;
            return false;
        }
        const std::optional<qint64> start = XmltvTime::parse(programme.start);
        if (!start)
            return false;
        // A stop that does not parse counts as missing, whereas a start that does not parse drops
        // the programme.
        const std::optional<qint64> stop = programme.hasStop ? XmltvTime::parse(programme.stop) : std::nullopt;
        if (stop && *stop <= *start)
            return false;
        const Entry entry{*start, stop.value_or(noStop), noText};
        // Outside the window only the times are kept, because this start may still end the
        // programme before it. A programme without a stop cannot be called past yet, so its text
        // is stored if it starts before `keepUntil`.
        if (*start >= m_limits.keepUntil || (stop && *stop <= channel.keepFrom)) {
            channel.entries.push_back(entry);
            return false;
        }
        // `programme` completes this entry with the place of its text and files it under the
        // channel remembered here.
        m_pending = entry;
        m_pendingChannel = index;
        return true;
    }

    void programme(const XmltvReader::Programme& programme) override {
        m_pending.text = m_writer.appendText(programme.title, programme.subTitle, programme.description);
        if (m_pending.text < 0) {
            if (m_stats.error.isEmpty())
                m_stats.error = m_writer.error();
            return;
        }
        m_channels[size_t(m_pendingChannel)].entries.push_back(m_pending);
    }

private:
    struct Result {
        int source = -1;
        std::vector<GuideFileFormat::ProgrammeEntry> programmes;
    };

    bool readXml(QByteArrayView xml) {
        m_stats.xmlBytes += xml.size();
        if (m_stats.xmlBytes > m_limits.maxXmlBytes) {
            m_stats.error = QStringLiteral("too large: more than %1 bytes of XML").arg(m_limits.maxXmlBytes);
            return false;
        }
        if (!m_reader->feed(xml)) {
            m_stats.error = m_reader->error();
            return false;
        }
        // A write error is noticed by the programme that met it.
        return m_stats.error.isEmpty();
    }

    // Finds or creates the channel for an id. `m_byId` remembers each spelling, so lower-casing is
    // done once per spelling; "News.One" and "news.one" share one index.
    int channelIndex(const QByteArray& id) {
        if (const auto found = m_byId.constFind(id); found != m_byId.cend())
            return *found;
        const QByteArray lower = id.toLower();
        int index = m_byLowerId.value(lower, -1);
        if (index < 0) {
            index = int(m_channels.size());
            m_channels.emplace_back();
            m_byLowerId.insert(lower, index);
            // A programme may name its channel by a tvg-id with no <channel> element.
            for (const int target : m_everyChannel ? QList<int>{targetOf(id, lower)} : m_matcher.byId(lower))
                offer(target, index, GuideChannelMatcher::ById);
        }
        m_byId.insert(id, index);
        return index;
    }

    // Without playlist channels every guide channel is one, named by its id, over all sources.
    int targetOf(const QByteArray& id, const QByteArray& lower) {
        int target = m_everyChannelTargets.value(lower, -1);
        if (target < 0) {
            target = int(m_targets.size());
            m_targets.append({QString::fromUtf8(id), QString::fromUtf8(id), {}, {},
                              std::numeric_limits<qint64>::min()});
            m_everyChannelTargets.insert(lower, target);
            m_results.emplace_back();
            m_assigned.push_back(-1);
            m_levels.push_back(GuideChannelMatcher::Unmatched);
        }
        return target;
    }

    // Gives the target this guide channel when it is a better match than the one it has.
    void offer(int target, int index, GuideChannelMatcher::Level level) {
        const auto t = size_t(target);
        // A target served by an earlier source is closed, and on a tie the channel offered first
        // stays: an assigned ByName (3) gives way to ById (1), but not to another ByName.
        if (m_results[t].source >= 0 || level >= m_levels[t])
            return;
        if (m_assigned[t] >= 0) {
            GuideChannel& previous = m_channels[size_t(m_assigned[t])];
            std::erase(previous.targets, target);
            // Losing a target may raise the channel's earliest time, so it is computed again from
            // the targets left.
            previous.keepFrom = std::numeric_limits<qint64>::max();
            for (const int other : previous.targets)
                previous.keepFrom = std::min(previous.keepFrom, m_targets[other].keepFrom);
        }
        m_assigned[t] = index;
        m_levels[t] = level;
        GuideChannel& channel = m_channels[size_t(index)];
        channel.targets.push_back(target);
        channel.keepFrom = std::min(channel.keepFrom, m_targets[target].keepFrom);
    }

    // Turns each wanted channel's programmes as read into a schedule and hands it to its targets.
    void keepSchedules() {
        for (GuideChannel& channel : m_channels) {
            if (channel.targets.empty())
                continue;
            m_stats.matchedTargets += int(channel.targets.size());
            std::vector<Entry>& entries = channel.entries;
            // The sort is stable so that, of programmes with equal starts, the one read first
            // survives `unique`.
            std::stable_sort(entries.begin(), entries.end(),
                             [](const Entry& a, const Entry& b) { return a.start < b.start; });
            entries.erase(std::unique(entries.begin(), entries.end(),
                                      [](const Entry& a, const Entry& b) { return a.start == b.start; }),
                          entries.end());
            std::vector<Entry> schedule;
            schedule.reserve(entries.size());
            // Stops are filled in or cut back so that programmes do not overlap: 100 without a
            // stop, 200 to 400 and 300 to 350 become 100 to 200, 200 to 300 and 300 to 350. The
            // last programme has no successor, so without a stop it is dropped.
            for (size_t i = 0; i < entries.size(); ++i) {
                Entry entry = entries[i];
                const bool last = i + 1 == entries.size();
                if (entry.stop == noStop) {
                    if (last)
                        continue;
                    entry.stop = entries[i + 1].start;
                } else if (!last) {
                    entry.stop = std::min(entry.stop, entries[i + 1].start);
                }
                if (entry.text != noText && entry.start < m_limits.keepUntil)
                    schedule.push_back(entry);
            }
            for (const int target : channel.targets) {
                // `channel.keepFrom` is the earliest of its targets, so each target filters again:
                // with limits of 1000 and 2000, a programme ending at 1500 goes only to the first.
                // Targets of one channel share the text records and have their own entries.
                const qint64 keepFrom = m_targets[target].keepFrom;
                Result& result = m_results[size_t(target)];
                result.programmes.reserve(result.programmes.size() + schedule.size());
                for (const Entry& entry : schedule) {
                    if (entry.stop > keepFrom)
                        result.programmes.push_back({entry.start, entry.stop, quint64(entry.text)});
                }
                // A target left with nothing keeps source -1, so a later source may still serve
                // it.
                if (!result.programmes.empty()) {
                    result.source = m_sourceIndex;
                    m_stats.keptProgrammes += qint64(result.programmes.size());
                }
            }
            // Given back at once, so the schedules being built never sit beside all that was read.
            std::vector<Entry>().swap(entries);
        }
    }

    QList<GuideChannelTarget> m_targets;
    const Limits m_limits;
    const GuideChannelMatcher m_matcher;
    GuideFileWriter m_writer;
    std::vector<Result> m_results; // per target, over all sources
    const bool m_everyChannel;
    QHash<QByteArray, int> m_everyChannelTargets; // lower-case guide id

    // The source being read.
    bool m_running = false;
    int m_sourceIndex = -1;
    SourceStats m_stats;
    std::unique_ptr<GuideStreamDecoder> m_decoder;
    std::unique_ptr<XmltvReader> m_reader;
    std::vector<GuideChannel> m_channels;
    QHash<QByteArray, int> m_byId;      // as the guide writes it
    QHash<QByteArray, int> m_byLowerId;
    std::vector<int> m_assigned;        // per target, its guide channel in this source
    std::vector<GuideChannelMatcher::Level> m_levels;
    Entry m_pending{};
    int m_pendingChannel = -1;
};

GuideImport::GuideImport(QList<GuideChannelTarget> targets, Limits limits, QString outputPath)
    : m_session(std::make_unique<Session>(std::move(targets), limits, outputPath)) {}

// Defined here because `Session` is a complete type only from this point on, and deleting it needs
// that.
GuideImport::~GuideImport() = default;

void GuideImport::beginSource(int sourceIndex) {
    m_session->beginSource(sourceIndex);
}

bool GuideImport::feed(QByteArrayView bytes) {
    return m_session->feed(bytes);
}

bool GuideImport::endSource() {
    return m_session->endSource();
}

// The figures stay readable after `endSource`, until the next `beginSource` clears them.
GuideImport::SourceStats GuideImport::sourceStats() const {
    return m_session->stats();
}

bool GuideImport::commit() {
    return m_session->commit();
}

QString GuideImport::commitError() const {
    return m_session->commitError();
}
