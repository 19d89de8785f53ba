#pragma once

#include "core/util/contents_type.h"
#include "data/records/content_model.h"

#include <QObject>
#include <functional>
#include <memory>

struct AppServices;

// Opens the page of a movie or a series from a browsing pane. An M3U series has its episodes
// read from the list first; a panel series reads them on its page.
class DetailPages {
public:
    // False when nothing was opened; `onClosed` then never runs.
    static bool open(const AppServices& services, const std::shared_ptr<ContentModel>& item, ContentsType kind,
                     QObject* context, std::function<void()> onClosed);
};
