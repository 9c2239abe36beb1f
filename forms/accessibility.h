#pragma once

namespace zopi {

// Gives the windows and their painted controls the roles a screen reader expects: the main
// window is a window and the replay dialog a dialog, labels are static text and pictures are
// graphics; a window's announcer is a notification, and the controls its layout leaves
// unspoken are passed over. Safe to call more than once.
void installAccessibleRoles();

} // namespace zopi
