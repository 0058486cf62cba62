#pragma once

// The paragraphs' line breaking, registered in the live activities' QML module.

#include "Views/Paragraphs/WholeWords.h"

#include <QtQml/qqml.h>

namespace aerlo {

// A type of this module, since a foreign object type would be taken for a value type here.
class ActivityWholeWords : public WholeWords {
    Q_OBJECT
    QML_NAMED_ELEMENT(WholeWords)

public:
    using WholeWords::WholeWords;
};

} // namespace aerlo
