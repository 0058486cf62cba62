#pragma once

#include "Helper/HelperFailure.h"
#include "Platform/LoginItem.h"
#include "Platform/ServiceFailure.h"

#include <QString>
#include <optional>
#include <string>

namespace aerlo::failureTexts {

// The failures the layers below the model report, each worded in the running language.

// A failure of the helper in the running language.
QString text(const HelperFailure& failure);
// A helper's answer as the app shows it: a failure it knows in the running language, any other as it came.
std::optional<std::string> shown(const std::optional<std::string>& answer);

// A failure of the helper's registration or removal in the running language.
QString text(const ServiceFailure& failure);
// The registration's failure text as the app shows it, as `shown` does.
std::optional<std::string> shownRegistration(const std::optional<std::string>& failure);

// Why Launch at Login could not change, in the running language; another error's text as it came.
QString loginItemText(LoginItemError::Kind kind, const std::string& detail);
QString loginItemText(const std::exception& error);

} // namespace aerlo::failureTexts
