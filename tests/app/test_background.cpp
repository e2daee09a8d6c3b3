// The main window's background picture: what is shipped, where it stands,
// and the workspace that shows it on its colour.
#include "background.h"
#include "fixtures.h"
#include "mdiMain.h"

#include <QMdiArea>
#include <QPainter>
#include <QResource>
#include <gtest/gtest.h>

using namespace olv;

TEST(BackgroundPicture, Is1024By768In256ColoursPaintedFromTheProgramsOwnBytes)
{
    const QImage& picture = BackgroundPicture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(1024, 768));
    EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
    EXPECT_LE(picture.colorCount(), 256);
    // Neither decoded nor copied: the pixels are the resource's bytes.
    const QResource resource(QStringLiteral(":/olvanta/background.tga"));
    const uchar* begin = resource.data();
    const uchar* pixels = picture.constBits();
    EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
    EXPECT_TRUE(pixels >= begin && pixels + picture.sizeInBytes() <= begin + resource.size());
}

TEST(BackgroundPlace, CentredNeverEnlargedScaledDownKeepingItsAspect)
{
    const QSize picture(1024, 768);
    const struct {
        QSize area;
        QRect place;
    } cases[] = {
        {{1024, 768}, {0, 0, 1024, 768}},       // just fits
        {{1280, 1000}, {128, 116, 1024, 768}},  // larger: centred, not enlarged
        {{1025, 769}, {0, 0, 1024, 768}},       // odd margins round down
        {{800, 600}, {0, 0, 800, 600}},         // smaller, same aspect
        {{512, 900}, {0, 258, 512, 384}},       // too narrow: scaled to the width
        {{2000, 384}, {744, 0, 512, 384}},      // too low: scaled to the height
        {{1000, 1000}, {0, 125, 1000, 750}},    // narrower only
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackgroundPlace(c.area, picture), c.place) << c.area.width() << "x" << c.area.height();
}

namespace {

// The picture painted by PaintBackground over an area of one colour.
QImage Painted(const QSize& size, QRgb colour, const QRegion& exposed = QRegion())
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    PaintBackground(painter, size, exposed);
    return image;
}

}  // namespace

TEST(PaintBackground, PaintsEveryPixelOfThePictureAtItsPlaceAndNothingAroundIt)
{
    const QImage& picture = BackgroundPicture();
    const QRgb colour = qRgb(1, 2, 3);
    const QSize area(1100, 900);
    const QImage shot = Painted(area, colour);
    const QRect place = BackgroundPlace(area, picture.size());
    int wrong = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QRgb expected = place.contains(x, y) ? picture.pixel(x - place.left(), y - place.top()) : colour;
            wrong += shot.pixel(x, y) != expected;
        }
    EXPECT_EQ(wrong, 0);

    // Scaled down to the width: the colour stays above and below (no tiling).
    const QImage small = Painted(QSize(512, 500), colour);
    EXPECT_EQ(small.pixel(256, 57), colour);
    EXPECT_NE(small.pixel(256, 58), colour);
    EXPECT_NE(small.pixel(256, 441), colour);
    EXPECT_EQ(small.pixel(256, 442), colour);
}

TEST(PaintBackground, AnExposedPartIsPaintedAsInTheWholeAndNothingElse)
{
    const QRgb colour = qRgb(1, 2, 3);
    const QSize area(1100, 900);
    const QImage whole = Painted(area, colour);
    // Two rectangles, one across the picture's edge and across several bands
    // of rows, one of a single pixel; and one that misses the picture.
    const QRegion exposed = QRegion(20, 37, 300, 201) + QRegion(700, 500, 1, 1) + QRegion(0, 0, 30, 30);
    const QImage part = Painted(area, colour, exposed);
    int wrong = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            wrong += part.pixel(x, y) != (exposed.contains(QPoint(x, y)) ? whole.pixel(x, y) : colour);
    EXPECT_EQ(wrong, 0);
    EXPECT_NE(part.pixel(100, 100), colour);
}

TEST(Workspace, ShowsThePictureOnTheWorkspaceColour)
{
    mdiMain main;
    ASSERT_TRUE(test::ShowActive(&main));
    QWidget* viewport = main.mdiArea()->viewport();
    const QImage shot = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb workspace = main.mdiArea()->background().color().rgb();
    EXPECT_EQ(shot, Painted(viewport->size(), workspace));
    EXPECT_NE(shot, Painted(viewport->size(), qRgb(1, 2, 3)));
}
