// SPDX-License-Identifier: GPL-3.0-or-later
// The committed info pages, one for each language: their format, that they
// carry the diagram of the example run (blue traces) at the bottom right of
// an otherwise white page, and that the generator in tools/ still makes
// exactly these pictures from today's texts.
#include "desktop/Language.h"
#include "desktop/Pictures.h"
#include "tools/info_page_drawing.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTranslator>

#include <memory>
#include <ostream>
#include <vector>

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

const char* NameOf(Language language) { return bahnwender::LanguageCode(language); }

std::vector<Language> AllLanguages()
{
    std::vector<Language> all;
    for (const bahnwender::LanguageInfo& info : bahnwender::languages)
        all.push_back(info.language);
    return all;
}

class InfoPicture : public ::testing::TestWithParam<Language> {};

TEST_P(InfoPicture, Is988By597TwentyFourBitRgb)
{
    const QImage page = pictures::Info(GetParam());
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), QSize(988, 597));
    EXPECT_FALSE(page.hasAlphaChannel());
}

TEST_P(InfoPicture, IsAWhitePageWithTheDiagramAtTheBottomRight)
{
    const QImage page = pictures::Info(GetParam());
    const QRect whole = page.rect();
    EXPECT_GT(Count(page, whole, IsWhite), whole.width() * whole.height() * 7 / 10) << "mostly white";
    const QRect bottomRight(494, 298, 494, 299);
    EXPECT_GT(Count(page, bottomRight, IsTraceBlue), 300) << "the traces of the diagram";
    EXPECT_EQ(Count(page, QRect(0, 0, 494, 597), IsTraceBlue), 0) << "no traces in the left column";
    // The heading is centred at the top, with a rule below it.
    EXPECT_LT(Count(page, QRect(400, 15, 188, 45), IsWhite), 188 * 45) << "the heading";
    EXPECT_EQ(Count(page, QRect(0, 15, 300, 45), IsWhite), 300 * 45) << "nothing left of the heading";
}

// A text corrected in the source or the catalogue without redrawing the
// pictures fails here.
TEST_P(InfoPicture, GeneratorReproducesTheCommittedPicture)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "info_picture_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    for (QTranslator* translator : application.findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    InstallTranslations(application, GetParam());

    const QImage drawn = bahnwender::tools::DrawInfoPage(pictures::FieldMap()).convertToFormat(QImage::Format_RGB32);
    const QImage committed = pictures::Info(GetParam()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), committed.size());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            differing += drawn.pixel(x, y) != committed.pixel(x, y);
    EXPECT_EQ(differing, 0) << NameOf(GetParam()) << " page: redraw the pictures with the info_png target";
}

INSTANTIATE_TEST_SUITE_P(Languages, InfoPicture, ::testing::ValuesIn(AllLanguages()),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

} // namespace
