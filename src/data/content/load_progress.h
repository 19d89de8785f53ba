#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

// What a content load is doing, for the person waiting on it: one row per list ("live",
// "movies", "series", or "playlist" for an M3U list) with the bytes received so far (its
// categories and its items together) and, once converted, the items read. Changes are announced
// at most ten times a second, so a fast download does not flood the window with repaints.
class LoadProgress : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(bool waiting READ waiting NOTIFY changed)
    Q_PROPERTY(qint64 bytesReceived READ bytesReceived NOTIFY changed)
    Q_PROPERTY(QVariantList lists READ lists NOTIFY changed)
public:
    // Silence on every unfinished download for this long counts as waiting for the server.
    static constexpr int waitingAfterMs = 3000;
    static constexpr int announceEveryMs = 100;

    explicit LoadProgress(QObject* parent = nullptr);

    bool active() const { return m_active; }
    bool waiting() const { return m_waiting; }
    qint64 bytesReceived() const;
    // Each row: {list, bytes, items (-1 until read), done}.
    QVariantList lists() const;

    // A new load with these rows, in the order shown.
    void begin(const QStringList& lists);
    // `download` tells the downloads of one row apart; `bytes` is that download's total so far.
    void received(const QString& list, const QString& download, qint64 bytes);
    void read(const QString& list, qint64 items);
    void end();

Q_SIGNALS:
    void changed();

private:
    struct Row {
        QString list;
        QHash<QString, qint64> downloads;
        qint64 items = -1;
    };
    Row* row(const QString& list);
    void touch();
    void checkWaiting();

    bool m_active = false;
    bool m_waiting = false;
    QList<Row> m_rows;
    QElapsedTimer m_sinceBytes;
    QTimer m_announce;
    QTimer m_waitCheck;
};
