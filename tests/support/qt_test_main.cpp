#include "application_set_up.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
QtMessageHandler defaultHandler = nullptr;

// The offscreen platform warns about every window operation it ignores; the rest goes through.
void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    defaultHandler(type, context, text);
}
} // namespace

// The widget tests share one application object, set up as the game's main() sets it up.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    defaultHandler = qInstallMessageHandler(quietOffscreenWarnings);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    zopi::setUpApplication();
    return RUN_ALL_TESTS();
}
