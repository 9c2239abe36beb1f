#include "window_manners.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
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
