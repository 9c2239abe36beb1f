/*
 * Composes the sentences spoken after a click and when the replay dialog comes up. They are put
 * together from the accessible names of the controls and from which of them are shown, so the
 * window itself is the only source of the game's state. For that reason the click's handler must
 * have updated the window before the text is asked for.
 */
#include "announcements.h"

#include "caption_number.h"
#include "control_names.h"
#include "controls.h"
#include "form_window.h"
#include "hand_buttons.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace zopi {

namespace {

using namespace form1;

// Said after the spoken names of the window's controls, where the state holds.
const QString decided = QStringLiteral("勝負がついた");
const QString oneMoreTimeShown = QStringLiteral("もう一回ボタンが出た");

// The name has to exist in the window: callers use the result unchecked, and the assertion is
// compiled out of release builds. The length is passed along because a string_view need not end in
// a null.
QWidget* named(const FormWindow& window, std::string_view name) {
    QWidget* control = window.control(QString::fromLatin1(name.data(), qsizetype(name.size())));
    Q_ASSERT_X(control, "announcements", "a control that is not in its window");
    return control;
}

bool isShown(const FormWindow& main, std::string_view name) {
    // Asks whether the control itself is hidden within the window, so the answer holds even while
    // the window is not on screen.
    return named(main, name)->isVisibleTo(&main);
}

QString score(const FormWindow& main) {
    return named(main, winsCount)->accessibleName() + named(main, lossesCount)->accessibleName();
}

// Either side's count reaching matchPoint decides the match; both counts must be PaintedLabels for
// the cast to hold.
bool isDecided(const FormWindow& main) {
    return std::ranges::any_of(std::array{winsCount, lossesCount}, [&main](std::string_view count) {
        const auto* label = static_cast<const PaintedLabel*>(named(main, count));
        return captionToNumber(label->text().toStdString()) == matchPoint;
    });
}

// The order of the array is the order of speech. Controls with an empty accessible name are
// skipped, which avoids a stray "、" between the parts.
QString roundNews(const FormWindow& main) {
    // ゾピ's hand, the result and his line: of each group the control shown, by its spoken name.
    constexpr std::array told{rockPicture, scissorsPicture, paperPicture, winBanner,
                              drawBanner,  lossBanner,      speechLine};
    QStringList news;
    for (std::string_view name : told)
        if (isShown(main, name) && !named(main, name)->accessibleName().isEmpty())
            news << named(main, name)->accessibleName();
    news << score(main);
    if (isDecided(main))
        news << decided;
    if (isShown(main, oneMoreTimeButton))
        news << oneMoreTimeShown;
    return news.join(QStringLiteral("、"));
}

} // namespace

// The score is read from the main window even when the click was in the dialog.
QString announcementAfterClick(const FormWindow& main, Window window, std::string_view control) {
    if (window == Window::Form1 && findHandButton(control))
        return roundNews(main);
    if (window == Window::Form2 && control == form2::yesButton)
        return score(main);
    return {};
}

QString replayQuestion(const FormWindow& dialog) {
    return named(dialog, form2::nameLabel)->accessibleName() + QStringLiteral("：") +
           named(dialog, form2::question)->accessibleName();
}

} // namespace zopi
