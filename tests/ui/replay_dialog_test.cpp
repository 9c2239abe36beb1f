/*
 * Tests the dialog that asks whether to play again: its layout, its focus order and what each way
 * of leaving it does to the game. Each ReplayDialog test opens it with openReplayDialog() and then
 * reaches it through form2(), which returns null once the dialog is unloaded, so controls have to
 * be looked up again after each opening. Outcomes are read from shared game state: the Label5
 * count, the visibility of Command4, hasEnded() and the recorded boxes. The last test starts no
 * match and measures the captions of both windows against their layout.
 */
#include "rgb_images.h"
#include "started_game.h"

#include <QFontMetrics>
#include <QPushButton>

#include <functional>
#include <vector>

namespace zopi {
namespace {

class ReplayDialog : public test::StartedGame {
protected:
    // Needs an open dialog, because form2() is dereferenced unchecked.
    QWidget* dialogControl(const char* name) const {
        return form2()->control(QString::fromLatin1(name));
    }
    // Takes the window as an argument because both windows have controls of the same name, such as
    // Image1.
    QImage pictureOf(FormWindow* window, const char* name) const {
        return test::pictureIn(window->control(QString::fromLatin1(name)));
    }
};

TEST_F(ReplayDialog, OpensWithItsLayoutAndTheFocusOnYes) {
    openReplayDialog();
    EXPECT_EQ(form2()->windowTitle(), QStringLiteral("もう一回？"));
    EXPECT_EQ(form2()->geometry(), QRect(351, 319, 254, 141));
    EXPECT_TRUE(form2()->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Label1 is left out because its width depends on the font; the next test gives it a range
    // instead.
    const struct {
        const char* name;
        QRect box;
    } places[] = {{"Command2", {128, 104, 65, 33}},
                  {"Command1", {48, 104, 73, 33}},
                  {"Label2", {104, 24, 33, 17}},
                  {"Image1", {8, 8, 60, 90}}};
    for (const auto& place : places)
        EXPECT_EQ(dialogControl(place.name)->geometry(), place.box) << place.name;
    EXPECT_EQ(qobject_cast<QPushButton*>(dialogControl("Command1"))->text(),
              QStringLiteral("はい"));
    EXPECT_EQ(qobject_cast<QPushButton*>(dialogControl("Command2"))->text(),
              QStringLiteral("いいえ"));
    EXPECT_EQ(dialogControl("Label2")->font().pixelSize(), 13);
    EXPECT_EQ(dialogControl("Label1")->font().pixelSize(), 16);
    // This asks the window for its own focus child, which is set even while the window is
    // inactive, so no wait for activation is needed here.
    EXPECT_EQ(form2()->focusWidget(), dialogControl("Command1"));
}

TEST_F(ReplayDialog, TheQuestionShowsWholeOnOneLine) {
    openReplayDialog();
    QWidget* question = dialogControl("Label1");
    EXPECT_EQ(question->geometry().topLeft(), QPoint(80, 48));
    EXPECT_GE(question->width(), 153);
    EXPECT_GE(
        question->width(),
        QFontMetrics(question->font()).horizontalAdvance(QStringLiteral("もう一回やるのかね？")));
    // The dialog is 254 wide, so 253 is its last column. With the left edge at 80, the label may
    // be 153 to 174 pixels wide.
    EXPECT_LE(question->geometry().right(), 253);
}

TEST_F(ReplayDialog, ShowsTheGloatingFacePixelForPixel) {
    openReplayDialog();
    // Compares the pictures the controls hold, not what is painted, so it doesn't matter whether
    // Image4 is visible.
    EXPECT_EQ(pictureOf(form2(), "Image1"), pictureOf(form1(), "Image4"));
}

TEST_F(ReplayDialog, TabMovesBetweenYesAndNo) {
    openReplayDialog();
    form2()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form2()));
    QTest::keyClick(dialogControl("Command1"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialogControl("Command2"));
    QTest::keyClick(dialogControl("Command2"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialogControl("Command1"));
}

TEST_F(ReplayDialog, PressingOneMoreTimeAgainKeepsTheOneDialog) {
    openReplayDialog();
    FormWindow* first = form2();
    press("Command4");
    EXPECT_EQ(form2(), first);
    EXPECT_EQ(QApplication::topLevelWidgets().count(first), 1);
}

TEST_F(ReplayDialog, YesStartsANewMatchAndTheNextOpeningIsAFreshDialog) {
    // A count other than zero gives the reset something to change.
    forms.setCaption(Window::Form1, "Label5", "10");
    openReplayDialog();
    // QPointer turns null when the window is destroyed, which a plain pointer could not show.
    QPointer<FormWindow> first = form2();
    QTest::mouseClick(dialogControl("Command1"), Qt::LeftButton);
    EXPECT_EQ(form2(), nullptr);
    QApplication::processEvents();
    // processEvents() doesn't by itself deliver deferred deletions, so they are flushed here;
    // until then the dialog may be out of form2() yet still exist.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "はい unloads the dialog";
    EXPECT_EQ(caption("Label5"), "0");
    EXPECT_FALSE(control("Command4")->isVisible());

    openReplayDialog();
    EXPECT_EQ(form2()->focusWidget(), dialogControl("Command1"));
}

TEST_F(ReplayDialog, ItsCloseBoxOrEscapeUnloadsItAndRunsNoHandler) {
    const struct {
        const char* way;
        // std::function lets lambdas of different types share one array.
        std::function<void(FormWindow*)> dismiss;
    } ways[] = {
        {"its close box", [](FormWindow* dialog) { dialog->close(); }},
        {"Escape on はい",
         [](FormWindow* dialog) { QTest::keyClick(dialog->control("Command1"), Qt::Key_Escape); }},
        {"Escape on いいえ",
         [](FormWindow* dialog) { QTest::keyClick(dialog->control("Command2"), Qt::Key_Escape); }},
    };
    // Set once for all three ways. Since はい resets the count to 0 and いいえ ends the game, a count
    // still at 10 and a game not ended show that neither handler ran.
    forms.setCaption(Window::Form1, "Label5", "10");
    for (const auto& way : ways) {
        openReplayDialog();
        way.dismiss(form2());
        EXPECT_EQ(form2(), nullptr) << way.way;
        EXPECT_EQ(caption("Label5"), "10") << way.way;
        EXPECT_TRUE(control("Command4")->isVisible()) << way.way;
        EXPECT_FALSE(forms.hasEnded()) << way.way;
    }
    press("Command4");
    EXPECT_NE(form2(), nullptr) << "もう一回 opens a fresh dialog";
}

TEST_F(ReplayDialog, NoShowsThePartingLineAndEnds) {
    openReplayDialog();
    // Drops the greeting recorded at start-up, so the list compared below holds only what いいえ
    // brings up.
    boxes.seen.clear();
    QTest::mouseClick(dialogControl("Command2"), Qt::LeftButton);
    ASSERT_EQ(boxes.texts(),
              std::vector<QString>{QStringLiteral("ゾピ：やれやれ・・・逃げるのかね？")});
    EXPECT_TRUE(forms.hasEnded());
    EXPECT_FALSE(form1()->isVisible());
    // Accepts a dialog that is already unloaded as well as one that is merely hidden.
    EXPECT_FALSE(form2() && form2()->isVisible());
}

TEST_F(ReplayDialog, ClosingTheMainWindowEndsTheGameDialogAndAll) {
    openReplayDialog();
    form1()->close();
    EXPECT_TRUE(forms.hasEnded());
    EXPECT_FALSE(form2() && form2()->isVisible());
}

} // namespace
} // namespace zopi

namespace zopi {
namespace {

// Every caption of both windows shows whole on one line in the face the game resolves to.
TEST(Captions, EveryCaptionFitsItsBoxOnOneLine) {
    // Builds the forms directly instead of using StartedGame, as only the loaded windows and their
    // layout are needed.
    QtForms forms(dispatchEvent);
    test::BoxCloser boxes;
    forms.showWindow(Window::Form1);
    forms.showWindow(Window::Form2);
    for (Window window : {Window::Form1, Window::Form2}) {
        FormWindow* form = forms.loaded(window);
        ASSERT_NE(form, nullptr);
        for (const ControlLayout& control : layoutOf(window).controls) {
            // Controls with a blank caption, such as the speech line Label2, have no designed text
            // to measure.
            if (control.caption.trimmed().isEmpty())
                continue;
            QWidget* widget = form->control(QString::fromLatin1(control.name));
            const QFontMetricsF metrics(widget->font());
            EXPECT_LE(metrics.horizontalAdvance(control.caption), widget->width())
                << control.name << " " << control.caption.toStdString();
            // One pixel of excess height is tolerated: a box 17 high accepts a font up to 18 high.
            EXPECT_LE(metrics.height(), widget->height() + 1) << control.name;
        }
    }
}

} // namespace
} // namespace zopi
