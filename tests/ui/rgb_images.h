#pragma once

#include "controls.h"

#include <QImage>
#include <QWidget>

namespace zopi::test {

// What the widget shows, in 32-bit RGB so that pixels compare as colours alone.
inline QImage shotOf(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The bitmap an image control holds, unscaled, in 32-bit RGB.
inline QImage pictureIn(QWidget* image) {
    return qobject_cast<PictureBox*>(image)->picture().toImage().convertToFormat(
        QImage::Format_RGB32);
}

} // namespace zopi::test
