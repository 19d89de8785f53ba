#pragma once

#include "core/util/contents_type.h"
#include "data/content/content_marks.h"
#include "data/records/category_model.h"
#include "data/records/channel_model.h"
#include "data/records/content_model.h"

#include <QByteArray>
#include <QList>
#include <memory>
#include <optional>

// Turns the panel's list answers (JSON text, as received or as cached) into records. Pure and
// thread-safe, so large catalogues convert off the UI thread. A body that is not a JSON list
// gives std::nullopt; an element that does not convert is left out.
class PanelRecords {
public:
    // A body longer than this is cut into runs of about this many bytes, converted on the thread
    // pool with the common element form read straight from the text; the records are the same
    // as from one document.
    static constexpr qsizetype defaultChunkBytes = 256 * 1024;

    static std::optional<QList<std::shared_ptr<CategoryModel>>> categories(const QByteArray& body);
    static std::optional<QList<std::shared_ptr<ContentModel>>>
    contents(const QByteArray& body, ContentsType type, const ContentMarks& marks,
             qsizetype chunkBytes = defaultChunkBytes);
    static std::optional<QList<std::shared_ptr<ChannelModel>>>
    channels(const QByteArray& body, const ContentMarks& marks, qsizetype chunkBytes = defaultChunkBytes);

    // The three categories no panel sends, in the order they head a list of `type`.
    static QList<std::shared_ptr<CategoryModel>> pseudoCategories(ContentsType type);
};
