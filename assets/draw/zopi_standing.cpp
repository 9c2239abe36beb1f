// ゾピ at full length, composed and haughty: top hat, monocle, curled moustache and a cloak
// wrapped closed round him.
#include "colours.h"
#include "outlined_shapes.h"
#include "paths.h"
#include "pictures.h"
#include "zopi_parts.h"

Canvas drawZopiStanding() {
    using namespace colour;
    Canvas zopi(60, 90, peach);

    // The cloak, wrapped closed from his shoulders to just above the bottom edge, with a high
    // collar standing up behind his face.
    const double left = 11, right = 49;
    const Paint shade = [&](int x, int) { return cloakShade((x - left) / (right - left), 12); };
    zopi.fillPolygon({{19, 47}, {41, 47}, {46, 62}, {49, 86}, {11, 86}, {14, 62}}, shade);
    zopi.fillPolygon({{18, 48}, {16, 36}, {23, 43}}, shade);
    zopi.fillPolygon({{42, 48}, {44, 36}, {37, 43}}, shade);
    // Where the two edges of the cloak meet, and the folds either side.
    zopi.strokePolyline({{30, 47}, {30.5, 66}, {31, 86}}, 1, black);
    zopi.strokePolyline({{22, 58}, {19, 86}}, 1, black);
    zopi.strokePolyline({{39, 60}, {42, 86}}, 1, black);
    // His shoes peep out below.
    zopi.fillRect(23, 86, 29, 88, black);
    zopi.fillRect(32, 86, 38, 88, black);

    // Face: long and narrow, chin up.
    zopi.fillEllipse({30, 37}, 8.5, 10, black);
    zopi.fillEllipse({30, 37}, 7.5, 9, skin);
    zopi.strokePolyline({{23.5, 33}, {27.5, 33.5}}, 1, black); // the narrowed eye
    zopi.strokePolyline({{23, 30}, {27.5, 30.5}}, 1, black);   // its brow, level
    zopi.strokePolyline({{32, 28.5}, {37, 27.5}}, 1, black);   // the other brow, raised
    drawMonocle(zopi, {34.5, 33});
    zopi.strokePolyline({{31, 35}, {32.5, 37.5}, {31, 38}}, 1, black); // nose
    zopi.strokePolyline({{29, 44.5}, {32, 44.5}}, 1, black);           // mouth, closed
    drawMoustache(zopi, {31, 40}, 21);

    // Top hat: tall crown, straight red band, wide brim.
    zopi.fillPolygon({{21, 2}, {39, 2}, {38, 25}, {22, 25}}, black);
    zopi.fillRect(22, 20, 38, 24, red);
    zopi.fillCapsule({17, 26}, {43, 26}, 2, black);
    return zopi;
}
