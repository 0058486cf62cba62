#pragma once

#include "Health/FanCheckReminder.h"

namespace aerlo::fanCheckReminderTexts {

// The fan-check reminder's title and body for its interval, in the running language.
FanCheckReminder::Wording wording(FanCheckReminder::Interval every);

} // namespace aerlo::fanCheckReminderTexts
