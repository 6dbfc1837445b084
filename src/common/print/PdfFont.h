#pragma once
// The font programs and tables a PDF file embeds for one face: what
// PdfFile writes at its end for every face its pages used.
#include <QByteArray>
#include <QRawFont>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvelo::print::pdf {

// What the PDF needs to know of a face, read once from its tables.
struct FaceMetrics {
    bool trueType = false; // outlines in glyf/loca (else CFF, embedded whole)
    int unitsPerEm = 1000;
    int numGlyphs = 0;
    std::vector<double> widths; // per glyph id, thousandths of the em
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int ascent = 0, descent = 0, capHeight = 0;
    double italicAngle = 0;
    int weightClass = 400;
    bool fixedPitch = false;
    bool boldFace = false;   // the face itself is bold (no thickening needed)
    bool italicFace = false; // the face itself slants
    int underlineThickness = 0;
    QByteArray postScriptName;

    // A glyph's advance as the PDF's width array gives it (two decimals):
    // what placing the next glyph counts on.
    double width(uint32_t glyph) const { return widths.empty() ? 0 : widths[std::min<size_t>(glyph, widths.size() - 1)]; }
};

FaceMetrics readMetrics(const QRawFont &font);

// A TrueType font program holding only the glyphs marked in `used` (and the
// components of composite ones, which are marked too), each under its own
// glyph id, so the page content's glyph ids need no mapping.
QByteArray trueTypeSubset(const QRawFont &font, std::vector<uint8_t> &used);
// A CFF-based face's tables as an OpenType file.
QByteArray openTypeProgram(const QRawFont &font);

// The ToUnicode CMap of the glyphs marked in `used`: each glyph maps to the
// lowest character the face's cmap gives it (controls aside).
std::string toUnicodeCMap(const QRawFont &font, const std::vector<uint8_t> &used);

} // namespace tarvelo::print::pdf
