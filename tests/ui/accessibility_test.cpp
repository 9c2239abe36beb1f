/*
 * Checks what a screen reader is given: the names, roles and states in Qt's accessibility tree,
 * and the text announced after a click. Each test begins with the main window shown and no round
 * played, so the first expectations are fixed strings such as 0勝. Once rounds are played the draws
 * decide the outcome, so expected text is put together from the captions and pictures the window
 * shows at that moment.
 */
#include "announcements.h"
#include "started_game.h"

#include <QAccessible>
#include <QStringList>

namespace zopi {
namespace {

class Accessibility : public test::StartedGame {
protected:
    // A control without an accessible interface gives an empty name here and NoRole below, so an
    // expectation fails instead of crashing.
    QString spoken(const char* name) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control(name));
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }
    QAccessible::Role role(const char* name) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control(name));
        return accessible ? accessible->role() : QAccessible::NoRole;
    }
    // What the main window tells a screen reader after that click.
    QString news(Window window, const char* control) {
        // Form1 is the window described even when the click was in Form2; the click itself is made
        // by the test.
        return announcementAfterClick(*form1(), window, control);
    }
    // The names of a window's children as a screen reader walks them.
    static QStringList childNames(QWidget* window) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
        QStringList names;
        for (int i = 0; i < accessible->childCount(); ++i)
            names << accessible->child(i)->text(QAccessible::Name);
        return names;
    }
};

TEST_F(Accessibility, ButtonsLabelsAndPicturesHaveNamesAndRoles) {
    EXPECT_EQ(spoken("Command2"), QStringLiteral("ぐう"));
    EXPECT_EQ(role("Command2"), QAccessible::Button);
    EXPECT_EQ(spoken("Label1"), QStringLiteral("ゾピ大決戦"));
    EXPECT_EQ(role("Label1"), QAccessible::StaticText);
    EXPECT_EQ(spoken("Label5"), QStringLiteral("0勝"));
    EXPECT_EQ(spoken("Label6"), QStringLiteral("0敗"));
    EXPECT_EQ(spoken("Image5"), QStringLiteral("すましたゾピ"));
    EXPECT_EQ(role("Image5"), QAccessible::Graphic);
}

TEST_F(Accessibility, NamesFollowTheRound) {
    // A round can leave Label2 empty, so this plays until it has text, to compare more than two
    // empty strings. The cap of 200 keeps the loop finite.
    for (int round = 0; round < 200 && spoken("Label2").isEmpty(); ++round)
        press("Command3");
    const std::string wins = caption("Label5");
    const std::string losses = caption("Label6");
    EXPECT_EQ(spoken("Label5"), QString::fromStdString(wins) + QStringLiteral("勝"));
    EXPECT_EQ(spoken("Label6"), QString::fromStdString(losses) + QStringLiteral("敗"));
    EXPECT_EQ(spoken("Label2"), QString::fromStdString(caption("Label2")));

    const char* hands[][2] = {
        {"Image1", "ゾピの手：ぐう"}, {"Image2", "ゾピの手：ちょき"}, {"Image3", "ゾピの手：ぱあ"}};
    int shownHands = 0;
    for (const auto& [picture, name] : hands) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control(picture));
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(name));
        // All three pictures keep their names whether shown or not; only the invisible state tells
        // which hand was played.
        if (!accessible->state().invisible)
            ++shownHands;
    }
    EXPECT_EQ(shownHands, 1) << "exactly ゾピ's hand is exposed as shown";
}

TEST_F(Accessibility, TheMainWindowIsAWindowReadWithEachCountOnce) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form1());
    EXPECT_EQ(window->role(), QAccessible::Window);
    const QStringList names = childNames(form1());
    // The unit belongs to the count's own name, so a separate 勝 or 敗 child would make a reader say
    // it twice.
    EXPECT_EQ(names.count(QStringLiteral("0勝")), 1);
    EXPECT_EQ(names.count(QStringLiteral("0敗")), 1);
    EXPECT_FALSE(names.contains(QStringLiteral("勝")));
    EXPECT_FALSE(names.contains(QStringLiteral("敗")));

    // Its announcer comes last: a notification, not shown until it has told something.
    QAccessibleInterface* announcer = window->child(window->childCount() - 1);
    EXPECT_EQ(announcer->role(), QAccessible::Notification);
    EXPECT_TRUE(announcer->state().invisible);
    EXPECT_EQ(announcer->parent()->object(), form1());
    // Parent and index, asked from the child's side, must lead back to the same place in the tree.
    EXPECT_EQ(window->indexOfChild(announcer), window->childCount() - 1);
}

TEST_F(Accessibility, TheReplayDialogIsADialogDescribedByItsQuestion) {
    forms.showWindow(Window::Form2);
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(form2());
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), QStringLiteral("もう一回？"));
    EXPECT_EQ(dialog->text(QAccessible::Description), QStringLiteral("ゾピ：もう一回やるのかね？"));
}

TEST_F(Accessibility, ARoundIsToldFromWhatTheWindowShows) {
    press("Command2");
    const char* hands[][2] = {{"Image1", "ぐう"}, {"Image2", "ちょき"}, {"Image3", "ぱあ"}};
    const char* banners[] = {"Label8", "Label9", "Label10"};
    QString hand, banner;
    // Exactly one picture and one banner should be visible after a round; whichever is found
    // supplies the expected words.
    for (const auto& [picture, name] : hands)
        if (control(picture)->isVisible())
            hand = QString::fromUtf8(name);
    for (const char* name : banners)
        if (control(name)->isVisible())
            banner = QString::fromStdString(caption(name));
    // With ちょき shown and counts of 1 and 0, the text starts with ゾピの手：ちょき and ends with 1勝0敗.
    // Passing all the strings to one arg() call fills the places in a single pass, so a caption
    // containing a percent sign could not be taken for a place.
    EXPECT_EQ(news(Window::Form1, "Command2"),
              QStringLiteral("ゾピの手：%1、%2、%3、%4勝%5敗")
                  .arg(hand, banner, QString::fromStdString(caption("Label2")),
                       QString::fromStdString(caption("Label5")),
                       QString::fromStdString(caption("Label6"))));
    // Not from anything but a hand button.
    EXPECT_EQ(news(Window::Form1, "Command4"), QString());
}

TEST_F(Accessibility, TheDecidedMatchMouIkkaiAndTheNewMatchAreTold) {
    for (int round = 0; round < 2000 && caption("Label5") != "10" && caption("Label6") != "10";
         ++round) {
        // Asked before the press, while both counts are still short of 10: the press may be the
        // one that decides the match.
        EXPECT_FALSE(news(Window::Form1, "Command2").contains(QStringLiteral("勝負がついた")));
        press("Command2");
    }
    EXPECT_TRUE(news(Window::Form1, "Command2").endsWith(QStringLiteral("敗、勝負がついた")));
    // The counts already stand at 10, so this press plays no further round but brings up もう一回,
    // which lengthens the announcement checked next.
    QTest::keyClick(control("Command2"), Qt::Key_Space); // the end sequence
    EXPECT_TRUE(news(Window::Form1, "Command3")
                    .endsWith(QStringLiteral("敗、勝負がついた、もう一回ボタンが出た")));
    press("Command4");
    ASSERT_NE(form2(), nullptr);
    QTest::mouseClick(form2()->control("Command1"), Qt::LeftButton);
    // はい has reset the main window's counts, and the news is just those counts, with no hand or
    // banner. いいえ has nothing to tell.
    EXPECT_EQ(news(Window::Form2, "Command1"), QStringLiteral("0勝0敗"));
    EXPECT_EQ(news(Window::Form2, "Command2"), QString());
}

} // namespace
} // namespace zopi
