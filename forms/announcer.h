#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace zopi {

// A window's voice for a screen reader: a notification, with no place on the screen, that the
// reader speaks each time it is told something, the same text twice included. It is not a
// widget, so nothing is drawn for it.
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    // Spoken once the window is active and the event loop has finished what activating it made
    // the reader say (the window, the focused button), so the text is not cut off by that.
    void announce(const QString& text);

    QWidget* window() const { return window_; }
    const QString& text() const { return text_; }
    // Whether it has told anything yet; until then a reader sees it as not shown.
    bool shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tellWhenActive();
    void tell();

    QWidget* window_;
    QString text_;
    QString pending_;
    bool shown_ = false;
};

} // namespace zopi
