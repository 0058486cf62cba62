#pragma once

#include <QString>

namespace aerlo::sentences {

// Two sentences one after the other as their language writes them: a blank between them, but none after a
// full-width character ("。", "！", "）", a Han or kana letter), which Chinese and Japanese write without one.
QString joined(const QString& first, const QString& second);

} // namespace aerlo::sentences
