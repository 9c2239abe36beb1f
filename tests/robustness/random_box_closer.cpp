#include "random_box_closer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace zopi::testing {

RandomBoxCloser::RandomBoxCloser(std::mt19937_64& random, std::function<void(const QString&)> seen,
                                 std::function<void()> meddle)
    : random_(random), seen_(std::move(seen)), meddle_(std::move(meddle)) {
    connect(&timer_, &QTimer::timeout, this, &RandomBoxCloser::poll);
    timer_.start(1);
}

void RandomBoxCloser::poll() {
    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // A box already handled can still be up for a moment while it closes.
    if (box->property("zopiSeen").toBool())
        return;
    box->setProperty("zopiSeen", true);
    seen_(box->text());
    if (std::uniform_int_distribution<int>(0, 3)(random_) == 0)
        meddle_();
    if (!box)
        return;
    constexpr CloseBy ways[] = {CloseBy::OkButton, CloseBy::ReturnKey, CloseBy::EscapeKey,
                                CloseBy::CloseBox};
    closeBox(*box, ways[std::uniform_int_distribution<int>(0, 3)(random_)]);
}

} // namespace zopi::testing
