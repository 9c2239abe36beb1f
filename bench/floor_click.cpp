// The baseline for a click: a window with one button whose click sets a label's text.
#include "floor_click_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FloorClickWindow window;
    window.show();
    return QApplication::exec();
}
