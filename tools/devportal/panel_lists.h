#pragma once

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class PanelCatalogue;

// The panel's stream lists, rendered once for the address clients reach the server by. A list of
// 100k records takes the simulator a second or more, which a start-up measurement must not count,
// so the executable renders the lists ahead of the first request; a request for a list still
// being rendered waits for it. Used from the server's thread only; rendering runs on the pool.
class PanelLists {
public:
    explicit PanelLists(std::shared_ptr<const PanelCatalogue> catalogue);

    // Starts rendering every list for `base`; the future ends when all are ready.
    QFuture<void> prepare(const QString& base);
    // The answer of a list action ("get_live_streams", "get_vod_categories", …), nothing for
    // any other action.
    std::optional<QByteArray> answer(const QString& action, const QString& base);

private:
    QFuture<QByteArray> render(const QString& action) const;

    std::shared_ptr<const PanelCatalogue> m_catalogue;
    QString m_base;
    QHash<QString, QFuture<QByteArray>> m_lists;
};
