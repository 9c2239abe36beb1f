#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace floor_programs {

// The face the game's layouts ask for, and the substitution the game installs for it at start:
// the same two font-database calls, so the baselines pay the same font set-up.
inline const QString layoutFace = QStringLiteral("ＭＳ Ｐゴシック");

inline void installJapaneseSubstitution() {
    QStringList faces;
    for (const QString& face : {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")})
        if (faces.isEmpty() && QFontDatabase::hasFamily(face))
            faces = QStringList{face};
    if (faces.isEmpty())
        faces = QFontDatabase::families(QFontDatabase::Japanese).mid(0, 1);
    QFont::insertSubstitutions(layoutFace, faces);
}

} // namespace floor_programs
