#pragma once

namespace zopi {
class QtForms;
}

namespace zopi::test {

// The end of a test that ran the game. Runs what is still queued, then, if the game has ended,
// lets the quit that ending asked the application's loop for happen here: left pending, it would
// make every later loop, message boxes' included, return at once.
void letPendingQuitHappen(const QtForms& forms);

} // namespace zopi::test
