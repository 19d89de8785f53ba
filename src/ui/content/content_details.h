#pragma once

#include "core/util/contents_type.h"
#include "data/content/content_facts.h"
#include "data/records/content_model.h"

#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <memory>

class ContentRepository;

// The facts of the one movie or series a browsing pane has chosen. They are asked for once the
// choice has rested for a moment, so moving across posters asks the panel nothing, and an answer
// for an item left meanwhile is dropped.
class ContentDetails : public QObject {
    Q_OBJECT
public:
    static constexpr int restMs = 400;

    explicit ContentDetails(ContentRepository& contents, QObject* parent = nullptr);

    std::shared_ptr<ContentModel> item() const { return m_item; }
    ContentsType kind() const { return m_kind; }
    const ContentFacts& facts() const { return m_facts; }

    // Shows the item at once without facts; they follow after the rest.
    void choose(const std::shared_ptr<ContentModel>& item, ContentsType kind);
    // Asks for the facts of the chosen item now.
    QCoro::Task<> load();
    void clear();

Q_SIGNALS:
    void changed();
    void loaded();

private:
    ContentRepository& m_contents;
    std::shared_ptr<ContentModel> m_item;
    ContentsType m_kind = ContentsType::none;
    ContentFacts m_facts;
    quint64 m_request = 0;
    QTimer m_rest;
};
