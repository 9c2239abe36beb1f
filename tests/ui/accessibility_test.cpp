#include "started_game.h"

#include <QAccessible>

namespace zopi {
namespace {

class Accessibility : public test::StartedGame {
protected:
    QString spoken(const char* name) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control(name));
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }
    QAccessible::Role role(const char* name) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control(name));
        return accessible ? accessible->role() : QAccessible::NoRole;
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
        if (!accessible->state().invisible)
            ++shownHands;
    }
    EXPECT_EQ(shownHands, 1) << "exactly ゾピ's hand is exposed as shown";
}

} // namespace
} // namespace zopi
