#pragma once

#include "App/QuickActionRequest.h"
#include "Sensing/TemperatureSource.h"
#include "Widgets/QuickActionIntent.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

namespace aerlo {

// The running app on the session bus, under the bus name "com.mellorin.aerlo" that also makes it the only
// instance: a second start forwards its URLs (or a plain activation) here and ends. The widget's quick
// actions arrive here too, and go to the quick-action intent's handler:
//
//   PerformQuickAction(s action)                       "automatic", "maximum", "hold", "speed", "noise"
//   PerformQuickActionWithValue(s action, d value)     a temperature, a fraction of the range, or dB
//
// OpenURL(s url) answers InvalidArgs for an address the app does not open. A refused request answers
// org.freedesktop.DBus.Error.InvalidArgs; a failed action answers com.mellorin.aerlo.Error.Failed or
// .Unavailable with the text to show; a press while another runs is answered at once, without effect. After each new widget snapshot the service sends the signal
// ReloadTimelines(s kind), on which the widget reads its file again.
class AppService final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.mellorin.aerlo.App")

public:
    static constexpr const char* serviceName = appBus::serviceName;
    static constexpr const char* objectPath = appBus::objectPath;
    static constexpr const char* interfaceName = appBus::interfaceName;
    static constexpr const char* endingName = "com.mellorin.aerlo.Ending";
    // The error names of a failed quick action, by its kind.
    static QString errorName(WidgetActionError::Kind kind);
    // What the caller is told, in the running language.
    static QString refusalText(QuickActionRefusal refusal, const QString& action);
    // What a reply or a message shows of another program's text: its start, marked when cut, so a refusal never
    // carries a huge argument back (nor a second start prints one whole), and without its control characters
    // (line breaks, line and paragraph separators and tabs as spaces), so no escape sequence reaches a terminal
    // (clearing it, retitling it) nor a bell rings, nor its bidirectional controls, so it reads as written.
    static constexpr qsizetype shownPrefixLength = 64;
    static QString shownPrefix(const QString& text, qsizetype length = shownPrefixLength);
    // Longer than any action's name: refused before anything else looks at it.
    static constexpr qsizetype maximumActionLength = 32;
    static QString failureText(const WidgetActionError& failure);

    explicit AppService(QDBusConnection bus, QObject* parent = nullptr);
    ~AppService() override;

    // Publishes the object and claims the bus name; false when another instance holds the name. Without a
    // session bus there is nothing to share and the claim succeeds.
    bool claim();
    // Hands the bus name on. The app does so last, once its ending has saved everything, so that a new instance
    // never loads files this one is still writing.
    void release();
    // Says, under a second name the bus itself answers for, that this instance is ending: it answers no more
    // calls, and a second start waits for the app name instead of asking it.
    void announceEnding();
    // Whether the instance that holds the app name is ending.
    static bool isEnding(QDBusConnection bus);
    // What the running instance made of a second start's request.
    struct Forwarded {
        enum class Outcome { delivered, refused, silent };
        Outcome outcome = Outcome::delivered;
        QString message; // why it refused
    };
    // How long a second start waits for the running instance to answer (ms); one that is quitting answers no
    // more, and the bus would otherwise wait 25 s.
    static constexpr int answerTimeoutMs = 3000;
    // A second start: asks the running instance to open `urls`, or only to come forward when there are none.
    static Forwarded forward(QDBusConnection bus, const QStringList& urls, int timeoutMs = answerTimeoutMs);

    // Tells the widget hosts that the snapshot of widget `kind` changed.
    void reloadTimelines(const QString& kind);

    // The running app's side.
    std::function<void()> onActivate;
    // False for an address the app does not open, which OpenURL answers with InvalidArgs.
    std::function<bool(const QString& url)> onOpenUrl;
    // The source whose range a hold target is kept in.
    std::function<TemperatureSource()> temperatureSource = [] { return TemperatureSource::overall; };

public Q_SLOTS:
    Q_SCRIPTABLE void Activate();
    Q_SCRIPTABLE void OpenURL(const QString& url);
    Q_SCRIPTABLE void PerformQuickAction(const QString& action);
    Q_SCRIPTABLE void PerformQuickActionWithValue(const QString& action, double value);

Q_SIGNALS:
    Q_SCRIPTABLE void ReloadTimelines(const QString& kind);

private:
    void perform(const QString& action, std::optional<double> value);

    QDBusConnection bus_;
    bool claimed_ = false;
};

} // namespace aerlo
