#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class QMessageBox;

namespace zopi::test {

// What a message box looked like when it came up.
struct SeenBox {
    QString title;
    QString text;
    int buttons;
    bool anyIcon;
    bool mainWindowVisible;
};

enum class CloseBy { OkButton, ReturnKey, EscapeKey, CloseBox };

// Closes every message box as soon as it is up, recording what it showed.
class BoxCloser : public QObject {
public:
    explicit BoxCloser(
        std::function<bool()> mainWindowVisible = [] { return false; },
        CloseBy how = CloseBy::OkButton);

    std::vector<SeenBox> seen;
    std::vector<QString> texts() const;
    void setCloseBy(CloseBy how) { how_ = how; }

private:
    void poll();

    std::function<bool()> mainWindowVisible_;
    CloseBy how_;
    QTimer timer_;
};

void closeBox(QMessageBox& box, CloseBy how);

} // namespace zopi::test
