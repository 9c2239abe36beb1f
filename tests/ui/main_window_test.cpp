/*
 * Checks the main window twice over: first the state it starts in, then what it shows and does
 * once a test has changed that state. StartedGame supplies a running game to both fixtures, along
 * with forms to force captions and visibility and boxes to record the message boxes seen.
 * FirstView runs once per table row and compares widget properties, while the MainWindow tests
 * mostly grab the window as an image and compare pixels, because which control lies on top shows
 * only in what is painted. Forcing a caption or a visibility lets a test reach a state without
 * playing rounds up to it.
 */
#include "controls.h"
#include "rgb_images.h"
#include "started_game.h"

#include <QFontInfo>
#include <QPushButton>

#include <vector>

namespace zopi {
namespace {

using test::StartedGame;

// The main window as the player first sees it, in pixels at 96 dots per inch.
struct ControlCase {
    const char* name;
    // Left, top, width and height inside the window, not two corners.
    QRect box;
    // Null means the row has no text to check, and the font fields are then ignored; an empty
    // string is still compared.
    const char* caption;
    int fontPixels;
    bool bold;
    bool visible;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << c.name;
}

// Several boxes overlap on purpose. Command4 spans x 24 to 296 and so encloses the three hand
// buttons, which run from 40 to 288; Image4, Image5 and Image6 share one box, as do Image1, Image2
// and Image3. The stacking tests below depend on these overlaps.
const ControlCase firstView[] = {
    {"Command4", {24, 352, 273, 41}, "もう一回", 15, false, false},
    {"Command1", {128, 352, 81, 41}, "ぱあ", 12, false, true},
    {"Command3", {216, 352, 73, 41}, "ちょき", 12, false, true},
    {"Command2", {40, 352, 81, 41}, "ぐう", 12, false, true},
    {"Image6", {24, 32, 60, 90}, nullptr, 0, false, false},
    {"Label7", {272, 160, 17, 17}, "敗", 15, false, true},
    {"Label6", {256, 160, 17, 17}, "0", 15, false, true},
    {"Label5", {224, 160, 17, 17}, "0", 15, false, true},
    {"Label4", {240, 160, 17, 17}, "勝", 15, false, true},
    {"Shape3", {192, 184, 113, 153}, nullptr, 0, false, true},
    {"Label10", {200, 240, 97, 25}, "引き分け", 24, true, false},
    {"Label9", {208, 280, 57, 33}, "負け", 27, true, false},
    {"Label8", {208, 192, 57, 33}, "勝ち", 27, true, false},
    {"Label3", {16, 160, 65, 17}, "ゾピの手", 12, false, true},
    {"Shape2", {8, 152, 177, 185}, nullptr, 0, false, true},
    {"Shape1", {8, 8, 297, 129}, nullptr, 0, false, true},
    {"Label2", {96, 48, 185, 65}, "", 12, false, true},
    {"Label1", {96, 24, 81, 17}, "ゾピ大決戦", 15, true, true},
    {"Image5", {24, 32, 60, 90}, nullptr, 0, false, true},
    {"Image4", {24, 32, 60, 90}, nullptr, 0, false, false},
    {"Image3", {16, 176, 150, 150}, nullptr, 0, false, false},
    {"Image2", {16, 176, 150, 150}, nullptr, 0, false, false},
    {"Image1", {16, 176, 150, 150}, nullptr, 0, false, false},
};

// GoogleTest builds a new fixture for each row, so no row sees a state left by another.
class FirstView : public StartedGame, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(FirstView, ControlIsInItsPlaceWithItsCaptionFontAndVisibility) {
    const ControlCase& expected = GetParam();
    QWidget* widget = control(expected.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), expected.box);
    EXPECT_EQ(widget->isVisible(), expected.visible);
    if (expected.caption) {
        QString caption;
        if (auto* button = qobject_cast<QPushButton*>(widget))
            caption = button->text();
        else if (auto* label = qobject_cast<PaintedLabel*>(widget))
            caption = label->text();
        EXPECT_EQ(caption, QString::fromUtf8(expected.caption));
        EXPECT_EQ(widget->font().pixelSize(), expected.fontPixels);
        EXPECT_EQ(widget->font().bold(), expected.bold);
    }
    if (auto* picture = qobject_cast<PictureBox*>(widget)) {
        EXPECT_EQ(picture->picture().size(), expected.box.size()) << "pictures are never scaled";
    }
}

// The control name becomes the test's suffix, so each row needs a unique name made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Form1, FirstView, ::testing::ValuesIn(firstView),
                         [](const auto& info) { return std::string(info.param.name); });

class MainWindow : public StartedGame {
protected:
    QImage shot() { return test::shotOf(form1()); }
    QImage picture(const char* name) { return test::pictureIn(control(name)); }
    // Cuts a piece of the picture's own size out of the window image and demands that all its
    // pixels match, so a control covering even part of the picture with other colours makes this
    // false. Both images are RGB32, which keeps alpha out of the comparison.
    bool showsPicture(const QImage& shot, const char* name, QPoint at) {
        const QImage expected = picture(name);
        return shot.copy(QRect(at, expected.size())) == expected;
    }
};

TEST_F(MainWindow, GreetingBoxComesUpFirstTitledZopiWithOneOkButtonAndNoIcon) {
    // Must be an ASSERT, since front() below is undefined on an empty list.
    ASSERT_EQ(boxes.seen.size(), 1u);
    const test::SeenBox& greeting = boxes.seen.front();
    EXPECT_EQ(greeting.text, QStringLiteral("ゾピ：私と勝負して勝てるとでも思っているのかね？"));
    EXPECT_EQ(greeting.title, QStringLiteral("ZOPI"));
    EXPECT_EQ(greeting.buttons, 1);
    EXPECT_FALSE(greeting.anyIcon);
    // Recorded while the box was up; together with the next line it proves the window appears only
    // after the greeting.
    EXPECT_FALSE(greeting.mainWindowVisible);
    EXPECT_TRUE(form1()->isVisible());
}

TEST_F(MainWindow, IsTheGameWindowWithTheDesignedClientArea) {
    EXPECT_EQ(form1()->windowTitle(), QStringLiteral("ゾピ大決戦"));
    EXPECT_EQ(form1()->geometry(), QRect(294, 199, 313, 403));
    EXPECT_EQ(form1()->maximumSize(), QSize(313, 403)) << "the window cannot be maximised";
    EXPECT_FALSE(form1()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form1()->windowFlags() & Qt::WindowMinimizeButtonHint);
    // This point lies in bare background: below Shape1, which ends at row 136, above Shape3, which
    // starts at 184, and right of Label7, which ends at column 288.
    EXPECT_EQ(shot().pixelColor(300, 150), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(MainWindow, ShowsTheStartFaceAndTheGreyWhereTheHandWillBe) {
    const QImage image = shot();
    EXPECT_TRUE(showsPicture(image, "Image5", {24, 32}));
    // The point is inside the box shared by Image1 to Image3, so a hand picture shown too early
    // would cover the grey.
    EXPECT_EQ(image.pixelColor(90, 250), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(MainWindow, HandCaptionCoversTheTopRowOfTheHandPicture) {
    forms.setVisible(Window::Form1, "Image1", true);
    const QImage image = shot();
    const QImage fist = picture("Image1");
    // Columns 16 to 80 of row 176 belong to the caption, the rest of the row to the picture.
    const QImage caption = test::shotOf(control("Label3"));
    // Window positions turn into control positions by subtracting the control's corner: (20, 176)
    // less Label3's (16, 160) gives (4, 16), its last row, and (100, 176) less Image1's (16, 176)
    // gives (84, 0).
    EXPECT_EQ(image.pixel(20, 176), caption.pixel(4, 16));
    EXPECT_EQ(image.pixel(100, 176), fist.pixel(84, 0));
    EXPECT_EQ(image.copy(16, 177, 150, 149), fist.copy(0, 1, 150, 149));
}

// Image5 stays visible throughout, so each step adds one more picture to the same box and the
// comparison tells which is on top.
TEST_F(MainWindow, StandingFaceLiesOverTheGloatingOneAndTheExplosionOverBoth) {
    forms.setVisible(Window::Form1, "Image4", true);
    EXPECT_TRUE(showsPicture(shot(), "Image5", {24, 32}));
    forms.setVisible(Window::Form1, "Image6", true);
    EXPECT_TRUE(showsPicture(shot(), "Image6", {24, 32}));
}

TEST_F(MainWindow, OneMoreTimeCoversTheHandButtonsAndTakesTheirClicks) {
    forms.setVisible(Window::Form1, "Command4", true);
    // childAt ignores hidden children and returns the topmost at a point, so the same centre
    // yields Command4 while it is shown and the hand button once it is hidden again.
    for (const char* hand : {"Command1", "Command2", "Command3"})
        EXPECT_EQ(form1()->childAt(control(hand)->geometry().center()), control("Command4"))
            << hand;
    clickAt(form1(), control("Command2")->geometry().center());
    ASSERT_NE(form2(), nullptr) << "the click reached もう一回 and opened the dialog";
    EXPECT_EQ(caption("Label5"), "0");
    forms.setVisible(Window::Form1, "Command4", false);
    EXPECT_EQ(form1()->childAt(control("Command2")->geometry().center()), control("Command2"));
}

TEST_F(MainWindow, TabMovesThroughTheHandButtonsInTheirOwnOrder) {
    form1()->activateWindow();
    // QApplication::focusWidget() is null until one of the application's windows is active, so the
    // focus checks have to wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1()));
    EXPECT_EQ(QApplication::focusWidget(), control("Command2"));
    // Sends Tab to the given widget and returns whoever has the focus next, so each call must
    // start from the widget the previous one returned. The order is Command2, Command3, Command1,
    // although on screen Command1 sits between the other two.
    const auto tabFrom = [](QWidget* widget) {
        QTest::keyClick(widget, Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(tabFrom(control("Command2")), control("Command3"));
    EXPECT_EQ(tabFrom(control("Command3")), control("Command1"));
    EXPECT_EQ(tabFrom(control("Command1")), control("Command2")) << "もう一回 is hidden";

    forms.setVisible(Window::Form1, "Command4", true);
    EXPECT_EQ(tabFrom(control("Command2")), control("Command3")) << "covered buttons stay in";
    EXPECT_EQ(tabFrom(control("Command3")), control("Command1"));
    EXPECT_EQ(tabFrom(control("Command1")), control("Command4"));
    EXPECT_EQ(tabFrom(control("Command4")), control("Command2"));
}

TEST_F(MainWindow, SpaceAndReturnBothPressTheFocusedButton) {
    form1()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1()));
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        // Emptied before each key, so that a line found afterwards can only come from this key's
        // press.
        forms.setCaption(Window::Form1, "Label2", "");
        QTest::keyClick(control("Command2"), key);
        EXPECT_FALSE(caption("Label2").empty()) << "key " << key << " played no round";
    }
}

TEST_F(MainWindow, EscapeNeitherClosesItNorPlays) {
    QTest::keyClick(control("Command2"), Qt::Key_Escape);
    EXPECT_TRUE(form1()->isVisible());
    EXPECT_FALSE(forms.hasEnded());
    // The speech line starts out empty, so it would hold text if a round had been played.
    EXPECT_EQ(caption("Label2"), "");
}

TEST_F(MainWindow, FontsAreTheProportionalJapaneseGothic) {
    // QFontInfo reports the face actually in use, where QFont would only repeat the requested name
    // and hide a substitution.
    for (const char* name : {"Label1", "Label2", "Label8", "Command2"})
        EXPECT_EQ(QFontInfo(control(name)->font()).family(), QStringLiteral("IPAPGothic")) << name;
}

TEST_F(MainWindow, ALongLineWrapsInsideTheSpeechBox) {
    forms.setCaption(Window::Form1, "Label2", "君の実力はそのていど？こりゃびっくり！！");
    const QImage speech = test::shotOf(control("Label2"));
    // The bottom right corner serves as the background sample, so the text must not reach it.
    const QRgb background = speech.pixel(speech.width() - 1, speech.height() - 1);
    const auto rowHasInk = [&](int y) {
        for (int x = 0; x < speech.width(); ++x)
            if (speech.pixel(x, y) != background)
                return true;
        return false;
    };
    int lines = 0;
    // A line begins at an inked row with a blank row, or nothing, above it. With ink on rows 2 to
    // 12 and 16 to 26, only rows 2 and 16 count, giving two lines.
    for (int y = 0; y < speech.height(); ++y)
        if (rowHasInk(y) && (y == 0 || !rowHasInk(y - 1)))
            ++lines;
    EXPECT_EQ(lines, 2);
}

TEST_F(MainWindow, TheCountTenShowsBothDigitsWholeInItsBox) {
    forms.setCaption(Window::Form1, "Label5", "10");
    const QImage count = test::shotOf(control("Label5"));
    const QRgb background = count.pixel(0, count.height() - 1);
    std::vector<bool> inkInColumn(count.width(), false);
    // A column counts as inked if any of its pixels differs from the background; the same edge
    // counting as for text lines then finds the digits, which need a blank column between them.
    for (int x = 0; x < count.width(); ++x)
        for (int y = 0; y < count.height(); ++y)
            inkInColumn[x] = inkInColumn[x] || count.pixel(x, y) != background;
    int digits = 0;
    for (int x = 0; x < count.width(); ++x)
        if (inkInColumn[x] && (x == 0 || !inkInColumn[x - 1]))
            ++digits;
    EXPECT_EQ(digits, 2);
    EXPECT_FALSE(inkInColumn.back()) << "the 0 runs into the box's right edge";
}

TEST_F(MainWindow, BannersAndTheFlatButtonHaveTheirColours) {
    for (const char* banner : {"Label8", "Label9", "Label10"})
        forms.setVisible(Window::Form1, banner, true);
    const auto colours = [](QWidget* widget) {
        const QImage image = widget->grab().toImage();
        QSet<QRgb> set;
        // The mask drops the alpha byte, so the set can be searched with plain 0xRRGGBB values.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                set.insert(image.pixel(x, y) & 0xFFFFFF);
        return set;
    };
    EXPECT_TRUE(colours(control("Label8")).contains(0xFF0000));
    EXPECT_TRUE(colours(control("Label9")).contains(0x8080FF));
    for (const char* banner : {"Label8", "Label9", "Label10"})
        EXPECT_EQ(control(banner)->grab().toImage().pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));
    // Column 3 is just inside the left edge and row 20 is the middle of the 41, which samples the
    // button's face beside its centred caption.
    EXPECT_EQ(control("Command1")->grab().toImage().pixelColor(3, 20),
              QApplication::palette().color(QPalette::Base));
}

TEST_F(MainWindow, ClosingItEndsTheGame) {
    // close() sends the same close event as the window's own close box.
    form1()->close();
    EXPECT_TRUE(forms.hasEnded());
    EXPECT_FALSE(form1()->isVisible());
}

} // namespace
} // namespace zopi
