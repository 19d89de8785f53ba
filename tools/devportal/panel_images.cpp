/*
 * Answers picture requests for the simulated panel in the one format the server's options name.
 * The install method registers one of two handlers: the SVG handler builds markup from the
 * requested name, while the JPEG and PNG handler looks up an encoded picture in a RasterSets
 * object that the route keeps alive. Both check the extension and the characters of the name
 * first, and the later steps rely on those checks. The sizes from sizeOf tie the parts together,
 * because they shape the SVG, the drawn rasters and the choice of a raster set.
 */
#include "panel_images.h"

#include "dev_portal_server.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFuture>
#include <QHttpServerResponse>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>

namespace {

// `fileName` must end in ".svg", as the route checks, because exactly four characters are cut off:
// "12.svg" gives the id "12". Kind and id go into the markup unescaped, which works because
// validName lets through no angle brackets, quotes or ampersands.
QByteArray svgPicture(const QString& kind, const QString& fileName) {
    const QString id = fileName.chopped(4);
    const QSize size = PanelImages::sizeOf(kind);
    const int width = size.width();
    const int height = size.height();
    // The hash is unsigned, so the remainder is a hue from 0 to 359. The kind is hashed too, so a
    // poster and a logo with the same id usually differ in colour.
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

// The same layout as the SVG pictures, over a gradient so the encoded file is not a trivial one.
QByteArray rasterPicture(QSize size, int index, const QString& label, PanelImages::Format format) {
    // A new QImage has uninitialised pixels; the gradient below fills the whole rectangle before
    // anything else is drawn.
    QImage image(size, QImage::Format_RGB32);
    // With 48 pictures per shape the hue moves about 7.5 degrees a step: index 1 gives 7 and index
    // 47 gives 352. The saturation cycles through 120, 160 and 200.
    const QColor colour =
        QColor::fromHsv(index * 360 / PanelImages::rastersPerShape, 120 + index % 3 * 40, 170);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, size.height());
    background.setColorAt(0, colour.lighter(130));
    background.setColorAt(1, colour.darker(170));
    painter.fillRect(image.rect(), background);
    const int radius = std::min(size.width(), size.height()) / 5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.darker(160));
    painter.drawEllipse(QPoint(size.width() / 2, size.height() * 2 / 5), radius, radius);
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(28);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text is centred in a box 40 pixels high. On a 300x450 poster 450 * 17 / 20 is 382, so
    // the box starts at 354.
    painter.drawText(QRect(0, size.height() * 17 / 20 - 28, size.width(), 40), Qt::AlignCenter, label);
    // Painting must end before the image is encoded.
    painter.end();

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool jpeg = format == PanelImages::Format::jpeg;
    // JPEG uses quality 85; -1 leaves PNG at the default setting.
    image.save(&buffer, jpeg ? "JPEG" : "PNG", jpeg ? 85 : -1);
    return buffer.data();
}

// The raster pictures of one format: one set per shape, drawn on the thread pool.
class RasterSets {
public:
    // Starts one pool task per shape and returns without waiting for them.
    explicit RasterSets(PanelImages::Format format) {
        // One kind of each shape, and the label of its pictures.
        const QList<QPair<QString, QString>> shapes{
            {QStringLiteral("poster"), QStringLiteral("Poster %1")},
            {QStringLiteral("backdrop"), QStringLiteral("Picture %1")},
            {QStringLiteral("logo"), QStringLiteral("Logo %1")},
        };
        for (const QPair<QString, QString>& shape : shapes) {
            const QSize size = PanelImages::sizeOf(shape.first);
            const QString label = shape.second;
            // The task captures copies, since it can still be running after the loop variables are
            // gone.
            m_sets.append({size, QtConcurrent::run([size, label, format] {
                               QList<QByteArray> pictures;
                               for (int i = 0; i < PanelImages::rastersPerShape; ++i)
                                   pictures.append(rasterPicture(size, i, label.arg(i + 1), format));
                               return pictures;
                           })});
        }
    }

    // Finds the set by size, not by kind, so "episode" shares the backdrops and an unknown kind
    // gets a poster. The search result is used unchecked: every size that sizeOf can return needs
    // a shape in the constructor.
    QByteArray picture(const QString& kind, const QString& id) const {
        const QSize size = PanelImages::sizeOf(kind);
        const auto set = std::find_if(m_sets.cbegin(), m_sets.cend(),
                                      [size](const Set& candidate) { return candidate.size == size; });
        // Blocks while the set is still being drawn. An id keeps its picture while the server
        // runs, but several ids can share one.
        return set->pictures.result().at(int(qHash(id) % PanelImages::rastersPerShape));
    }

private:
    struct Set {
        QSize size;
        QFuture<QList<QByteArray>> pictures;
    };
    QList<Set> m_sets;
};

// Accepts letters and digits of any script and dots; a hyphen, a space or an empty name is
// refused.
bool validName(const QString& text) {
    for (const QChar c : text) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('.'))
            return false;
    }
    return !text.isEmpty();
}

} // namespace

// The match is exact and case-sensitive: "jpg" names no format, though it is the extension of one.
std::optional<PanelImages::Format> PanelImages::formatNamed(const QString& name) {
    if (name == QLatin1String("svg"))
        return Format::svg;
    if (name == QLatin1String("jpeg"))
        return Format::jpeg;
    if (name == QLatin1String("png"))
        return Format::png;
    return std::nullopt;
}

QString PanelImages::extension(Format format) {
    switch (format) {
    case Format::jpeg:
        return QStringLiteral("jpg");
    case Format::png:
        return QStringLiteral("png");
    case Format::svg:
        break;
    }
    return QStringLiteral("svg");
}

QSize PanelImages::sizeOf(const QString& kind) {
    if (kind == QLatin1String("backdrop") || kind == QLatin1String("episode"))
        return {640, 360};
    if (kind == QLatin1String("logo"))
        return {256, 256};
    return {300, 450};
}

void PanelImages::install(DevPortalServer& server) {
    const Format format = server.options().pictures;
    const QString suffix = QLatin1Char('.') + extension(format);
    if (format == Format::svg) {
        server.http().route("/images/<arg>/<arg>", [suffix](const QString& kind, const QString& fileName) {
            if (!fileName.endsWith(suffix) || !validName(kind) || !validName(fileName))
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            return QHttpServerResponse("image/svg+xml", svgPicture(kind, fileName));
        });
        return;
    }
    // Drawing starts here, at installation, and the handler's shared pointer keeps the sets alive
    // after this method returns.
    const auto sets = std::make_shared<const RasterSets>(format);
    const QByteArray mimeType = format == Format::jpeg ? "image/jpeg" : "image/png";
    server.http().route(
        "/images/<arg>/<arg>", [sets, suffix, mimeType](const QString& kind, const QString& fileName) {
            // The suffix check comes before the cut below, and a bare ".jpg" is refused because it
            // leaves no id.
            if (!fileName.endsWith(suffix) || fileName.size() == suffix.size() || !validName(kind) ||
                !validName(fileName))
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            return QHttpServerResponse(mimeType, sets->picture(kind, fileName.chopped(suffix.size())));
        });
}
