#include "start_up.h"

#include <QByteArray>
#include <QList>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <xcb/xcb.h>

namespace zopi {

namespace {

constexpr double smallestWholeScaleFactor = 1.0;

// The value of the toolkit's option `name` ("-display", also written "--display"), the last one
// given winning as in the toolkit; empty when it is not there.
QByteArray optionValue(int argc, char* argv[], const char* name) {
    QByteArray value;
    for (int i = 1; i + 1 < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] == '-' && arg[1] == '-')
            ++arg;
        if (std::strcmp(arg, name) == 0)
            value = argv[++i];
    }
    return value;
}

// The platform plugins the toolkit will try, in order, separated by ';', as it picks them: the
// -platform option, else QT_QPA_PLATFORM, else Wayland then X11 in a Wayland session, else X11.
QByteArray platformsToTry(int argc, char* argv[]) {
    QByteArray platforms = optionValue(argc, argv, "-platform");
    if (platforms.isEmpty())
        platforms = qgetenv("QT_QPA_PLATFORM");
    if (platforms.isEmpty())
        platforms = qgetenv("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
    return platforms;
}

bool startsWithX11(const QByteArray& platforms) {
    // A name may carry options after a colon: "xcb:dpi=96".
    const QByteArray first = platforms.split(';').value(0);
    return first.split(':').value(0) == "xcb";
}

QByteArray platformsTried;

// The toolkit's messages while it starts, held back until it is known to have started.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
QList<HeldMessage> heldMessages;
QtMessageHandler toolkitHandler = nullptr;

// Whatever the toolkit said before this is about the failed start: the cause is said here.
[[noreturn]] void refuseUnstartedPlatform() {
    std::fprintf(stderr, "zopi: the platform \"%s\" could not be started\n",
                 platformsTried.constData());
    std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg)
        refuseUnstartedPlatform();
    heldMessages.append(
        {type, context.file, context.function, context.category, context.line, text});
}

} // namespace

std::optional<int> answerHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("zopi " ZOPI_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs("Usage: zopi [TOOLKIT OPTION]...\n"
                       "ゾピ大決戦 (Zopi Daikessen): a game of janken (rock-paper-scissors) "
                       "against ゾピ, in Japanese.\n"
                       "It takes no options of its own besides --help and --version; the Qt "
                       "toolkit's own, such as\n"
                       "-display DISPLAY, -platform NAME or -style NAME, are passed on to it.\n",
                       stdout);
            return 0;
        }
    }
    return std::nullopt;
}

void dropUnusableScaleFactor() {
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    bool isNumber = false;
    const double factor = value.toDouble(&isNumber);
    // Below 1 the toolkit cuts the windows short (at 0.99 the right edge of a box's OK button)
    // or draws none at all (1e-9); infinity is not a number of the kind either.
    if (isNumber && std::isfinite(factor) && factor >= smallestWholeScaleFactor)
        return;
    std::fprintf(stderr,
                 "zopi: QT_SCALE_FACTOR=%s is not a number of at least 1, the smallest at which "
                 "the windows are drawn whole; ignored, natural size\n",
                 value.constData());
    qunsetenv("QT_SCALE_FACTOR");
}

bool displayOpens(int argc, char* argv[]) {
    if (!startsWithX11(platformsToTry(argc, argv)))
        return true;
    QByteArray display = optionValue(argc, argv, "-display");
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        std::fputs("zopi: no display could be opened: DISPLAY is not set\n", stderr);
        return false;
    }
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!opened)
        std::fprintf(stderr, "zopi: no display could be opened at %s\n", display.constData());
    return opened;
}

std::unique_ptr<QApplication> startToolkit(int& argc, char* argv[]) {
    platformsTried = platformsToTry(argc, argv);
    toolkitHandler = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    // A platform can start with no screen to show a window on (linuxfb without a framebuffer):
    // the toolkit would abort at the first window.
    if (QGuiApplication::screens().isEmpty())
        refuseUnstartedPlatform();
    qInstallMessageHandler(toolkitHandler);
    const auto text = [](const QByteArray& held) { return held.isNull() ? nullptr : held.data(); };
    for (const HeldMessage& message : std::exchange(heldMessages, {}))
        toolkitHandler(message.type,
                       QMessageLogContext(text(message.file), message.line, text(message.function),
                                          text(message.category)),
                       message.text);
    return app;
}

} // namespace zopi
