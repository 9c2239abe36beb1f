// The game with its draws taken from a fixed seed instead of the clock, so that a test driving
// it from outside gets the same match, round by round, at every run.
// Usage: zopi_seeded_game SEED [TOOLKIT OPTION]...
#include "application_set_up.h"
#include "handlers.h"
#include "qt_forms.h"
#include "seeded_draws.h"

#include <QApplication>

#include <cstdio>
#include <random>
#include <string>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zopi_seeded_game SEED [TOOLKIT OPTION]...\n");
        return 2;
    }
    const unsigned long long seed = std::stoull(argv[1]);
    std::printf("seed %llu\n", seed);
    std::fflush(stdout);
    // As the game names itself, so that a screen reader sees the same application.
    QApplication::setApplicationName(QStringLiteral("zopi"));
    QApplication app(argc, argv);
    zopi::setUpApplication();

    std::mt19937_64 draws(seed);
    zopi::QtForms forms([&draws](zopi::Forms& real, zopi::Window window, std::string_view control,
                                 zopi::Event event) {
        zopi::test::SeededDraws seeded(real, draws);
        return zopi::dispatchEvent(seeded, window, control, event);
    });
    forms.showWindow(zopi::Window::Form1);
    if (forms.hasEnded())
        return 0;
    return QApplication::exec();
}
