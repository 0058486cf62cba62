// The keys a sheet binds, past a read-only text that holds the keyboard.
#include "Views/Kit/KitLogic.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWindow>

namespace aerlo {
namespace {

// A text the user may select but not edit takes the keyboard when clicked, and then keeps every shortcut from
// its window, though it has no use for Return, Enter or Escape. The toolkit asks the item with the keyboard
// whether it keeps a key from the shortcuts, so each such item is watched as it takes the keyboard.
class ReadOnlyTextKeys final : public QObject {
public:
    explicit ReadOnlyTextKeys(QWindow& window) : QObject(&window) {
        setObjectName(QStringLiteral("readOnlyTextKeys"));
        connect(&window, &QWindow::focusObjectChanged, this, [this](QObject* focus) {
            if (isReadOnlyText(focus)) focus->installEventFilter(this);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride || !isReadOnlyText(watched)) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool free = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                          (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape);
        if (!free) return false;
        event->ignore(); // not kept: the window's shortcuts take the key
        return true;
    }

private:
    static bool isReadOnlyText(const QObject* item) {
        return item && (item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput")) &&
               item->property("readOnly").toBool();
    }
};

} // namespace

void KitLogic::passKeysPastReadOnlyText(QWindow* window) const {
    if (!window || window->findChild<QObject*>(QStringLiteral("readOnlyTextKeys"), Qt::FindDirectChildrenOnly)) return;
    new ReadOnlyTextKeys(*window);
}

} // namespace aerlo
