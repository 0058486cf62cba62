#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

namespace aerlo {

// Keeps the words of a wrapping text whole at its lines' ends in the running language, whatever sets the text (a
// binding, a script, C++): each new text of `target` gets the word joiners of lineBreaks::keepingWordsTogether.
// The joined text is written through the property, which leaves a binding on it in place, so the binding's next
// value is kept too. Registered as `WholeWords` by each QML module whose text blocks wrap.
class WholeWords : public QObject {
    Q_OBJECT
    // The text item: any object with a notifying "text" property.
    Q_PROPERTY(QObject* target READ target WRITE setTarget NOTIFY targetChanged)
    // Whether the target wraps; a single line has no line ends to mind.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    using QObject::QObject;

    QObject* target() const { return target_; }
    void setTarget(QObject* target);
    bool active() const { return active_; }
    void setActive(bool active);

signals:
    void targetChanged();
    void activeChanged();

private slots:
    void keep();

private:
    void follow();

    QPointer<QObject> target_;
    bool active_ = false;
    QMetaObject::Connection watch_;
    // The text last written, which comes back as the next change.
    QString written_;
};

} // namespace aerlo
