#pragma once

#include "Helper/HelperProtocol.h"
#include "Model/Observed.h"
#include "Model/TaskScope.h"
#include "Platform/FocusStatus.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <memory>
#include <optional>
#include <type_traits>

namespace aerlo {

class UserDefaults;

// The limits the user wants while any Focus is on.
struct FocusRule {
    bool isEnabled = false;
    double speedLimit = 1; // share 0.2…1 of each fan's range; 1 is no limit
    Responsiveness responsiveness = Responsiveness::gradual;
    std::optional<double> noiseLimit; // dB above the quietest calibrated speed

    bool operator==(const FocusRule&) const = default;

    // "focusRuleEnabled", "focusSpeedLimit", "focusResponsiveness", "focusNoiseLimit"; never fails.
    static FocusRule load(const UserDefaults& defaults);
    void save(UserDefaults& defaults) const;
};

// Whether a Focus is on, as far as the app may know. Main thread only.
class FocusMonitor final : public QObject {
    Q_OBJECT
public:
    enum class Access { notDetermined, allowed, denied };
    Q_ENUM(Access)

    // Without a Focus status (a desktop that offers none) access is denied and no Focus is ever seen.
    explicit FocusMonitor(std::shared_ptr<FocusStatus> status, QObject* parent = nullptr);

    AERLO_OBSERVED(bool, isFocused, setIsFocused)
    AERLO_OBSERVED(Access, access, setAccess)

public:
    // Reads the authorisation and the Focus state again.
    void refresh();
    // Asks for access, then refreshes.
    QCoro::Task<> requestAccess();

private:
    template <class T> void store(T& field, const T& value, void (FocusMonitor::*changed)()) {
        if (field == value) return;
        field = value;
        Q_EMIT(this->*changed)();
    }

    std::shared_ptr<FocusStatus> status_;
    TaskScope tasks_;
};

} // namespace aerlo
