#include "window_manners.h"

#include <QEvent>
#include <QWidget>

namespace zopi {

namespace {

class Unmaximiser final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->windowState() & Qt::WindowMaximized)
                window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
        }
        return false;
    }
};

} // namespace

void keepUnmaximised(QWidget* window) {
    window->installEventFilter(new Unmaximiser(window));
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
