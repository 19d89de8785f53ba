#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

class StorageRepository;

// Derives this installation's device id: the first connected adapter that "getmac" lists, else
// the machine id (braces removed), else a random id. Callers store the result once and never
// ask again, so the id stays stable even when the random branch was taken.
class DeviceIdentity {
public:
    explicit DeviceIdentity(QString getmacProgram = QStringLiteral("getmac"),
                            QStringList machineIdFiles = {QStringLiteral("/etc/machine-id"),
                                                          QStringLiteral("/var/lib/dbus/machine-id")});

    QCoro::Task<QString> compute() const;
    // The stored "device-id", or one computed now and stored, so it is never recomputed.
    QCoro::Task<QString> storedId(StorageRepository& storage) const;

    // The MAC address (dashes turned into colons) of the first connected adapter in getmac's
    // output, or an empty text.
    static QString parseGetmacOutput(const QString& output);

    // The first non-empty machine id file, braces removed; empty when there is none.
    QString machineId() const;

private:
    QCoro::Task<QString> runGetmac() const;

    QString m_getmacProgram;
    QStringList m_machineIdFiles;
};
