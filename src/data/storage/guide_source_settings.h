#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class StorageRepository;

// One guide address of a playlist with the hours its times are moved by.
struct GuideSource {
    QString address;
    double offsetHours = 0;
    bool fromList = false; // named by the list itself rather than added by the person
    bool operator==(const GuideSource&) const = default;
};

// The guide addresses of each playlist: those its M3U list names and those a person added, the
// offset set for any of them and the last import's outcome of each. Kept in the core box, one JSON
// text per playlist, so the playlists pane reads and edits playlists that are not the open one;
// nothing of it is sent to the portal. An unreadable text reads as nothing set.
class GuideSourceSettings {
public:
    static constexpr double minOffsetHours = -12;
    static constexpr double maxOffsetHours = 14;

    explicit GuideSourceSettings(StorageRepository& storage);

    // Empty when `address` can be a guide source (http or https with a server, a file:// address
    // or an absolute path of an existing file); otherwise why not, to show as it is.
    static QString check(const QString& address);
    static double clampOffset(double hours);

    // The list's own addresses as its last load found them, kept by the import; unusable and
    // repeated ones are dropped.
    QStringList listAddresses(const QString& playlistId) const;
    void rememberListAddresses(const QString& playlistId, const QStringList& addresses);
    // True once the import remembered the list's addresses, even none: the playlist is an M3U list.
    bool remembersList(const QString& playlistId) const;

    // Every source in import order: the list's own first, then the added ones; each address once
    // (an added address equal to a list one is dropped), each with its offset.
    QList<GuideSource> sources(const QString& playlistId) const;
    // What the person set: the added addresses in order (`fromList` false), then every other
    // address with an offset (`fromList` true), each with its offset.
    QList<GuideSource> added(const QString& playlistId) const;
    // Replaces what the person set. An address of `offsets` takes that offset, an added one
    // without it keeps its own; unusable and repeated added addresses are dropped, zero offsets
    // are not kept, outcomes of addresses neither listed nor added go.
    void save(const QString& playlistId, const QList<GuideSource>& added, const QHash<QString, double>& offsets);

    // The last import's outcome of an address, one line for the pane; empty when never imported.
    QString outcome(const QString& playlistId, const QString& address) const;
    void setOutcome(const QString& playlistId, const QString& address, const QString& text);

    // Drops everything of a deleted playlist.
    void forget(const QString& playlistId);

private:
    struct Stored {
        bool listKnown = false;
        QStringList list;
        QStringList added;
        QHash<QString, double> offsets;
        QHash<QString, QString> outcomes;
    };

    Stored read(const QString& playlistId) const;
    void write(const QString& playlistId, const Stored& stored);

    StorageRepository& m_storage;
};
