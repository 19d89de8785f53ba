#include "panel_images.h"

#include "dev_portal_server.h"

#include <QColor>
#include <QHttpServerResponse>

#include <algorithm>

namespace {

QByteArray picture(const QString& kind, const QString& fileName) {
    const QString id = fileName.chopped(4);
    const bool wide = kind == QLatin1String("backdrop") || kind == QLatin1String("episode");
    const bool square = kind == QLatin1String("logo");
    const int width = wide ? 640 : (square ? 256 : 300);
    const int height = wide ? 360 : (square ? 256 : 450);
    const QColor colour = QColor::fromHsv(int(qHash(fileName + kind) % 360), 140, 170);
    // Absolute units and a viewBox: Qt's SVG renderer scales a picture without a viewBox only
    // partly, leaving the shapes small in one corner of the poster.
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">"
               "<rect width=\"%1\" height=\"%2\" fill=\"%3\"/>"
               "<circle cx=\"%5\" cy=\"%6\" r=\"%7\" fill=\"%4\"/>"
               "<text x=\"%5\" y=\"%8\" font-family=\"sans-serif\" font-size=\"28\" fill=\"white\" "
               "text-anchor=\"middle\">%9</text></svg>")
        .arg(width)
        .arg(height)
        .arg(colour.name(), colour.darker(160).name())
        .arg(width / 2)
        .arg(height * 2 / 5)
        .arg(std::min(width, height) / 5)
        .arg(height * 17 / 20)
        .arg(kind + QLatin1Char(' ') + id)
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
