#include "destroyed_windows.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

namespace zopi {

DestroyedWindows::DestroyedWindows(std::function<void(QWidget*)> destroyed)
    : destroyed_(std::move(destroyed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DestroyedWindows::~DestroyedWindows() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DestroyedWindows::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
        return false;
    // The toolkit destroys its own windows only with their widgets, or for new ones: a live
    // widget whose window this is has lost it to someone else.
    const xcb_window_t window = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->internalWinId() == window) {
            // Not from inside the toolkit's event handling: the reaction may close a box's loop
            // or end the program.
            QTimer::singleShot(0, widget, [this, widget] { destroyed_(widget); });
            break;
        }
    }
    return false;
}

} // namespace zopi
