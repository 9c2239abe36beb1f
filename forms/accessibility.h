#pragma once

namespace zopi {

// Gives the painted controls the roles a screen reader expects: labels are static text and
// pictures are graphics. Safe to call more than once.
void installAccessibleRoles();

} // namespace zopi
