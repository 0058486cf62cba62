#pragma once

// Objects from the libraries below the views, registered in the views' QML module.

#include "Platform/Desktop/DesktopAppearance.h"
#include "Views/Paragraphs/WholeWords.h"

#include <QtQml/qqml.h>

namespace aerlo {

struct AppearanceRegistration {
    Q_GADGET
    QML_FOREIGN(aerlo::DesktopAppearance)
    QML_NAMED_ELEMENT(Appearance)
    QML_SINGLETON
};

// A type of this module, since a foreign object type would be taken for a value type here.
class KitWholeWords : public WholeWords {
    Q_OBJECT
    QML_NAMED_ELEMENT(WholeWords)

public:
    using WholeWords::WholeWords;
};

} // namespace aerlo
