#pragma once
// The font programs and tables a PDF file embeds for one face: what
// PdfFile writes at its end for every face its pages used.
#include <QByteArray>
#include <QRawFont>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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

// What the writer asks of every letter it places: whether it is a mark set
// over or under a letter (a tanwin, a damma), or a format letter that draws
// nothing (the zero-width non-joiner). Read from one table of every UTF-16
// unit, made the first time a file asks for it, not asked of Qt at each
// letter of a hundred thousand pages; a writer takes it once per run.
enum LetterClass : uint8_t { kOtherLetter = 0, kMarkLetter = 1, kFormatLetter = 2 };
const uint8_t *letterClasses();

// What each glyph of a face copies out of a PDF file as when nothing else is
// known of it: the character the face's cmap gives it (of those it gives it,
// the one a text most likely holds), a letter's contextual form as the
// letter, a ligature as its letters. Read once per face and thread.
class GlyphMap {
public:
    explicit GlyphMap(const QRawFont &font);
    // The letters glyph `glyph` copies out as (none for a glyph the cmap does not reach).
    std::u16string_view letters(uint32_t glyph) const
    {
        if (glyph >= m_ends.size() - 1)
            return {};
        return {m_letters.data() + m_ends[glyph], m_ends[glyph + 1] - m_ends[glyph]};
    }
    // Every single letter the cmap draws with glyph `glyph` (Arabic ي and
    // Persian ی may share their initial form), in code order.
    std::u16string_view twins(uint32_t glyph) const
    {
        if (glyph >= m_twinEnds.size() - 1)
            return {};
        return {m_twins.data() + m_twinEnds[glyph], m_twinEnds[glyph + 1] - m_twinEnds[glyph]};
    }
    size_t letterCount(uint32_t glyph) const { return glyph < m_ends.size() - 1 ? m_ends[glyph + 1] - m_ends[glyph] : 0; }
    // Whether the glyph draws only marks set over or under a letter (a
    // tanwin, a damma): it copies out after the letter it stands on.
    bool mark(uint32_t glyph) const { return glyph < m_marks.size() && m_marks[glyph]; }
    // Whether every one of `letters` is such a mark.
    static bool marks(std::u16string_view letters, const uint8_t *classes)
    {
        return !letters.empty() && std::all_of(letters.begin(), letters.end(), [classes](char16_t c) { return classes[c] == kMarkLetter; });
    }
    uint32_t glyphCount() const { return uint32_t(m_ends.size() - 1); }
    // A glyph that draws nothing (the space's), to carry a letter that has
    // no glyph of its own; 0 when the face has none.
    uint32_t blank() const { return m_blank; }

private:
    std::u16string m_letters;        // every glyph's, one after the other
    std::vector<uint32_t> m_ends{0};   // where each glyph's end in m_letters
    std::u16string m_twins;          // likewise
    std::vector<uint32_t> m_twinEnds{0};
    std::vector<uint8_t> m_marks;    // by glyph id
    uint32_t m_blank = 0;
};

// The map of `font`'s face, shared by every size of it.
std::shared_ptr<const GlyphMap> glyphMap(const QRawFont &font);

// A code of the file's font beyond the face's glyph ids: a glyph that copies
// out as other letters than the face maps it to.
struct ExtraCode {
    uint32_t glyph = 0;
    std::u16string letters; // none: it copies out as nothing
    bool zeroWidth = false;  // a letter carried by a blank glyph: it takes no room
};

// The ToUnicode CMap of the glyphs marked in `used`, each as `map` gives it,
// and of the extra codes, the first of which is `firstExtra`.
std::string toUnicodeCMap(const GlyphMap &map, const std::vector<uint8_t> &used, uint32_t firstExtra,
                          const std::vector<ExtraCode> &extras);

} // namespace tarvelo::print::pdf
