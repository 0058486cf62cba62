#pragma once

// Platform objects the views use, registered in the views' QML module.

#include "Platform/Desktop/DesktopAppearance.h"

#include <QtQml/qqml.h>

namespace aerlo {

struct AppearanceRegistration {
    Q_GADGET
    QML_FOREIGN(aerlo::DesktopAppearance)
    QML_NAMED_ELEMENT(Appearance)
    QML_SINGLETON
};

} // namespace aerlo
