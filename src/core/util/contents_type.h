#pragma once

#include <QObject>

namespace ContentsTypeNs {
Q_NAMESPACE

// movie, episode, series and channel are the kinds with favourites, watched lists and locked
// categories; program marks an EPG programme, m3u the cached M3U text.
enum class ContentsType { movie, episode, series, channel, program, none, m3u };
Q_ENUM_NS(ContentsType)
} // namespace ContentsTypeNs

using ContentsTypeNs::ContentsType;
