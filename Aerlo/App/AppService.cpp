#include "App/AppService.h"

#include "App/AppLaunch.h"
#include "App/QuickActionRequest.h"
#include "Widgets/QuickActionIntent.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <dlfcn.h>

namespace aerlo {

namespace {

// libdbus stops reading once the messages received and not yet freed pass 63 MiB, and starts again from the
// thread that frees the last of them: here the main thread, which Qt's bus thread, owning the socket's watch,
// never hears (it says "Socket notifiers cannot be enabled or disabled from another thread"), so one argument
// that size would leave the app deaf on the bus for good. Raised above what several of the longest messages
// the protocol allows (128 MiB each) take, the watch is never turned off for what one caller sends.
constexpr long maximumUnfreedBusBytes = 1L << 30;

void keepReadingWhileMessagesAreHeld(const QDBusConnection& bus) {
    using SetMaxReceivedSize = void (*)(void* connection, long size);
    void* connection = bus.internalPointer();
    // The library the bus module already loaded; its headers are not needed for one call.
    void* library = ::dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_NOLOAD);
    if (connection == nullptr || library == nullptr) return;
    if (auto set = reinterpret_cast<SetMaxReceivedSize>(::dlsym(library, "dbus_connection_set_max_received_size")))
        set(connection, maximumUnfreedBusBytes);
    ::dlclose(library);
}

// The bidirectional marks, embeddings, overrides and isolates: each turns the text printed after it around, so
// another program's words could be made to read as something else.
bool reordersText(QChar c) {
    const char16_t unit = c.unicode();
    return unit == 0x061c || unit == 0x200e || unit == 0x200f || (unit >= 0x202a && unit <= 0x202e) ||
           (unit >= 0x2066 && unit <= 0x2069);
}

} // namespace

AppService::AppService(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {}

AppService::~AppService() { release(); }

bool AppService::claim() {
    if (!bus_.isConnected()) return true;
    keepReadingWhileMessagesAreHeld(bus_);
    // The object first, so that a call arriving the moment the name is ours finds it.
    bus_.registerObject(objectPath, this,
                        QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals);
    auto* names = bus_.interface();
    const auto reply = names->registerService(serviceName, QDBusConnectionInterface::DontQueueService,
                                              QDBusConnectionInterface::DontAllowReplacement);
    claimed_ = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    if (!claimed_) bus_.unregisterObject(objectPath);
    return claimed_;
}

void AppService::release() {
    if (!claimed_) return;
    bus_.unregisterService(serviceName);
    bus_.unregisterService(endingName);
    bus_.unregisterObject(objectPath);
    claimed_ = false;
}

void AppService::announceEnding() {
    if (!claimed_) return;
    bus_.interface()->registerService(endingName, QDBusConnectionInterface::DontQueueService,
                                      QDBusConnectionInterface::DontAllowReplacement);
}

bool AppService::isEnding(QDBusConnection bus) {
    if (!bus.isConnected()) return false;
    // Compared by owner: the ending name of an instance that has just let the app name go says nothing about
    // the instance that took it.
    const QDBusReply<QString> ending = bus.interface()->serviceOwner(endingName);
    if (!ending.isValid()) return false;
    const QDBusReply<QString> running = bus.interface()->serviceOwner(serviceName);
    return running.isValid() && running.value() == ending.value();
}

AppService::Forwarded AppService::forward(QDBusConnection bus, const QStringList& urls, int timeoutMs) {
    Forwarded forwarded;
    const auto call = [&](const QString& method, const QVariantList& arguments) {
        auto message = QDBusMessage::createMethodCall(serviceName, objectPath, interfaceName, method);
        message.setArguments(arguments);
        // Events keep flowing while it waits, in case the instance that answers shares this thread.
        const auto reply = bus.call(message, QDBus::BlockWithGui, timeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage || forwarded.outcome == Forwarded::Outcome::silent) return;
        const bool silent = reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.NoReply") ||
                            reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.Timeout");
        forwarded.outcome = silent ? Forwarded::Outcome::silent : Forwarded::Outcome::refused;
        if (!silent && forwarded.message.isEmpty()) forwarded.message = reply.errorMessage();
    };
    if (urls.isEmpty()) call(QStringLiteral("Activate"), {});
    for (const auto& url : urls) call(QStringLiteral("OpenURL"), {url});
    return forwarded;
}

void AppService::Activate() {
    if (onActivate) onActivate();
}

void AppService::OpenURL(const QString& url) {
    // Each UTF-16 unit is at least one byte of the address: one this long is refused unread.
    const bool tooLong = url.size() > qsizetype(appLaunch::maximumUrlLength);
    if (tooLong || (onOpenUrl && !onOpenUrl(url)))
        sendErrorReply(QDBusError::InvalidArgs, tr("Aerlo does not open the address %1.").arg(shownPrefix(url)));
}

void AppService::PerformQuickAction(const QString& action) { perform(action, std::nullopt); }

void AppService::PerformQuickActionWithValue(const QString& action, double value) { perform(action, value); }

QString AppService::errorName(WidgetActionError::Kind kind) {
    switch (kind) {
    case WidgetActionError::Kind::unavailable: return QStringLiteral("com.mellorin.aerlo.Error.Unavailable");
    case WidgetActionError::Kind::failed: break;
    }
    return QStringLiteral("com.mellorin.aerlo.Error.Failed");
}

QString AppService::refusalText(QuickActionRefusal refusal, const QString& action) {
    switch (refusal) {
    case QuickActionRefusal::unknownAction: return tr("Unknown quick action \"%1\".").arg(shownPrefix(action));
    case QuickActionRefusal::valueNotFinite: return tr("The value of a quick action must be a finite number.");
    case QuickActionRefusal::speedOutOfRange: return tr("A speed is a fraction of the fans' range, from 0 to 1.");
    }
    return {};
}

QString AppService::shownPrefix(const QString& text, qsizetype length) {
    // Read only as far as is shown: the text may be huge.
    QString shown;
    for (qsizetype i = 0; i < text.size() && shown.size() <= length; ++i) {
        const QChar c = text.at(i);
        const auto category = c.category();
        if (category == QChar::Separator_Line || category == QChar::Separator_Paragraph) shown.append(u' ');
        else if (category == QChar::Other_Control) {
            if (c.isSpace()) shown.append(u' ');
        } else if (!reordersText(c)) shown.append(c);
    }
    if (shown.size() <= length) return shown;
    auto cut = length;
    if (shown.at(cut - 1).isHighSurrogate()) --cut; // never half a character
    return shown.left(cut) + QStringLiteral("…");
}

QString AppService::failureText(const WidgetActionError& failure) {
    // The widget words this one itself, by the error's name; any other caller reads it here.
    if (failure.kind() == WidgetActionError::Kind::unavailable)
        return tr("Open Aerlo and enable its helper before changing fan speeds.");
    return QString::fromUtf8(failure.what());
}

void AppService::reloadTimelines(const QString& kind) { Q_EMIT ReloadTimelines(kind); }

void AppService::perform(const QString& action, std::optional<double> value) {
    if (action.size() > maximumActionLength) {
        sendErrorReply(QDBusError::InvalidArgs, refusalText(QuickActionRefusal::unknownAction, action));
        return;
    }
    auto checked = validateQuickAction(action.toStdString(), value, temperatureSource());
    if (const auto* refusal = std::get_if<QuickActionRefusal>(&checked)) {
        sendErrorReply(QDBusError::InvalidArgs, refusalText(*refusal, action));
        return;
    }
    const auto request = std::get<QuickActionRequest>(checked);
    setDelayedReply(true);
    FanQuickActionIntent{request.action, request.value}.perform(
        [bus = connection(), call = message()](std::optional<WidgetActionError> failure) {
            bus.send(failure ? call.createErrorReply(errorName(failure->kind()), failureText(*failure))
                             : call.createReply());
        });
}

} // namespace aerlo
