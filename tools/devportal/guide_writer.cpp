/*
 * Builds the guide text with a small state machine. The constructor fixes the grid of half-hour
 * slots and formats the strings that all channels share; next() then walks from the head through
 * the channels to the programmes, with m_channel and m_slot as its cursor, and remembers its place
 * between calls. writeFile() pulls those pieces until atEnd() and puts them on disk, gzipped or
 * plain. Nothing sets the stage back, so one object makes one document and a second pass needs a
 * new object.
 */
#include "guide_writer.h"

#include "demo_channels.h"
#include "gzip_deflater.h"

#include <QFile>
#include <QSaveFile>

namespace {

// A target, not a ceiling: next() tests the size before it adds an element, so a piece can run
// past this by the length of its last element.
constexpr qsizetype kPieceBytes = 64 * 1024;
constexpr qint64 kDaySeconds = 24 * 3600;

// These texts go into the XML as they stand, without escaped(), so an ampersand has to be written
// as an entity here and in the descriptions below.
const QList<QByteArray> kShows{"Morning Edition", "The Long Table",  "Open Roads",    "Night Desk",
                               "Field Notes",     "Second Helping",  "City Lights",   "Deep Water",
                               "Signal &amp; Noise",  "The Green Hour",  "Backstage",     "Weekend Review",
                               "Match Point",     "Small Wonders",   "Northern Sky",  "The Workshop"};

const QList<QByteArray> kDescriptions{
    "A calm look at the day's stories &amp; the people behind them, with reports from the regions, a "
    "studio guest and the weather for the evening ahead.",
    "Two hosts travel a quiet coast road, stopping at markets, harbours &amp; family kitchens to hear how "
    "the towns along the way have changed over the last fifty years.",
    "The week in review: what happened, what it means and what comes next, told by reporters who were "
    "there &amp; experts who have watched the story grow from its first days. Viewers' questions follow.",
    "An hour in a busy workshop where old furniture, clocks &amp; radios are brought back to life, step by "
    "step, by people who learned the trade from their parents.",
};

const QList<QByteArray> kCategories{"News", "Documentary", "Entertainment", "Sports", "Film", "Music"};

QByteArray escaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

// The time is formatted in UTC, which is why the offset can be a fixed text: 0 seconds gives
// "19700101000000 +0000".
QByteArray xmltvTime(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
           " +0000";
}

QByteArray number(qint64 value) {
    return QByteArray::number(value);
}

} // namespace

QList<GuideWriter::Channel> GuideWriter::mainChannels(int count) {
    QList<Channel> channels;
    for (const DemoChannels::Channel& channel : DemoChannels::all()) {
        if (!channel.extraGuideOnly)
            channels.append({channel.tvgId(), channel.name, channel.number});
    }
    // The counter starts at 1 however many channels came before. With 10 channels in the list and
    // a count of 12, it adds gen-1.demo and gen-2.demo with pictures 1001 and 1002. A count at or
    // below the present size adds nothing, and nothing is cut off.
    for (int i = 1; channels.size() < count; ++i)
        channels.append({QStringLiteral("gen-%1.demo").arg(i), QStringLiteral("Generated %1").arg(i), 1000 + i});
    return channels;
}

QList<GuideWriter::Channel> GuideWriter::extraChannels() {
    QList<Channel> channels;
    for (const DemoChannels::Channel& channel : DemoChannels::all()) {
        if (channel.extraGuideOnly)
            channels.append({channel.tvgId(), channel.name, channel.number});
    }
    return channels;
}

GuideWriter::GuideWriter(QList<Channel> channels, int days, const QDateTime& now, QString base)
    : m_channels(std::move(channels)), m_base(std::move(base)) {
    // Integer division rounds down to the half hour: 5000 / 1800 is 2, and 2 * 1800 is 3600. Any
    // two times within one half hour therefore give the same guide.
    const qint64 halfHour = now.toSecsSinceEpoch() / slotSeconds * slotSeconds;
    // A negative number of days counts as none and leaves a guide without programmes. One day
    // spans 86400 seconds, so it starts 12 hours before the half hour and has 48 slots.
    const qint64 span = qMax(0, days) * kDaySeconds;
    m_firstStart = halfHour - span / 2;
    m_slots = span / slotSeconds;
    // Every channel shares the same times: format them once, not once per programme.
    m_times.reserve(m_slots);
    for (qint64 slot = 0; slot < m_slots; ++slot) {
        const qint64 start = m_firstStart + slot * slotSeconds;
        m_times.append("<programme start=\"" + xmltvTime(start) + "\" stop=\"" + xmltvTime(start + slotSeconds) +
                       "\" channel=\"");
    }
    // Each entry closes the quote and the tag that the text before it left open. The m_times
    // strings end in an open channel attribute and next() opens a channel id the same way, so both
    // can paste the same entry.
    m_channelAttributes.reserve(m_channels.size());
    for (const Channel& channel : m_channels)
        m_channelAttributes.append(escaped(channel.id) + "\">\n");
}

// Everything here follows from the channel, the slot and the first start, with no random source,
// so the same guide comes out byte for byte when it is made again. The slot must be below m_slots
// and the channel within the list.
void GuideWriter::appendProgramme(QByteArray& out, qsizetype channel, qint64 slot) const {
    const qint64 day = (m_firstStart + slot * slotSeconds) / kDaySeconds;
    // The factor 7 lets neighbouring channels show different titles at the same time. Channel 2 at
    // slot 5 gives 19, and 19 % 16 picks show 3, "Night Desk".
    const qint64 mix = qint64(channel) * 7 + slot;
    const QByteArray& show = kShows.at(mix % kShows.size());
    out += m_times.at(slot);
    out += m_channelAttributes.at(channel);
    out += "  <title lang=\"en\">";
    out += show;
    out += "</title>\n  <sub-title lang=\"en\">Part ";
    out += number(slot % 48 + 1);
    out += "</sub-title>\n  <desc lang=\"en\">";
    // Dividing by 3 keeps one description for three values of mix in a row: 19 / 3 is 6, and 6 % 4
    // picks the third text.
    out += kDescriptions.at((mix / 3) % kDescriptions.size());
    out += "</desc>\n  <category lang=\"en\">";
    // Depends on the channel alone, so a channel keeps one category through the whole guide.
    out += kCategories.at(channel % kCategories.size());
    out += "</category>\n  <icon src=\"";
    out += m_base.toUtf8();
    out += "images/poster/";
    out += number(mix % 997 + 1);
    out += ".svg\"/>\n  <episode-num system=\"xmltv_ns\">";
    out += number(day % 10);
    out += '.';
    // The xmltv_ns system counts from zero, while the "Part" text above counts from one: slot 50
    // is Part 3 there and 2 here.
    out += number(slot % 48);
    out += ".0/1</episode-num>\n</programme>\n";
}

QByteArray GuideWriter::next() {
    QByteArray out;
    // The spare 2048 bytes leave room for the element that passes the target, so the buffer
    // normally need not grow.
    out.reserve(kPieceBytes + 2048);
    while (out.size() < kPieceBytes && m_stage != Stage::done) {
        switch (m_stage) {
        case Stage::head:
            out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
                   "<tv generator-info-name=\"vexora-devportal\">\n";
            m_stage = Stage::channels;
            m_channel = 0;
            break;
        case Stage::channels:
            // Tested before a channel is read, so an empty list goes straight on to the programmes
            // stage.
            if (m_channel == m_channels.size()) {
                m_stage = Stage::programmes;
                m_channel = 0;
                m_slot = 0;
                break;
            }
            out += "<channel id=\"" + m_channelAttributes.at(m_channel) + "  <display-name lang=\"en\">" +
                   escaped(m_channels.at(m_channel).name) + "</display-name>\n  <icon src=\"" +
                   m_base.toUtf8() + "images/logo/" + number(m_channels.at(m_channel).logo) + ".svg\"/>\n</channel>\n";
            ++m_channel;
            break;
        case Stage::programmes:
            // Without channels or without slots there is nothing to index, so the document is
            // closed at once. Without the test on m_slots, appendProgramme() would read from an
            // empty m_times.
            if (m_channel == m_channels.size() || m_slots == 0) {
                out += "</tv>\n";
                m_stage = Stage::done;
                break;
            }
            appendProgramme(out, m_channel, m_slot);
            // Programmes run channel by channel: all slots of one channel, then the first slot of
            // the next.
            if (++m_slot == m_slots) {
                m_slot = 0;
                ++m_channel;
            }
            break;
        case Stage::done:
            break;
        }
    }
    return out;
}

bool GuideWriter::writeFile(const QString& path, QString* error) {
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a return before
    // that leaves an older guide at this path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    const bool compressed = path.endsWith(QLatin1String(".gz"));
    GzipDeflater deflater;
    bool written = true;
    while (written && !atEnd()) {
        const QByteArray piece = next();
        // Zero counts as success, since the deflater may hold back its output and return an empty
        // array.
        written = file.write(compressed ? deflater.add(piece) : piece) >= 0;
    }
    if (written && compressed)
        written = file.write(deflater.finish()) >= 0;
    if (!written || !file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
