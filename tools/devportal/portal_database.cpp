/*
 * Stores registered devices, their PIN hashes and their playlists in SQLite through Qt SQL. open()
 * has to succeed before a query can work, because the methods look the connection up by the name
 * built in the constructor and hold no handle themselves. Rows turn into structs through two
 * helpers that read columns by position, so each SELECT list and its reader must change together.
 * Registration draws an address and a key, inserts the device and then adds the starter playlists
 * under the new row id. A failed query comes back as false, an empty optional or an empty list;
 * only open() passes on an error text.
 */
#include "portal_database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The false stops Qt from opening a closed connection during the lookup, so a query made before
// open() fails instead of touching a file.
QSqlDatabase connection(const QString& name) {
    return QSqlDatabase::database(name, false);
}

} // namespace

QString PortalDatabase::newMacAddress() {
    QStringList bytes;
    for (int i = 0; i < 6; ++i) {
        quint32 value = QRandomGenerator::system()->bounded(256);
        // The first byte says "unicast" (bit 0 clear) and "locally administered" (bit 1 set), so the
        // address can never pass for a multicast group or a maker's registered range.
        if (i == 0)
            value = (value & 0xFC) | 0x02;
        // Two lower-case hex digits with a leading zero, so 10 becomes "0a"; a first byte drawn as
        // 0xFF ends as 0xFE and prints "fe". deviceByCredentials lowers its input to match this
        // form.
        bytes.append(QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')));
    }
    return bytes.join(QLatin1Char(':'));
}

namespace {

QString randomDeviceKey() {
    // Draws 0 to 999999 and pads to six digits, so 42 becomes "000042"; the column is TEXT, which
    // keeps the zeros. Keys may repeat between devices, as only the MAC address is unique.
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
}

// Both setPin and checkPin go through here; changing the order, encoding or algorithm would make
// the PINs already stored stop matching.
QByteArray pinHash(const QByteArray& salt, const QString& pin) {
    return QCryptographicHash::hash(salt + pin.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// Expects a query standing on a row selected with deviceColumns.
PortalDevice deviceFrom(const QSqlQuery& query) {
    PortalDevice device;
    device.rowId = query.value(0).toLongLong();
    device.appDeviceId = query.value(1).toString();
    device.macAddress = query.value(2).toString();
    device.deviceKey = query.value(3).toString();
    // pin_hash stays NULL until setPin runs, and NULL reads as an empty string, so a new device
    // counts as not synced.
    device.pinSynced = !query.value(4).toString().isEmpty();
    return device;
}

PortalPlaylist playlistFrom(const QSqlQuery& query) {
    return {query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toBool()};
}

// The positions 0 to 4 are what deviceFrom reads; add new columns at the end and extend it too.
const QString deviceColumns = QStringLiteral("id, app_device_id, mac_address, device_key, pin_hash");

} // namespace

// The object's own address goes into the connection name, so two databases alive at once never
// share a Qt connection. Nothing touches the disk until open().
PortalDatabase::PortalDatabase(QString dataDir, QList<QPair<QString, QString>> starterPlaylists)
    : m_dataDir(std::move(dataDir)), m_starterPlaylists(std::move(starterPlaylists)),
      m_connectionName(QStringLiteral("devportal-%1").arg(quintptr(this))) {}

PortalDatabase::~PortalDatabase() {
    if (QSqlDatabase::contains(m_connectionName)) {
        // The handle is a temporary that is gone after this statement; removeDatabase warns when a
        // handle to the connection is still in use.
        connection(m_connectionName).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

bool PortalDatabase::open(QString* error) {
    if (!QDir().mkpath(m_dataDir)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(m_dataDir);
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(QDir(m_dataDir).filePath(QStringLiteral("portal.sqlite")));
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    const QStringList schema{
        QStringLiteral("PRAGMA foreign_keys = ON"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS devices (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "app_device_id TEXT NOT NULL UNIQUE, mac_address TEXT NOT NULL UNIQUE, "
                       "device_key TEXT NOT NULL, pin_salt BLOB, pin_hash TEXT)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS playlists (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "device_id INTEGER NOT NULL REFERENCES devices(id) ON DELETE CASCADE, "
                       "name TEXT NOT NULL, url TEXT NOT NULL, is_protected INTEGER NOT NULL DEFAULT 0)"),
    };
    QSqlQuery query(db);
    // Run one at a time, since the SQLite driver refuses several statements in one exec. The first
    // failure ends the setup.
    for (const QString& statement : schema) {
        if (!query.exec(statement)) {
            if (error)
                *error = query.lastError().text();
            return false;
        }
    }
    return true;
}

std::optional<PortalDevice> PortalDatabase::deviceById(const QString& appDeviceId) const {
    QSqlQuery query(connection(m_connectionName));
    query.prepare(QStringLiteral("SELECT %1 FROM devices WHERE app_device_id = ?").arg(deviceColumns));
    query.addBindValue(appDeviceId);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return deviceFrom(query);
}

std::optional<PortalDevice> PortalDatabase::deviceByCredentials(const QString& macAddress,
                                                                const QString& deviceKey) const {
    QSqlQuery query(connection(m_connectionName));
    query.prepare(
        QStringLiteral("SELECT %1 FROM devices WHERE mac_address = ? AND device_key = ?").arg(deviceColumns));
    query.addBindValue(macAddress.trimmed().toLower());
    query.addBindValue(deviceKey.trimmed());
    if (!query.exec() || !query.next())
        return std::nullopt;
    return deviceFrom(query);
}

std::optional<PortalDevice> PortalDatabase::registerDevice(const QString& appDeviceId) {
    QSqlDatabase db = connection(m_connectionName);
    // A clash with an existing MAC address only costs another draw.
    for (int attempt = 0; attempt < 16; ++attempt) {
        // The address and key are drawn anew on each pass, so a retry does not repeat the values
        // that clashed.
        QSqlQuery insert(db);
        insert.prepare(
            QStringLiteral("INSERT INTO devices (app_device_id, mac_address, device_key) VALUES (?, ?, ?)"));
        insert.addBindValue(appDeviceId);
        insert.addBindValue(newMacAddress());
        insert.addBindValue(randomDeviceKey());
        if (!insert.exec()) {
            // The insert also fails when the app's id is already registered. The existing row is
            // then returned with its old address and key, and no second set of starter playlists
            // is added. Other failures use up the 16 attempts and end in nothing.
            if (deviceById(appDeviceId))
                return deviceById(appDeviceId);
            continue;
        }
        // Taken before the playlists go in: SQLite keeps the last row id per connection, and their
        // inserts would replace it.
        const qint64 rowId = insert.lastInsertId().toLongLong();
        for (const auto& [name, url] : m_starterPlaylists)
            addPlaylist(rowId, name, url);
        return deviceById(appDeviceId);
    }
    return std::nullopt;
}

bool PortalDatabase::setPin(qint64 deviceRowId, const QString& pin) {
    QByteArray salt(16, '\0');
    // Fills the 16 bytes as four 32-bit words, so the salt's size has to stay a multiple of 4.
    // Every call draws a new salt, which gives equal PINs different hashes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    QSqlQuery query(connection(m_connectionName));
    query.prepare(QStringLiteral("UPDATE devices SET pin_salt = ?, pin_hash = ? WHERE id = ?"));
    query.addBindValue(salt);
    query.addBindValue(QString::fromLatin1(pinHash(salt, pin)));
    query.addBindValue(deviceRowId);
    // An UPDATE that matches no row still succeeds, so the row count is what reveals an unknown
    // device.
    return query.exec() && query.numRowsAffected() == 1;
}

bool PortalDatabase::checkPin(qint64 deviceRowId, const QString& pin) const {
    QSqlQuery query(connection(m_connectionName));
    query.prepare(QStringLiteral("SELECT pin_salt, pin_hash FROM devices WHERE id = ?"));
    query.addBindValue(deviceRowId);
    // Without a stored hash no PIN is accepted, not even an empty one.
    if (!query.exec() || !query.next() || query.value(1).isNull())
        return false;
    return pinHash(query.value(0).toByteArray(), pin) == query.value(1).toString().toLatin1();
}

QList<PortalPlaylist> PortalDatabase::playlists(qint64 deviceRowId) const {
    QSqlQuery query(connection(m_connectionName));
    query.prepare(
        QStringLiteral("SELECT id, name, url, is_protected FROM playlists WHERE device_id = ? ORDER BY id"));
    query.addBindValue(deviceRowId);
    QList<PortalPlaylist> result;
    // Callers cannot tell a failed query from a device without playlists; both give an empty list.
    if (!query.exec())
        return result;
    while (query.next())
        result.append(playlistFrom(query));
    return result;
}

std::optional<PortalPlaylist> PortalDatabase::addPlaylist(qint64 deviceRowId, const QString& name,
                                                          const QString& url) {
    QSqlQuery query(connection(m_connectionName));
    query.prepare(QStringLiteral("INSERT INTO playlists (device_id, name, url) VALUES (?, ?, ?)"));
    query.addBindValue(deviceRowId);
    query.addBindValue(name);
    query.addBindValue(url);
    // With foreign keys on, a device row that does not exist makes the insert fail.
    if (!query.exec())
        return std::nullopt;
    return PortalPlaylist{query.lastInsertId().toLongLong(), name, url, false};
}

std::optional<PortalPlaylist> PortalDatabase::updatePlaylist(qint64 deviceRowId, qint64 playlistId,
                                                             const QString& name, const QString& url) {
    QSqlQuery query(connection(m_connectionName));
    query.prepare(QStringLiteral("UPDATE playlists SET name = ?, url = ? WHERE id = ? AND device_id = ?"));
    query.addBindValue(name);
    query.addBindValue(url);
    query.addBindValue(playlistId);
    query.addBindValue(deviceRowId);
    // SQLite counts matched rows even when the values stay the same, so saving a playlist
    // unchanged still succeeds.
    if (!query.exec() || query.numRowsAffected() != 1)
        return std::nullopt;
    // Read back from the table because the caller's arguments lack is_protected, which the update
    // leaves alone.
    const QList<PortalPlaylist> all = playlists(deviceRowId);
    for (const PortalPlaylist& playlist : all) {
        if (playlist.id == playlistId)
            return playlist;
    }
    return std::nullopt;
}

bool PortalDatabase::deletePlaylist(qint64 deviceRowId, qint64 playlistId) {
    QSqlQuery query(connection(m_connectionName));
    // Both ids must match, so one device cannot delete another's playlist by its id.
    query.prepare(QStringLiteral("DELETE FROM playlists WHERE id = ? AND device_id = ?"));
    query.addBindValue(playlistId);
    query.addBindValue(deviceRowId);
    return query.exec() && query.numRowsAffected() == 1;
}
