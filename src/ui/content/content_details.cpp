/*
 * Both the timer and a direct call end in load(), and choose() and load() each raise m_request, so
 * only the answer to the latest step is taken.
 */
#include "ui/content/content_details.h"

#include "data/content/content_repository.h"

#include <QPointer>

ContentDetails::ContentDetails(ContentRepository& contents, QObject* parent)
    : QObject(parent), m_contents(contents) {
    m_rest.setSingleShot(true);
    m_rest.setInterval(restMs);
    connect(&m_rest, &QTimer::timeout, this, [this] { load(); });
}

void ContentDetails::choose(const std::shared_ptr<ContentModel>& item, ContentsType kind) {
    if (item == m_item && kind == m_kind)
        return;
    // Raised already here, so an answer for the previous item is dropped even while the new one is
    // still resting.
    ++m_request;
    m_item = item;
    m_kind = kind;
    m_facts = ContentFacts();
    Q_EMIT changed();
    if (item)
        m_rest.start();
    else
        m_rest.stop();
}

void ContentDetails::clear() {
    choose(nullptr, ContentsType::none);
}

QCoro::Task<> ContentDetails::load() {
    // A direct call replaces the waiting one, so the item is not asked for twice.
    m_rest.stop();
    const auto item = m_item;
    if (!item)
        co_return;
    const quint64 request = ++m_request;
    const ContentsType kind = m_kind;
    QPointer<ContentDetails> self(this);
    QCoro::Task<QJsonObject> asking = m_contents.getDetails(kind, item->id);
    const QJsonObject answer = co_await std::move(asking);
    if (!self || self->m_request != request)
        co_return;
    bool ok = false;
    ContentFacts facts = ContentFacts::fromDetails(kind, answer, &ok);
    // A failed answer keeps what was shown.
    if (ok) {
        self->m_facts = std::move(facts);
        Q_EMIT self->changed();
    }
    // Sent after a failed answer too, but not after a dropped one.
    Q_EMIT self->loaded();
}
