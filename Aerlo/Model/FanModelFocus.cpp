// The Focus rule as a setting.
#include "Model/FanModel.h"

namespace aerlo {

void FanModel::setFocusRule(const FocusRule& value) {
    if (!store(focusRule_, value, &FanModel::focusRuleChanged)) return;
    value.save(defaults_);
    reapplyLimits();
}

} // namespace aerlo
