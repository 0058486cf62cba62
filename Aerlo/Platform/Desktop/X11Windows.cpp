#include "Platform/Desktop/X11Windows.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace aerlo {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* toolkitConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit items of a property reply of `type`; empty for anything else.
std::vector<std::uint32_t> words(const xcb_get_property_reply_t* reply, xcb_atom_t type) {
    if (!reply || reply->type != type || reply->format != 32) return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    return std::vector<std::uint32_t>(data, data + xcb_get_property_value_length(reply) / 4);
}

xcb_window_t rootWindow(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Asks the window manager to add (or remove) up to two states of a window it manages.
void requestStates(xcb_connection_t* connection, QWindow& window, bool add, const char* first,
                   const char* second = nullptr) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window.winId());
    message.type = internAtom(connection, "_NET_WM_STATE");
    message.data.data32[0] = add ? 1 : 0;
    message.data.data32[1] = internAtom(connection, first);
    message.data.data32[2] = second ? internAtom(connection, second) : xcb_atom_t(XCB_ATOM_NONE);
    message.data.data32[3] = 1; // from an application
    xcb_send_event(connection, 0, rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

constexpr const char* skipTaskbar = "_NET_WM_STATE_SKIP_TASKBAR";
constexpr const char* skipPager = "_NET_WM_STATE_SKIP_PAGER";

// Keeps a window out of the taskbar and the pager, or lets it back in. Before each showing the exclusions are
// written into (or taken out of) the window's state, where the toolkit merges its own states (modal, above,
// below). Once the window shows they are asked for again, with the modal state of a modal window: a window
// manager still busy with the window's last hiding, as on a loaded machine, may drop the whole state set before
// the map. A shown window is switched by a request to the window manager, which reads no other change of a
// mapped window's state.
class TaskbarExclusion final : public QObject {
public:
    explicit TaskbarExclusion(QWindow& window) : QObject(&window) { setObjectName(QStringLiteral("taskbarExclusion")); }

    void setOut(QWindow& window, bool out) {
        if (out == out_) return;
        out_ = out;
        if (!window.isVisible()) return;
        if (xcb_connection_t* connection = toolkitConnection()) request(connection, window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto& window = *static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Show) {
            writeState(window);
            askAgain_ = true;
        } else if (event->type() == QEvent::Expose && askAgain_ && window.isExposed()) {
            askAgain_ = false;
            if (xcb_connection_t* connection = toolkitConnection()) {
                request(connection, window);
                if (window.modality() != Qt::NonModal) requestStates(connection, window, true, "_NET_WM_STATE_MODAL");
            }
        }
        return false;
    }

private:
    void request(xcb_connection_t* connection, QWindow& window) const {
        requestStates(connection, window, out_, skipTaskbar, skipPager);
    }

    void writeState(QWindow& window) const {
        xcb_connection_t* connection = toolkitConnection();
        if (!connection) return;
        const auto id = xcb_window_t(window.winId());
        const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr));
        auto atoms = words(reply.get(), XCB_ATOM_ATOM);
        for (const char* name : {skipTaskbar, skipPager}) {
            const xcb_atom_t exclusion = internAtom(connection, name);
            std::erase(atoms, exclusion);
            if (out_) atoms.push_back(exclusion);
        }
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                            std::uint32_t(atoms.size()), atoms.data());
        xcb_flush(connection);
    }

    bool out_ = false;
    bool askAgain_ = false;
};

// The major opcode of the XInput extension on the connection; 0 where the server has none.
std::uint8_t xinputOpcode(xcb_connection_t* connection) {
    static constexpr char name[] = "XInputExtension";
    const Reply<xcb_query_extension_reply_t> reply(
        xcb_query_extension_reply(connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr));
    return reply && reply->present ? reply->major_opcode : 0;
}

// A press or release of a mouse button on a window, as the X server reports it.
struct ButtonEvent {
    bool pressed = false;
    std::uint32_t button = 0;
    // Where it fell in the window, in the server's pixels.
    QPointF at;
};

// The event as a button's press or release on `window`, as the toolkit takes it: a core one, or the XInput 2 one
// of the pointer that the server sends in its place to a window that asks for those, as the toolkit's windows do,
// so a user's click arrives in that form alone. The server sends such a window each click a second time, as the
// device behind the pointer saw it; the toolkit leaves that copy aside, and so does this.
std::optional<ButtonEvent> buttonEventOn(const xcb_generic_event_t* event, xcb_window_t window, std::uint8_t xinput) {
    const auto type = event->response_type & 0x7f;
    if (type == XCB_BUTTON_PRESS || type == XCB_BUTTON_RELEASE) {
        const auto* core = reinterpret_cast<const xcb_button_press_event_t*>(event);
        if (core->event != window) return std::nullopt;
        return ButtonEvent{type == XCB_BUTTON_PRESS, core->detail, QPointF(core->event_x, core->event_y)};
    }
    constexpr std::uint16_t xiButtonPress = 4;
    constexpr std::uint16_t xiButtonRelease = 5;
    // Where the library puts a device event's fields: the wire's first 32 bytes, then a 4-byte sequence number it
    // adds, then the rest of the wire's bytes.
    constexpr std::size_t deviceAt = 10, buttonAt = 16, windowAt = 24, xAt = 44, yAt = 48, sourceAt = 56;
    const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
    if (type != XCB_GE_GENERIC || xinput == 0 || generic->extension != xinput ||
        (generic->event_type != xiButtonPress && generic->event_type != xiButtonRelease) ||
        36 + std::size_t(generic->length) * 4 < sourceAt + sizeof(std::uint16_t))
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const char*>(event);
    std::uint16_t device = 0;
    std::uint16_t source = 0;
    std::uint32_t on = 0;
    ButtonEvent button{generic->event_type == xiButtonPress};
    std::memcpy(&device, bytes + deviceAt, sizeof device);
    std::memcpy(&source, bytes + sourceAt, sizeof source);
    std::memcpy(&button.button, bytes + buttonAt, sizeof button.button);
    std::memcpy(&on, bytes + windowAt, sizeof on);
    if (on != window || device == source) return std::nullopt;
    // Fixed point, 16 bits of fraction.
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::memcpy(&x, bytes + xAt, sizeof x);
    std::memcpy(&y, bytes + yAt, sizeof y);
    button.at = QPointF(x / 65536.0, y / 65536.0);
    return button;
}

// Read where the toolkit reads the X server's events, before it drops those of a blocked window.
class ClickWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    ClickWatch(QWindow& window, QObject& context, std::function<bool(QPointF)> take, std::uint8_t xinput)
        : QObject(&context), window_(&window), take_(std::move(take)), xinput_(xinput) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ClickWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || !window_ || !window_->handle()) return false;
        const auto event =
            buttonEventOn(static_cast<const xcb_generic_event_t*>(message), xcb_window_t(window_->winId()), xinput_);
        // Buttons 4 to 7 are the wheel's turns.
        if (!event || event->button < 1 || event->button > 3) return false;
        // A click used up goes whole: its release comes once the window is no longer blocked.
        if (!event->pressed) {
            if (event->button != heldButton_) return false;
            heldButton_ = 0;
            return true;
        }
        if (!take_(event->at / window_->devicePixelRatio())) return false;
        heldButton_ = event->button;
        return true;
    }

private:
    QPointer<QWindow> window_;
    std::function<bool(QPointF)> take_;
    std::uint8_t xinput_;
    std::uint32_t heldButton_ = 0;
};

} // namespace

void onClicks(QWindow& window, QObject& context, std::function<bool(QPointF)> take) {
    xcb_connection_t* connection = toolkitConnection();
    if (!connection) return;
    new ClickWatch(window, context, std::move(take), xinputOpcode(connection));
}

void showInTaskbar(QWindow& window, bool shows) {
    if (!toolkitConnection()) return;
    auto* exclusion = static_cast<TaskbarExclusion*>(
        window.findChild<QObject*>(QStringLiteral("taskbarExclusion"), Qt::FindDirectChildrenOnly));
    if (!exclusion) {
        // Never kept out, it is in the taskbar already.
        if (shows) return;
        exclusion = new TaskbarExclusion(window);
        window.installEventFilter(exclusion);
    }
    exclusion->setOut(window, !shows);
}

void keepOutOfTaskbar(QWindow& window) { showInTaskbar(window, false); }

bool mouseButtonHeld() {
    xcb_connection_t* connection = toolkitConnection();
    if (!connection) return false;
    const Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, rootWindow(connection)), nullptr));
    return pointer &&
           (pointer->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3)) != 0;
}

bool compositorRunning() {
    xcb_connection_t* connection = toolkitConnection();
    if (!connection) return true;
    const xcb_atom_t selection = internAtom(connection, "_NET_WM_CM_S0");
    if (selection == XCB_ATOM_NONE) return false;
    const Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

X11ProcessWindows::X11ProcessWindows(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(120);
    QObject::connect(&settle_, &QTimer::timeout, this, &X11ProcessWindows::readFrames);
}

X11ProcessWindows::~X11ProcessWindows() {
    delete notifier_;
    if (connection_) xcb_disconnect(connection_);
}

bool X11ProcessWindows::connect() {
    if (connection_) return !xcb_connection_has_error(connection_);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_)) return false;
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    if (!screens.rem) return false;
    root_ = screens.data->root;
    // The window manager rewrites its client list when windows come, go or change places in the stack.
    const std::uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &rootEvents);
    xcb_flush(connection_);
    notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, this, &X11ProcessWindows::readEvents);
    return true;
}

void X11ProcessWindows::follow(std::int64_t pid) {
    if (pid == pid_) return;
    pid_ = pid;
    watched_.clear();
    if (pid_ != 0 && !connect()) return;
    readFrames();
}

std::uint32_t X11ProcessWindows::atom(const char* name) { return internAtom(connection_, name); }

void X11ProcessWindows::readEvents() {
    bool changed = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        changed = true;
        std::free(event);
    }
    if (xcb_connection_has_error(connection_)) {
        notifier_->setEnabled(false);
        return;
    }
    if (changed && pid_ != 0) settle_.start();
}

std::vector<std::uint32_t> X11ProcessWindows::processWindows() {
    const xcb_atom_t clientList = atom("_NET_CLIENT_LIST");
    const xcb_atom_t processId = atom("_NET_WM_PID");
    const Reply<xcb_get_property_reply_t> list(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, clientList, XCB_ATOM_WINDOW, 0, 4096), nullptr));
    const auto clients = words(list.get(), XCB_ATOM_WINDOW);
    std::vector<xcb_get_property_cookie_t> cookies;
    for (const auto window : clients)
        cookies.push_back(xcb_get_property(connection_, 0, window, processId, XCB_ATOM_CARDINAL, 0, 1));
    std::vector<std::uint32_t> owned;
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection_, cookies[i], nullptr));
        const auto pid = words(reply.get(), XCB_ATOM_CARDINAL);
        if (!pid.empty() && std::int64_t(pid.front()) == pid_) owned.push_back(clients[i]);
    }
    return owned;
}

void X11ProcessWindows::readFrames() {
    std::vector<QRect> frames;
    if (pid_ != 0 && connect()) {
        const auto windows = processWindows();
        // Their moves and state changes wake this reading too.
        const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        for (const auto window : windows)
            if (std::find(watched_.begin(), watched_.end(), window) == watched_.end())
                xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &events);
        watched_ = windows;
        const xcb_atom_t state = atom("_NET_WM_STATE");
        const xcb_atom_t hidden = atom("_NET_WM_STATE_HIDDEN");
        const xcb_atom_t extents = atom("_NET_FRAME_EXTENTS");
        struct Cookies {
            xcb_get_window_attributes_cookie_t attributes;
            xcb_get_property_cookie_t state;
            xcb_get_geometry_cookie_t geometry;
            xcb_translate_coordinates_cookie_t origin;
            xcb_get_property_cookie_t extents;
        };
        std::vector<Cookies> cookies;
        for (const auto window : windows)
            cookies.push_back({xcb_get_window_attributes(connection_, window),
                               xcb_get_property(connection_, 0, window, state, XCB_ATOM_ATOM, 0, 64),
                               xcb_get_geometry(connection_, window),
                               xcb_translate_coordinates(connection_, window, root_, 0, 0),
                               xcb_get_property(connection_, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4)});
        for (const auto& c : cookies) {
            const Reply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(connection_, c.attributes, nullptr));
            const Reply<xcb_get_property_reply_t> states(xcb_get_property_reply(connection_, c.state, nullptr));
            const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection_, c.geometry, nullptr));
            const Reply<xcb_translate_coordinates_reply_t> origin(
                xcb_translate_coordinates_reply(connection_, c.origin, nullptr));
            const Reply<xcb_get_property_reply_t> frame(xcb_get_property_reply(connection_, c.extents, nullptr));
            const auto stateAtoms = words(states.get(), XCB_ATOM_ATOM);
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !geometry || !origin ||
                std::find(stateAtoms.begin(), stateAtoms.end(), hidden) != stateAtoms.end())
                continue;
            auto border = words(frame.get(), XCB_ATOM_CARDINAL); // left, right, top, bottom
            border.resize(4, 0);
            frames.emplace_back(origin->dst_x - int(border[0]), origin->dst_y - int(border[2]),
                                geometry->width + int(border[0] + border[1]),
                                geometry->height + int(border[2] + border[3]));
        }
        xcb_flush(connection_);
    }
    if (frames == frames_) return;
    frames_ = std::move(frames);
    emit framesChanged();
}

} // namespace aerlo
