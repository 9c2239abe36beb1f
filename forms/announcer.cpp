#include "announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace zopi {

Announcer::Announcer(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

void Announcer::announce(const QString& text) {
    pending_ = text;
    tellWhenActive();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowActivate)
        tellWhenActive();
    return false;
}

void Announcer::tellWhenActive() {
    if (pending_.isEmpty() || !window_->isActiveWindow())
        return;
    QMetaObject::invokeMethod(this, &Announcer::tell, Qt::QueuedConnection);
}

void Announcer::tell() {
    if (pending_.isEmpty())
        return;
    text_ = std::exchange(pending_, QString());
    shown_ = true;
    // The name first, so that a reader holding the old one takes the new; then shown again,
    // which is what a reader speaks a notification on.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shownAgain(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shownAgain);
}

} // namespace zopi
