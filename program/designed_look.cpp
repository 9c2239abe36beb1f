#include "designed_look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <array>

namespace zopi {

namespace {

// The toolkit's light default palette, as Fusion shows it on a desktop with no colour scheme of
// its own: the active and inactive groups are the same. Spelt out because under a dark desktop
// theme the toolkit itself offers only its dark one.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb normal;
    QRgb disabled;
};
constexpr QRgb halfBlack = 0x80000000;
constexpr std::array<RoleColours, QPalette::NColorRoles> lightPalette{{
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, halfBlack, halfBlack},
}};

} // namespace

void useDesignedLook() {
    QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!style)
        qFatal("zopi: the toolkit has no Fusion style");
    QApplication::setStyle(style);
    // Every colour is set, so that a later change of the desktop's theme has none to fill in.
    QPalette palette;
    for (const RoleColours& colours : lightPalette) {
        const QColor normal = QColor::fromRgba(colours.normal);
        palette.setColor(QPalette::Active, colours.role, normal);
        palette.setColor(QPalette::Inactive, colours.role, normal);
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    QApplication::setPalette(palette);
}

} // namespace zopi
