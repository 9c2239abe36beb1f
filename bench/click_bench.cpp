// A click on the game's ぐう against a click on floor_click's button, in one process: the real
// main window built by QtForms (the greeting box closed as it comes up), rounds in blocks that
// alternate between the two. The match is kept short of its end by resetting both counts once
// either reaches 9, outside the timed part.
//
// Usage: click_bench [--rounds N] [--only game|floor]   prints key=value lines, times in
// microseconds. --only clicks one of the two, for profiling one at a time.
#include "application_set_up.h"
#include "caption_number.h"
#include "control_names.h"
#include "floor_click_window.h"
#include "form_window.h"
#include "handlers.h"
#include "qt_forms.h"
#include "repaint_timer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int warmUpRounds = 20;
constexpr int blockSize = 10;

// Presses OK on the first message box that comes up, then stops looking.
void closeFirstBox() {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            box && box->isVisible()) {
            timer->stop();
            timer->deleteLater();
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer->start(1);
}

bool nearMatchEnd(zopi::QtForms& forms) {
    using zopi::captionToNumber;
    return captionToNumber(forms.caption(zopi::Window::Form1, zopi::form1::winsCount)) >= 9 ||
           captionToNumber(forms.caption(zopi::Window::Form1, zopi::form1::lossesCount)) >= 9;
}

void resetCounts(zopi::QtForms& forms) {
    forms.setCaption(zopi::Window::Form1, zopi::form1::winsCount, zopi::numberToCaption(0));
    forms.setCaption(zopi::Window::Form1, zopi::form1::lossesCount, zopi::numberToCaption(0));
    QApplication::processEvents();
}

void print(const char* name, const std::vector<double>& samples) {
    const Summary s = summarize(samples);
    std::printf("%s_median_us=%.1f\n%s_p99_us=%.1f\n%s_max_us=%.1f\n", name, s.median, name, s.p99,
                name, s.max);
}

} // namespace

int main(int argc, char* argv[]) {
    int rounds = 1000;
    std::string only;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::stoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--only") == 0)
            only = argv[i + 1];
    }
    const bool clickGame = only != "floor", clickFloor = only != "game";

    QApplication app(argc, argv);
    zopi::setUpApplication();

    zopi::QtForms forms(zopi::dispatchEvent);
    closeFirstBox();
    forms.showWindow(zopi::Window::Form1);
    zopi::FormWindow* game = forms.loaded(zopi::Window::Form1);
    if (!game || !QTest::qWaitForWindowExposed(game)) {
        std::fprintf(stderr, "the game's main window did not come up\n");
        return 1;
    }
    const QPoint gamePoint =
        game->control(QString::fromLatin1(zopi::form1::rockButton))->geometry().center();

    FloorClickWindow floor;
    floor.move(640, 100);
    floor.show();
    if (!QTest::qWaitForWindowExposed(&floor)) {
        std::fprintf(stderr, "floor_click's window did not come up\n");
        return 1;
    }
    const QPoint floorPoint = floor.button()->geometry().center();

    RepaintTimer gameTimer(game);
    RepaintTimer floorTimer(&floor);
    std::vector<double> gameTimes, floorTimes;
    for (int done = -warmUpRounds; done < rounds; done += blockSize) {
        for (int i = 0; clickGame && i < blockSize; ++i) {
            if (nearMatchEnd(forms))
                resetCounts(forms);
            const double us = gameTimer.click(gamePoint);
            if (done >= 0)
                gameTimes.push_back(us);
        }
        for (int i = 0; clickFloor && i < blockSize; ++i) {
            const double us = floorTimer.click(floorPoint);
            if (done >= 0)
                floorTimes.push_back(us);
        }
    }
    if (forms.hasEnded()) {
        std::fprintf(stderr, "the game ended during the benchmark\n");
        return 1;
    }

    std::printf("qt_version=%s\nplatform=%s\nrounds=%d\n", qVersion(),
                qPrintable(QGuiApplication::platformName()), rounds);
    if (clickGame)
        print("game_click", gameTimes);
    if (clickFloor)
        print("floor_click", floorTimes);
    return 0;
}
