#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zopi {

namespace {

const QStringList preferredFaces{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")};

// The face that stands in for the layouts' one: IPA P Gothic where it is installed, otherwise
// the first installed face that covers Japanese.
QStringList japaneseFaces() {
    static const QStringList faces = [] {
        for (const QString& face : preferredFaces)
            if (QFontDatabase::hasFamily(face))
                return QStringList{face};
        const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
        return japanese.isEmpty() ? QStringList{} : QStringList{japanese.first()};
    }();
    return faces;
}

} // namespace

bool japaneseFontMissing() {
    // A platform that lists no font at all (minimal) cannot tell whether one is installed.
    return japaneseFaces().isEmpty() && !QFontDatabase::families().isEmpty();
}

void tellOfMissingJapaneseFont() {
    if (!japaneseFontMissing())
        return;
    std::fputs("zopi: no Japanese font is installed, so every text shows as empty boxes: "
               "install fonts-ipafont-gothic\n",
               stderr);
    // Plain ASCII in the toolkit's own font, which every face can show.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("ZOPI: no Japanese font"),
                    QStringLiteral("No Japanese font is installed, so the game's texts will "
                                   "show as empty boxes.\n\nInstall the package "
                                   "fonts-ipafont-gothic, for example with:\n"
                                   "sudo apt install fonts-ipafont-gothic"),
                    QMessageBox::Ok);
    box.exec();
}

void installLayoutFontSubstitution() {
    QFont::insertSubstitutions(layoutFontFamily, japaneseFaces());
}

QFont layoutFont(const Font& font, double scale) {
    QFont result;
    result.setFamilies(QStringList{layoutFontFamily} + japaneseFaces());
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize * scale))));
    result.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    // IPA P Gothic has every glyph the game shows: looking for others to merge in would only
    // cost the first paint a search through every installed face.
    const bool preferredFaceInstalled = preferredFaces.contains(japaneseFaces().value(0));
    result.setStyleStrategy(preferredFaceInstalled ? QFont::NoFontMerging : QFont::PreferDefault);
    return result;
}

QFont defaultJapaneseFont() {
    QFont font = QApplication::font();
    font.setFamilies(QStringList{font.family()} + japaneseFaces());
    return font;
}

} // namespace zopi
