#pragma once

#include "announcer.h"
#include "window_layout.h"

#include <QHash>
#include <QSet>
#include <QWidget>

namespace zopi {

// A top-level window built from its layout: every control a child widget, named as in the layout.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(const WindowLayout& layout);

    Window window() const { return layout_.window; }
    const WindowLayout& windowLayout() const { return layout_; }
    QWidget* control(const QString& name) const { return controls_.value(name); }
    // Whether a screen reader is to read the control (its layout may pass it over).
    bool isSpoken(const QWidget* control) const { return !unspoken_.contains(control); }
    Announcer& announcer() { return announcer_; }

    // Twips to this window's pixels at the screen's dots per inch (15 twips a pixel at 96).
    int toPixels(int twips) const;

signals:
    void clicked(const QString& control);
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* build(const ControlLayout& control);
    void placeWindow();

    const WindowLayout& layout_;
    double dotsPerInch_;
    QHash<QString, QWidget*> controls_;
    QSet<const QWidget*> unspoken_;
    Announcer announcer_{this};
};

} // namespace zopi
