/*
 * Approximates a Gaussian blur with three box averages, each run along the rows and then the
 * columns. boxRadii picks the box sizes, blurInPlace fixes the pixel format and walks the lines,
 * and boxLine keeps a running sum, so the cost per pixel doesn't grow with the radius.
 */
#include "Views/Kit/GlyphBlur.h"

#include <array>
#include <cmath>
#include <vector>

namespace aerlo {
namespace {

// Half-widths of three boxes whose passes together spread like a Gaussian of deviation `sigma`.
std::array<int, 3> boxRadii(double sigma) {
    constexpr int passes = 3;
    const double ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = int(std::floor(ideal));
    // An odd width keeps the box centred on its pixel.
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double m = (12 * sigma * sigma - passes * lower * lower - 4.0 * passes * lower - 3.0 * passes) /
                     (-4.0 * lower - 4);
    // For sigma 2, ideal is about 4.12, lower 3, upper 5 and m 1.5, rounded to 2: widths 3, 3, 5
    // and so radii 1, 1, 2.
    const int lowerCount = int(std::lround(m));
    std::array<int, 3> radii{};
    for (int i = 0; i < passes; ++i)
        radii[i] = ((i < lowerCount ? lower : upper) - 1) / 2;
    return radii;
}

// One box pass over `count` pixels `stride` apart, four channels each; `scratch` holds a copy of the line.
void boxLine(uchar* line, int count, int stride, int radius, std::vector<uchar>& scratch) {
    if (radius <= 0)
        return;
    // The sums need the original values of pixels the loop has already overwritten, hence the
    // copy.
    scratch.resize(std::size_t(count) * 4);
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < 4; ++c)
            scratch[std::size_t(i) * 4 + c] = line[std::size_t(i) * stride + c];
    const int width = 2 * radius + 1;
    std::array<int, 4> sum{};
    for (int i = 0; i <= radius && i < count; ++i)
        for (int c = 0; c < 4; ++c)
            sum[c] += scratch[std::size_t(i) * 4 + c];
    for (int i = 0; i < count; ++i) {
        // Dividing by the full width at the ends too is what makes the outside count as
        // transparent. With radius 1, the values 0, 90, 0 become 30, 30, 30.
        for (int c = 0; c < 4; ++c)
            line[std::size_t(i) * stride + c] = uchar((sum[c] + width / 2) / width);
        const int entering = i + radius + 1;
        const int leaving = i - radius;
        for (int c = 0; c < 4; ++c) {
            if (entering < count)
                sum[c] += scratch[std::size_t(entering) * 4 + c];
            if (leaving >= 0)
                sum[c] -= scratch[std::size_t(leaving) * 4 + c];
        }
    }
}

} // namespace

void blurInPlace(QImage& picture, double radius) {
    if (!(radius >= 0.25) || picture.isNull())
        return;
    if (picture.format() != QImage::Format_ARGB32_Premultiplied)
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = picture.width();
    const int height = picture.height();
    const auto rowStride = int(picture.bytesPerLine());
    // Taken after the conversion, which can replace the buffer; bits() also detaches, so other
    // copies of the image keep their pixels.
    uchar* bits = picture.bits();
    std::vector<uchar> scratch;
    for (const int box : boxRadii(radius)) {
        for (int y = 0; y < height; ++y)
            boxLine(bits + std::size_t(y) * rowStride, width, 4, box, scratch);
        for (int x = 0; x < width; ++x)
            boxLine(bits + std::size_t(x) * 4, height, rowStride, box, scratch);
    }
}

} // namespace aerlo
