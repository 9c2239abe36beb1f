#pragma once

namespace zopi {

// What every window of the game needs from the application object: the program's icon, the
// designed look and the layouts' font. Call once, after it exists; the tests and the
// benchmarks call it as main does, so that they see and time the windows the players get.
void setUpApplication();

} // namespace zopi
