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

} // namespace zopi
