#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

// The player that holds a store, as later starts of the program find it: a start that finds the
// store taken hands its playlist over (or only asks the window to come forward) and ends, as a
// desktop expects when a second M3U file is opened or the menu entry is chosen again. A local
// socket in the runtime folder named after the store's folder, so players of other stores (other
// users, tests) never meet; the socket is its owner's alone.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(QString localDataPath, QObject* parent = nullptr);

    // Takes requests from now on; false when the socket cannot be made.
    bool listen();

    // Asks the player of that store to come forward and open `playlist` (an address made by
    // LaunchPlaylist::address, or empty); true once it has taken the request.
    static bool send(const QString& localDataPath, const QString& playlist, int timeoutMs = 3000);
    static QString socketPath(const QString& localDataPath);

Q_SIGNALS:
    // `playlist` is empty when only the window is asked for.
    void activationRequested(const QString& playlist);

private:
    void serve(QLocalSocket* socket);

    const QString m_localDataPath;
    QLocalServer m_server;
};
