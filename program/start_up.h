#pragma once

#include <QApplication>

#include <memory>
#include <optional>

namespace zopi {

// The program's start, in the order main takes it: the command line, the environment and the
// display are checked first, then the toolkit is started.

// --help and --version: prints the usage or the version and returns the exit status when one
// of them is on the command line; every other argument is the toolkit's.
std::optional<int> answerHelpOrVersion(int argc, char* argv[]);

// A QT_SCALE_FACTOR below 1, or not a number, would leave the toolkit unable to show a whole
// window: it is dropped with a warning, and the game runs at its natural size.
void dropUnusableScaleFactor();

// When the X11 platform is the one to start, opens and closes its display first. Returns false,
// having said why in one line, when there is none to open.
bool displayOpens(int argc, char* argv[]);

// Makes the application object. Should the toolkit fail to start its platform, it ends the
// program with status 1 and one line naming the platform, in place of its own page about
// plugins; its other messages from the start-up are passed on once the platform is up.
std::unique_ptr<QApplication> startToolkit(int& argc, char* argv[]);

} // namespace zopi
