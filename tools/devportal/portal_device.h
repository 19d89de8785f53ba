#pragma once

#include <QString>

// A device the portal knows: registered on its first authenticate request.
struct PortalDevice {
    qint64 rowId = 0;
    QString appDeviceId; // as the app sends it (Base64 of its device id)
    QString macAddress;  // assigned by the portal, unique
    QString deviceKey;   // six digits, typed on the web page together with the MAC address
    bool pinSynced = false;
};
