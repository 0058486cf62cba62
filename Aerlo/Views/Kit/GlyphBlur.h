#pragma once

#include <QImage>

namespace aerlo {

// Blurs a premultiplied ARGB picture in place, close to a Gaussian of standard deviation `radius` pixels (three
// box passes each way). Outside the picture counts as transparent, so a picture needs about 3 × radius of
// clear margin for nothing to be cut off. Radii under a quarter pixel leave it as it is.
void blurInPlace(QImage& picture, double radius);

} // namespace aerlo
