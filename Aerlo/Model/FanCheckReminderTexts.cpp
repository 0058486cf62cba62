/*
 * Builds the fan-check reminder's translated title and body for an interval. wording pairs one
 * title, the same for every interval, with the sentence body picks, and converts both to UTF-8
 * standard strings. The texts are looked up at each call, so a reminder planned after a language
 * change needs a new call to get the new wording.
 */
#include "Model/FanCheckReminderTexts.h"

#include <QCoreApplication>

namespace aerlo::fanCheckReminderTexts {
namespace {

QString body(FanCheckReminder::Interval every) {
    switch (every) {
    case FanCheckReminder::Interval::month:
        return QCoreApplication::translate(
            "aerlo::fanCheckReminderTexts",
            "It's been a month since Aerlo last listened to your fans. A 10-minute check keeps Noise mode "
            "accurate and shows how your fans are doing.");
    case FanCheckReminder::Interval::threeMonths:
        return QCoreApplication::translate(
            "aerlo::fanCheckReminderTexts",
            "It's been 3 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode "
            "accurate and shows how your fans are doing.");
    case FanCheckReminder::Interval::sixMonths:
        return QCoreApplication::translate(
            "aerlo::fanCheckReminderTexts",
            "It's been 6 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode "
            "accurate and shows how your fans are doing.");
    }
    // A value that no case matches gets an empty body, while the title stays.
    return {};
}

} // namespace

FanCheckReminder::Wording wording(FanCheckReminder::Interval every) {
    return {QCoreApplication::translate("aerlo::fanCheckReminderTexts", "Time to Check Your Fans").toStdString(),
            body(every).toStdString()};
}

} // namespace aerlo::fanCheckReminderTexts
