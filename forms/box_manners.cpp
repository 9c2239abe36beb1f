#include "box_manners.h"

#include "window_manners.h"
#include "x11.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <xcb/xcb.h>

namespace zopi {

class BringBackOnInput::Filter final : public QAbstractNativeEventFilter {
public:
    Filter(QWidget& box, xcb_connection_t* connection)
        : box_(&box), protocols_(x11Atom(connection, "WM_PROTOCOLS")),
          takeFocus_(x11Atom(connection, "WM_TAKE_FOCUS")) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !box_)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const auto box = static_cast<xcb_window_t>(box_->internalWinId());
        bool input = false;
        switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS:
            input = reinterpret_cast<const xcb_key_press_event_t*>(event)->event != box;
            break;
        case XCB_CLIENT_MESSAGE: {
            const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
            // The window manager offers the focus to the box itself (openbox: as its owner is
            // clicked), or to a window the toolkit then hands it on from.
            input = client->type == protocols_ && client->data.data32[0] == takeFocus_;
            break;
        }
        }
        if (input) // once the toolkit has handled the event
            QTimer::singleShot(0, box_, [target = box_] {
                mapIfIconified(target);
                target->raise();
                target->activateWindow();
            });
        return false;
    }

private:
    QPointer<QWidget> box_;
    xcb_atom_t protocols_, takeFocus_;
};

BringBackOnInput::BringBackOnInput(QWidget& box) {
    if (xcb_connection_t* connection = x11Connection()) {
        filter_ = std::make_unique<Filter>(box, connection);
        QCoreApplication::instance()->installNativeEventFilter(filter_.get());
    }
}

BringBackOnInput::~BringBackOnInput() {
    if (filter_)
        QCoreApplication::instance()->removeNativeEventFilter(filter_.get());
}

void showOwnedBy(QDialog& box, QWidget* owner) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) {
        box.show();
        return;
    }
    // The toolkit writes the leader as the box maps it; with the server held, the window manager
    // reads the owner written here instead when it takes the box in.
    xcb_grab_server(connection);
    box.show();
    const auto window = static_cast<xcb_window_t>(box.internalWinId());
    if (owner) {
        const auto ownerWindow = static_cast<xcb_window_t>(owner->internalWinId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &ownerWindow);
    } else {
        xcb_delete_property(connection, window, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_ungrab_server(connection);
    xcb_flush(connection);
}

void makeRoomForTitle(QMessageBox& box) {
    // The window manager's font is not known here: the desktop's, in bold as title bars
    // commonly have it. Its icon and up to three buttons are squares of about the title's
    // height, and the title wants a margin of that height either side.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int square = metrics.height() + 8;
    const int needed =
        metrics.horizontalAdvance(box.windowTitle()) + 4 * square + 2 * metrics.height();
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        qFatal("zopi: a message box without its grid layout");
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace zopi
