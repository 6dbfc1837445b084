#pragma once
#include <QFont>
#include <QString>

namespace tarvelo::report {

// A font as a layout names it: the old layouts name Windows faces (Tahoma,
// "B Titr", "B Nazanin"); makeFont() substitutes an installed face with
// Persian glyphs for any that is missing.
// The largest size a print route's font is taken at: twice what font dialogs offer.
inline constexpr double kLargestRouteFontSize = 144;

struct FontSpec {
    QString family = QStringLiteral("Tahoma");
    double pointSize = 8.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // The two roles of the layouts: body text and display titles.
    static FontSpec body(double size = 8.0, bool bold = false);
    static FontSpec title(double size = 12.0, bool bold = true);
    // From a print route's three columns; the style is bold exactly when it
    // is "Bold"; a size above kLargestRouteFontSize reads as 8.
    static FontSpec fromRoute(const QString &family, double size, const QString &style);

    bool operator==(const FontSpec &) const = default;
};

size_t qHash(const FontSpec &font, size_t seed = 0);

// The installed family used for `family`: the family itself when installed,
// else a Persian-capable face of its role (display faces such as Titr or
// Koodak fall back to a display face, everything else to a text face).
QString resolveFamily(const QString &family);
// Adds or replaces a substitution (e.g. from a setting): `family` -> `installed`.
void setFamilySubstitute(const QString &family, const QString &installed);
// Changes whenever a substitution does: what was measured of a face before is stale.
int fontGeneration();

// A QFont whose pixel size is the point size in twips (1 pt = 20 twips), so
// text drawn in twip coordinates has the right size on any device.
QFont makeFont(const FontSpec &wanted);

} // namespace tarvelo::report
