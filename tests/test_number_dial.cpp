#include "state/models/channel_list_model.h"
#include "ui/live/number_dial.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Long enough that a busy machine does not end a number between two typed digits.
constexpr auto kPause = 400ms;

// One category, in panel order: each channel's own number, "" for none (it shows its position).
// Position 3 is taken over by an own number, two channels show "2", one a sub-channel number.
const QStringList ownNumbers = {"", "", "7", "10.1", "", "12345", "010", "", "2"};

ChannelList channelsNumbered(const QStringList& numbers) {
    ChannelList list;
    for (int i = 0; i < numbers.size(); ++i) {
        auto channel = std::make_shared<ChannelModel>();
        channel->id = QString::number(100 + i);
        channel->title = QStringLiteral("Channel %1").arg(i);
        channel->categoryId = QStringLiteral("c");
        channel->number = numbers[i];
        list.append(channel);
    }
    return list;
}

} // namespace

// Digits typed on the remote become a channel of the shown list after the pause, at Enter or at
// the fifth digit, with a real timer.
class TestNumberDial : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rowsShowTheirOwnNumberElseTheirPosition() {
        ChannelListModel model;
        model.setRecords(channelsNumbered(ownNumbers));
        model.setCategoryId(QStringLiteral("c"));
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.data(model.index(row, 0), ChannelListModel::NumberRole).toString();
        QCOMPARE(shown, (QStringList{"1", "2", "7", "10.1", "5", "12345", "010", "8", "2"}));
    }

    // `keys`: digits, E for Enter, X for Escape, h for a third of the pause, w for more than a
    // pause. `outcome`: what the dial reported, in order ("row N", "none N"); `left`: what is
    // still shown as typed at the end.
    void dialling_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("outcome");
        QTest::addColumn<QString>("left");
        QTest::newRow("position") << "1w" << QStringList{"row 0"} << "";
        QTest::newRow("own number") << "7w" << QStringList{"row 2"} << "";
        QTest::newRow("position taken by an own number") << "3w" << QStringList{"none 3"} << "";
        QTest::newRow("position after own numbers") << "8w" << QStringList{"row 7"} << "";
        QTest::newRow("leading zeros typed") << "007w" << QStringList{"row 2"} << "";
        QTest::newRow("leading zero in the list") << "10w" << QStringList{"row 6"} << "";
        QTest::newRow("sub-channel not dialled") << "101w" << QStringList{"none 101"} << "";
        QTest::newRow("first of two with the number") << "2w" << QStringList{"row 1"} << "";
        QTest::newRow("no channel") << "99w" << QStringList{"none 99"} << "";
        QTest::newRow("zero") << "00w" << QStringList{"none 00"} << "";
        QTest::newRow("shown while typed") << "12" << QStringList{} << "12";
        QTest::newRow("pause counts from the last digit") << "1h2h" << QStringList{} << "12";
        QTest::newRow("Enter dials at once") << "5E" << QStringList{"row 4"} << "";
        QTest::newRow("Enter with nothing typed") << "Ew" << QStringList{} << "";
        QTest::newRow("Escape drops the number") << "5Xw" << QStringList{} << "";
        QTest::newRow("typing again after Escape") << "9X8w" << QStringList{"row 7"} << "";
        QTest::newRow("fifth digit dials at once") << "12345" << QStringList{"row 5"} << "";
        QTest::newRow("sixth digit starts another number")
            << "123458w" << QStringList{"row 5", "row 7"} << "";
        QTest::newRow("two numbers one after the other") << "7w1E" << QStringList{"row 2", "row 0"} << "";
    }
    void dialling() {
        QFETCH(QString, keys);
        QFETCH(QStringList, outcome);
        QFETCH(QString, left);
        ChannelListModel model;
        model.setRecords(channelsNumbered(ownNumbers));
        model.setCategoryId(QStringLiteral("c"));
        NumberDial dial;
        dial.setChannels(&model);
        dial.setPause(kPause);
        QStringList reported;
        connect(&dial, &NumberDial::dialled, this,
                [&](int row) { reported << QStringLiteral("row %1").arg(row); });
        connect(&dial, &NumberDial::notFound, this,
                [&](const QString& number) { reported << QStringLiteral("none ") + number; });

        for (const QChar key : keys) {
            if (key.isDigit())
                dial.typeDigit(key.digitValue());
            else if (key == u'E')
                dial.confirm();
            else if (key == u'X')
                dial.cancel();
            else if (key == u'h')
                QTest::qWait(int(kPause.count() / 3));
            else if (key == u'w')
                QTest::qWait(int(kPause.count() * 2));
        }
        QCOMPARE(reported, outcome);
        QCOMPARE(dial.typed(), left);
    }

    // The numbers are those of the list as it is shown: another category, other positions.
    void looksInTheShownList() {
        ChannelListModel model;
        ChannelList records = channelsNumbered(ownNumbers);
        records[4]->categoryId = QStringLiteral("d");
        records[7]->categoryId = QStringLiteral("d");
        model.setRecords(records);
        model.setCategoryId(QStringLiteral("d"));
        NumberDial dial;
        dial.setChannels(&model);
        QSignalSpy dialled(&dial, &NumberDial::dialled);
        dial.typeDigit(2);
        dial.confirm();
        QCOMPARE(dialled.size(), 1);
        QCOMPARE(model.recordAt(dialled.at(0).at(0).toInt())->id, QStringLiteral("107"));

        QSignalSpy missing(&dial, &NumberDial::notFound);
        dial.typeDigit(8);
        dial.confirm();
        QCOMPARE(missing.size(), 1);
    }

    // Keys other than digits change nothing; without a list every number is missing.
    void oddInput() {
        NumberDial dial;
        QSignalSpy typed(&dial, &NumberDial::typedChanged);
        dial.typeDigit(-1);
        dial.typeDigit(10);
        QCOMPARE(typed.size(), 0);
        QSignalSpy missing(&dial, &NumberDial::notFound);
        dial.typeDigit(4);
        dial.confirm();
        QCOMPARE(missing.size(), 1);
        QCOMPARE(missing.at(0).at(0).toString(), QStringLiteral("4"));
    }
};

QTEST_GUILESS_MAIN(TestNumberDial)
#include "test_number_dial.moc"
