/*
 * Gives the whole application its icon, style, palette and font substitution in one call.
 */
#include "application_set_up.h"

#include "designed_look.h"
#include "fonts.h"
#include "program_icon.h"

#include <QApplication>

namespace zopi {

void setUpApplication() {
    QApplication::setWindowIcon(programIcon());
    useDesignedLook();
    installLayoutFontSubstitution();
}

} // namespace zopi
