#include "fonts.h"
#include "handlers.h"
#include "program_icon.h"
#include "qt_forms.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(zopi::programIcon());
    zopi::installLayoutFontSubstitution();

    zopi::QtForms forms(zopi::dispatchEvent);
    forms.showWindow(zopi::Window::Form1);
    if (forms.hasEnded())
        return 0;
    return QApplication::exec();
}
