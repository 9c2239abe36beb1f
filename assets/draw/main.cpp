// Paints the game's pictures and writes them in the exact formats the game embeds:
//   zopi_draw_pictures <output folder> [--contact-sheet <file.bmp>] [--scale <n>]
// The committed files in assets/ are its output; rerun it after changing a drawing.
#include "bitmap_encoding.h"
#include "colours.h"
#include "contact_sheet.h"
#include "icon_encoding.h"
#include "pictures.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// The drawings are checked against these counts before they are encoded, so a change that adds or
// loses a colour stops the run instead of changing the palette.
constexpr std::size_t portraitColours = 29;
constexpr std::size_t explosionColours = 5;
// The portrait's file is 5572 bytes, two more than its header, palette and rows need: two zero
// bytes follow its last row and are counted in its file size.
constexpr int portraitTrailingBytes = 2;

// Binary mode keeps Windows from expanding bytes that look like newlines. A failed open also makes
// the write fail, so the test after it catches both.
void write(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw PictureError("cannot write " + file.string());
}

// Returns the colours it counted, so the caller can use the checked list directly as the palette.
std::vector<Rgb> requireColourCount(const Canvas& picture, std::size_t expected,
                                    const std::string& name) {
    std::vector<Rgb> colours = distinctColours(picture);
    if (colours.size() != expected) {
        throw PictureError(name + " uses " + std::to_string(colours.size()) +
                           " colours instead of " + std::to_string(expected));
    }
    return colours;
}

// Returns 2 for a usage error and 0 on success; other failures leave as exceptions, which main
// turns into 1.
int run(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0]
                  << " <output folder> [--contact-sheet <file.bmp>] [--scale <n>]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::string sheetFile;
    int scale = 4;
    // Options are read as name and value pairs, hence the step of two.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--contact-sheet") {
            sheetFile = argv[i + 1];
        } else if (option == "--scale") {
            // Text that does not start with a number makes stoi throw, which ends in main's
            // handler.
            scale = std::stoi(argv[i + 1]);
        } else {
            std::cerr << "unknown option " << option << "\n";
            return 2;
        }
    }
    // Creates missing parent folders too, and accepts a folder that already exists.
    std::filesystem::create_directories(folder);

    // All the drawings are finished before the first file is written, and kept because the contact
    // sheet shows them again.
    const Canvas icon = drawIcon();
    const Canvas fist = drawFist();
    const Canvas scissors = drawScissors();
    const Canvas paper = drawPaper();
    const Canvas standing = drawZopiStanding();
    const Canvas gloating = drawZopiGloating();
    const Canvas explosion = drawExplosion();

    write(folder / "zopi.ico", encodeIcon(icon, iconSeeThrough));
    write(folder / "fist.bmp", encodeBmp24(fist));
    write(folder / "scissors.bmp", encodeBmp24(scissors));
    write(folder / "paper.bmp", encodeBmp24(paper));
    write(folder / "zopi_standing.bmp", encodeBmp24(standing));
    write(folder / "zopi_gloating.bmp", encodeBmp24(gloating));
    // The same canvas as zopi_gloating.bmp, stored as palette indices at 8 bits per pixel.
    write(folder / "zopi_portrait.bmp",
          encodeBmpIndexed(gloating,
                           requireColourCount(gloating, portraitColours, "the gloating face"), 8,
                           portraitTrailingBytes));
    std::vector<Rgb> explosionPalette =
        requireColourCount(explosion, explosionColours, "the explosion");
    // Fills the palette up to 16 entries, and must come after the count check. Black sorts first
    // among the explosion's own colours, so lookups stop at index 0 and the added entries are
    // never referenced.
    explosionPalette.resize(16, colour::black);
    write(folder / "explosion.bmp", encodeBmpIndexed(explosion, explosionPalette, 4));

    // Comes last, so the game's files are already written if the sheet fails. The scale affects
    // nothing else.
    if (!sheetFile.empty()) {
        write(sheetFile,
              encodeBmp24(contactSheet({icon, fist, scissors, paper, standing, gloating, explosion},
                                       scale, iconSeeThrough)));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "zopi_draw_pictures: " << e.what() << "\n";
        return 1;
    }
}
