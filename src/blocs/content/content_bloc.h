#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

// Loads the selected playlist's content. The content state is not built yet: for now the
// request is only announced through contentsRequested.
class ContentBloc : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Panel content through panelApiUrl when `m3uUrl` is absent, otherwise the M3U list at it.
    QCoro::Task<> loadContents(std::optional<QString> m3uUrl = std::nullopt);

Q_SIGNALS:
    void contentsRequested(bool isM3u, const QString& m3uUrl);
};
