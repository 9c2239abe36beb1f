/*
 * Supplies Qt's accessibility layer with the objects that describe the program's windows and
 * controls to a screen reader. A factory, registered once, picks the description by class name. A
 * form's description offers its spoken controls as children and puts the announcer after them,
 * while the announcer's own description points back up to its window. Names, visibility and the
 * child list are read from the live widgets at each query, so nothing here has to be kept up to
 * date.
 */
#include "accessibility.h"

#include "announcements.h"
#include "announcer.h"
#include "controls.h"
#include "form_window.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace zopi {

namespace {

QAccessible::Role windowRole(Window window) {
    switch (window) {
    case Window::Form1:
        return QAccessible::Window;
    case Window::Form2:
        // A reader presents a dialog that comes up with its text: ゾピ and his question.
        return QAccessible::Dialog;
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn of a window left out.
    return QAccessible::Window;
}

// A window built from its layout: its spoken controls, then its announcer.
class FormWindowAccessible : public QAccessibleWidget {
public:
    explicit FormWindowAccessible(FormWindow* form)
        : QAccessibleWidget(form, windowRole(form->window())), form_(form) {}

    QString text(QAccessible::Text kind) const override {
        // Read as the dialog comes up, after its title and role.
        if (kind == QAccessible::Description && form_->window() == Window::Form2)
            return replayQuestion(*form_);
        return QAccessibleWidget::text(kind);
    }
    // One more than the spoken controls, for the announcer.
    int childCount() const override { return static_cast<int>(spokenControls().size()) + 1; }
    // Indices follow spokenControls(): with five spoken controls, 0 to 4 are those, 5 is the
    // announcer, and anything else gives null. indexOfChild() must stay the exact inverse, or a
    // reader loses its place in the tree.
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> controls = spokenControls();
        if (index >= 0 && index < controls.size())
            return QAccessible::queryAccessibleInterface(controls[index]);
        if (index == controls.size())
            return QAccessible::queryAccessibleInterface(&form_->announcer());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (child->object() == &form_->announcer())
            return static_cast<int>(spokenControls().size());
        // indexOf() gives -1 for an object that is not a spoken control, which is also Qt's answer
        // for "not a child".
        return static_cast<int>(spokenControls().indexOf(child->object()));
    }

private:
    // Built anew at each call from the form's direct children, in their order there. Windows owned
    // by the form, such as a dialog, are left out because they are not part of its surface.
    // Counting, indexing and lookup all go through this list, so they agree as long as the
    // children do not change in between.
    QList<QWidget*> spokenControls() const {
        QList<QWidget*> controls;
        for (QObject* child : form_->children())
            if (auto* control = qobject_cast<QWidget*>(child);
                control && !control->isWindow() && form_->isSpoken(control))
                controls.append(control);
        return controls;
    }

    FormWindow* form_;
};

// The announcer as a reader sees it: a notification with no extent, named by what it last told.
class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleObject(announcer), announcer_(announcer) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text kind) const override {
        // Only the name carries the message; other kinds of text are empty.
        return kind == QAccessible::Name ? announcer_->text() : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !announcer_->shown();
        return state;
    }
    QRect rect() const override { return {}; }
    // The way back up from the form's last child; it has to lead to the window that lists this
    // announcer.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(announcer_->window());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    Announcer* announcer_;
};

// Qt asks with the name of the object's class and then with those of its base classes, so a
// matching name is what makes each static_cast valid. Null leaves the object to other factories
// and to Qt's own descriptions.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    // Tested ahead of the widget cast, so the announcer does not have to be a widget.
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String(FormWindow::staticMetaObject.className()))
        return new FormWindowAccessible(static_cast<FormWindow*>(widget));
    if (className == QLatin1String(PaintedLabel::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibleRoles() {
    // The initializer of a local static runs once, so later calls register nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;
}

} // namespace zopi
