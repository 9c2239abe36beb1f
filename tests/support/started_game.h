#pragma once

#include "box_closer.h"
#include "form_window.h"
#include "handlers.h"
#include "pending_quit.h"
#include "qt_forms.h"
#include "seeded_draws.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <memory>
#include <random>

namespace zopi::test {

// The game as main() starts it, with every message box closed as it comes up. Its draws come
// from a fixed seed, printed, so that a failing run can be replayed.
class StartedGame : public ::testing::Test {
protected:
    static constexpr std::uint64_t drawSeed = 20261220;
    std::mt19937_64 draws{drawSeed};
    QtForms forms{[this](Forms& real, Window window, std::string_view control, Event event) {
        SeededDraws seeded(real, draws);
        return dispatchEvent(seeded, window, control, event);
    }};
    BoxCloser boxes{[this] { return form1() && form1()->isVisible(); }};

    void SetUp() override {
        std::cout << "the game's draws from seed " << drawSeed << "\n";
        RecordProperty("seed", std::to_string(drawSeed));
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
