#pragma once

#include "player/media_item.h"
#include "player/playback_failure.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

// Asks a stream's address once more, with the same header fields, only to read the status the
// provider answers: libmpv does not always say it. The answer's body is never read.
class StreamProbe : public QObject {
    Q_OBJECT

public:
    static constexpr int timeoutMs = 5000;

    using QObject::QObject;
    ~StreamProbe() override;

    // Replaces a probe still running; only http and https addresses are asked.
    void start(const MediaItem& media);
    void cancel();
    bool running() const { return m_reply != nullptr; }

Q_SIGNALS:
    // What the final answer after redirects, or the network error, says of the address; a
    // status that refuses nothing gives Cause::unknown.
    void finished(const PlaybackFailure& failure);

private:
    void onMetaData();
    void onFinished();

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
};
