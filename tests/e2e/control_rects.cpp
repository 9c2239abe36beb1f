// Prints where the program puts the controls of both its windows, in pixels of their client
// areas, as it builds them from their layouts: one line a control, "WINDOW CONTROL X Y W H". The
// end-to-end tests click the buttons there (game.sh). Run it on the offscreen platform, whose 96
// dots per inch are those of the tests' X server.
#include "form_window.h"
#include "window_layout.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    for (const zopi::Window window : {zopi::Window::Form1, zopi::Window::Form2}) {
        const zopi::WindowLayout& layout = zopi::layoutOf(window);
        const zopi::FormWindow form(layout);
        for (const zopi::ControlLayout& control : layout.controls) {
            const QRect box = form.control(QString::fromLatin1(control.name))->geometry();
            std::printf("%s %.*s %d %d %d %d\n", zopi::windowName(window).data(),
                        static_cast<int>(control.name.size()), control.name.data(), box.x(),
                        box.y(), box.width(), box.height());
        }
    }
    return 0;
}
