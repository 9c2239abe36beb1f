// The least a Qt Widgets program does to greet as the game does: the game's font substitution,
// then one message box titled "ZOPI" with a Japanese line.
#include "floor_fonts.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    floor_programs::installJapaneseSubstitution();

    QMessageBox box;
    box.setWindowTitle(QStringLiteral("ZOPI"));
    box.setText(QStringLiteral("ゾピ：私と勝負して勝てるとでも思っているのかね？"));
    box.exec();
    return 0;
}
