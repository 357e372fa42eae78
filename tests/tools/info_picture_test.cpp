// The committed info page: its format, and that it carries the diagram of the
// example run (blue traces) at the bottom right of an otherwise white page.
#include "desktop/Pictures.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

int Count(const QImage& page, QRect area, bool (*matches)(QRgb))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += matches(page.pixel(x, y));
    return count;
}

bool IsWhite(QRgb c) { return c == qRgb(255, 255, 255); }
bool IsTraceBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 120 && qGreen(c) < 120; }

TEST(InfoPicture, Is988By597TwentyFourBitRgb)
{
    const QImage page = pictures::Info();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), QSize(988, 597));
    EXPECT_FALSE(page.hasAlphaChannel());
}

TEST(InfoPicture, IsAWhitePageWithTheDiagramAtTheBottomRight)
{
    const QImage page = pictures::Info();
    const QRect whole = page.rect();
    EXPECT_GT(Count(page, whole, IsWhite), whole.width() * whole.height() * 7 / 10) << "mostly white";
    const QRect bottomRight(494, 298, 494, 299);
    EXPECT_GT(Count(page, bottomRight, IsTraceBlue), 300) << "the traces of the diagram";
    EXPECT_EQ(Count(page, QRect(0, 0, 494, 597), IsTraceBlue), 0) << "no traces in the left column";
    // The heading is centred at the top, with a rule below it.
    EXPECT_LT(Count(page, QRect(400, 15, 188, 45), IsWhite), 188 * 45) << "the heading";
    EXPECT_EQ(Count(page, QRect(0, 15, 300, 45), IsWhite), 300 * 45) << "nothing left of the heading";
}

} // namespace
