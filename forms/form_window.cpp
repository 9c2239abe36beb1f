/*
 * Turns a WindowLayout into a top-level window with one child widget per control, filed under its
 * layout name. The constructor settles the screen's resolution first, since fonts, positions and
 * sizes are scaled by it, then builds the controls, links their tab order and places the window.
 * After that the window reports what the player does: a button's click leaves as clicked() with
 * the control's name, Escape or a close request as closeRequested(). The layout is held by
 * reference, so it must outlive the window.
 */
#include "form_window.h"

#include "accessibility.h"
#include "controls.h"
#include "fonts.h"
#include "program_icon.h"
#include "window_manners.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace zopi {

namespace {

constexpr double twipsPerInch = 1440.0;
constexpr double layoutDotsPerInch = 96.0;
constexpr double frameCornerRadius = 8.0;

// A Default role yields the caller's fallback. For buttons that is an invalid QColor, which
// build() takes to mean that the desktop's colours stay.
QColor resolve(const Colour& colour, QColor toolkitDefault) {
    switch (colour.role) {
    case ColourRole::Fixed:
        return colour.colour;
    case ColourRole::WindowBackground:
        // The desktop's background for the inside of text and list boxes, which the toolkit calls
        // Base; not the face colour of dialogs, which it calls Window.
        return QApplication::palette().color(QPalette::Base);
    case ColourRole::Default:
        break;
    }
    return toolkitDefault;
}

Qt::WindowFlags frameFlags(bool maximizable) {
    // CustomizeWindowHint turns off the default title bar hints, so the frame is asked for just
    // the parts named here.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (maximizable)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

FormWindow::FormWindow(const WindowLayout& layout)
    : QWidget(nullptr, frameFlags(layout.maximizable)), layout_(layout),
      dotsPerInch_(QGuiApplication::primaryScreen()
                       ? QGuiApplication::primaryScreen()->logicalDotsPerInchX()
                       : layoutDotsPerInch) {
    setObjectName(QString::fromLatin1(windowName(layout.window)));
    installAccessibleRoles();
    setWindowTitle(layout.caption);
    setWindowIcon(programIcon());
    // Set before the controls are built, so that a control without a font of its own inherits this
    // one while build() measures its caption.
    setFont(layout.font ? layoutFont(*layout.font, dotsPerInch_ / layoutDotsPerInch)
                        : defaultJapaneseFont());
    if (layout.background) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, *layout.background);
        setPalette(palette);
        setAutoFillBackground(true);
    }

    // Later siblings lie above earlier ones: build bottom-most first.
    for (const ControlLayout& control : std::views::reverse(layout.controls))
        controls_.insert(QString::fromLatin1(control.name), build(control));
    // Push buttons are child windows, above everything the window paints itself.
    for (const ControlLayout& control : std::views::reverse(layout.controls))
        if (control.kind == ControlKind::PushButton)
            controls_.value(QString::fromLatin1(control.name))->raise();

    // Each pair links one control to the next, starting from the second entry. The names are
    // looked up among the controls built above, so a name here must belong to one of them.
    for (std::size_t i = 1; i < layout.tabOrder.size(); ++i)
        setTabOrder(control(QString::fromLatin1(layout.tabOrder[i - 1])),
                    control(QString::fromLatin1(layout.tabOrder[i])));
    if (!layout.tabOrder.empty())
        control(QString::fromLatin1(layout.tabOrder.front()))->setFocus(Qt::OtherFocusReason);

    placeWindow();
}

int FormWindow::toPixels(int twips) const {
    // Rounds to the nearest pixel: 1095 twips are 73 pixels at 96 dots per inch, and 91.25, so 91,
    // at 120.
    return static_cast<int>(std::lround(twips * dotsPerInch_ / twipsPerInch));
}

void FormWindow::placeWindow() {
    QRect client(toPixels(layout_.left), toPixels(layout_.top), toPixels(layout_.width),
                 toPixels(layout_.height));
    // Scaled for a dense screen, the design place can put part of the window off the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        client = placedOnScreen(client, screen->availableGeometry());
    setGeometry(client);
    keepTitleBarOnScreen(this);
    // Shrinking by the frame is allowed (controls are cut off, nothing moves); growing past the
    // design size is not, where the window cannot be maximised.
    setMinimumSize(1, 1);
    if (!layout_.maximizable) {
        // The limit is the size after fitting to the screen, so a window made smaller there cannot
        // be dragged back to its design size.
        setMaximumSize(client.size());
        keepUnmaximised(this);
    }
}

// Makes the widget for one control, then applies what all kinds share: name, speech, font, place
// and visibility. The widget is a child of the window, which deletes it. The font has to be set
// before the geometry, because growToFitCaption measures the caption with it.
QWidget* FormWindow::build(const ControlLayout& control) {
    const double scale = dotsPerInch_ / layoutDotsPerInch;
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new FormButton(control.caption, this);
        if (control.flat) {
            // A flat button paints no face of its own until it is pressed, so the background has
            // to be filled for its colour to show.
            button->setFlat(true);
            button->setAutoFillBackground(true);
        }
        const QColor background = resolve(control.background, QColor());
        if (background.isValid()) {
            QPalette palette = button->palette();
            palette.setColor(QPalette::Button, background);
            palette.setColor(QPalette::Window, background);
            button->setPalette(palette);
        }
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAccessibleName(control.caption);
        // The name is copied into the handler, so listeners learn which control was clicked
        // without needing the widget. Mouse, Space, Return and Enter all arrive through this
        // signal.
        connect(button, &QPushButton::clicked, this,
                [this, name = QString::fromLatin1(control.name)] { emit clicked(name); });
        widget = button;
        break;
    }
    case ControlKind::Label: {
        const QPalette& defaults = QApplication::palette();
        auto* label =
            new PaintedLabel(this, resolve(control.background, defaults.color(QPalette::Window)),
                             resolve(control.text, defaults.color(QPalette::WindowText)),
                             control.condenseToFit, QString::fromUtf8(control.spokenName));
        label->setText(control.caption);
        widget = label;
        break;
    }
    case ControlKind::Image:
        widget = new PictureBox(this, QPixmap(QString::fromLatin1(control.picture)));
        widget->setAccessibleName(QString::fromUtf8(control.spokenName));
        break;
    case ControlKind::RoundedRectangle:
        widget = new RoundedFrame(this, frameCornerRadius * scale);
        break;
    }
    widget->setObjectName(QString::fromLatin1(control.name));
    // Kept by widget pointer, which is what isSpoken() is asked with; the widget itself is shown
    // like any other.
    if (!control.spoken)
        unspoken_.insert(widget);
    if (control.kind != ControlKind::PushButton)
        widget->setFocusPolicy(Qt::NoFocus);
    if (control.font)
        widget->setFont(layoutFont(*control.font, scale));

    QRect box(toPixels(control.left), toPixels(control.top), toPixels(control.width),
              toPixels(control.height));
    if (control.growToFitCaption) {
        const int needed = static_cast<int>(
            std::ceil(QFontMetricsF(widget->font()).horizontalAdvance(control.caption)));
        const int room = toPixels(layout_.width) - box.left();
        // Grows to the caption but not past the window's right edge, and never shrinks. At 96 dots
        // per inch, a label 153 wide at 80 in a window 254 wide has room for 174: a caption of 160
        // gets 160, one of 200 gets 174. The inner max() keeps the upper bound from falling below
        // the lower, which std::clamp requires, when the box already overruns the window.
        box.setWidth(std::clamp(needed, box.width(), std::max(box.width(), room)));
    }
    widget->setGeometry(box);
    // An explicit hide outlasts the window's own show(), which brings up the other children with
    // it.
    if (!control.visible)
        widget->setVisible(false);
    return widget;
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // A button passes on the keys it does not use, so Escape reaches here wherever the focus is.
    if (layout_.escapeCloses && event->key() == Qt::Key_Escape &&
        event->modifiers() == Qt::NoModifier) {
        // Goes through closeEvent(), so Escape ends in the same closeRequested() as the title
        // bar's button.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The window's fate is the forms run time's to decide: it asks, and is told.
    event->ignore();
    // With the event ignored the window stays open, and close() returns false; it goes away only
    // if whoever receives this signal hides or deletes it.
    emit closeRequested();
}

} // namespace zopi
