/*
 * Keeps one future per list action, all for a single base address at a time. Both prepare and
 * answer start whatever rendering is missing through render and store its future, so a list is
 * rendered once until the address changes.
 */
#include "panel_lists.h"

#include "panel_catalogue.h"

#include <QtConcurrent/QtConcurrentRun>

namespace {

const QStringList listActions{
    QStringLiteral("get_live_categories"), QStringLiteral("get_vod_categories"),
    QStringLiteral("get_series_categories"), QStringLiteral("get_live_streams"),
    QStringLiteral("get_vod_streams"), QStringLiteral("get_series"),
};

} // namespace

PanelLists::PanelLists(std::shared_ptr<const PanelCatalogue> catalogue) : m_catalogue(std::move(catalogue)) {}

QFuture<void> PanelLists::prepare(const QString& base) {
    // The stored lists contain the old address. Dropping their futures does not disturb running
    // tasks, which hold their own copies of the catalogue pointer and address.
    if (base != m_base) {
        m_lists.clear();
        m_base = base;
    }
    QList<QFuture<QByteArray>> pending;
    for (const QString& action : listActions) {
        if (!m_lists.contains(action))
            m_lists.insert(action, render(action));
        pending.append(m_lists.value(action));
    }
    return QtFuture::whenAll(pending.begin(), pending.end()).then([](const QList<QFuture<QByteArray>>&) {});
}

std::optional<QByteArray> PanelLists::answer(const QString& action, const QString& base) {
    if (!listActions.contains(action))
        return std::nullopt;
    if (base != m_base) {
        m_lists.clear();
        m_base = base;
    }
    auto found = m_lists.find(action);
    if (found == m_lists.end())
        found = m_lists.insert(action, render(action));
    // Waits here if the list is still being rendered.
    return found->result();
}

// The task captures copies because m_base may change on the server's thread meanwhile.
QFuture<QByteArray> PanelLists::render(const QString& action) const {
    return QtConcurrent::run([catalogue = m_catalogue, base = m_base, action] {
        if (action == QLatin1String("get_live_categories"))
            return catalogue->liveCategories();
        if (action == QLatin1String("get_vod_categories"))
            return catalogue->vodCategories();
        if (action == QLatin1String("get_series_categories"))
            return catalogue->seriesCategories();
        if (action == QLatin1String("get_live_streams"))
            return catalogue->liveStreams(base);
        if (action == QLatin1String("get_vod_streams"))
            return catalogue->vodStreams(base);
        // Only "get_series" is left, since callers pass nothing outside listActions.
        return catalogue->series(base);
    });
}
