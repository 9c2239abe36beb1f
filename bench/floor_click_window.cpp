#include "floor_click_window.h"

FloorClickWindow::FloorClickWindow()
    : button_(new QPushButton(QStringLiteral("ぐう"), this)),
      label_(new QLabel(QStringLiteral("0"), this)) {
    setWindowTitle(QStringLiteral("floor_click"));
    resize(160, 60);
    button_->setGeometry(4, 4, 81, 41);
    label_->setGeometry(96, 4, 60, 41);
    // A new text at every click, so every click has something to repaint.
    connect(button_, &QPushButton::clicked, this,
            [this] { label_->setText(QString::number(++clicks_)); });
}
