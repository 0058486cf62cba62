#pragma once

#include <vector>

namespace aerlo::reveal {

// How a text appears glyph by glyph as one progress value runs over a range: each glyph fades in, rises into
// place and sharpens from a blur while it glows in a colour taken from its place in the text. Plain numbers, so
// the rules are tested without drawing anything.

struct Rgb {
    double red = 0;
    double green = 0;
    double blue = 0;
    bool operator==(const Rgb&) const = default;
};

// Blue, violet, pink and orange, spread over the text from its first glyph to its last.
const std::vector<Rgb>& palette();

// The range's share of `progress` reached so far: 0 before `lower`, 1 or more from `upper` on. A range narrower
// than 0.0001 counts as that wide, so a point range switches from hidden to shown as the progress passes it.
double localProgress(double progress, double lower, double upper);

// How far the glyph at `position` (0 for the first, i/n for the i-th of n) has come, 0…1: the front starts before
// the first glyph at t = 0 and leaves the last behind at t = 1; each glyph takes a `band`-wide stretch of it.
double sliceReveal(double t, double position, double band);

// The glow of a glyph that has come `reveal` of its way: nothing at either end, full half-way.
double glowStrength(double reveal);

// The palette's colour at `position` (0…1), mixed between its two nearest colours.
Rgb colourAt(const std::vector<Rgb>& colours, double position);

// Everything a glyph needs to be drawn at local progress `t` as the `index`-th of `count`.
struct SliceLook {
    double opacity = 0;   // 0: not drawn
    double drop = 0;      // points below its place
    double blur = 0;      // radius in points
    double glow = 0;      // opacity of the glow; 0: no glow drawn
    double glowBlur = 0;  // radius of the glow's blur
    double position = 0;  // where the glyph stands in the text, for its glow colour
};
SliceLook sliceLook(double t, int index, int count, double band);

constexpr double padding = 8;  // points above and below the text kept for lowered, blurred and glowing glyphs

} // namespace aerlo::reveal
