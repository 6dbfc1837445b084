#pragma once
#include <QString>

namespace tarvelo::report {
class Section;
}

namespace tarvelo::hall::placed {

// One control of a layout drawn at fixed places (twips, left to right edge).
enum Flag : unsigned {
    Bold = 1,
    Centre = 2,
    LeftAlign = 4,
    Ruled = 8,
    Picture = 16,
    Box = 32,
    Sum = 64,    // the services total
    Filled = 128,// a text the fill sets (its caption, if any, is the design text)
    Wrap = 256,
};

struct PlacedItem {
    const char *name;
    int left, right, top, height;
    const char *text; // fixed caption, or the design caption of a filled item
    const char *font; // nullptr: the body face
    double size;      // points; 0 with the body face
    unsigned flags;
    unsigned rgb;     // background; 0 none
};

struct PlacedTable {
    const PlacedItem *items;
    int count;
};

// Adds the table's controls whose top lies in [fromTop, toTop) to the
// section, raised by fromTop, so one drawn band can print as two.
void addTo(report::Section &section, const PlacedTable &table, int fromTop = 0, int toTop = 1 << 30);

extern const PlacedTable kCustom1Header, kCustom1Footer; // custom layouts 1 and 3
extern const PlacedTable kCustom2Header, kCustom2Footer; // custom layout 2
extern const PlacedTable kCustom6Header, kCustom6Footer; // custom layout 6

} // namespace tarvelo::hall::placed

namespace tarvelo::hall::placed {
// The caption of control `name` in the table (empty when it has none).
QString textOf(const PlacedTable &table, const char *name);
}
