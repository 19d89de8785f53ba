#include "panel_images.h"

#include "dev_portal_server.h"

#include <QColor>
#include <QHttpServerResponse>

namespace {

QByteArray picture(const QString& kind, const QString& fileName) {
    const QString id = fileName.chopped(4);
    const bool wide = kind == QLatin1String("backdrop") || kind == QLatin1String("episode");
    const bool square = kind == QLatin1String("logo");
    const int width = wide ? 640 : (square ? 256 : 300);
    const int height = wide ? 360 : (square ? 256 : 450);
    const QColor colour = QColor::fromHsv(int(qHash(fileName + kind) % 360), 140, 170);
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
               "<rect width=\"100%\" height=\"100%\" fill=\"%3\"/>"
               "<circle cx=\"50%\" cy=\"40%\" r=\"20%\" fill=\"%4\"/>"
               "<text x=\"50%\" y=\"85%\" font-family=\"sans-serif\" font-size=\"28\" fill=\"white\" "
               "text-anchor=\"middle\">%5 %6</text></svg>")
        .arg(width)
        .arg(height)
        .arg(colour.name(), colour.darker(160).name(), kind, id)
        .toUtf8();
}

bool validName(const QString& text) {
    for (const QChar c : text) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('.'))
            return false;
    }
    return !text.isEmpty();
}

} // namespace

void PanelImages::install(DevPortalServer& server) {
    server.http().route("/images/<arg>/<arg>", [](const QString& kind, const QString& fileName) {
        if (!fileName.endsWith(QLatin1String(".svg")) || !validName(kind) || !validName(fileName))
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        return QHttpServerResponse("image/svg+xml", picture(kind, fileName));
    });
}
