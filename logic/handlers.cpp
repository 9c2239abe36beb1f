/*
 * Runs the game by reacting to window events: dispatchEvent picks a handler by window, control and
 * event, and the handler acts on the windows through Forms. The score has no variable of its own;
 * it is read from and written back to the two count captions, so those must hold numbers before a
 * hand button is pressed. A press plays a round until one count reaches matchPoint, and from then
 * on plays the closing sequence instead. That sequence reveals the button that leads to Form2,
 * where the user restarts the match or ends the program.
 */
#include "handlers.h"

#include "box_texts.h"
#include "caption_number.h"
#include "control_names.h"
#include "hand_rules.h"

#include <array>

namespace zopi {

namespace {

constexpr Window mainWindow = Window::Form1;

using namespace form1;

constexpr ByHand<std::string_view> handPictures{
    .rock = rockPicture, .scissors = scissorsPicture, .paper = paperPicture};
constexpr ByOutcome<std::string_view> banners{
    .win = winBanner, .draw = drawBanner, .loss = lossBanner};

// Shows the one control of a group and hides the rest.
void showOnly(Forms& forms, const std::array<std::string_view, 3>& group, std::string_view shown) {
    // Shown before the others are hidden, so the group is at no step entirely hidden.
    forms.setVisible(mainWindow, shown, true);
    for (std::string_view name : group)
        if (name != shown)
            forms.setVisible(mainWindow, name, false);
}

// The caption is the counter itself: " 0" reads as 0 and is written back as "1".
void addOne(Forms& forms, std::string_view counter) {
    forms.setCaption(mainWindow, counter,
                     numberToCaption(captionToNumber(forms.caption(mainWindow, counter)) + 1));
}

void showHandButtons(Forms& forms) {
    for (const HandButton& button : handButtons())
        forms.setVisible(mainWindow, button.control, true);
}

// Only shows and counts the round. A tenth win merely brings the count to 10; the victory sequence
// waits for the next press of a hand button.
void playRound(Forms& forms, const HandButton& button, Hand opponent) {
    const Outcome outcome = decide(button.hand, opponent);
    showOnly(forms, handPictures.all(), handPictures[opponent]);
    forms.setCaption(mainWindow, speechLine, button.roundLines[opponent]);
    showOnly(forms, banners.all(), banners[outcome]);
    switch (outcome) {
    case Outcome::Win:
        forms.setVisible(mainWindow, standingFace, true);
        forms.setVisible(mainWindow, gloatingFace, false);
        addOne(forms, winsCount);
        break;
    case Outcome::Loss:
        forms.setVisible(mainWindow, gloatingFace, true);
        forms.setVisible(mainWindow, standingFace, false);
        addOne(forms, lossesCount);
        break;
    // A draw leaves both counts and ゾピ's face as they were.
    case Outcome::Draw:
        break;
    }
}

// Each box holds the sequence until the user closes it, so the order of the calls is the order of
// the story. The counts stay as they are, so another press of a hand button plays a sequence
// again, with that button's texts.
void playVictory(Forms& forms, const HandButton& button) {
    forms.messageBox(tenWinsBox);
    forms.messageBox(button.explodedBox);
    forms.messageBox(button.cryBox);
    if (button.explosionBeforeCry) {
        forms.setVisible(mainWindow, explosion, true);
        forms.setCaption(mainWindow, speechLine, button.cryLabel);
    } else {
        forms.setCaption(mainWindow, speechLine, button.cryLabel);
        forms.setVisible(mainWindow, explosion, true);
    }
    forms.messageBox(beatenBox);
    forms.messageBox(peaceBox);
    // Both faces go, whichever one the last round left showing.
    forms.setVisible(mainWindow, gloatingFace, false);
    forms.setVisible(mainWindow, standingFace, false);
    if (button.explosionShownAgain)
        forms.setVisible(mainWindow, explosion, true);
    forms.setVisible(mainWindow, oneMoreTimeButton, true);
}

// Unlike a victory, this leaves the faces and the speech line as the last round set them.
void playDefeat(Forms& forms, const HandButton& button) {
    forms.messageBox(tenLossesBox);
    forms.messageBox(button.tauntBox);
    forms.messageBox(mockedBox);
    forms.messageBox(nothingHappenedBox);
    forms.setVisible(mainWindow, oneMoreTimeButton, true);
}

} // namespace

void form1Load(Forms& forms) {
    forms.seed();
    forms.setCaption(mainWindow, winsCount, numberToCaption(0));
    forms.setCaption(mainWindow, lossesCount, numberToCaption(0));
    // The lines below wait for this box to close. If the program ends meanwhile, they still run
    // but take no effect, as Forms::end promises, so no check is needed here.
    forms.messageBox(greetingBox);
    showHandButtons(forms);
    forms.setVisible(mainWindow, explosion, false);
    forms.setVisible(mainWindow, standingFace, true);
    forms.setVisible(mainWindow, gloatingFace, false);
}

void handButtonClick(Forms& forms, const HandButton& button) {
    // The draw is made at every press, even when the match is over and it goes unused.
    const float r = forms.draw();
    // Equality is enough: counts start at 0, rise by one, and no round is played once either is at
    // matchPoint. For the same reason they cannot both be there, so testing wins first favours
    // neither side.
    if (captionToNumber(forms.caption(mainWindow, winsCount)) == matchPoint) {
        playVictory(forms, button);
        return;
    }
    if (captionToNumber(forms.caption(mainWindow, lossesCount)) == matchPoint) {
        playDefeat(forms, button);
        return;
    }
    // For example, a press of the rock button with r = 0.5 gives Scissors for ゾピ, a win, and a
    // wins caption of "3" becomes "4".
    playRound(forms, button, handFromDraw(r));
}

// Resets nothing: the finished score stands until the user answers yes in Form2.
void oneMoreTimeClick(Forms& forms) {
    forms.showWindow(Window::Form2);
}

// Starts a new match without going through form1Load, so there is no new seed and no greeting.
void replayYesClick(Forms& forms) {
    forms.setCaption(mainWindow, winsCount, numberToCaption(0));
    forms.setCaption(mainWindow, lossesCount, numberToCaption(0));
    showHandButtons(forms);
    forms.setVisible(mainWindow, oneMoreTimeButton, false);
    forms.setVisible(mainWindow, explosion, false);
    // Both faces are shown here; the next round that is won or lost hides one of them.
    forms.setVisible(mainWindow, gloatingFace, true);
    forms.setVisible(mainWindow, standingFace, true);
    forms.showWindow(mainWindow);
    forms.hideWindow(Window::Form2);
    // Comes last because it destroys the window whose button is being handled. The next
    // oneMoreTimeClick builds a fresh one.
    forms.unloadWindow(Window::Form2);
}

void replayNoClick(Forms& forms) {
    forms.messageBox(partingBox);
    forms.end();
}

namespace {

bool dispatchForm1Event(Forms& forms, std::string_view control, Event event) {
    // The window's own load event carries an empty control name; a load event naming a control has
    // no handler.
    if (event == Event::Load && control.empty()) {
        form1Load(forms);
        return true;
    }
    if (event != Event::Click)
        return false;
    if (const HandButton* button = findHandButton(control)) {
        handButtonClick(forms, *button);
        return true;
    }
    if (control == oneMoreTimeButton) {
        oneMoreTimeClick(forms);
        return true;
    }
    return false;
}

// Kept apart from Form1's dispatch because the same names mean other buttons here: "Command1" is
// yes, not paper.
bool dispatchForm2Event(Forms& forms, std::string_view control, Event event) {
    if (event != Event::Click)
        return false;
    if (control == form2::yesButton) {
        replayYesClick(forms);
        return true;
    }
    if (control == form2::noButton) {
        replayNoClick(forms);
        return true;
    }
    return false;
}

} // namespace

bool dispatchEvent(Forms& forms, Window window, std::string_view control, Event event) {
    switch (window) {
    case Window::Form1:
        return dispatchForm1Event(forms, control, event);
    case Window::Form2:
        return dispatchForm2Event(forms, control, event);
    }
    return false;
}

} // namespace zopi
