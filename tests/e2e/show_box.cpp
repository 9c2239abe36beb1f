// Shows one message box with the prompt given, as the game shows its boxes, and ends once it is
// closed. Usage: zopi_show_box PROMPT [TOOLKIT OPTION]...
#include "application_set_up.h"
#include "qt_forms.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: zopi_show_box PROMPT [TOOLKIT OPTION]...\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    zopi::setUpApplication();
    zopi::QtForms forms(
        [](zopi::Forms&, zopi::Window, std::string_view, zopi::Event) { return false; });
    forms.messageBox(argv[1]);
    return 0;
}
