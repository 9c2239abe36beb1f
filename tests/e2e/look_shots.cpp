// Shows the main window after a drawn round, then the replay dialog, under whatever desktop
// theme and style the environment and arguments choose, and saves what the X server shows of
// their client areas as DIR/main.png and DIR/replay.png.
// Usage: zopi_look_shots DIR [TOOLKIT OPTION]...
#include "application_set_up.h"
#include "box_closer.h"
#include "control_names.h"
#include "form_window.h"
#include "hand_buttons.h"
#include "handlers.h"
#include "qt_forms.h"
#include "seeded_draws.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using namespace zopi;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "zopi_look_shots: %s\n", what);
    std::exit(1);
}

QWidget* named(FormWindow* window, std::string_view name) {
    return window->control(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

// Waits for the window to be exposed (what is drawn before that is lost) and made active by the
// window manager (so that the focus frame is drawn the same every time), paints it, and saves
// what the server then holds of it.
void shoot(QWidget* window, const QString& path) {
    if (!QTest::qWaitForWindowExposed(window, 120'000) ||
        !QTest::qWaitForWindowActive(window, 120'000))
        fail("the window was never exposed and active");
    QApplication::processEvents();
    window->repaint();
    const QPixmap shot = window->screen()->grabWindow(window->winId());
    if (shot.size() != window->size() || !shot.save(path))
        fail("cannot grab or save the window");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2)
        fail("usage: zopi_look_shots DIR [TOOLKIT OPTION]...");
    QApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // What the desktop chose, for the test to see that its theme and style were in force.
    std::printf("desktop style %s, window colour %s\n", qPrintable(QApplication::style()->name()),
                qPrintable(QApplication::palette().color(QPalette::Window).name()));
    setUpApplication();
    // Away from every window, so that nothing is drawn hovered.
    QCursor::setPos(0, 0);

    constexpr unsigned seed = 20261220;
    std::printf("seed %u\n", seed);
    std::mt19937_64 draws(seed);
    QtForms forms([&draws](Forms& real, Window window, std::string_view control, Event event) {
        test::SeededDraws seeded(real, draws);
        return dispatchEvent(seeded, window, control, event);
    });
    test::BoxCloser boxes;
    forms.showWindow(Window::Form1);
    FormWindow* main = forms.loaded(Window::Form1);
    if (!main || !QTest::qWaitForWindowActive(main, 120'000))
        fail("the main window did not come up");

    // ゾピ's next hand, from a copy of the generator: pressing the same hand draws the round.
    std::mt19937_64 peek = draws;
    const Hand his = handFromDraw(test::SeededDraws(forms, peek).draw());
    for (std::string_view name : {form1::paperButton, form1::rockButton, form1::scissorsButton})
        if (findHandButton(name)->hand == his) {
            const QPoint centre = named(main, name)->geometry().center();
            QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, centre);
        }
    QApplication::processEvents();
    if (!named(main, form1::drawBanner)->isVisible())
        fail("the round was not drawn: no 引き分け banner");
    shoot(main, dir + QStringLiteral("/main.png"));

    forms.showWindow(Window::Form2);
    // A grab reads what the screen shows in the dialog's place, so nothing may be stacked over
    // it there: under load the main window was seen to show through for a moment after mapping.
    main->hide();
    shoot(forms.loaded(Window::Form2), dir + QStringLiteral("/replay.png"));
    forms.end();
    return 0;
}
