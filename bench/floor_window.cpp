// floor_box, then a plain window the size of the game's main one with as many child widgets
// (23, six of them showing the game's pictures), shown once the box is closed. Like the game,
// it builds the window before the box comes up, so what follows the box is only the showing.
#include "floor_fonts.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <array>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    floor_programs::installJapaneseSubstitution();

    QWidget window;
    window.setWindowTitle(QStringLiteral("ゾピ大決戦"));
    window.setGeometry(294, 199, 313, 403);
    QFont font(floor_programs::layoutFace);
    font.setPixelSize(15);
    window.setFont(font);

    const std::array pictures{"fist",          "scissors",      "paper",
                              "zopi_standing", "zopi_gloating", "explosion"};
    for (int i = 0; i < 6; ++i) {
        auto* picture = new QLabel(&window);
        picture->setPixmap(QPixmap(QStringLiteral(":/pictures/%1.bmp").arg(pictures[i])));
        picture->setGeometry(8 + (i % 3) * 100, 8 + (i / 3) * 110, 96, 106);
    }
    for (int i = 0; i < 13; ++i)
        (new QLabel(QStringLiteral("ラベル%1").arg(i), &window))
            ->setGeometry(8 + (i % 4) * 76, 236 + (i / 4) * 26, 72, 22);
    for (int i = 0; i < 4; ++i)
        (new QPushButton(QStringLiteral("ボタン%1").arg(i), &window))
            ->setGeometry(8 + i * 76, 352, 72, 41);

    QMessageBox box;
    box.setWindowTitle(QStringLiteral("ZOPI"));
    box.setText(QStringLiteral("ゾピ：私と勝負して勝てるとでも思っているのかね？"));
    box.exec();

    window.show();
    return QApplication::exec();
}
