#pragma once

#include "box_closer.h"
#include "form_window.h"
#include "handlers.h"
#include "pending_quit.h"
#include "qt_forms.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace zopi::test {

// The game as main() starts it, with every message box closed as it comes up.
class StartedGame : public ::testing::Test {
protected:
    QtForms forms{dispatchEvent};
    BoxCloser boxes{[this] { return form1() && form1()->isVisible(); }};

    void SetUp() override {
        forms.showWindow(Window::Form1);
        ASSERT_NE(form1(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form1()));
    }
    void TearDown() override { letPendingQuitHappen(forms); }

    FormWindow* form1() const { return forms.loaded(Window::Form1); }
    FormWindow* form2() const { return forms.loaded(Window::Form2); }
    QWidget* control(const char* name) const { return form1()->control(QString::fromLatin1(name)); }
    std::string caption(const char* name) { return forms.caption(Window::Form1, name); }

    // Presses a button as the mouse does, through the window system at its centre.
    void clickAt(QWidget* window, QPoint point) {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
        QApplication::processEvents();
    }
    void press(const char* name) {
        QWidget* button = control(name);
        clickAt(form1(), button->geometry().center());
    }
    // もう一回 shown, as at the end of a match, and pressed: the replay dialog opens.
    void openReplayDialog() {
        forms.setVisible(Window::Form1, "Command4", true);
        press("Command4");
        ASSERT_NE(form2(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form2()));
    }
};

} // namespace zopi::test
