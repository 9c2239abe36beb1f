#include "random_box_closer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <utility>

namespace zopi::test {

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
    // Each box goes through these once; a closed one can still be up for a moment.
    enum Stage { New, Meddling, ToClose, Closed };
    const int stage = box->property("zopiStage").toInt();
    if (stage == Meddling || stage == Closed)
        return;
    if (stage == New) {
        seen_(box->text());
        if (std::uniform_int_distribution<int>(0, 3)(random_) == 0) {
            // Not from this timer's own call: if a fault let the meddling open another box,
            // this timer must still be free to close it.
            box->setProperty("zopiStage", Meddling);
            QTimer::singleShot(0, this, [this, box] {
                meddle_();
                if (box)
                    box->setProperty("zopiStage", ToClose);
            });
            return;
        }
    }
    box->setProperty("zopiStage", Closed);
    constexpr CloseBy ways[] = {CloseBy::OkButton, CloseBy::ReturnKey, CloseBy::EscapeKey,
                                CloseBy::CloseBox};
    closeBox(*box, ways[std::uniform_int_distribution<int>(0, 3)(random_)]);
}

} // namespace zopi::test
