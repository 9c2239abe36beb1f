#pragma once

#include "forms.h"

#include <QColor>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace zopi {

enum class ControlKind { PushButton, Label, Image, RoundedRectangle };

// A font of the layout: the Japanese Gothic face at a pixel height (at 96 dots per inch).
struct Font {
    int pixelSize;
    bool bold = false;
};

// A colour of the layout: unset means the toolkit's default for the kind of control.
enum class ColourRole { Default, Fixed, WindowBackground };
struct Colour {
    ColourRole role = ColourRole::Default;
    QColor colour = {};
};
inline Colour fixed(QColor colour) {
    return {ColourRole::Fixed, colour};
}
inline constexpr Colour systemWindowBackground{ColourRole::WindowBackground, {}};

// One control, as the layout tables give it: place and size in twips.
struct ControlLayout {
    std::string_view name; // from control_names.h
    ControlKind kind;
    int left, top, width, height;
    QString caption = {};
    std::optional<Font> font = {}; // the window's font when unset
    Colour background = {};
    Colour text = {};
    bool flat = false;
    bool visible = true;
    const char* picture = nullptr; // resource path of an image's bitmap
    // A one-word caption wider than the box is drawn condensed to the box's width.
    bool condenseToFit = false;
    // The box grows to the right as far as a one-line caption needs, up to the window's edge.
    bool growToFitCaption = false;
    // What a screen reader says: for a label, "%1" stands for its caption (the caption alone
    // when unset); for an image, what it shows.
    const char* spokenName = nullptr;
    // Passed over by a screen reader: a mark that its neighbour's spoken name already says.
    bool spoken = true;
};

struct WindowLayout {
    Window window;
    QString caption;
    int left, top, width, height; // the client area, twips
    std::optional<Font> font;     // the desktop's default Japanese font when unset
    std::optional<QColor> background;
    bool maximizable;
    // Escape dismisses the window as its close box does (a dialog's manner; the main window's
    // close box ends the game, which no stray key may do).
    bool escapeCloses = false;
    // Topmost first. Painted controls are drawn in the reverse of this order; push buttons lie
    // above everything the window paints.
    std::vector<ControlLayout> controls;
    // The Tab order of the push buttons; the first one has the focus when the window first shows.
    std::vector<std::string_view> tabOrder;
};

const WindowLayout& form1Layout();
const WindowLayout& form2Layout();
const WindowLayout& layoutOf(Window window);

// Whether the layout has a control of that name.
bool hasControl(const WindowLayout& layout, std::string_view name);

} // namespace zopi
