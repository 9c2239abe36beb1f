/*
 * Drives the real windows with random clicks, keys, resizes and closes, and lets a test check that
 * the game still keeps its rules. act performs one action, settle lets Qt work off its effects,
 * and brokenRule feeds the events gathered in timeline to a small model of the match, then
 * compares that model with what the windows show. The game's events pass through dispatch, which
 * supplies seeded draws and notes nested handlers, while meddle sends input behind open boxes. No
 * action aims a click or a pressing key at Command2 of Form2, since that answer ends the game.
 */
#include "monkey.h"

#include "handlers.h"
#include "pending_quit.h"
#include "seeded_draws.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <array>

namespace zopi::test {

namespace {

// brokenRule recognises the end of a match by these box texts, so they must equal the game's
// wording exactly.
const QString victoryOpening = QStringLiteral("あなたは10勝した！！！");
const QString defeatOpening = QStringLiteral("あなたは10敗した...");
// Must match the entry dispatch builds: ran, the window name, a space and the control name.
const std::string yesPressed = "ran Form2 Command1";

constexpr std::array<const char*, 3> handButtons{"Command1", "Command2", "Command3"};
constexpr std::array<const char*, 3> handPictures{"Image1", "Image2", "Image3"};
constexpr std::array<const char*, 3> banners{"Label8", "Label9", "Label10"};

QWidget* named(FormWindow* window, const char* name) {
    return window->control(QString::fromLatin1(name));
}

std::string describe(Window window, std::string_view control) {
    return std::string(windowName(window)) + " " + std::string(control);
}

std::string describe(FormWindow* window, QPoint point) {
    return describe(window->window(), "") + "(" + std::to_string(point.x()) + "," +
           std::to_string(point.y()) + ")";
}

// A count as the game shows it: a whole number from 0 to 10, or -1 for anything else.
int countShown(const std::string& caption) {
    // Only a bare 0 to 9 or 10 matches, so 07, 11 and a padded 3 all come back as -1.
    static const QRegularExpression whole(QStringLiteral("^(10|[0-9])$"));
    const QString text = QString::fromStdString(caption);
    return whole.match(text).hasMatch() ? text.toInt() : -1;
}

int visibleCount(FormWindow* window, const std::array<const char*, 3>& names) {
    int shown = 0;
    // isVisibleTo(window) leaves the window's own visibility out of account and asks about the
    // control alone.
    for (const char* name : names)
        shown += named(window, name)->isVisibleTo(window) ? 1 : 0;
    return shown;
}

bool isNo(FormWindow* window, QWidget* widget) {
    return window->window() == Window::Form2 && widget == named(window, "Command2");
}

} // namespace

std::uint64_t monkeySeed() {
    const QByteArray given = qgetenv("ZOPI_MONKEY_SEED");
    // A fixed seed by default, so that every run of the suite drives the same actions; fresh
    // seeds are bench/soak_monkey's job.
    constexpr std::uint64_t defaultSeed = 20261221;
    // Text that is not a decimal number converts to 0, which is then used as the seed.
    return given.isEmpty() ? defaultSeed : given.toULongLong();
}

// Actions, draws and box closings start from different values derived from the one seed, so an
// additional draw by the game does not shift the actions that follow. The class must declare seed
// ahead of the members that read it, because members are initialised in declaration order.
Monkey::Monkey()
    : seed(monkeySeed()), actions_(seed), draws_(seed ^ 0x9e3779b97f4a7c15ULL), closings_(seed + 1),
      forms([this](Forms& real, Window window, std::string_view control, Event event) {
          return dispatch(real, window, control, event);
      }),
      boxes(
          closings_,
          [this](const QString& text) { timeline.push_back("box " + text.toStdString()); },
          [this] { meddle(); }) {}

void Monkey::SetUp() {
    std::cout << "monkey seed " << seed << " (set ZOPI_MONKEY_SEED=" << seed << " to repeat)\n";
    RecordProperty("seed", std::to_string(seed));
    forms.showWindow(Window::Form1);
    ASSERT_NE(form1(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1()));
    // Events from start-up are dropped, so that brokenRule judges what the actions cause.
    timeline.clear();
}

void Monkey::TearDown() {
    letPendingQuitHappen(forms);
}

QWidget* Monkey::control(FormWindow* window, const char* name) {
    return named(window, name);
}

void Monkey::settle() {
    QApplication::processEvents();
    // processEvents does not carry out deleteLater requests by itself here, so they are sent
    // explicitly. Otherwise a dialog awaiting deletion could still be found among the top-level
    // widgets by brokenRule.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the game's own dispatcher, noting each handler that runs and any that runs inside another.
bool Monkey::dispatch(Forms& real, Window window, std::string_view control, Event event) {
    // depth_ counts the dispatches in progress. If an event arrives while a handler is still
    // running, for example behind its box, the inner dispatch finds outer above 0 and its handler
    // is recorded as nested.
    const int outer = depth_++;
    // This local hides the member of the same name, so the handlers draw from draws_ through the
    // wrapper.
    SeededDraws forms(real, draws_);
    const bool ran = dispatchEvent(forms, window, control, event);
    --depth_;
    if (ran && outer > 0)
        nestedHandlers.push_back(describe(window, control));
    // The entry is added after the handler returns, so the boxes it opened stand before it in
    // timeline.
    if (ran)
        timeline.push_back("ran " + describe(window, control));
    return ran;
}

FormWindow* Monkey::anyWindow() {
    return form2() && pick(3) == 0 ? form2() : form1();
}

std::string Monkey::act() {
    // One roll picks the action: below 30 a click on Form1, up to 44 a click on Form2 if loaded,
    // up to 59 a click on a control, up to 87 a key, up to 93 closing Form2, and otherwise a
    // resize. Without Form2 a roll of 90 falls through to the resize.
    const int kind = pick(100);
    if (kind < 30)
        return clickAnywhere(form1());
    if (kind < 45)
        return clickAnywhere(form2() ? form2() : form1());
    if (kind < 60)
        return clickOnAControl(form2() && pick(2) == 0 ? form2() : form1());
    if (kind < 88)
        return pressKey(anyWindow());
    if (kind < 94 && form2()) {
        form2()->close();
        return "close box of Form2";
    }
    return resize(anyWindow());
}

// Points are drawn again until one misses the No button. Bare background, where childAt returns
// null, is accepted.
std::string Monkey::clickAnywhere(FormWindow* window) {
    for (;;) {
        const QPoint point(pick(window->width()), pick(window->height()));
        if (!isNo(window, window->childAt(point)))
            return clickAt(window, point);
    }
}

std::string Monkey::clickOnAControl(FormWindow* window) {
    std::vector<QWidget*> targets;
    for (const ControlLayout& item : window->windowLayout().controls) {
        QWidget* target = window->control(QString::fromLatin1(item.name));
        if (target->isVisibleTo(window) && !isNo(window, target) &&
            !(target->geometry() & window->rect()).isEmpty())
            targets.push_back(target);
    }
    // A window shrunk to nothing shows no control to aim at.
    if (targets.empty())
        return clickAnywhere(window);
    // A resize may have cut the control off, so the point is taken from the part still inside the
    // window. In a window 100 pixels wide, a control spanning 80 to 120 is aimed at from 80 to 99.
    const QRect box = targets[pick(static_cast<int>(targets.size()))]->geometry() & window->rect();
    const QPoint point(box.left() + pick(box.width()), box.top() + pick(box.height()));
    // Whatever lies on top there takes the click, which is never いいえ by a hair's breadth.
    if (isNo(window, window->childAt(point)))
        return clickAnywhere(window);
    return clickAt(window, point);
}

std::string Monkey::clickAt(FormWindow* window, QPoint point) {
    // While the greeting is up the main window is not on screen yet: no click can reach it.
    if (!window->windowHandle())
        return "click on " + describe(window->window(), "") + "before it is shown";
    // The text is built first, because the click may run a handler that unloads this window.
    const std::string what = "click " + describe(window, point);
    // The click goes to the native window and not to a widget, so Qt finds the receiver under the
    // point and a modal dialog can block it as it would a real click.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
    return what;
}

std::string Monkey::pressKey(FormWindow* window) {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
        bool presses;
    };
    static constexpr Key keys[] = {{Qt::Key_Tab, Qt::NoModifier, "Tab", false},
                                   {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab", false},
                                   {Qt::Key_Space, Qt::NoModifier, "Space", true},
                                   {Qt::Key_Return, Qt::NoModifier, "Return", true},
                                   {Qt::Key_Escape, Qt::NoModifier, "Escape", false}};
    QWidget* focused = window->focusWidget() ? window->focusWidget() : window;
    Key key = keys[pick(static_cast<int>(std::size(keys)))];
    // Space and Return can activate a focused button. If that button is No, Tab, the first entry,
    // is sent in their place and moves the focus on.
    if (key.presses && isNo(window, focused))
        key = keys[0];
    const std::string what = std::string(key.name) + " to " +
                             describe(window->window(), focused->objectName().toStdString());
    QTest::keyClick(focused, key.key, key.modifiers);
    return what;
}

std::string Monkey::resize(FormWindow* window) {
    // Either the layout's own size in pixels or random sides starting at 1, so neither side
    // becomes zero.
    const QSize size = pick(2) == 0 ? QSize(window->toPixels(window->windowLayout().width),
                                            window->toPixels(window->windowLayout().height))
                                    : QSize(1 + pick(700), 1 + pick(700));
    window->resize(size);
    return "resize " + describe(window->window(), "") + "to " + std::to_string(size.width()) + "x" +
           std::to_string(size.height());
}

void Monkey::meddle() {
    // Clicks and keys only: a close box or resize behind a box changes nothing worth the time.
    if (pick(2) == 0)
        clickAnywhere(anyWindow());
    else
        pressKey(anyWindow());
}

// Performs no action if the dialog is already loaded, and returns false when the actions run out
// before it appears.
bool Monkey::actUntilReplayDialog(int actions) {
    for (int i = 0; i < actions && !form2(); ++i) {
        act();
        settle();
    }
    return form2() != nullptr;
}

// Brings the match model up to date from timeline, then returns the first rule found broken, or
// nullopt if all hold. The events are consumed, so the next call sees just the newer ones.
std::optional<std::string> Monkey::brokenRule() {
    bool replayed = false;
    for (const std::string& event : timeline) {
        if (event == "box " + victoryOpening.toStdString() ||
            event == "box " + defeatOpening.toStdString()) {
            matchOver_ = true;
            wonMatch_ = wonMatch_ || event == "box " + victoryOpening.toStdString();
            ++matchesEnded;
        } else if (event == yesPressed) {
            // Yes is the one event that takes back an ending. Until then both flags persist,
            // however often the end sequence is played.
            matchOver_ = wonMatch_ = false;
            replayed = true;
            ++replays;
        }
    }
    timeline.clear();

    if (!nestedHandlers.empty())
        return "a handler ran inside another: " + nestedHandlers.front();
    if (forms.hasEnded() || !form1() || !form1()->isVisible())
        return "the game ended";
    const int wins = countShown(caption("Label5"));
    const int losses = countShown(caption("Label6"));
    if (wins < 0 || losses < 0)
        return "a count is not a whole number from 0 to 10: wins '" + caption("Label5") +
               "', losses '" + caption("Label6") + "'";
    // At most one round may have been counted since the last check: 3-2 may stay, or become 4-2 or
    // 3-3, but not 4-3 or 5-2. After a yes the score must be 0-0 instead. Call this often enough
    // that two counted rounds never fall between checks.
    const bool oneStep =
        (wins == lastWins_ && losses - lastLosses_ <= 1 && losses >= lastLosses_) ||
        (losses == lastLosses_ && wins - lastWins_ == 1);
    if (replayed ? wins != 0 || losses != 0 : !oneStep)
        return "counts went from " + std::to_string(lastWins_) + "-" + std::to_string(lastLosses_) +
               " to " + std::to_string(wins) + "-" + std::to_string(losses);
    lastWins_ = wins;
    lastLosses_ = losses;

    if (visibleCount(form1(), handPictures) > 1)
        return "more than one hand picture is shown";
    if (visibleCount(form1(), banners) > 1)
        return "more than one banner is shown";
    if (visibleCount(form1(), handButtons) != 3)
        return "a hand button is hidden";
    // Image6 belongs on screen from a victory until the next yes, and Command4 from either ending
    // until then.
    if (control(form1(), "Image6")->isVisibleTo(form1()) != wonMatch_)
        return wonMatch_ ? "the explosion is hidden after a victory" : "the explosion is shown";
    if (control(form1(), "Command4")->isVisibleTo(form1()) != matchOver_)
        return matchOver_ ? "もう一回 is hidden after an end sequence" : "もう一回 is shown";
    // Counting by object name finds a second dialog, or one that outlived its unloading, which
    // form2() alone would not reveal.
    int dialogs = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        dialogs += widget->objectName() == QLatin1String("Form2") ? 1 : 0;
    if (dialogs > 1 || (dialogs == 1) != (form2() != nullptr))
        return std::to_string(dialogs) + " replay dialogs exist, " +
               (form2() ? "one loaded" : "none loaded");
    return std::nullopt;
}

} // namespace zopi::test
