#pragma once

#include <QString>

// Process-wide values with no owner object. Only the code named in each comment writes a value;
// everyone may read. All are touched from the UI thread only.
struct AppGlobals {
    static inline QString appType;          // start-up: "Windows", the platform word the portal expects
    static inline QString appVersion;       // start-up, from APP_VERSION
    static inline QString localDataPath;    // start-up: application-support directory + "/localData"
    static inline QString apiUrl;           // start-up, from API_URL
    static inline QString tmdbKey;          // start-up, from TMDB_KEY; replaced by the portal's key
    static inline QString deviceId;         // device identification
    static inline QString macAddress;       // splash (from the store) and the portal answer
    static inline QString deviceKey;        // as macAddress
    static inline QString latestVersion;    // portal answer
    static inline QString updateLink;       // portal answer
    static inline QString updateSha256;     // portal answer: checksum the downloaded installer must match
    static inline bool hasUpdate = false;   // portal answer
    static inline bool isStoreBuild = false; // home screen start, from IS_BUILD_FOR_STORE
    static inline QString panelBaseUrl;     // playlist selection
    static inline QString panelUsername;    // playlist selection
    static inline QString panelPassword;    // playlist selection
    static inline QString panelApiUrl;      // playlist selection
    static inline qint64 panelTimeOffset = 0; // panel login, seconds
    static inline bool isM3u = false;       // playlist selection
    static inline bool showArchiveIcon = false; // splash and live settings
    static inline bool channelAutoPlay = false; // live TV and category screens
    static inline int reloadAttempts = 0;   // player overlay and live TV screen
    static inline int bufferingTicks = 0;   // player overlay and live TV screen
};
