#include "program_icon.h"

namespace zopi {

const QIcon& programIcon() {
    static const QIcon icon(QStringLiteral(":/pictures/zopi.ico"));
    return icon;
}

} // namespace zopi
