#include "box_closer.h"
#include "form_window.h"
#include "handlers.h"
#include "pending_quit.h"
#include "qt_forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zopi {
namespace {

// The game with every handler that runs written down, and every message box closed as it comes
// up, once `whileBoxIsUp` has acted behind it.
class RecordedGame : public ::testing::Test {
protected:
    RecordedGame() {
        QObject::connect(&boxCloser, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("zopiClosed").toBool())
                return;
            box->setProperty("zopiClosed", true);
            boxes.push_back(box->text());
            if (whileBoxIsUp)
                whileBoxIsUp();
            test::closeBox(*box, test::CloseBy::OkButton);
        });
        boxCloser.start(0);
    }

    std::vector<std::string> ran;
    QtForms forms{[this](Forms& real, Window window, std::string_view control, Event event) {
        const bool handled = dispatchEvent(real, window, control, event);
        if (handled)
            ran.push_back(std::string(windowName(window)) + " " +
                          (event == Event::Load ? std::string("Load") : std::string(control)));
        return handled;
    }};
    std::vector<QString> boxes;
    std::function<void()> whileBoxIsUp;
    QTimer boxCloser;

    void TearDown() override { test::letPendingQuitHappen(forms); }

    FormWindow* form1() const { return forms.loaded(Window::Form1); }
    FormWindow* form2() const { return forms.loaded(Window::Form2); }
    QWidget* control(FormWindow* window, const char* name) const {
        return window->control(QString::fromLatin1(name));
    }
};

// A press and a release for the button's centre, queued as the window system queues them.
void queueClick(QWidget* button) {
    const QPointF centre = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(centre);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            button,
            new QMouseEvent(type, centre, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
}

TEST_F(RecordedGame, InputThatReachesTheMainWindowDuringTheGreetingRunsNothing) {
    // Each way a hand button can be pressed, tried while the greeting is up inside Load.
    bool tried = false;
    whileBoxIsUp = [&] {
        QWidget* rock = control(form1(), "Command2");
        QTest::keyClick(rock, Qt::Key_Space);
        QTest::mouseClick(rock, Qt::LeftButton);
        qobject_cast<QAbstractButton*>(rock)->click();
        tried = true;
    };
    forms.showWindow(Window::Form1);
    whileBoxIsUp = nullptr;

    EXPECT_TRUE(tried);
    EXPECT_EQ(ran, std::vector<std::string>{"Form1 Load"});
    EXPECT_EQ(forms.caption(Window::Form1, "Label5"), "0");
    EXPECT_EQ(forms.caption(Window::Form1, "Label6"), "0");
    for (const char* picture : {"Image1", "Image2", "Image3"})
        EXPECT_FALSE(control(form1(), picture)->isVisibleTo(form1())) << picture;

    // Once Load has returned the same button plays.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1()));
    QTest::keyClick(control(form1(), "Command2"), Qt::Key_Space);
    EXPECT_EQ(ran, (std::vector<std::string>{"Form1 Load", "Form1 Command2"}));
}

TEST_F(RecordedGame, AMessageBoxsTextCannotBeSelectedSoNotDraggedOff) {
    // A selection is what a press can drag off; a drag swallows the Return that closes the box.
    bool tried = false;
    whileBoxIsUp = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        auto* text = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
        ASSERT_NE(text, nullptr);
        QTest::mouseDClick(text, Qt::LeftButton, {}, text->rect().center());
        EXPECT_FALSE(text->hasSelectedText());
        tried = true;
    };
    forms.showWindow(Window::Form1);
    whileBoxIsUp = nullptr;
    EXPECT_TRUE(tried);
}

TEST_F(RecordedGame, AClickQueuedForTheReplayDialogRunsNothingOnceYesHasUnloadedIt) {
    forms.showWindow(Window::Form1);
    forms.setVisible(Window::Form1, "Command4", true);
    QTest::keyClick(control(form1(), "Command4"), Qt::Key_Space);
    ASSERT_NE(form2(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form2()));
    FormWindow* dialog = form2();

    // いいえ pressed a moment after はい, its click already queued when はい's handler runs.
    queueClick(control(dialog, "Command2"));
    QTest::mouseClick(control(dialog, "Command1"), Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_EQ(ran, (std::vector<std::string>{"Form1 Load", "Form1 Command4", "Form2 Command1"}));
    EXPECT_FALSE(forms.hasEnded());
    EXPECT_EQ(boxes, std::vector<QString>{
                         QStringLiteral("ゾピ：私と勝負して勝てるとでも思っているのかね？")});
}

} // namespace
} // namespace zopi
