#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>

class QWidget;

namespace zopi {

// Tells when another X client destroys one of the program's top-level windows (`xdotool
// windowclose`, `xkill -id`). The toolkit itself carries on as if the window were still there:
// a box would wait for ever for a close that cannot come, a form would be shown again in vain.
class DestroyedWindows final : public QAbstractNativeEventFilter {
public:
    // `destroyed` is called from the event loop, after the event, with the widget still alive.
    explicit DestroyedWindows(std::function<void(QWidget*)> destroyed);
    ~DestroyedWindows() override;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    std::function<void(QWidget*)> destroyed_;
};

} // namespace zopi
