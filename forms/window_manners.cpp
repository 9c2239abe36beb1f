#include "window_manners.h"

#include "x11.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <xcb/xcb.h>

namespace zopi {

namespace {

constexpr Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

class Unmaximiser final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->windowState() & enlarged)
                window->setWindowState(window->windowState() & ~enlarged);
        }
        return false;
    }
};

// The frame is known once the window manager has framed the window, so by its first painting on
// the screen: from then on the frame is wider than the client area.
class TitleBarKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::Paint || window->frameGeometry() == window->geometry())
            return false;
        const QScreen* screen = window->screen();
        const int top = screen ? screen->availableGeometry().top() : 0;
        if (window->frameGeometry().top() < top)
            window->move(window->frameGeometry().left(), top);
        deleteLater();
        return false;
    }
};

void sendToWindowManager(xcb_connection_t* connection, xcb_window_t root,
                         const xcb_client_message_event_t& request) {
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
}

// The maximum size in `window`'s WM_NORMAL_HINTS, as the toolkit wrote it for the window
// manager (in the server's pixels), or nothing where it gives none.
std::optional<QSize> maximumSizeHint(xcb_connection_t* connection, xcb_window_t window) {
    constexpr uint32_t maximumGiven = 1 << 5; // PMaxSize
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<QSize> result;
    if (reply && xcb_get_property_value_length(reply) >= 9 * 4) {
        const auto* hints = static_cast<const int32_t*>(xcb_get_property_value(reply));
        if (uint32_t(hints[0]) & maximumGiven)
            result = QSize(hints[7], hints[8]);
    }
    std::free(reply);
    return result;
}

// The toolkit counts a window maximised only when it is so both ways; openbox and fluxbox also
// maximise one way alone (openbox: the middle or right button on its maximise button), and
// fluxbox then stretches the window past its maximum size. This asks the window manager to
// take such a half maximised state back, as it is announced in _NET_WM_STATE.
//
// fluxbox also gives the window any size another program asks for, past the maximum size in
// its WM_NORMAL_HINTS; and when it maximises, it resizes the window before it announces the
// state, so the state read as the size is seen cannot tell the two apart. An oversize is
// answered once fluxbox has finished with what caused it (it sends the synthetic
// ConfigureNotify last): the window manager is asked to leave any maximised or full-screen
// state, and then for a change that alters nothing, which it answers with a synthetic
// ConfigureNotify after those. At an answer that finds no such state left, a window still too
// large was grown by request, and is brought down to the maximum; a maximised one is back at
// the size it had before.
class EnlargementUndoer final : public QAbstractNativeEventFilter {
public:
    EnlargementUndoer(QWidget* window, xcb_connection_t* connection)
        : window_(window), connection_(connection),
          root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root),
          state_(x11Atom(connection, "_NET_WM_STATE")),
          vertically_(x11Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT")),
          horizontally_(x11Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ")),
          fullScreen_(x11Atom(connection, "_NET_WM_STATE_FULLSCREEN")) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !window_)
            return false;
        const auto window = static_cast<xcb_window_t>(window_->internalWinId());
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (notify->window == window && notify->atom == state_ &&
                inState(window, vertically_, horizontally_)) {
                askToLeave(window, vertically_, horizontally_);
                xcb_flush(connection_);
            }
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            if (notify->window == window && (event->response_type & 0x80))
                takeBackOversize(window, QSize(notify->width, notify->height));
            break;
        }
        }
        return false;
    }

private:
    // Whether `window`'s _NET_WM_STATE, as the server holds it now, has `state` or `other`.
    bool inState(xcb_window_t window, xcb_atom_t state, xcb_atom_t other = XCB_ATOM_NONE) const {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection_, 0, window, state_, XCB_ATOM_ATOM, 0, 64);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
        bool found = false;
        if (reply) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
            for (int i = 0; i < count; ++i)
                found = found || atoms[i] == state || atoms[i] == other;
        }
        std::free(reply);
        return found;
    }

    void takeBackOversize(xcb_window_t window, QSize size) {
        const std::optional<QSize> maximum = maximumSizeHint(connection_, window);
        if (!maximum)
            return;
        if (awaitingAnswer_) {
            if (inState(window, vertically_, horizontally_) || inState(window, fullScreen_))
                return;
            awaitingAnswer_ = false;
            xcb_get_geometry_reply_t* geometry =
                xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
            if (geometry &&
                (geometry->width > maximum->width() || geometry->height > maximum->height())) {
                const uint32_t bounded[] = {
                    std::min<uint32_t>(geometry->width, maximum->width()),
                    std::min<uint32_t>(geometry->height, maximum->height())};
                xcb_configure_window(connection_, window,
                                     XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, bounded);
                xcb_flush(connection_);
            }
            std::free(geometry);
            return;
        }
        if (size.width() <= maximum->width() && size.height() <= maximum->height())
            return;
        askToLeave(window, vertically_, horizontally_);
        askToLeave(window, fullScreen_, XCB_ATOM_NONE);
        const uint32_t border[] = {0};
        xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_BORDER_WIDTH, border);
        xcb_flush(connection_);
        awaitingAnswer_ = true;
    }

    void askToLeave(xcb_window_t window, xcb_atom_t state, xcb_atom_t other) const {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window;
        request.type = state_;
        request.data.data32[0] = 0; // remove
        request.data.data32[1] = state;
        request.data.data32[2] = other;
        request.data.data32[3] = 1; // from an application
        sendToWindowManager(connection_, root_, request);
    }

    QPointer<QWidget> window_;
    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t state_, vertically_, horizontally_, fullScreen_;
    bool awaitingAnswer_ = false;
};

} // namespace

void keepUnmaximised(QWidget* window) {
    window->installEventFilter(new Unmaximiser(window));
    if (xcb_connection_t* connection = x11Connection()) {
        auto* filter = new EnlargementUndoer(window, connection);
        QCoreApplication::instance()->installNativeEventFilter(filter);
        QObject::connect(window, &QObject::destroyed, [filter] {
            QCoreApplication::instance()->removeNativeEventFilter(filter);
            delete filter;
        });
    }
}

void keepTitleBarOnScreen(QWidget* window) {
    window->installEventFilter(new TitleBarKeeper(window));
}

void mapIfIconified(QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window->isVisible())
        return;
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, id), nullptr);
    if (attributes && attributes->map_state == XCB_MAP_STATE_UNMAPPED) {
        xcb_map_window(connection, id);
        xcb_flush(connection);
    }
    std::free(attributes);
}

QRect placedOnScreen(QRect client, const QRect& available) {
    if (client.right() > available.right())
        client.moveRight(available.right());
    if (client.bottom() > available.bottom())
        client.moveBottom(available.bottom());
    if (client.left() < available.left())
        client.moveLeft(available.left());
    if (client.top() < available.top())
        client.moveTop(available.top());
    return client;
}

} // namespace zopi
