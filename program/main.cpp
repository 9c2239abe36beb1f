#include "application_set_up.h"
#include "fonts.h"
#include "handlers.h"
#include "qt_forms.h"
#include "session_bus.h"
#include "start_up.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Written from the signal handler, read by the event loop: the self-pipe way to leave a handler
// that may interrupt anything, the nested loop of a message box included.
int endRequests[2] = {-1, -1};

void requestEnd(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(endRequests[1], &byte, 1);
}

// SIGTERM and SIGINT end the game as its close box does, so it exits with status 0.
void endOnSignals(zopi::QtForms& forms, QObject* owner) {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, endRequests) != 0)
        return;
    auto* notifier = new QSocketNotifier(endRequests[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [&forms] {
        char bytes[16];
        while (read(endRequests[0], bytes, sizeof bytes) > 0) {
        }
        forms.end();
    });
    struct sigaction action {};
    action.sa_handler = requestEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = zopi::answerHelpOrVersion(argc, argv))
        return *status;
    zopi::dropUnusableScaleFactor();
    if (!zopi::displayOpens(argc, argv))
        return 1;
    zopi::startNoSessionBus();
    // A name but no display name: the toolkit would append a display name to every window
    // title, and the message boxes must be titled "ZOPI" alone.
    QApplication::setApplicationName(QStringLiteral("zopi"));
    QApplication::setApplicationVersion(QStringLiteral(ZOPI_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zopi.daikessen"));
    const std::unique_ptr<QApplication> app = zopi::startToolkit(argc, argv);
    zopi::setUpApplication();

    zopi::QtForms forms(zopi::dispatchEvent);
    // Before the first box, so that a signal ends the game at any moment.
    endOnSignals(forms, app.get());
    zopi::tellOfMissingJapaneseFont();
    if (forms.hasEnded())
        return 0;
    forms.showWindow(zopi::Window::Form1);
    if (forms.hasEnded())
        return 0;
    return QApplication::exec();
}
