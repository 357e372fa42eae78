// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fieldmap_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace bahnwender::tools {

namespace {

// Geometry in pixel-centre coordinates: pixel (c, r) is the point (c, r).
// Each magnet is an intersection of simple regions, each given by a signed
// distance (negative inside). A pixel belongs to a magnet when its centre lies
// strictly inside all of them; how deep inside decides its shade.
struct Point {
    double x, y;
};

double Length(double dx, double dy) { return std::hypot(dx, dy); }

// Inside the circle about `centre` with this radius.
double InsideCircle(Point p, Point centre, double radius) { return Length(p.x - centre.x, p.y - centre.y) - radius; }
double OutsideCircle(Point p, Point centre, double radius) { return radius - Length(p.x - centre.x, p.y - centre.y); }

// Left of the line from a to b as seen walking from a to b (on screen, with y
// downwards), pushed outwards by `slack` pixels so that the named corner
// pixels a and b lie inside.
double LeftOfLine(Point p, Point a, Point b, double slack)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double cross = dx * (p.y - a.y) - dy * (p.x - a.x);
    return cross / Length(dx, dy) - slack;
}

// Inside the box of whole pixels from (left, top) to (right, bottom): the
// magnets' extreme pixels are fixed, so every magnet is clipped to its box.
double InsideBox(Point p, int left, int top, int right, int bottom)
{
    return std::max({left - 0.5 - p.x, p.x - (right + 0.5), top - 0.5 - p.y, p.y - (bottom + 0.5)});
}

constexpr double edgeSlack = 1.0;

// First magnet: ring sector opening upwards, symmetric about column 243.5.
double FirstMagnet(Point p)
{
    constexpr Point centre{243.5, 303.0};
    return std::max({InsideCircle(p, centre, 277.05), OutsideCircle(p, centre, 163.5),
                     LeftOfLine(p, {136, 48}, {180, 151}, edgeSlack), LeftOfLine(p, {307, 151}, {351, 48}, edgeSlack),
                     InsideBox(p, 136, 27, 351, 151)});
}

// Second magnet: ring sector opening downwards, symmetric about column 623.
double SecondMagnet(Point p)
{
    constexpr Point centre{623.0, -20.0};
    return std::max({InsideCircle(p, centre, 279.4), OutsideCircle(p, centre, 166.5),
                     LeftOfLine(p, {558, 134}, {516, 237}, edgeSlack), LeftOfLine(p, {730, 237}, {687, 134}, edgeSlack),
                     InsideBox(p, 516, 134, 730, 259)});
}

// Third magnet: a circular sector of 112.5 degrees with its apex at (855, 189),
// from the direction to the right round to up and to the left.
double ThirdMagnet(Point p)
{
    constexpr Point centre{855.0, 188.07};
    return std::max({InsideCircle(p, centre, 117.93), LeftOfLine(p, {809, 80}, {854, 189}, edgeSlack),
                     InsideBox(p, 809, 71, 972, 189)});
}

constexpr std::array<std::uint8_t, 3> white{255, 255, 255};
constexpr std::array<std::uint8_t, 3> outline{77, 77, 77};
constexpr std::array<std::uint8_t, 3> fill{223, 223, 223};
constexpr std::array<std::uint8_t, 3> launchMarker{255, 0, 0};

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, double share)
{
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

// Shade of a pixel `depth` pixels inside a magnet's edge: a ramp from white to
// the outline over the first pixel, one pixel of full outline, a ramp to the
// fill over the next. Every pixel inside stays at least a shade off white, so
// that the picture and the field it marks agree exactly.
std::array<std::uint8_t, 3> Shade(double depth)
{
    std::array<std::uint8_t, 3> rgb{};
    for (int k = 0; k < 3; ++k) {
        if (depth < 1.0)
            rgb[k] = std::min<std::uint8_t>(254, Mix(white[k], outline[k], depth));
        else if (depth <= 2.0)
            rgb[k] = outline[k];
        else if (depth < 3.0)
            rgb[k] = Mix(outline[k], fill[k], depth - 2.0);
        else
            rgb[k] = fill[k];
    }
    return rgb;
}

} // namespace

std::vector<std::uint8_t> DrawFieldMap()
{
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(fieldMapWidth) * fieldMapHeight * 3);
    for (int row = 0; row < fieldMapHeight; ++row) {
        for (int column = 0; column < fieldMapWidth; ++column) {
            const Point p{static_cast<double>(column), static_cast<double>(row)};
            const double distance = std::min({FirstMagnet(p), SecondMagnet(p), ThirdMagnet(p)});
            const auto colour = distance < 0.0 ? Shade(-distance) : white;
            std::copy(colour.begin(), colour.end(), rgb.begin() + (static_cast<std::ptrdiff_t>(row) * fieldMapWidth + column) * 3);
        }
    }
    const std::ptrdiff_t launch = (160 * fieldMapWidth + 8) * 3;
    std::copy(launchMarker.begin(), launchMarker.end(), rgb.begin() + launch);
    return rgb;
}

} // namespace bahnwender::tools
