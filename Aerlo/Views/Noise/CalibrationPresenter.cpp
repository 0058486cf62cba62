/*
 * Turns the state of the model and its calibrator into the strings, maps and lists QML can read,
 * and passes the sheet's commands back to them. It keeps no values of its own: each getter works
 * its answer out afresh, and QML reads again whenever a signal from either object is passed on as
 * changed. A run goes from open, which clears the last outcome and sets the purpose, through start
 * to either save or discard, which the model carries out. The static functions take their inputs
 * as arguments, so they work without a live calibrator.
 */
#include "CalibrationPresenter.h"

#include "Formatting/Formatting.h"
#include "Health/FanHealthReport.h"
#include "Views/Kit/ViewValues.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

using Purpose = CalibrationRecord::Purpose;

// The names QML sees. purposeNamed must read back the same spellings, or a purpose sent to QML and
// returned would come back as a plain calibration.
QString purposeName(Purpose purpose) {
    switch (purpose) {
    case Purpose::improvement: return QStringLiteral("improvement");
    case Purpose::healthCheck: return QStringLiteral("healthCheck");
    case Purpose::calibration: break;
    }
    return QStringLiteral("calibration");
}

// A name that matches neither test, the empty string included, counts as a calibration.
Purpose purposeNamed(const QString& name) {
    if (name == "improvement") return Purpose::improvement;
    if (name == "healthCheck") return Purpose::healthCheck;
    return Purpose::calibration;
}

// Uses the default locale, so 2.5 can read "2,5" where the comma is the decimal sign.
QString oneDecimal(double value) { return QLocale().toString(value, 'f', 1); }

// No value becomes an invalid QVariant, which QML sees as undefined. That keeps "nothing measured"
// apart from a real 0.
QVariant optional(const std::optional<double>& value) { return value ? QVariant(*value) : QVariant(); }

// Every key is present in each row, with an empty value where the caller gives none, so a delegate
// can read them all without a test.
QVariantMap row(const char* symbol, const char* tint, const QString& title, const QString& subtitle,
                const QString& value = {}) {
    return {{"symbol", symbol}, {"tint", tint}, {"title", title}, {"subtitle", subtitle}, {"value", value}};
}

} // namespace

// Both objects are held by reference and the calibrator is reached through the model, so the model
// has to outlive this presenter.
CalibrationPresenter::CalibrationPresenter(FanModel& model, QObject* parent)
    : QObject(parent), model_(model), calibrator_(model.calibrator()) {
    // A getter is read again only when one of the signals in these two lists fires. A new property
    // that reads other state needs that state's signal added here, or its binding goes stale. The
    // remaining time has no entry of its own and is refreshed along with the rest.
    for (auto signal : {&NoiseCalibrator::phaseChanged, &NoiseCalibrator::resultChanged, &NoiseCalibrator::stageChanged,
                        &NoiseCalibrator::activityChanged, &NoiseCalibrator::currentFractionChanged,
                        &NoiseCalibrator::takesChanged, &NoiseCalibrator::liveLevelChanged,
                        &NoiseCalibrator::livePointsChanged, &NoiseCalibrator::progressChanged,
                        &NoiseCalibrator::noteChanged, &NoiseCalibrator::isClippingChanged,
                        &NoiseCalibrator::lastCheckChanged, &NoiseCalibrator::isCheckingMicrophoneChanged,
                        &NoiseCalibrator::checkErrorChanged, &NoiseCalibrator::isEndingChanged,
                        &NoiseCalibrator::microphoneNameChanged, &NoiseCalibrator::inputVolumeChanged})
        connect(&calibrator_, signal, this, &CalibrationPresenter::changed);
    for (auto signal : {&FanModel::fansChanged, &FanModel::helperStatusChanged, &FanModel::calibrationSheetChanged,
                        &FanModel::calibrationRecordsChanged, &FanModel::noiseCalibrationChanged})
        connect(&model_, signal, this, &CalibrationPresenter::changed);
}

QString CalibrationPresenter::sheetPurpose() const {
    const auto purpose = model_.calibrationSheet();
    return purpose ? purposeName(*purpose) : QString();
}

// The order of the tests decides: a running phase hides a result still held, and a held result
// wins over a failed phase. "ready" is what remains.
QString CalibrationPresenter::state() const {
    const auto kind = calibrator_.phase().kind;
    if (kind == CalibrationPhase::running) return QStringLiteral("measuring");
    if (calibrator_.result()) return QStringLiteral("result");
    if (kind == CalibrationPhase::failed) return QStringLiteral("failed");
    return QStringLiteral("ready");
}

// The phase's message is passed on only for a failure; in other phases the text is empty even if
// the phase carries one.
QString CalibrationPresenter::failureMessage() const {
    const auto& phase = calibrator_.phase();
    return phase.kind == CalibrationPhase::failed ? QString::fromStdString(phase.message) : QString();
}

bool CalibrationPresenter::helperReady() const { return model_.helperStatus() == FanModel::HelperStatus::ready; }
bool CalibrationPresenter::isCheckingMicrophone() const { return calibrator_.isCheckingMicrophone(); }
// Three things block a start: a helper that isn't ready, a microphone check in progress, and an
// earlier run that is still ending.
bool CalibrationPresenter::canStart() const {
    return helperReady() && !isCheckingMicrophone() && !calibrator_.isEnding();
}

QString CalibrationPresenter::startText() const {
    // The last run is still handing the fans back.
    if (calibrator_.isEnding()) return tr("Ending…");
    // Every phase but idle reads as a repeat, so the text changes back to "Start" only once the
    // phase is idle again.
    return calibrator_.phase().kind == CalibrationPhase::idle ? tr("Start") : tr("Try Again");
}

QVariantMap CalibrationPresenter::stage() const {
    const auto& stage = calibrator_.stage();
    // Indexed by the enum's value, so the names must stand in the order of its enumerators and a
    // new enumerator needs a name here. Otherwise QML gets the wrong kind or the read runs past
    // the array. The same holds for the tables in activity and livePoints.
    static const char* kinds[] = {"microphone", "room", "sweep", "refining", "verifying"};
    return {{"kind", kinds[stage.kind]}, {"isEnd", stage.isEnd}, {"pass", stage.pass}};
}

QVariantMap CalibrationPresenter::activity() const {
    const auto& activity = calibrator_.activity();
    // NoiseLogic compares these names as text in activityLine and activityRow; a name changed here
    // alone would fall through to their "getting ready" case.
    static const char* kinds[] = {"testSound", "listening", "preparing", "waitingForFansToStop", "settling", "done"};
    return {{"kind", kinds[activity.kind]}, {"number", activity.number}};
}

QVariant CalibrationPresenter::currentFraction() const { return optional(calibrator_.currentFraction()); }

QVariantList CalibrationPresenter::takes() const {
    QVariantList list;
    for (double take : calibrator_.takes()) list.append(take);
    return list;
}

QVariant CalibrationPresenter::liveLevel() const { return optional(calibrator_.liveLevel()); }
bool CalibrationPresenter::isClipping() const { return calibrator_.isClipping(); }

QVariantList CalibrationPresenter::livePoints() const {
    // NoiseLogic::kindLines draws lines for "up" and "down" only, picking the points by these
    // spellings.
    static const char* kinds[] = {"up", "down", "extra", "check"};
    QVariantList list;
    for (const LivePoint& point : calibrator_.livePoints())
        list.append(QVariantMap{{"id", QString::fromStdString(point.id)},
                                {"rpm", point.rpm},
                                {"level", point.level},
                                {"kind", kinds[point.kind]}});
    return list;
}

double CalibrationPresenter::progress() const { return calibrator_.progress(); }
QVariant CalibrationPresenter::remainingSeconds() const { return optional(calibrator_.remainingTime()); }
// QML gets an empty string when there is no note, while resultRows passes on the optional itself
// and leaves the row out.
QString CalibrationPresenter::note() const { return QString::fromStdString(calibrator_.note().value_or("")); }

QVariantList CalibrationPresenter::fanRPMs() const {
    QVariantList list;
    for (const Fan& fan : model_.fans()) list.append(fan.actual);
    return list;
}

// Undefined while the calibrator has no current fraction, and 0 when it has one but there are no
// fans. Otherwise it is the mean of the actual speeds: fans at 2000 and 2200 give 2100.
QVariant CalibrationPresenter::currentRPM() const {
    if (!calibrator_.currentFraction()) return {};
    const auto& fans = model_.fans();
    if (fans.empty()) return 0.0;
    double sum = 0;
    for (const Fan& fan : fans) sum += fan.actual;
    return sum / double(fans.size());
}

// The highest limit among the fans, so a chart scaled to it has room for the fastest one. Without
// fans it is undefined, and NoiseLogic::liveXMax then falls back to its own minimum.
QVariant CalibrationPresenter::maxRPM() const {
    const auto& fans = model_.fans();
    if (fans.empty()) return {};
    double largest = fans.front().maximum;
    for (const Fan& fan : fans) largest = std::max(largest, fan.maximum);
    return largest;
}

// The whole calibration is wrapped in the QVariant. QML only carries it along, and
// NoiseLogic::calibrationChart unwraps it again.
QVariant CalibrationPresenter::result() const {
    const auto& result = calibrator_.result();
    return result ? QVariant::fromValue(*result) : QVariant();
}

// The first and third rows are there for every result. Accuracy, the comparison and the note each
// appear only when they have something to tell, so the number of rows varies from two to five.
QVariantList CalibrationPresenter::rowsFor(const NoiseCalibration& result, Purpose purpose,
                                           const std::vector<CalibrationRecord>& records,
                                           const std::optional<std::string>& note) {
    QVariantList rows;
    rows.append(row("dial.medium", "blue", tr("Speeds Measured"), {}, QString::number(result.points.size())));
    if (result.accuracy)
        rows.append(row("scope", "blue", tr("Accuracy"), tr("How closely the curve matched speeds it wasn't built from."),
                        tr("±%1 dB").arg(oneDecimal(*result.accuracy))));
    // Rounded to a whole number: a range of 12.4 dB reads "+12 dB".
    rows.append(row("speaker.wave.3.fill", "pink", tr("Loudest"),
                    tr("+%1 dB above the quietest speed").arg(std::llround(result.range()))));

    // The result isn't among the records yet, so it is added to a copy under a fresh id. The
    // report can then compare it as if it were saved, while the caller's records stay as they are.
    auto withResult = records;
    withResult.push_back({Uuid::random(), purpose, result, true});
    const FanHealthReport report(withResult, {});
    // Both tests are needed: the status has to be known and the change has to exist before it is
    // read.
    if (report.status != FanHealthReport::Status::unknown && report.loudnessChange) {
        const double change = *report.loudnessChange;
        rows.append(row("heart.text.square.fill", "pink", tr("Compared with the First Check"),
                        tr("Above zero means louder at the same speeds."),
                        tr("%1 dB").arg(QString::fromStdString(formatSignedDecimal(change, 1)))));
    }
    if (note) rows.append(row("info.circle.fill", "gray", tr("Note"), QString::fromStdString(*note)));
    return rows;
}

// The purpose is the one open stored in the model, so the comparison treats the result as the kind
// of run it was started for.
QVariantList CalibrationPresenter::resultRows() const {
    const auto& result = calibrator_.result();
    if (!result) return {};
    return rowsFor(*result, model_.calibrationPurpose, model_.calibrationRecords(), calibrator_.note());
}

// Each read asks the audio server again in the background, so the name and level follow the device in use.
QString CalibrationPresenter::microphoneName() const {
    calibrator_.refreshInput();
    return QString::fromStdString(calibrator_.microphoneName());
}

// The newest check wins; without one, the check stored with the active calibration is shown. The
// cases then run from no check at all, through too few usable steps and reliable readings, to
// readings that may be off.
QVariantMap CalibrationPresenter::microphoneVerdict() const {
    std::optional<MicrophoneCheck> shown = calibrator_.lastCheck();
    if (!shown && model_.noiseCalibration()) shown = model_.noiseCalibration()->microphoneCheck;
    const auto verdict = [](const char* symbol, const char* tint, const QString& title, const QString& subtitle) {
        return QVariantMap{{"symbol", symbol}, {"tint", tint}, {"title", title}, {"subtitle", subtitle}};
    };
    if (!shown)
        return verdict("waveform.badge.magnifyingglass", "gray", tr("Not Checked"),
                       tr("Plays a short test sound to check the microphone's readings."));
    const QString subtitle = QString::fromStdString(NoiseCalibrator::verdictText(*shown));
    // Comes before the test for reliability, because a difference between steps takes at least two
    // of them.
    if (shown->usableSteps().size() < 2) {
        // Fans held faster than their slowest can be louder than the test sound.
        const auto& fans = model_.fans();
        // A fan counts as loud when it is set by hand and runs more than 5% of its range above its
        // minimum: with limits of 1200 and 6000 that is above 1440. The hint is left out during a
        // calibration. A limit or speed that is NaN makes the comparison false, so such a fan
        // gives no hint.
        const bool loudFans = !model_.isCalibrating() && std::any_of(fans.begin(), fans.end(), [](const Fan& fan) {
            return fan.isManual && fan.actual > fan.minimum + 0.05 * (fan.maximum - fan.minimum);
        });
        return verdict("waveform.badge.magnifyingglass", "gray", tr("Couldn't Hear the Test Sound"),
                       loudFans ? subtitle + QLatin1Char(' ') +
                                      tr("The fans are running faster than Auto and may drown it out: set them "
                                         "to Auto and check again.")
                                : subtitle);
    }
    if (shown->isReliable())
        return verdict("checkmark.seal.fill", "green", tr("Readings Are Reliable"), subtitle);
    return verdict("exclamationmark.triangle.fill", "orange", tr("Readings May Be Off"), subtitle);
}

// Asks for a refresh first, as microphoneName does. The change signal for the input volume is
// connected to changed, so a level that arrives later is read then.
QString CalibrationPresenter::inputLevel() const {
    calibrator_.refreshInput();
    return inputLevelText(calibrator_.inputVolume());
}

// No volume at all means there is no device. A device that gives neither a scalar nor decibels
// gets a different text, so the two cases can be told apart.
QString CalibrationPresenter::inputLevelText(const std::optional<InputVolume>& volume) {
    if (!volume) return tr("No input device");
    QStringList parts;
    if (volume->scalar) parts.append(tr("Input level %1").arg(QString::fromStdString(formatPercent(*volume->scalar))));
    if (volume->decibels) parts.append(tr("%1 dB").arg(oneDecimal(*volume->decibels)));
    return parts.isEmpty() ? tr("Input level not reported") : parts.join(" · ");
}

std::optional<double> CalibrationPresenter::drift(const std::optional<MicrophoneCheck>& lastCheck,
                                                  const std::optional<NoiseCalibration>& calibration) {
    if (!lastCheck || !calibration || !calibration->microphoneCheck) return std::nullopt;
    const MicrophoneCheck& then = *calibration->microphoneCheck;
    // Right after a calibration the last check can be the very one stored with it; comparing it
    // with itself would show a drift of 0 that says nothing.
    if (*lastCheck == then || !lastCheck->offset || !then.offset) return std::nullopt;
    // Positive means the microphone reads higher now: an offset of 4.5 against 1.0 then gives 3.5,
    // which driftRow reports as louder.
    return *lastCheck->offset - *then.offset;
}

// The limit of 3 dB is inclusive and applies in both directions. The text shows the size without a
// sign, since "louder" or "quieter" already gives the direction: -4.2 reads "4.2 dB quieter".
QVariantMap CalibrationPresenter::driftRow(double drift) {
    const QString magnitude = oneDecimal(std::abs(drift));
    if (std::abs(drift) <= 3)
        return {{"symbol", "checkmark.circle.fill"}, {"tint", "green"},
                {"subtitle", tr("Reads within %1 dB of calibration day. Your curve still fits this setup.").arg(magnitude)}};
    const QString subtitle =
        drift > 0 ? tr("Reads %1 dB louder than on calibration day. If you moved the Mac or microphone, recalibrate.")
                  : tr("Reads %1 dB quieter than on calibration day. If you moved the Mac or microphone, recalibrate.");
    return {{"symbol", "exclamationmark.triangle.fill"}, {"tint", "orange"}, {"subtitle", subtitle.arg(magnitude)}};
}

// The empty map stands for no drift, which differs from a drift of 0: that one still gets a green
// row.
QVariantMap CalibrationPresenter::sinceCalibrating() const {
    const auto value = drift(calibrator_.lastCheck(), model_.noiseCalibration());
    return value ? driftRow(*value) : QVariantMap();
}

QString CalibrationPresenter::checkError() const {
    return QString::fromStdString(calibrator_.checkError().value_or(""));
}

// The local lambda hides the method's name inside this body; it only fixes the keys, so the three
// purposes give maps of the same shape.
QVariantMap CalibrationPresenter::look(const QString& purpose) const {
    const auto look = [](const char* symbol, const char* tint, const QString& title, const QString& explanation,
                         const QString& footer) {
        return QVariantMap{{"symbol", symbol}, {"tint", tint}, {"title", title}, {"explanation", explanation},
                           {"footer", footer}};
    };
    switch (purposeNamed(purpose)) {
    case Purpose::improvement:
        return look("plus.circle.fill", "teal", tr("Improve Calibration"),
                    tr("Measures again and combines it with earlier calibrations for a more accurate curve."),
                    tr("Saving combines this with your earlier calibrations for a more accurate curve."));
    case Purpose::healthCheck:
        return look("stethoscope", "pink", tr("Check Fan Health"),
                    tr("Listens to your fans and saves a record to compare with later."),
                    tr("Saving adds this check to Fan Health and makes Noise mode more accurate."));
    // Leaves the switch for the return below, which also serves unknown names, as purposeNamed
    // turns them into this purpose.
    case Purpose::calibration: break;
    }
    return look("waveform", "pink", tr("Calibrate Noise Mode"), tr("Measure how loud your fans are at each speed."),
                tr("Saving starts a new noise curve from this measurement. Earlier records stay in Health."));
}

void CalibrationPresenter::open(const QString& purpose) {
    // A run in progress is neither reset nor given another purpose. The requested purpose is
    // ignored, and the sheet returns to the one the run was opened with.
    if (calibrator_.phase().kind == CalibrationPhase::running) {
        model_.setCalibrationSheet(model_.calibrationPurpose);
        return;
    }
    // Clearing comes first, so the sheet doesn't open on an old result or failure. The purpose is
    // stored before the sheet is set, so whoever reacts to the sheet finds the two in agreement.
    calibrator_.reset();
    model_.calibrationPurpose = purposeNamed(purpose);
    model_.setCalibrationSheet(model_.calibrationPurpose);
}

void CalibrationPresenter::start() { calibrator_.start(model_); }

// Cancels only when the calibrator has a task, so a call with nothing under way does nothing.
void CalibrationPresenter::stop() {
    if (calibrator_.hasTask()) calibrator_.cancel();
}

// Discarding and saving go through the model rather than the calibrator, since the model holds the
// records and the active calibration.
void CalibrationPresenter::discard() { model_.discardCalibration(); }
void CalibrationPresenter::save() { model_.saveCalibrationResult(); }
void CalibrationPresenter::checkMicrophone() { calibrator_.checkMicrophone(); }

} // namespace aerlo
