#pragma once

#include "forms.h"

#include <random>

namespace zopi::test {

// Passes every operation on to the real forms but takes the game's draws from the test's own
// generator, so that a run repeats exactly from its seed.
class SeededDraws final : public Forms {
public:
    SeededDraws(Forms& forms, std::mt19937_64& random) : forms_(forms), random_(random) {}

    std::string caption(Window window, std::string_view control) override {
        return forms_.caption(window, control);
    }
    void setCaption(Window window, std::string_view control, std::string_view text) override {
        forms_.setCaption(window, control, text);
    }
    void setVisible(Window window, std::string_view control, bool visible) override {
        forms_.setVisible(window, control, visible);
    }
    void showWindow(Window window) override { forms_.showWindow(window); }
    void hideWindow(Window window) override { forms_.hideWindow(window); }
    void unloadWindow(Window window) override { forms_.unloadWindow(window); }
    void messageBox(std::string_view prompt) override { forms_.messageBox(prompt); }
    void end() override { forms_.end(); }
    void seed() override {}
    float draw() override {
        // Whole steps of a millionth: exactly uniform, and never 1.
        return static_cast<float>(std::uniform_int_distribution<int>(0, 999'999)(random_)) / 1e6f;
    }

private:
    Forms& forms_;
    std::mt19937_64& random_;
};

} // namespace zopi::test
