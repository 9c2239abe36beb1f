#include "fonts.h"
#include "handlers.h"
#include "program_icon.h"
#include "qt_forms.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Without a display the X11 plugin fails to load and Qt aborts with a page about plugins; say
// what is wrong instead. Other platforms (offscreen, a named Wayland socket) need no DISPLAY.
bool noDisplayToOpen(int argc, char* argv[]) {
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0)
            platform = argv[i + 1];
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") &&
           (!platform.isEmpty() || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

// While the application object is made, a display that is named but cannot be reached makes the
// toolkit warn and then abort with its page about platform plugins: say it in one line instead.
QtMessageHandler toolkitHandler = nullptr;
void reportUnreachableDisplay(QtMsgType type, const QMessageLogContext& context,
                              const QString& text) {
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        std::fprintf(stderr, "zopi: no display could be opened%s%s\n",
                     display.isEmpty() ? "" : ": DISPLAY is ", display.constData());
        std::_Exit(1);
    }
    const bool aboutToAbort =
        (qstrcmp(context.category, "qt.qpa.xcb") == 0 &&
         text.startsWith(QLatin1String("could not connect to display"))) ||
        (qstrcmp(context.category, "qt.qpa.plugin") == 0 &&
         text.startsWith(QLatin1String("Could not load the Qt platform plugin")));
    if (aboutToAbort)
        return;
    toolkitHandler(type, context, text);
}

} // namespace

int main(int argc, char* argv[]) {
    if (noDisplayToOpen(argc, argv)) {
        std::fputs("zopi: no display could be opened: DISPLAY is not set\n", stderr);
        return 1;
    }
    QApplication::setApplicationName(QStringLiteral("zopi"));
    QApplication::setApplicationVersion(QStringLiteral(ZOPI_VERSION));
    // No display name: the toolkit would append it to every window title, and the message
    // boxes must be titled "ZOPI" alone.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zopi.daikessen"));
    toolkitHandler = qInstallMessageHandler(reportUnreachableDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    QApplication::setWindowIcon(zopi::programIcon());
    zopi::installLayoutFontSubstitution();

    zopi::QtForms forms(zopi::dispatchEvent);
    endOnSignals(forms, &app);
    forms.showWindow(zopi::Window::Form1);
    if (forms.hasEnded())
        return 0;
    return QApplication::exec();
}
