#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The least window a click can change: one button whose click sets a label's text.
class FloorClickWindow : public QWidget {
public:
    FloorClickWindow();

    QPushButton* button() const { return button_; }

private:
    QPushButton* button_;
    QLabel* label_;
    int clicks_ = 0;
};
