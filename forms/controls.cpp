/*
 * Supplies the widgets a form is put together from: a button, a painted label, a picture and a
 * frame outline. The painted ones let mouse events through to whatever lies beneath. The label
 * caches its wrapped layout: a change of text, size or font discards it, and the next paint that
 * wraps text lays it out anew. Text condensed onto one line bypasses that cache.
 */
#include "controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace zopi {

void FormButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A key held down presses once; its repeats are still accepted, so they go no further than
        // the button.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

PaintedLabel::PaintedLabel(QWidget* parent, QColor background, QColor text, bool condenseToFit,
                           QString spokenName)
    : QWidget(parent), background_(background), textColour_(text), condenseToFit_(condenseToFit),
      spokenName_(spokenName.isEmpty() ? QStringLiteral("%1") : std::move(spokenName)) {
    // This promises Qt that each paint covers the whole widget, which the fillRect() in
    // paintEvent() keeps even when the text is empty.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PaintedLabel::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    layout_.reset();
    setAccessibleName(spokenName_.arg(text.trimmed()));
    update();
}

void PaintedLabel::resizeEvent(QResizeEvent*) {
    layout_.reset();
}

void PaintedLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        layout_.reset();
    QWidget::changeEvent(event);
}

void PaintedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    if (text_.isEmpty())
        return;
    painter.setPen(textColour_);
    painter.setFont(font());

    if (condenseToFit_) {
        const QFontMetricsF metrics(font());
        const qreal advance = metrics.horizontalAdvance(text_);
        if (advance > width()) {
            // A count such as "10" is a little wider than its box: squeeze it, ink and all,
            // rather than lose part of a digit at the edge.
            const qreal extent = std::max(advance, metrics.boundingRect(text_).right());
            // The scale leaves one pixel spare at the right: in a box 20 wide, an extent of 25 is
            // drawn at 19/25, ending at 19.
            painter.scale((width() - 1) / extent, 1.0);
            painter.drawText(QPointF(0, metrics.ascent()), text_);
            return;
        }
    }
    // Laid out once per text, size and font; a round repaints far more often than it changes them.
    if (!layout_)
        layout_ = layOut();
    layout_->draw(&painter, QPointF(0, 0));
}

std::unique_ptr<QTextLayout> PaintedLabel::layOut() const {
    auto layout = std::make_unique<QTextLayout>(text_, font(), const_cast<PaintedLabel*>(this));
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal y = 0;
    // Lines are made only while they start inside the box, and the last may run over its lower
    // edge. With a height of 30 and lines of 16, they start at 0 and 16; the next would start at
    // 32, so the loop ends.
    while (y < height()) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

PictureBox::PictureBox(QWidget* parent, const QPixmap& picture)
    : QWidget(parent), picture_(picture) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Pixel art: on a scaled display each picture pixel becomes a sharp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(rect(), picture_, picture_.rect());
}

RoundedFrame::RoundedFrame(QWidget* parent, qreal cornerRadius)
    : QWidget(parent), cornerRadius_(cornerRadius) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void RoundedFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the pen on the outermost pixels: in a box 100 wide the outline
    // runs from 0.5 to 99.5, so none of it is cut off.
    painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), cornerRadius_,
                            cornerRadius_);
}

} // namespace zopi
