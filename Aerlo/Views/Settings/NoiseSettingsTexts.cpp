/*
 * Words the state of a noise calibration: its summary line, its accuracy, what improving it would
 * do, and the footers of its section and chart. Each function works from its arguments alone and
 * reads absent optional fields as the plain case, such as not combined or not weighted. Numbers
 * and names are put into the text after translation, so the catalogue holds only the patterns.
 */
#include "Views/Settings/NoiseSettingsTexts.h"

#include "Formatting/Formatting.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace aerlo::noiseSettingsTexts {
namespace {

// The context lupdate gives these calls, so the catalogue answers them.
QString tr(const char* text) { return QCoreApplication::translate("aerlo::noiseSettingsTexts", text); }
// A count's plural form ("%n records"); English has no catalogue, so its singular is a message of its own.
QString tr(const char* text, const char* comment, int n) {
    // Qt replaces %n with n and takes the plural form from the catalogue; with no catalogue loaded
    // the text stays as written, with only the number filled in.
    return QCoreApplication::translate("aerlo::noiseSettingsTexts", text, comment, n);
}
QString utf8(const std::string& text) { return QString::fromStdString(text); }

} // namespace

QString summary(const NoiseCalibration& calibration) {
    // A combined count of 3 gives "3 calibrations combined". A count of 1 or none falls through to
    // the measured points, where 8 points give "8 speeds". The test passes only when a count is
    // present, so the dereference has a value to read.
    const QString middle = calibration.combinedCount.value_or(0) >= 2
                               ? tr("%n calibrations combined", "", *calibration.combinedCount)
                           : calibration.points.size() == 1
                               ? tr("1 speed")
                               : tr("%n speeds", "", int(calibration.points.size()));
    return QStringList{utf8(formatAbbreviatedDate(calibration.date)), middle, utf8(calibration.microphone)}
        .join(" · ");
}

QString accuracy(const NoiseCalibration& calibration) {
    if (!calibration.accuracy) return tr("Not checked");
    // One decimal with the locale's own decimal sign: 0.84 reads "±0.8 dB" in English and "±0,8
    // dB" in German.
    return tr("±%1 dB").arg(QLocale().toString(*calibration.accuracy, 'f', 1));
}

QString improveSubtitle(const NoiseCalibration& calibration, const std::string& microphone) {
    // Microphones are told apart by name alone, and the match must be exact.
    return calibration.microphone == microphone
               ? tr("Measures again and combines it with earlier calibrations for a more accurate curve.")
               : tr("Uses a different microphone, so it starts a new curve. Recalibrate instead.");
}

// The checks run in order and the first that applies is the whole footer, so a changed microphone
// hides a changed fan count, and both hide room drift. A new check belongs where its importance
// puts it.
QString statusFooter(const std::optional<NoiseCalibration>& calibration, bool helperReady,
                     const std::string& microphone, std::size_t fanCount) {
    if (!calibration) return helperReady ? QString() : tr("Install the helper in Fan Control before calibrating.");
    if (calibration->microphone != microphone)
        return tr("This was measured with %1, but the current microphone is %2. Recalibrate if the setup changed.")
            .arg(utf8(calibration->microphone), utf8(microphone));
    // A negative count is raised to 0 before the cast; -1 would otherwise turn into a huge
    // unsigned number.
    if (std::size_t(std::max(calibration->fanCount, 0)) != fanCount)
        return tr("The number of fans has changed since calibrating. Recalibrate to use Noise mode.");
    // The limit is tested before rounding: a drift of 2.4 passes it and is shown as 2 dB, while
    // exactly 2 says nothing.
    if (calibration->roomDrift && *calibration->roomDrift > 2)
        return tr("The room got %1 dB louder or quieter during calibration. Recalibrating somewhere steadier will be "
                  "more accurate.")
            .arg(std::llround(*calibration->roomDrift));
    // A calibration without the flag counts as unweighted and gets the advice below.
    if (calibration->isWeighted.value_or(false)) return {};
    return tr("This calibration was made before Aerlo weighted sound the way people hear it. Recalibrate for more "
              "accurate limits.");
}

QString chartFooter(const NoiseCalibration& calibration) {
    QStringList sentences{
        tr("Levels are A-weighted and relative to your microphone, shown as dB above the quietest speed.")};
    const auto& points = calibration.points;
    if (calibration.room) sentences.append(tr("Room noise is removed."));
    // One marked point is enough for the sentence, and a point without the flag counts as clear of
    // the room noise.
    if (std::ranges::any_of(points, [](const auto& point) { return point.isNearRoom.value_or(false); }))
        sentences.append(tr("Faded points were close to the room's own noise, so they're estimates."));
    if (std::ranges::any_of(points, [](const auto& point) { return point.tonalPenalty() > 0; }))
        sentences.append(tr("Speeds marked with a triangle have a noticeable whine and count as a little louder."));
    return sentences.join(' ');
}

} // namespace aerlo::noiseSettingsTexts
