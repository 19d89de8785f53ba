#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// A deterministic XMLTV guide: half-hour programmes for every channel, from half the days
// before the half hour of `now` to half the days after. The text is made piece by piece, so a
// guide of a gigabyte goes to a file or a connection without being held whole.
class GuideWriter {
public:
    struct Channel {
        QString id;
        QString name;
        int logo; // the id of its picture at /images/logo/
    };

    // The rich list's channels of the main guide, then generated channels gen-1.demo, gen-2.demo, …
    // up to `count` in all; `count` 0 (or fewer than those channels) gives them alone.
    static QList<Channel> mainChannels(int count);
    // The channels of the small second guide: those the main guide lacks.
    static QList<Channel> extraChannels();

    // `base` ends with '/' and starts the picture addresses.
    GuideWriter(QList<Channel> channels, int days, const QDateTime& now, QString base);

    static constexpr qint64 slotSeconds = 30 * 60;
    qint64 programmesPerChannel() const { return m_slots; }
    // The start of the first programme: it changes every half hour, and the guide with it.
    qint64 firstStart() const { return m_firstStart; }

    bool atEnd() const { return m_stage == Stage::done; }
    // The next piece of the document, some tens of kilobytes; empty at the end.
    QByteArray next();

    // Writes the whole guide to `path`, gzip-compressed when it ends in ".gz".
    bool writeFile(const QString& path, QString* error);

private:
    enum class Stage { head, channels, programmes, done };
    void appendProgramme(QByteArray& out, qsizetype channel, qint64 slot) const;

    QList<Channel> m_channels;
    QList<QByteArray> m_channelAttributes; // ` channel="ID">` ready to paste
    QList<QByteArray> m_times;             // start="…" stop="…" for each slot
    qint64 m_slots = 0;
    qint64 m_firstStart = 0;
    QString m_base;
    Stage m_stage = Stage::head;
    qsizetype m_channel = 0;
    qint64 m_slot = 0;
};
