// Makes one size of the program's icon for the desktop's icon theme. The icon is pixel art, so
// it is only ever the picture or its half, enlarged without smoothing: every pixel stays sharp
// instead of a blur.
#include "icon_at_size.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The application object lets the image reader find the format plugins (ICO is one).
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SOURCE_IMAGE SIZE OUTPUT_PNG\n", argv[0]);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[3]);
    bool sizeIsNumber = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&sizeIsNumber);

    const QImage icon(source);
    if (icon.isNull()) {
        std::fprintf(stderr, "cannot read the image %s\n", argv[1]);
        return 1;
    }
    if (icon.width() != icon.height()) {
        std::fprintf(stderr, "%s is %dx%d: an icon must be square\n", argv[1], icon.width(),
                     icon.height());
        return 1;
    }
    const QImage scaled = zopi::iconAtSize(icon, sizeIsNumber ? size : 0);
    if (scaled.isNull()) {
        std::fprintf(stderr,
                     "size %s is not a whole multiple of the icon's %d pixels or its half, nor "
                     "one and a half times it\n",
                     argv[2], icon.width());
        return 1;
    }
    if (!scaled.save(output, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
