#pragma once

#include <QObject>
#include <QPoint>
#include <QWidget>

#include <vector>

// Times clicks on one window from the press to the window repainted: the press and release go
// in through the window system interface, as the platform delivers them, and the time stops
// once the event loop has painted the window again and (on a real display) the server has the
// new pixels.
class RepaintTimer : public QObject {
public:
    explicit RepaintTimer(QWidget* window);

    // One click at `point` (window coordinates); returns the microseconds it took.
    double click(QPoint point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    bool painted_ = false;
};

struct Summary {
    double median, p99, max;
};
Summary summarize(std::vector<double> samples);
