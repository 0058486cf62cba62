#include "Views/Kit/GlyphBlur.h"
#include "Views/Kit/RevealMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace aerlo::reveal {
namespace {

TEST(RevealMath, LocalProgressOverTheRange) {
    struct Case {
        double progress, lower, upper, expected;
    };
    const Case cases[] = {
        {0.0, 0.0, 0.35, 0.0},       {0.35, 0.0, 0.35, 1.0},     {0.175, 0.0, 0.35, 0.5},
        {0.1, 0.2, 1.0, 0.0},        {0.6, 0.2, 1.0, 0.5},       {1.0, 0.2, 1.0, 1.0},
        {2.0, 0.2, 1.0, 2.25},       {-5.0, 0.0, 1.0, 0.0},
        // A point range: hidden up to its value, shown just past it.
        {0.5, 0.5, 0.5, 0.0},        {0.5001, 0.5, 0.5, 1.0},    {0.4, 0.5, 0.5, 0.0},
        // A range turned round counts as the narrowest.
        {0.7, 0.6, 0.4, 1000.0},
        {std::nan(""), 0.0, 1.0, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(localProgress(c.progress, c.lower, c.upper), c.expected, 1e-6)
            << c.progress << " over " << c.lower << "…" << c.upper;
}

TEST(RevealMath, TheFrontRunsFromBeforeTheFirstGlyphPastTheLast) {
    const double band = 0.22;
    // Nothing at t = 0, not even the first glyph.
    EXPECT_EQ(sliceReveal(0, 0, band), 0);
    // The first glyph is whole once t × (band + 1) ≥ band; the glyph at p once t ≥ (band + p) / (band + 1).
    EXPECT_LT(sliceReveal(band / (band + 1) - 1e-6, 0, band), 1);
    EXPECT_EQ(sliceReveal(band / (band + 1), 0, band), 1);
    for (const double p : {0.1, 0.5, 0.9}) {
        const double whole = (band + p) / (band + 1);
        EXPECT_LT(sliceReveal(whole - 1e-6, p, band), 1) << p;
        EXPECT_NEAR(sliceReveal(whole, p, band), 1, 1e-12) << p;
        EXPECT_EQ(sliceReveal(p / (band + 1), p, band), 0) << "the front just reaches " << p;
    }
    EXPECT_EQ(sliceReveal(1, 0.999, band), 1) << "every glyph is whole at t = 1";
    // A band of nothing is a hard edge, not a division by 0.
    EXPECT_EQ(sliceReveal(0.501, 0.5, 0), 1);
    EXPECT_EQ(sliceReveal(0.499, 0.5, 0), 0);
}

TEST(RevealMath, EachGlyphRisesSharpensAndGlows) {
    const int count = 10;
    // Before the front: not drawn.
    EXPECT_EQ(sliceLook(0.0, 0, count, 0.22).opacity, 0);
    EXPECT_EQ(sliceLook(0.3, 9, count, 0.22).opacity, 0);
    // Half-way through its stretch: half opaque, 2 points low, blurred by 2.5, glowing fully.
    const double t = (0.5 * 0.22 + 0.5) / 1.22;
    const auto half = sliceLook(t, 5, count, 0.22);
    EXPECT_NEAR(half.opacity, 0.5, 1e-9);
    EXPECT_NEAR(half.drop, 2, 1e-9);
    EXPECT_NEAR(half.blur, 2.5, 1e-9);
    EXPECT_NEAR(half.glow, 1, 1e-9);
    EXPECT_NEAR(half.glowBlur, 4, 1e-9);
    EXPECT_NEAR(half.position, 0.5, 1e-12);
    // In place: no offset, blur or glow.
    const auto whole = sliceLook(1, 5, count, 0.22);
    EXPECT_EQ(whole.opacity, 1);
    EXPECT_EQ(whole.drop, 0);
    EXPECT_EQ(whole.blur, 0);
    EXPECT_EQ(whole.glow, 0);
    // A glow too faint to see is not drawn.
    const double barely = 0.005 * 0.22 / 1.22;
    EXPECT_GT(sliceLook(barely, 0, count, 0.22).opacity, 0);
    EXPECT_EQ(sliceLook(barely, 0, count, 0.22).glow, 0);
    EXPECT_EQ(sliceLook(0.5, 0, 0, 0.22).opacity, 0) << "no glyphs, nothing drawn";
}

// With two texts on 0…0.35 and 0.2…1 driven by one progress, the second starts while the first's end still
// reveals.
TEST(RevealMath, TheSentenceStartsBeforeTheTitleEnds) {
    const int titleGlyphs = 20;
    const int sentenceGlyphs = 80;
    const double progress = 0.3;
    const double title = localProgress(progress, 0, 0.35);
    const double sentence = localProgress(progress, 0.2, 1);
    EXPECT_LT(sliceLook(title, titleGlyphs - 1, titleGlyphs, 0.22).opacity, 1);
    EXPECT_GT(sliceLook(title, titleGlyphs - 1, titleGlyphs, 0.22).opacity, 0);
    EXPECT_GT(sliceLook(sentence, 0, sentenceGlyphs, 0.22).opacity, 0);
}

TEST(RevealMath, PaletteColourAlongTheText) {
    const auto& colours = palette();
    ASSERT_EQ(colours.size(), 4u);
    EXPECT_EQ(colours[0], (Rgb{0.35, 0.56, 1.0}));
    EXPECT_EQ(colours[3], (Rgb{1.0, 0.62, 0.27}));
    struct Case {
        double position;
        Rgb expected;
    };
    const Case cases[] = {
        {0, {0.35, 0.56, 1.0}},
        {1.0 / 6, {0.51, 0.49, 1.0}},     // half-way from blue to violet
        {1.0 / 3, {0.67, 0.42, 1.0}},
        {0.5, {0.835, 0.42, 0.81}},       // half-way from violet to pink
        {2.0 / 3, {1.0, 0.42, 0.62}},
        {1, {1.0, 0.62, 0.27}},           // the last colour, not past it
        {-1, {0.35, 0.56, 1.0}},
        {7, {1.0, 0.62, 0.27}},
    };
    for (const auto& c : cases) {
        const Rgb got = colourAt(colours, c.position);
        EXPECT_NEAR(got.red, c.expected.red, 1e-9) << c.position;
        EXPECT_NEAR(got.green, c.expected.green, 1e-9) << c.position;
        EXPECT_NEAR(got.blue, c.expected.blue, 1e-9) << c.position;
    }
    const std::vector<Rgb> one{{0.2, 0.4, 0.6}};
    EXPECT_EQ(colourAt(one, 0), one[0]);
    EXPECT_EQ(colourAt(one, 0.7), one[0]);
    EXPECT_EQ(colourAt({}, 0.5), Rgb{});
}

TEST(GlyphBlur, SpreadsWithoutLosingInk) {
    QImage picture(41, 41, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    for (int y = 18; y <= 22; ++y)
        for (int x = 18; x <= 22; ++x)
            picture.setPixel(x, y, qRgba(255, 255, 255, 255));
    const auto ink = [](const QImage& image) {
        long total = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                total += qAlpha(image.pixel(x, y));
        return total;
    };
    const long before = ink(picture);
    QImage untouched = picture;
    blurInPlace(untouched, 0.2);
    EXPECT_EQ(untouched, picture) << "under a quarter pixel nothing moves";

    blurInPlace(picture, 3);
    EXPECT_NEAR(double(ink(picture)), double(before), before * 0.02);
    EXPECT_LT(qAlpha(picture.pixel(20, 20)), 255) << "the centre thins";
    EXPECT_GT(qAlpha(picture.pixel(26, 20)), 0) << "ink reaches 6 px out";
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "but not the far corner";
    EXPECT_EQ(qAlpha(picture.pixel(14, 20)), qAlpha(picture.pixel(26, 20))) << "evenly both ways";
    EXPECT_EQ(qAlpha(picture.pixel(20, 14)), qAlpha(picture.pixel(20, 26)));
}

} // namespace
} // namespace aerlo::reveal
