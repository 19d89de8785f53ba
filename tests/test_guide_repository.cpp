// The guide of an M3U playlist as the program keeps it: sources imported after the lists, read per
// channel with their shifts, asked again with their validators, and a broken or cancelled source
// that loses nothing already kept. A loopback server stands in for the guide hosts.
#include "data/content/content_repository.h"
#include "data/guide/guide_repository.h"
#include "data/storage/storage_repository.h"
#include "support/test_composition.h"

#include <QDateTime>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QTest>

namespace {

constexpr qint64 hour = 3600;

QByteArray xmltvTime(qint64 epoch) {
    return QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
           " +0000";
}

// Hour-long programmes of `channel` from `first` on, titled "<prefix> <n>".
QByteArray guide(const QByteArray& channel, qint64 first, int count, const QByteArray& prefix) {
    QByteArray xml = "<?xml version=\"1.0\"?>\n<tv>\n<channel id=\"" + channel + "\"><display-name>" + channel +
                     "</display-name></channel>\n";
    for (int i = 0; i < count; ++i) {
        const qint64 start = first + i * hour;
        xml += "<programme start=\"" + xmltvTime(start) + "\" stop=\"" + xmltvTime(start + hour) + "\" channel=\"" +
               channel + "\"><title>" + prefix + ' ' + QByteArray::number(i) + "</title></programme>\n";
    }
    return xml + "</tv>\n";
}

// Guides by path, each with an ETag; a request that already has it gets 304.
class GuideHost {
public:
    GuideHost() {
        m_http.route("/<arg>", [this](const QString& name, const QHttpServerRequest& request) {
            ++asked[name];
            const QByteArray tag = '"' + QByteArray::number(qHash(bodies.value(name))) + '"';
            if (request.value("If-None-Match") == tag) {
                ++unchanged[name];
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotModified);
            }
            if (!bodies.contains(name))
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            QHttpServerResponse answer("application/xml", bodies.value(name));
            answer.addHeader("ETag", tag);
            return answer;
        });
        m_port = m_http.listen(QHostAddress::LocalHost, 0);
    }
    QString address(const QString& name) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(name); }

    QHash<QString, QByteArray> bodies;
    QHash<QString, int> asked;
    QHash<QString, int> unchanged; // answered 304

private:
    QHttpServer m_http;
    quint16 m_port = 0;
};

std::shared_ptr<ChannelModel> channel(const QString& id, const QString& guideId, double shiftHours = 0) {
    auto model = std::make_shared<ChannelModel>();
    model->id = id;
    model->title = QStringLiteral("Channel ") + id;
    auto info = std::make_shared<M3uChannelInfo>();
    info->guideId = guideId;
    info->guideShiftHours = shiftHours;
    model->m3u = std::move(info);
    return model;
}

QString title(const ProgramModel& program) {
    return QString::fromUtf8(QByteArray::fromBase64(program.title.toLatin1()));
}

} // namespace

class TestGuideRepository : public QObject {
    Q_OBJECT

    std::unique_ptr<TestComposition> m_root;
    qint64 m_now = 0;

    GuideRepository& repository() { return m_root->services().contents.guide(); }
    void refresh(const ChannelList& channels, const QStringList& addresses, bool force = false) {
        QCoro::waitFor(repository().refresh(channels, addresses, force));
    }

private Q_SLOTS:
    void init() {
        m_root = std::make_unique<TestComposition>();
        QCoro::waitFor(m_root->services().storage.initDataStorage(QStringLiteral("m3u")));
        m_now = QDateTime::currentSecsSinceEpoch() / hour * hour;
    }
    void cleanup() { m_root.reset(); }

    // Two sources: a channel takes the first one that has it, the second fills a channel the
    // first lacks; tvg-shift moves the times; the sources are not asked again within the period,
    // and when forced an unchanged source answers 304 and keeps its programmes.
    void sourcesInOrderAndTheirValidators() {
        GuideHost host;
        host.bodies["one.xml"] = guide("a.tv", m_now - 2 * hour, 6, "One");
        // The second names a.tv too, and b.tv, which the first lacks.
        const QByteArray bee = guide("b.tv", m_now - 2 * hour, 6, "Bee");
        host.bodies["two.xml"] = guide("a.tv", m_now - 2 * hour, 6, "Two").replace("</tv>\n", "") +
                                 bee.mid(bee.indexOf("<channel"));
        const ChannelList channels{channel("0", "A.TV"), channel("1", "b.tv", 1.5), channel("2", "none.tv")};
        const QStringList addresses{host.address("one.xml"), host.address("two.xml")};
        refresh(channels, addresses);
        QVERIFY2(repository().problem().isEmpty(), qPrintable(repository().problem()));

        const ChannelPrograms first = repository().programs(*channels.at(0), m_now + 60, false);
        QCOMPARE(first.programs.size(), 6);
        QCOMPARE(title(*first.programs.first()), QStringLiteral("One 0"));
        QVERIFY(first.currentProgram);
        QCOMPARE(title(*first.currentProgram), QStringLiteral("One 2"));

        const ChannelPrograms second = repository().programs(*channels.at(1), m_now + 60, false);
        QCOMPARE(second.programs.size(), 6);
        QCOMPARE(title(*second.programs.first()), QStringLiteral("Bee 0"));
        QCOMPARE(second.programs.first()->startSeconds(), m_now - 2 * hour + 90 * 60);
        QVERIFY(repository().programs(*channels.at(2), m_now, false).programs.isEmpty());

        refresh(channels, addresses);
        QCOMPARE(host.asked.value("one.xml"), 1);
        refresh(channels, addresses, true);
        QCOMPARE(host.asked.value("one.xml"), 2);
        QCOMPARE(host.unchanged.value("one.xml"), 1);
        QCOMPARE(repository().programs(*channels.at(0), m_now + 60, false).programs.size(), 6);

        // Other channels are a new match: asked again without validators, answered whole.
        const ChannelList more = channels + ChannelList{channel("3", "a.tv")};
        host.bodies["one.xml"] = guide("a.tv", m_now - 2 * hour, 3, "New");
        refresh(more, addresses);
        QCOMPARE(host.asked.value("one.xml"), 3);
        QCOMPARE(host.unchanged.value("one.xml"), 1);
        QCOMPARE(title(*repository().programs(*more.at(3), m_now, false).programs.first()), QStringLiteral("New 0"));
    }

    // A source that breaks midway keeps the guide it had; a source that was never had gives what
    // it read before the break, and says why it failed.
    void aBrokenSourceLosesNothing() {
        GuideHost host;
        host.bodies["g.xml"] = guide("a.tv", m_now - hour, 4, "Good");
        const ChannelList channels{channel("0", "a.tv")};
        refresh(channels, {host.address("g.xml")});
        QCOMPARE(repository().programs(*channels.at(0), m_now, false).programs.size(), 4);

        // The last programme's title is never closed.
        QByteArray broken = guide("a.tv", m_now - hour, 4, "Bad");
        broken.replace(broken.lastIndexOf("</title>"), 8, "");
        host.bodies["g.xml"] = broken;
        refresh(channels, {host.address("g.xml")}, true);
        QVERIFY(!repository().problem().isEmpty());
        QCOMPARE(title(*repository().programs(*channels.at(0), m_now, false).programs.first()), QStringLiteral("Good 0"));

        host.bodies["fresh.xml"] = broken;
        const ChannelList other{channel("1", "a.tv")};
        refresh(other, {host.address("fresh.xml")});
        QVERIFY(repository().problem().contains(QStringLiteral("line")));
        const ChannelPrograms partial = repository().programs(*other.at(0), m_now, false);
        QVERIFY(!partial.programs.isEmpty());
        QCOMPARE(title(*partial.programs.first()), QStringLiteral("Bad 0"));
    }

    // Only programmes the channel's archive still holds are offered for catch-up.
    void archivedProgrammes() {
        GuideHost host;
        host.bodies["g.xml"] = guide("a.tv", m_now - 30 * hour, 34, "P");
        auto archived = channel("0", "a.tv");
        archived->tvArchived = true;
        auto info = std::make_shared<M3uChannelInfo>(*archived->m3u);
        info->catchUp.mode = QStringLiteral("shift");
        info->catchUp.days = 1;
        archived->m3u = info;
        refresh({archived}, {host.address("g.xml")});
        const ChannelPrograms replay = repository().programs(*archived, m_now + 60, true);
        QVERIFY(!replay.programs.isEmpty());
        for (const auto& program : replay.programs) {
            QVERIFY(program->hasArchive);
            QVERIFY(program->startSeconds() >= m_now + 60 - 24 * hour);
            QVERIFY(program->startSeconds() < m_now + 60);
        }
        // A channel without an archive offers none.
        const ChannelList plain{channel("1", "a.tv")};
        refresh(plain, {host.address("g.xml")});
        QVERIFY(repository().programs(*plain.at(0), m_now, true).programs.isEmpty());
    }

    // Cancel ends an import where it stands: what the earlier import left stays readable.
    void cancelKeepsTheEarlierGuide() {
        GuideHost host;
        host.bodies["g.xml"] = guide("a.tv", m_now - hour, 4, "Kept");
        const ChannelList channels{channel("0", "a.tv")};
        refresh(channels, {host.address("g.xml")});
        auto running = repository().refresh(channels, {host.address("g.xml")}, true);
        repository().cancel();
        QVERIFY(!repository().importing());
        QCoro::waitFor(std::move(running));
        QTest::qWait(200);
        QCOMPARE(title(*repository().programs(*channels.at(0), m_now, false).programs.first()), QStringLiteral("Kept 0"));
    }
};

QTEST_GUILESS_MAIN(TestGuideRepository)
#include "test_guide_repository.moc"
