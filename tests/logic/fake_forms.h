/*
 * Lets handler logic run without a screen by implementing Forms over plain containers. A test
 * preloads captions and draws, runs a handler, and then looks at either the log in operations, for
 * the order of calls, or the two maps, for the state left behind. Both maps share one key format,
 * window name, dot, control name, and the log uses the same spelling.
 */
#pragma once

#include "forms.h"

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zopi::test {

// Records every operation the handlers perform, in order, and keeps the captions and
// visibility they leave behind. Draws are scripted.
class FakeForms final : public Forms {
public:
    std::vector<std::string> operations;
    std::map<std::string, std::string> captions;
    std::map<std::string, bool> visible;
    std::deque<float> draws;

    // Reads are logged too, so a test can pin down when the score is consulted. Looking up a
    // control that was never set adds an empty caption and returns it.
    std::string caption(Window window, std::string_view control) override {
        record("read " + key(window, control));
        return captions[key(window, control)];
    }
    void setCaption(Window window, std::string_view control, std::string_view text) override {
        record("caption " + key(window, control) + " = " + std::string(text));
        captions[key(window, control)] = text;
    }
    void setVisible(Window window, std::string_view control, bool shown) override {
        record((shown ? "show " : "hide ") + key(window, control));
        visible[key(window, control)] = shown;
    }
    void showWindow(Window window) override { record("show window " + name(window)); }
    void hideWindow(Window window) override { record("hide window " + name(window)); }
    void unloadWindow(Window window) override { record("unload " + name(window)); }
    void messageBox(std::string_view prompt) override { record("box " + std::string(prompt)); }
    void end() override { record("end"); }
    void seed() override { record("seed"); }
    float draw() override {
        record("draw");
        // An exhausted script yields 0.0f, the same value as drawRock, so a press without a
        // scripted draw still runs.
        if (draws.empty())
            return 0.0f;
        const float r = draws.front();
        draws.pop_front();
        return r;
    }

    // The operations recorded since the last call.
    std::vector<std::string> take() { return std::exchange(operations, {}); }

    // A control whose visibility was never set counts as hidden. The lookup adds no entry, so
    // visible.contains can still tell an untouched control from a hidden one.
    bool isVisible(std::string_view control) const {
        const auto it = visible.find(key(Window::Form1, control));
        return it != visible.end() && it->second;
    }
    std::string form1Caption(std::string_view control) const {
        const auto it = captions.find(key(Window::Form1, control));
        return it == captions.end() ? std::string() : it->second;
    }

    static std::string name(Window window) { return std::string(windowName(window)); }
    static std::string key(Window window, std::string_view control) {
        return name(window) + "." + std::string(control);
    }

private:
    void record(std::string operation) { operations.push_back(std::move(operation)); }
};

// Draws that give each of ゾピ's hands.
inline constexpr float drawRock = 0.0f;
// With cuts at one third and two thirds, 0.5 falls in the middle band and 0.9 in the top one.
inline constexpr float drawScissors = 0.5f;
inline constexpr float drawPaper = 0.9f;

} // namespace zopi::test
