#include "qt_forms.h"

#include "announcements.h"
#include "box_manners.h"
#include "controls.h"
#include "form_window.h"
#include "program_icon.h"
#include "window_manners.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace zopi {

namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Marks a handler of `window` as running for as long as it lives, however the handler is left.
// A Load that a handler raises by showing a window runs inside that handler, so the mark is
// given back as it was, not cleared.
class RunningHandler {
public:
    RunningHandler(std::optional<Window>& running, Window window)
        : running_(running), was_(std::exchange(running, window)) {}
    ~RunningHandler() { running_ = was_; }
    RunningHandler(const RunningHandler&) = delete;
    RunningHandler& operator=(const RunningHandler&) = delete;

private:
    std::optional<Window>& running_;
    const std::optional<Window> was_;
};

} // namespace

QtForms::QtForms(EventHandler handler)
    : handler_(std::move(handler)),
      destroyedWindows_([this](QWidget* widget) { destroyedFromOutside(widget); }) {}

QtForms::~QtForms() {
    for (auto& [window, form] : windows_)
        delete form.data();
}

FormWindow* QtForms::loaded(Window window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? nullptr : found->second.data();
}

QWidget* QtForms::control(Window window, std::string_view name) const {
    // A name the handlers got wrong would otherwise make its operation do nothing, unseen.
    if (!hasControl(layoutOf(window), name)) {
        qWarning().noquote() << toQString(windowName(window)) << "has no control named"
                             << toQString(name);
        Q_ASSERT_X(false, "QtForms", "a control name that is not in its window's layout");
        return nullptr;
    }
    FormWindow* form = loaded(window);
    return form ? form->control(toQString(name)) : nullptr;
}

FormWindow* QtForms::load(Window window) {
    if (FormWindow* form = loaded(window))
        return form;
    auto* form = new FormWindow(layoutOf(window));
    windows_[window] = form;
    connect(form, &FormWindow::clicked, this,
            [this, form](const QString& name) { raiseClick(form, name); });
    connect(form, &FormWindow::closeRequested, this, [this, form] { closeRequested(form); });
    // Load is raised as the window is built, before it first shows.
    const RunningHandler running(runningHandler_, window);
    handler_(*this, window, {}, Event::Load);
    return form;
}

bool QtForms::takesInput(FormWindow* form) const {
    // One handler at a time: input that arrives while one runs, inside its message boxes too, is
    // dropped, not queued. So is input already queued for a window that a handler has since
    // hidden or unloaded.
    return !ended_ && !runningHandler_ && loaded(form->window()) == form && form->isVisible();
}

void QtForms::raiseClick(FormWindow* form, const QString& name) {
    if (!takesInput(form))
        return;
    const Window window = form->window();
    {
        const RunningHandler running(runningHandler_, window);
        handler_(*this, window, name.toStdString(), Event::Click);
    }
    announceAfterClick(window, name);
}

void QtForms::announceAfterClick(Window window, const QString& control) {
    // Only a screen reader hears it, and only what the window shows once the handler is done.
    FormWindow* main = loaded(Window::Form1);
    if (ended_ || !main || !QAccessible::isActive())
        return;
    const QString news = announcementAfterClick(*main, window, control.toStdString());
    if (!news.isEmpty())
        main->announcer().announce(news);
}

void QtForms::closeRequested(FormWindow* form) {
    if (takesInput(form))
        close(form->window());
}

void QtForms::close(Window window) {
    switch (window) {
    case Window::Form1:
        end(); // closing the main window ends the game, replay dialog and all
        break;
    case Window::Form2:
        unloadWindow(window);
        break;
    }
}

void QtForms::destroyedFromOutside(QWidget* widget) {
    // Taken as closed by its close box, so the game goes on or ends as it would then. A form's
    // close is not dropped while a handler runs, as its close box would be: it cannot come back.
    if (auto* form = qobject_cast<FormWindow*>(widget)) {
        if (loaded(form->window()) == form)
            close(form->window());
    } else {
        widget->close(); // a message box
    }
}

std::string QtForms::caption(Window window, std::string_view name) {
    if (auto* label = qobject_cast<PaintedLabel*>(control(window, name)))
        return label->text().toStdString();
    return {};
}

void QtForms::setCaption(Window window, std::string_view name, std::string_view text) {
    if (ended_)
        return;
    if (auto* label = qobject_cast<PaintedLabel*>(control(window, name)))
        label->setText(toQString(text));
}

void QtForms::setVisible(Window window, std::string_view name, bool visible) {
    if (ended_)
        return;
    if (QWidget* widget = control(window, name))
        widget->setVisible(visible);
}

void QtForms::showWindow(Window window) {
    if (ended_)
        return;
    FormWindow* form = load(window);
    if (ended_) // its Load handler may have ended the program
        return;
    // A window the player minimised comes back, or もう一回 would seem to do nothing.
    mapIfIconified(form);
    form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
    form->show();
    form->raise();
    form->activateWindow();
}

void QtForms::hideWindow(Window window) {
    if (ended_)
        return;
    if (FormWindow* form = loaded(window))
        form->hide();
}

void QtForms::unloadWindow(Window window) {
    if (ended_)
        return;
    if (FormWindow* form = loaded(window)) {
        windows_.erase(window);
        form->hide();
        // The click that asked for this may still be on the stack inside the window.
        form->deleteLater();
    }
}

void QtForms::messageBox(std::string_view prompt) {
    if (ended_)
        return;
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("ZOPI"));
    box.setWindowIcon(programIcon());
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    // Its text takes no mouse. Selectable, a double click selects it and the next press drags it
    // off; a drag that starts as a late release arrives (one the window manager let through at
    // the pointer's next place) waits for another release, swallowing the Return that closes it.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.setText(toQString(prompt));
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setWindowModality(Qt::ApplicationModal);
    makeRoomForTitle(box);
    // A box belongs to the window whose handler shows it, where that window is on the screen: the
    // greeting comes before any.
    FormWindow* owner = runningHandler_ ? loaded(*runningHandler_) : nullptr;
    showOwnedBy(box, owner && owner->isVisible() ? owner : nullptr);
    const BringBackOnInput bringBack(box);
    box.exec();
}

void QtForms::end() {
    if (ended_)
        return;
    ended_ = true;
    for (auto& [window, form] : windows_)
        if (form)
            form->hide();
    QCoreApplication::exit(0);
}

void QtForms::seed() {
    random_.seed();
}

float QtForms::draw() {
    return random_.draw();
}

} // namespace zopi
