/*
 * Polls on a 1 ms timer for the active modal widget, records a visible message box in seen, then
 * closes it by the configured way. A timer can do this because a modal box runs its own event
 * loop, which keeps delivering timeouts while the code that opened it waits.
 */
#include "box_closer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <utility>

namespace zopi::test {

BoxCloser::BoxCloser(std::function<bool()> mainWindowVisible, CloseBy how)
    : mainWindowVisible_(std::move(mainWindowVisible)), how_(how) {
    connect(&timer_, &QTimer::timeout, this, &BoxCloser::poll);
    timer_.start(1);
}

std::vector<QString> BoxCloser::texts() const {
    std::vector<QString> result;
    for (const SeenBox& box : seen)
        result.push_back(box.text);
    return result;
}

void BoxCloser::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // True if either the box or one of its buttons carries an icon, so false means the box is
    // wholly plain.
    bool anyIcon = box->icon() != QMessageBox::NoIcon;
    for (QAbstractButton* button : box->buttons())
        anyIcon = anyIcon || !button->icon().isNull();
    seen.push_back({box->windowTitle(), box->text(), static_cast<int>(box->buttons().size()),
                    anyIcon, mainWindowVisible_()});
    closeBox(*box, how_);
}

void closeBox(QMessageBox& box, CloseBy how) {
    switch (how) {
    case CloseBy::OkButton:
        // Needs a box that has an OK button, since button() returns null otherwise.
        box.button(QMessageBox::Ok)->click();
        break;
    case CloseBy::ReturnKey:
        QTest::keyClick(&box, Qt::Key_Return);
        break;
    case CloseBy::EscapeKey:
        QTest::keyClick(&box, Qt::Key_Escape);
        break;
    case CloseBy::CloseBox:
        box.close();
        break;
    }
}

} // namespace zopi::test
