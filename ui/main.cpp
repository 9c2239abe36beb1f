#include "fonts.h"
#include "handlers.h"
#include "program_icon.h"
#include "qt_forms.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("zopi"));
    QApplication::setApplicationVersion(QStringLiteral(ZOPI_VERSION));
    // No display name: the toolkit would append it to every window title, and the message
    // boxes must be titled "ZOPI" alone.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zopi.daikessen"));
    QApplication app(argc, argv);
    QApplication::setWindowIcon(zopi::programIcon());
    zopi::installLayoutFontSubstitution();

    zopi::QtForms forms(zopi::dispatchEvent);
    forms.showWindow(zopi::Window::Form1);
    if (forms.hasEnded())
        return 0;
    return QApplication::exec();
}
