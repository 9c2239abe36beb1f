/*
 * Measures how long a window takes to answer a click with a repaint, and reduces a run of such
 * times to three figures. An event filter on the window and its widgets raises a flag at a paint.
 * A timed click lowers that flag, sends the press and release, and runs the event loop until the
 * flag is up again.
 */
#include "repaint_timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

RepaintTimer::RepaintTimer(QWidget* window) : window_(window) {
    window->installEventFilter(this);
    // Widgets added to the window after this get no filter, so their paints would not end a wait.
    for (QWidget* child : window->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool RepaintTimer::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint)
        painted_ = true;
    // False passes the event on to its widget; true would swallow the very paint being timed.
    return false;
}

double RepaintTimer::click(QPoint point) {
    painted_ = false;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, point);
    // mouseClick ends by running the event loop once, which normally paints already.
    while (!painted_) {
        if (clock.elapsed() > 5000) {
            std::fprintf(stderr, "no repaint within 5 s of a click on %s\n",
                         qPrintable(window_->windowTitle()));
            std::exit(1);
        }
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    // On a display server, a round trip: the server has drawn what the window sent it.
    QGuiApplication::sync();
    return static_cast<double>(clock.nsecsElapsed()) / 1000.0;
}

Summary summarize(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    // Nearest rank in the sorted samples: with 50 of them, q = 0.99 gives ceil(49.5) - 1 = 49, the
    // last index.
    const auto at = [&](double q) {
        const auto i = static_cast<std::size_t>(std::ceil(q * samples.size())) - 1;
        return samples[std::min(i, samples.size() - 1)];
    };
    const std::size_t n = samples.size();
    const double median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
    return {median, at(0.99), samples.back()};
}
