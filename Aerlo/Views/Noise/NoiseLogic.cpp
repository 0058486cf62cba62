/*
 * Works out what the calibration views draw and say from the plain values QML passes in: axis
 * limits, chart lines and the texts for progress, stage and activity. It keeps no state, so each
 * result depends on the arguments, the translation and the formatting alone. Points, stages and
 * activities come as the maps CalibrationPresenter builds, and their kinds are matched by text.
 * For a finished result, calibrationChart joins the measured points and the fitted curve on one
 * pair of axes.
 */
#include "NoiseLogic.h"

#include "Formatting/Formatting.h"
#include "Noise/Curve.h"
#include "Views/Kit/ViewValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace aerlo {
namespace {

bool isSet(const QVariant& value) { return value.isValid() && !value.isNull(); }

double levelOf(const QVariant& point) { return point.toMap().value("level").toDouble(); }

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

} // namespace

// Rounds up to a full thousand and gives at least 1000. A maximum of 5900 gives 6000, and a live
// point at 6050 widens the axis to 7000, so no point falls outside it.
double NoiseLogic::liveXMax(const QVariant& maxRPM, const QVariantList& live) const {
    double largest = std::max(isSet(maxRPM) ? maxRPM.toDouble() : 0.0, 1000.0);
    for (const QVariant& point : live) largest = std::max(largest, point.toMap().value("rpm").toDouble());
    return std::ceil(largest / 1000) * 1000;
}

// The empty list is handled first, as the search would otherwise return infinity.
double NoiseLogic::liveFloor(const QVariantList& live) const {
    if (live.isEmpty()) return 0;
    double lowest = std::numeric_limits<double>::infinity();
    for (const QVariant& point : live) lowest = std::min(lowest, levelOf(point));
    return lowest;
}

// The height above the quietest point, in full tens and at least 10: levels from -60 to -43 span
// 17 and give 20. The minimum keeps small differences from filling the chart.
double NoiseLogic::liveYMax(const QVariantList& live) const {
    double span = 10;
    const double floor = liveFloor(live);
    for (const QVariant& point : live) span = std::max(span, levelOf(point) - floor);
    return std::ceil(span / 10) * 10;
}

QString NoiseLogic::kindLabel(const QString& kind) const {
    if (kind == "up") return tr("Going up");
    if (kind == "down") return tr("Going down");
    if (kind == "extra") return tr("Extra");
    return tr("Check");
}

// Only the two sweeps become lines; extra and check points are left out. A sweep with fewer than
// two points is skipped, as there is nothing to join.
QVariantList NoiseLogic::kindLines(const QVariantList& live) const {
    QVariantList lines;
    for (const QString& kind : {QStringLiteral("up"), QStringLiteral("down")}) {
        QVariantList points;
        for (const QVariant& point : live)
            if (point.toMap().value("kind").toString() == kind) points.append(point);
        if (points.size() < 2) continue;
        // The points are joined from slow to fast in both directions. The stable sort keeps points
        // of equal speed in the order they came.
        std::stable_sort(points.begin(), points.end(), [](const QVariant& a, const QVariant& b) {
            return a.toMap().value("rpm").toDouble() < b.toMap().value("rpm").toDouble();
        });
        lines.append(QVariantMap{{"kind", kindLabel(kind)}, {"points", points}});
    }
    return lines;
}

namespace {

double meanRPM(const NoiseCalibration::Point& point) {
    if (point.rpms.empty()) return 0;
    double sum = 0;
    for (double rpm : point.rpms) sum += rpm;
    return sum / double(point.rpms.size());
}

} // namespace

// Interpolates between the measured points on either side and holds the end values outside them.
// With 2000 RPM at 0.25 and 3000 at 0.5, a fraction of 0.3 gives 2000 + 0.05 / 0.25 * 1000 = 2200.
double NoiseLogic::rpmAt(const NoiseCalibration& calibration, double fraction) {
    auto points = calibration.points;
    if (points.empty()) return 0;
    // Sorts a copy; the calibration keeps its own order.
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    if (fraction <= points.front().fraction) return meanRPM(points.front());
    if (fraction > points.back().fraction) return meanRPM(points.back());
    // The two returns above leave a fraction above the first point and no higher than the last. So
    // a match exists and has a neighbour before it, which makes upper - 1 valid.
    const auto upper = std::find_if(points.begin(), points.end(), [&](const auto& p) { return p.fraction >= fraction; });
    const auto& b = *upper;
    const auto& a = *(upper - 1);
    return meanRPM(a) + (fraction - a.fraction) / std::max(b.fraction - a.fraction, 0.0001) * (meanRPM(b) - meanRPM(a));
}

// A value that holds no calibration gives an empty map, without the "line" and "points" keys.
QVariantMap NoiseLogic::calibrationChart(const QVariant& value) const {
    if (!value.canConvert<NoiseCalibration>()) return {};
    const auto calibration = value.value<NoiseCalibration>();
    const double quietest = calibration.quietest();
    const Curve curve(calibration.points);
    QVariantList line;
    // 81 samples from 0 to 1, ends included. Both coordinates come from the same fraction, so the
    // curve is drawn over speed although it is fitted over fractions.
    for (int i = 0; i <= 80; ++i) {
        const double f = i / 80.0;
        line.append(QVariantMap{{"x", rpmAt(calibration, f)}, {"y", curve.level(f) - quietest}});
    }
    QVariantList points;
    // The same quietest level is taken off here as from the line, so markers and curve share a
    // zero.
    for (const auto& point : calibration.points)
        points.append(QVariantMap{{"x", meanRPM(point)},
                                  {"y", point.effectiveLevel() - quietest},
                                  {"whine", point.tonalPenalty() > 0},
                                  {"faded", point.isNearRoom.value_or(false)}});
    return {{"line", line}, {"points", points}};
}

// Maps -90 to empty and -20 to full: -55 gives (-55 + 90) / 70 = 0.5. Levels beyond either end are
// held there.
double NoiseLogic::meterFill(const QVariant& level) const {
    if (!isSet(level)) return 0;
    return std::clamp((level.toDouble() + 90) / 70, 0.0, 1.0);
}

// Clipping is tested first, so the warning shows even when there is no level to read.
QString NoiseLogic::meterText(const QVariant& level, bool isClipping) const {
    if (isClipping) return tr("Too loud");
    if (!isSet(level)) return QStringLiteral("—");
    return tr("%1 dBA").arg(std::llround(level.toDouble()));
}

QString NoiseLogic::progressLine(double progress, const QVariant& remainingSeconds) const {
    // "done" tells this figure from the speed beside it and from the activity's figures.
    const QString percent = fromStd(formatPercent(progress));
    if (!isSet(remainingSeconds)) return tr("%1 done").arg(percent);
    // Rounds up, so 61 seconds reads as 2 minutes and the text says 0 only when no time is left.
    const auto minutes = static_cast<long long>(std::ceil(remainingSeconds.toDouble() / 60));
    return tr("%1 done · about %2 min left").arg(percent).arg(minutes);
}

QString NoiseLogic::percentText(double fraction) const { return fromStd(formatPercent(fraction)); }

QString NoiseLogic::speedText(const QVariant& currentFraction) const {
    if (!isSet(currentFraction)) return tr("Fans stopped");
    return tr("Speed %1").arg(fromStd(formatPercent(currentFraction.toDouble())));
}

// In a test sound, number is the step, and 0 is the silence before it; while listening it is the
// take. "preparing" and unknown kinds share the last text.
QString NoiseLogic::activityLine(const QVariantMap& activity, const QVariant& currentFraction) const {
    const QString kind = activity.value("kind").toString();
    const int number = activity.value("number").toInt();
    if (kind == "testSound")
        return number == 0 ? tr("Listening to silence") : tr("Playing test sound, step %1 of 3").arg(number);
    if (kind == "listening") return tr("%1 · listening, take %2").arg(speedText(currentFraction)).arg(number);
    if (kind == "waitingForFansToStop") return tr("Waiting for the fans to stop");
    if (kind == "settling") return tr("%1 · waiting for the fans to settle").arg(speedText(currentFraction));
    if (kind == "done") return tr("%1 · measured").arg(speedText(currentFraction));
    return tr("Getting ready");
}

QString NoiseLogic::takesText(const QVariantList& takes) const {
    QStringList parts;
    for (const QVariant& take : takes) parts.append(fromStd(formatDecimal(take.toDouble(), 1, false)));
    return parts.join(QStringLiteral("  "));
}

QVariantMap NoiseLogic::activityRow(const QVariantMap& activity, const QVariantList& rpms) const {
    QStringList speeds;
    // whole gives dashes for a speed that isn't finite, so each fan keeps its place in the list.
    for (const QVariant& rpm : rpms) speeds.append(views::whole(rpm.toDouble()));
    const QString fans = tr("Fans at %1 RPM").arg(speeds.join(QStringLiteral(" / ")));
    const QString kind = activity.value("kind").toString();
    const auto row = [](const char* symbol, const char* tint, const QString& subtitle) {
        return QVariantMap{{"symbol", symbol}, {"tint", tint}, {"subtitle", subtitle}};
    };
    if (kind == "testSound") {
        static constexpr int playedLevels[] = {-45, -35, -25};
        const int step = activity.value("number").toInt();
        // The range test guards the array: step 2 reads -35, while step 0 or any other number
        // reads as nothing playing.
        const QString level = step >= 1 && step <= 3 ? tr("%1 dBFS").arg(playedLevels[step - 1]) : tr("nothing playing");
        // Both texts go in with one arg call, which replaces the markers in a single pass, so the
        // percent sign in the first can't be taken for a marker.
        return row("speaker.wave.2.fill", "purple",
                   tr("Built-in speakers at %1, %2. Checks that 10 dB steps read as 10 dB.")
                       .arg(fromStd(formatPercent(0.5)), level));
    }
    if (kind == "listening")
        return row("ear.fill", "pink",
                   tr("Fans at %1 RPM · listening until the reading is steady (3 to 6 takes)")
                       .arg(speeds.join(QStringLiteral(" / "))));
    if (kind == "waitingForFansToStop")
        return row("fan.slash.fill", "blue", tr("Fans at %1 RPM. The room is measured with the fans off.")
                                                 .arg(speeds.join(QStringLiteral(" / "))));
    if (kind == "settling") return row("fan.fill", "blue", fans);
    if (kind == "done") return row("checkmark.circle.fill", "green", fans);
    return row("hourglass", "blue", fans);
}

// isEnd tells the closing check of the microphone or room from the opening one. Any pass but 1
// counts as the second, and "verifying" takes the last title along with unknown kinds.
QString NoiseLogic::stageTitle(const QVariantMap& stage) const {
    const QString kind = stage.value("kind").toString();
    const bool isEnd = stage.value("isEnd").toBool();
    if (kind == "microphone") return isEnd ? tr("Checking the microphone again") : tr("Checking the microphone");
    if (kind == "room") return isEnd ? tr("Measuring the room again") : tr("Measuring the room");
    if (kind == "sweep")
        return stage.value("pass").toInt() == 1 ? tr("Pass 1 of 2 · slowest to fastest")
                                                : tr("Pass 2 of 2 · fastest to slowest");
    if (kind == "refining") return tr("Measuring around peaks");
    return tr("Checking the curve");
}

} // namespace aerlo
