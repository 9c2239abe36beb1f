/*
 * Drains the queue, then runs one loop whose own zero timer makes sure that it returns.
 */
#include "pending_quit.h"

#include "qt_forms.h"

#include <QApplication>
#include <QTimer>

namespace zopi::test {

void letPendingQuitHappen(const QtForms& forms) {
    QApplication::processEvents();
    if (forms.hasEnded()) {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }
}

} // namespace zopi::test
