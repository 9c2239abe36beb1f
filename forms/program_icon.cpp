/*
 * Scales one embedded picture to each listed size on the first call, which needs a running
 * QApplication because it creates pixmaps.
 */
#include "program_icon.h"

#include "icon_at_size.h"

#include <QPixmap>

namespace zopi {

const QIcon& programIcon() {
    static const QIcon icon = [] {
        const QImage picture(QStringLiteral(":/pictures/zopi.ico"));
        QIcon sizes;
        for (int size : iconSizes) {
            sizes.addPixmap(QPixmap::fromImage(iconAtSize(picture, size)));
        }
        return sizes;
    }();
    return icon;
}

} // namespace zopi
