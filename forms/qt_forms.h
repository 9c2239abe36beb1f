#pragma once

#include "clock_random.h"
#include "destroyed_windows.h"
#include "forms.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>

namespace zopi {

class FormWindow;

// The forms run time on Qt Widgets: builds the windows from their layouts, raises their events
// one at a time, and carries out the handlers' operations.
class QtForms final : public QObject, public Forms {
    Q_OBJECT
public:
    using EventHandler = std::function<bool(Forms&, Window, std::string_view, Event)>;

    explicit QtForms(EventHandler handler);
    ~QtForms() override;

    std::string caption(Window window, std::string_view control) override;
    void setCaption(Window window, std::string_view control, std::string_view text) override;
    void setVisible(Window window, std::string_view control, bool visible) override;
    void showWindow(Window window) override;
    void hideWindow(Window window) override;
    void unloadWindow(Window window) override;
    void messageBox(std::string_view prompt) override;
    void end() override;
    void seed() override;
    float draw() override;

    bool hasEnded() const { return ended_; }
    // The window if it is loaded, else nullptr.
    FormWindow* loaded(Window window) const;

private:
    FormWindow* load(Window window);
    QWidget* control(Window window, std::string_view name) const;
    bool takesInput(FormWindow* form) const;
    void raiseClick(FormWindow* form, const QString& control);
    void announceAfterClick(Window window, const QString& control);
    void closeRequested(FormWindow* form);
    void close(Window window);
    void destroyedFromOutside(QWidget* widget);

    EventHandler handler_;
    std::map<Window, QPointer<FormWindow>> windows_; // the loaded ones
    ClockRandom random_;
    DestroyedWindows destroyedWindows_;
    std::optional<Window> runningHandler_; // the window whose handler runs, if one does
    bool ended_ = false;
};

} // namespace zopi
