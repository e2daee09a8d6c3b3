#include "background.h"

#include <QPainter>
#include <QResource>
#include <algorithm>

namespace olv {

namespace {

// The picture is an uncompressed colour-mapped TGA (type 1) with 8-bit
// indices, a 24-bit colour map and its rows running from the top.
QImage ReadIndexedTga(const uchar* data, qint64 size)
{
    constexpr int kHeader = 18;
    if (!data || size < kHeader)
        return {};
    auto word = [data](int at) { return int(data[at]) | int(data[at + 1]) << 8; };
    const int idLength = data[0];
    const int firstColour = word(3);
    const int colours = word(5);
    const int width = word(12);
    const int height = word(14);
    const bool topDown = (data[17] & 0x30) == 0x20;
    if (data[1] != 1 || data[2] != 1 || data[7] != 24 || data[16] != 8 || !topDown || firstColour != 0 || colours < 1 ||
        colours > 256 || width < 1 || height < 1)
        return {};
    const qint64 map = kHeader + idLength;
    const qint64 pixels = map + 3 * colours;
    if (pixels + qint64(width) * height > size)
        return {};

    QList<QRgb> table(colours);
    for (int i = 0; i < colours; ++i) {
        const uchar* bgr = data + map + 3 * i;
        table[i] = qRgb(bgr[2], bgr[1], bgr[0]);
    }
    // Over the resource bytes themselves where the rows are aligned as QImage
    // wants them; a copy otherwise.
    const uchar* first = data + pixels;
    const bool aligned = reinterpret_cast<quintptr>(first) % 4 == 0 && width % 4 == 0;
    QImage image = aligned ? QImage(first, width, height, width, QImage::Format_Indexed8)
                           : QImage(width, height, QImage::Format_Indexed8);
    if (!aligned)
        for (int y = 0; y < height; ++y)
            std::copy_n(first + qint64(y) * width, width, image.scanLine(y));
    image.setColorTable(std::move(table));
    return image;
}

}  // namespace

const QImage& BackgroundPicture()
{
    static const QImage picture = [] {
        const QResource resource(QStringLiteral(":/olvanta/background.tga"));
        if (resource.compressionAlgorithm() != QResource::NoCompression) {
            static const QByteArray bytes = resource.uncompressedData();
            return ReadIndexedTga(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
        }
        return ReadIndexedTga(resource.data(), resource.size());
    }();
    return picture;
}

QRect BackgroundPlace(const QSize& area, const QSize& picture)
{
    QSize size = picture;
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area, Qt::KeepAspectRatio);
    return {QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size};
}

void PaintBackground(QPainter& painter, const QSize& area, const QRegion& exposed)
{
    const QImage& picture = BackgroundPicture();
    if (picture.isNull())
        return;
    const QRect place = BackgroundPlace(area, picture.size());
    if (place.size() != picture.size()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(place, picture);
        return;
    }
    // The painter would turn the indexed pixels into 32 bits by its generic
    // conversion, at about five times the CPU time of a colour-table lookup,
    // spread over every core, on every paint. Instead, the exposed part is
    // looked up here, in bands of a few rows (a small 32-bit buffer, freed
    // at once), and the bands are drawn as they are.
    constexpr int kBandRows = 64;
    const QList<QRgb> table = picture.colorTable();
    const QRegion shown = (exposed.isEmpty() ? QRegion(place) : exposed).intersected(place);
    for (const QRect& rect : shown) {
        for (int top = rect.top(); top <= rect.bottom(); top += kBandRows) {
            const int rows = std::min(kBandRows, rect.bottom() + 1 - top);
            const QPoint from = QPoint(rect.left(), top) - place.topLeft();
            QImage band(picture.constBits() + qsizetype(from.y()) * picture.bytesPerLine() + from.x(), rect.width(),
                        rows, picture.bytesPerLine(), QImage::Format_Indexed8);
            band.setColorTable(table);
            painter.drawImage(QPoint(rect.left(), top), band.convertToFormat(QImage::Format_RGB32));
        }
    }
}

}  // namespace olv
