#pragma once

// The paragraphs' line breaking, registered in the widget's QML module.

#include "Views/Paragraphs/WholeWords.h"

#include <QtQml/qqml.h>

namespace aerlo {

// A type of this module, since a foreign object type would be taken for a value type here.
class WidgetWholeWords : public WholeWords {
    Q_OBJECT
    QML_NAMED_ELEMENT(WholeWords)

public:
    using WholeWords::WholeWords;
};

} // namespace aerlo
