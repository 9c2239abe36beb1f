#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QTextLayout>
#include <QWidget>

#include <memory>

namespace zopi {

// A push button that Return and Enter press as well as Space, so that a player who moves
// between the buttons with Tab can press the one with the focus with any of the three keys: the
// game's windows have no default button that would take Return and Enter.
class FormButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A label painted as the window paints its own: an opaque box, the text at its top-left,
// wrapping inside it and cut off at its edges.
class PaintedLabel : public QWidget {
    Q_OBJECT
public:
    PaintedLabel(QWidget* parent, QColor background, QColor text, bool condenseToFit,
                 QString spokenName = {});

    QString text() const { return text_; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<QTextLayout> layOut() const;

    QString text_;
    std::unique_ptr<QTextLayout> layout_;
    QColor background_;
    QColor textColour_;
    bool condenseToFit_;
    QString spokenName_; // "%1" stands for the text
};

// A bitmap stretched to fill its box, each of its pixels a sharp block on a scaled display.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QPixmap& picture);

    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// An unfilled rounded-rectangle outline, one pixel wide, that fills its box.
class RoundedFrame : public QWidget {
    Q_OBJECT
public:
    RoundedFrame(QWidget* parent, qreal cornerRadius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal cornerRadius_;
};

} // namespace zopi
