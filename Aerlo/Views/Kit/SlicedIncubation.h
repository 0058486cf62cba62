#pragma once

#include <QObject>
#include <QQmlIncubationController>
#include <QTimer>

namespace aerlo {

// Lets an engine make the objects it may make asynchronously (an asynchronous Loader's item and whatever a list
// makes inside it, a list's delegates beyond its visible rows) a slice at a time: a few milliseconds on each
// turn of the event loop while any are being made, so input and drawing go on between the slices. Without it
// an engine makes them all at once.
class SlicedIncubation final : public QObject, public QQmlIncubationController {
    Q_OBJECT
public:
    // Well inside a frame, leaving the rest of it to drawing.
    static constexpr int sliceMilliseconds = 4;

    explicit SlicedIncubation(QObject* parent = nullptr);

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    QTimer turns_;
};

} // namespace aerlo
