/*
 * Turns the raw tables of a font face into what a PDF embeds for it: metrics, a font program and
 * the map from glyph codes back to text. The big-endian helpers at the top read and write the
 * tables, and sfnt() packs finished tables into a file for both kinds of font program. The subset
 * keeps the face's glyph ids, so widths, page content and the ToUnicode map all speak of the same
 * numbers. GlyphMap turns the face's cmap round, from glyph to letters, and toUnicodeCMap() prints
 * that for the glyphs marked as used. Subsetting also marks the parts of composite glyphs in the
 * caller's vector.
 */
#include "common/print/PdfFont.h"

#include <QChar>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace tarvelo::print::pdf {

namespace {

// Big-endian reads that give 0 past the end: a damaged table reads as empty.
uint16_t u16(const QByteArray &t, qsizetype at)
{
    // Both bytes must lie inside: reading a 3-byte table at 2 gives 0, not half a value.
    if (at < 0 || at + 2 > t.size())
        return 0;
    return uint16_t(uint8_t(t[at]) << 8 | uint8_t(t[at + 1]));
}

int16_t i16(const QByteArray &t, qsizetype at) { return int16_t(u16(t, at)); }

uint32_t u32(const QByteArray &t, qsizetype at) { return uint32_t(u16(t, at)) << 16 | u16(t, at + 2); }

void put16(QByteArray &t, qsizetype at, uint16_t v)
{
    // A write that does not fit is dropped whole, so a table too short for a field keeps its size.
    if (at + 2 > t.size())
        return;
    t[at] = char(v >> 8);
    t[at + 1] = char(v);
}

void put32(QByteArray &t, qsizetype at, uint32_t v)
{
    put16(t, at, uint16_t(v >> 16));
    put16(t, at + 2, uint16_t(v));
}

void append16(QByteArray &t, uint16_t v)
{
    t.append(char(v >> 8));
    t.append(char(v));
}

void append32(QByteArray &t, uint32_t v)
{
    append16(t, uint16_t(v >> 16));
    append16(t, uint16_t(v));
}

// The sfnt checksum: big-endian 32-bit words added up, wrapping at 32 bits, a short tail filled
// with zeros on the right. Bytes 01 02 03 04 05 give 0x01020304 + 0x05000000 = 0x06020304.
uint32_t checksum(const QByteArray &data)
{
    uint32_t sum = 0;
    const qsizetype whole = data.size() / 4 * 4;
    for (qsizetype i = 0; i < whole; i += 4)
        sum += u32(data, i);
    if (whole < data.size()) {
        uint32_t last = 0;
        for (qsizetype i = whole; i < whole + 4; ++i)
            last = last << 8 | (i < data.size() ? uint8_t(data[i]) : 0);
        sum += last;
    }
    return sum;
}

struct Table {
    std::array<char, 4> tag;
    QByteArray data;
};

// An sfnt file of `tables` (empty ones left out), checksums and the head
// table's checkSumAdjustment set.
QByteArray sfnt(uint32_t version, std::vector<Table> tables)
{
    // A table the face lacks comes here with no data; dropping it first keeps it out of the count
    // and the directory.
    tables.erase(std::remove_if(tables.begin(), tables.end(), [](const Table &t) { return t.data.isEmpty(); }), tables.end());
    // Readers may search the directory by tag, so its records must be in tag order; the data
    // follows in the same order because both loops walk this vector.
    std::sort(tables.begin(), tables.end(), [](const Table &a, const Table &b) { return a.tag < b.tag; });
    const uint16_t count = uint16_t(tables.size());
    uint16_t selector = 0;
    // Finds the largest power of two not above the count. Twelve tables give selector 3, range 16
    // * 8 = 128 and a remainder of 12 * 16 - 128 = 64.
    while ((2u << selector) <= count)
        ++selector;
    const uint16_t range = uint16_t(16u << selector);
    QByteArray out;
    append32(out, version);
    append16(out, count);
    append16(out, range);
    append16(out, selector);
    append16(out, uint16_t(count * 16 - range));
    // Data starts after the 12-byte header and one 16-byte record per table: at 204 for twelve
    // tables.
    uint32_t offset = 12 + 16u * count;
    qsizetype headAt = -1;
    for (Table &t : tables) {
        if (t.tag == std::array<char, 4>{'h', 'e', 'a', 'd'}) {
            // The adjustment field must be zero while the head table and the whole file are
            // summed.
            put32(t.data, 8, 0);
            headAt = offset;
        }
        out.append(t.tag.data(), 4);
        append32(out, checksum(t.data));
        append32(out, offset);
        // The record holds the true length, while the offset moves on by the padded one: a 54-byte
        // table is recorded as 54 and the next starts 56 later.
        append32(out, uint32_t(t.data.size()));
        offset += uint32_t((t.data.size() + 3) / 4 * 4);
    }
    for (const Table &t : tables) {
        out.append(t.data);
        // This padding must match the rounding of the offsets above, or every later table would be
        // found in the wrong place.
        out.append(QByteArray((4 - t.data.size() % 4) % 4, '\0'));
    }
    // Comes last because it covers the directory and all the data. With this value in the field,
    // the sum of the whole file comes to 0xB1B0AFBA.
    if (headAt >= 0)
        put32(out, headAt + 8, 0xB1B0AFBAu - checksum(out));
    return out;
}

Table table(const QRawFont &font, const char *tag)
{
    return {{tag[0], tag[1], tag[2], tag[3]}, font.fontTable(tag)};
}

// The PostScript name a PDF may carry: printable ASCII without delimiters.
QByteArray cleanName(const QByteArray &name)
{
    QByteArray out;
    for (char c : name)
        if (c > ' ' && c < 127 && !QByteArray("()<>[]{}/%#").contains(c))
            out += c;
    return out;
}

// Takes the first name record with id 6 (the PostScript name) that lies inside the table and still
// has letters after cleaning; failing that, makes a name from family and style.
QByteArray postScriptName(const QRawFont &font)
{
    const QByteArray name = font.fontTable("name");
    const uint16_t count = u16(name, 2);
    const uint16_t strings = u16(name, 4);
    for (uint16_t i = 0; i < count; ++i) {
        const qsizetype r = 6 + qsizetype(i) * 12;
        if (u16(name, r + 6) != 6)
            continue;
        const uint16_t platform = u16(name, r);
        const qsizetype length = u16(name, r + 8);
        const qsizetype at = strings + u16(name, r + 10);
        // A record pointing past the table is passed over; a later one may still be good.
        if (at + length > name.size())
            continue;
        QByteArray ascii;
        // These platforms store two-byte units, high byte first, the others one byte per letter. A
        // PostScript name is ASCII, so the low seven bits of a unit are enough.
        if (platform == 3 || platform == 0) {
            for (qsizetype k = 0; k + 1 < length; k += 2)
                ascii += char(u16(name, at + k) & 0x7F);
        } else {
            ascii = name.mid(at, length);
        }
        ascii = cleanName(ascii);
        if (!ascii.isEmpty())
            return ascii;
    }
    // Spaces go in the cleaning: family "Times New" with style "Bold" gives TimesNew-Bold.
    QByteArray made = cleanName((font.familyName() + QLatin1Char('-') + font.styleName()).toLatin1());
    return made.isEmpty() ? QByteArray("Font") : made;
}

} // namespace

FaceMetrics readMetrics(const QRawFont &font)
{
    FaceMetrics m;
    const QByteArray head = font.fontTable("head");
    const QByteArray maxp = font.fontTable("maxp");
    const QByteArray hhea = font.fontTable("hhea");
    const QByteArray hmtx = font.fontTable("hmtx");
    // Without these three tables the defaults go back as they are: no glyphs, and an empty width
    // list, for which width() answers 0.
    if (head.size() < 54 || maxp.size() < 6 || hhea.size() < 36)
        return m;
    // The floor of 16 keeps the divisions by the em below from dividing by zero.
    m.unitsPerEm = std::max<int>(16, u16(head, 18));
    m.numGlyphs = u16(maxp, 4);
    m.xMin = i16(head, 36);
    m.yMin = i16(head, 38);
    m.xMax = i16(head, 40);
    m.yMax = i16(head, 42);
    const uint16_t macStyle = u16(head, 44);
    m.ascent = i16(hhea, 4);
    m.descent = i16(hhea, 6);
    // hmtx has full entries for the first glyphs only; those after them share the last advance.
    // The clamp keeps metrics - 1 a valid index.
    const int metrics = std::clamp<int>(u16(hhea, 34), 1, std::max(1, m.numGlyphs));
    // At least one width, even for a face that reports no glyphs, so that the loop and width()
    // have an entry to use.
    m.widths.resize(size_t(std::max(1, m.numGlyphs)));
    // Thousandths of the em with two decimals: an advance of 1229 in an em of 2048 becomes
    // 60009.77, rounds to 60010 and is kept as 600.10.
    for (int g = 0; g < int(m.widths.size()); ++g)
        m.widths[size_t(g)] = std::round(u16(hmtx, qsizetype(std::min(g, metrics - 1)) * 4) * 100000.0 / m.unitsPerEm) / 100.0;
    m.trueType = !font.fontTable("glyf").isEmpty() && !font.fontTable("loca").isEmpty();
    // Stands in where OS/2 is missing, older than version 2, or gives no positive cap height.
    m.capHeight = m.ascent;
    bool bold = macStyle & 1, italic = macStyle & 2;
    const QByteArray os2 = font.fontTable("OS/2");
    if (os2.size() >= 78) {
        m.weightClass = u16(os2, 4);
        const uint16_t selection = u16(os2, 62);
        // Bit 5 is bold; 0x201 joins italic (bit 0) and oblique (bit 9). Either table may set a
        // style and neither takes it away.
        bold = bold || (selection & 0x20);
        italic = italic || (selection & 0x201);
        if (u16(os2, 0) >= 2 && os2.size() >= 90 && i16(os2, 88) > 0)
            m.capHeight = i16(os2, 88);
    }
    m.boldFace = bold || m.weightClass >= 700;
    m.italicFace = italic;
    const QByteArray post = font.fontTable("post");
    if (post.size() >= 16) {
        // A signed 16.16 fixed-point number, so the cast must come before the division: 0xFFF40000
        // is -12 degrees.
        m.italicAngle = int32_t(u32(post, 4)) / 65536.0;
        m.underlineThickness = i16(post, 10);
        m.fixedPitch = u32(post, 12) != 0;
    }
    m.postScriptName = postScriptName(font);
    return m;
}

// Copies the outlines of the marked glyphs into a new glyf table and leaves the others with zero
// length. The glyph count stays, so hmtx and maxp go in unchanged.
QByteArray trueTypeSubset(const QRawFont &font, std::vector<uint8_t> &used)
{
    QByteArray head = font.fontTable("head");
    const QByteArray loca = font.fontTable("loca");
    const QByteArray glyf = font.fontTable("glyf");
    const int numGlyphs = u16(font.fontTable("maxp"), 4);
    const bool longLoca = i16(head, 50) == 1;
    // Marks beyond the face's last glyph are cut off here, and glyph 0 has a place even when the
    // count is zero.
    used.resize(size_t(std::max(1, numGlyphs)), 0);
    used[0] = 1; // .notdef
    // The bytes of a glyph in glyf. Short loca entries hold half the offset. An end past the table
    // is cut back, and a start not below the end gives an empty range, as for a space.
    auto range = [&](int g) -> std::pair<qsizetype, qsizetype> {
        qsizetype from = longLoca ? u32(loca, qsizetype(g) * 4) : qsizetype(u16(loca, qsizetype(g) * 2)) * 2;
        qsizetype to = longLoca ? u32(loca, qsizetype(g + 1) * 4) : qsizetype(u16(loca, qsizetype(g + 1) * 2)) * 2;
        to = std::min(to, glyf.size());
        return from < to ? std::pair(from, to) : std::pair(from, from);
    };
    // A composite glyph draws others: they go with it.
    std::vector<int> pending;
    for (int g = 0; g < numGlyphs; ++g)
        if (used[size_t(g)])
            pending.push_back(g);
    while (!pending.empty()) {
        const int g = pending.back();
        pending.pop_back();
        const auto [from, to] = range(g);
        // A composite glyph has a negative contour count; one shorter than the 10-byte header
        // cannot be read.
        if (to - from < 10 || i16(glyf, from) >= 0)
            continue;
        qsizetype at = from + 10;
        uint16_t flags = 0;
        do {
            if (at + 4 > to)
                break;
            flags = u16(glyf, at);
            const uint16_t component = u16(glyf, at + 2);
            // Steps over flags, glyph id and the two offsets (words or bytes), then over one, two
            // or four scale values of two bytes. Flags 0x29 mean word offsets, one scale and more
            // to come: 4 + 4 + 2 = 10 bytes to the next component.
            at += 4 + ((flags & 0x1) ? 4 : 2);
            if (flags & 0x8)
                at += 2;
            else if (flags & 0x40)
                at += 4;
            else if (flags & 0x80)
                at += 8;
            // Marked before it is queued, so each glyph is queued once, and composites naming one
            // another cannot loop.
            if (component < numGlyphs && !used[component]) {
                used[component] = 1;
                pending.push_back(component);
            }
        } while (flags & 0x20);
    }
    QByteArray newGlyf;
    std::vector<uint32_t> offsets(size_t(numGlyphs) + 1);
    for (int g = 0; g < numGlyphs; ++g) {
        // Set for unused glyphs too: their start equals the next glyph's, which is how loca says
        // "no outline".
        offsets[size_t(g)] = uint32_t(newGlyf.size());
        if (!used[size_t(g)])
            continue;
        const auto [from, to] = range(g);
        newGlyf.append(glyf.constData() + from, to - from);
        // Keeps every offset even, which the halved offsets of a short loca rely on.
        newGlyf.append(QByteArray((4 - newGlyf.size() % 4) % 4, '\0'));
    }
    offsets[size_t(numGlyphs)] = uint32_t(newGlyf.size());
    // A short entry holds up to 65535 halves, so the last offset it can give is 131070 (0x1FFFE).
    const bool shortLoca = newGlyf.size() <= 0x1FFFE;
    QByteArray newLoca;
    for (uint32_t o : offsets)
        shortLoca ? append16(newLoca, uint16_t(o / 2)) : append32(newLoca, o);
    // Must agree with the loca form just written, and be set before sfnt() sums the head table.
    put16(head, 50, shortLoca ? 0 : 1);
    // Glyph names are of no use to a PDF reader: the post table keeps its header only.
    QByteArray post = font.fontTable("post").left(32);
    // Version 3.0 declares that no glyph names follow. A header that is not whole is emptied, and
    // sfnt() then leaves the table out.
    if (post.size() == 32)
        put32(post, 0, 0x00030000);
    else
        post.clear();
    // cvt, fpgm and prep go along because the kept glyphs' hinting instructions may use them.
    return sfnt(0x00010000, {{{'h', 'e', 'a', 'd'}, head},
                             {{'l', 'o', 'c', 'a'}, newLoca},
                             {{'g', 'l', 'y', 'f'}, newGlyf},
                             {{'p', 'o', 's', 't'}, post},
                             table(font, "hhea"),
                             table(font, "maxp"),
                             table(font, "hmtx"),
                             table(font, "cvt "),
                             table(font, "fpgm"),
                             table(font, "prep"),
                             table(font, "OS/2"),
                             table(font, "name")});
}

QByteArray openTypeProgram(const QRawFont &font)
{
    return sfnt(0x4F54544F /* OTTO */, {table(font, "CFF "), table(font, "head"), table(font, "hhea"), table(font, "hmtx"),
                                        table(font, "maxp"), table(font, "OS/2"), table(font, "name"), table(font, "post"),
                                        table(font, "cmap")});
}

namespace {

// A letter's contextual or ligature form (U+FB00-U+FDFF, U+FE70-U+FEFF):
// a reader searching the text looks for the letters typed.
bool presentationForm(char16_t c) { return (c >= 0xFB00 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF); }

// Of two characters one glyph draws, the one the text more likely holds:
// a letter over its presentation form, a Persian digit over its Arabic-Indic
// twin (the program shows Persian digits), else the lower.
bool rather(char16_t a, char16_t b)
{
    // Decides only when exactly one of the two is a form; two forms, or two plain letters, go on
    // to the tests below.
    if (presentationForm(a) != presentationForm(b))
        return !presentationForm(a);
    const bool persianA = a >= 0x06F0 && a <= 0x06F9, persianB = b >= 0x06F0 && b <= 0x06F9;
    const bool indicA = a >= 0x0660 && a <= 0x0669, indicB = b >= 0x0660 && b <= 0x0669;
    if (persianA && indicB)
        return true;
    if (indicA && persianB)
        return false;
    // A glyph shared by Arabic U+064A and Persian U+06CC goes to U+064A here; GlyphMap's twins
    // still hold both.
    return a < b;
}

// What a glyph copies out as: its character, a letter's contextual form as
// the letter, a ligature as its letters ("ff", lam-alef), in the order they
// are typed.
std::u16string lettersOf(char16_t c)
{
    // Only forms are taken apart: an accented letter such as U+00E9 has a decomposition too, but
    // stays one letter.
    if (!presentationForm(c))
        return std::u16string(1, c);
    const QString letters = QChar(c).decomposition();
    // Some characters in these ranges have none, such as U+FEFF, and stand for themselves.
    if (letters.isEmpty())
        return std::u16string(1, c);
    return std::u16string(reinterpret_cast<const char16_t *>(letters.utf16()), size_t(letters.size()));
}

} // namespace

// Asks the face for the glyph of each UTF-16 character from U+0020 up, in chunks, and files each
// answer under its glyph. The letters of all glyphs then go into one string, with the end of each
// noted.
GlyphMap::GlyphMap(const QRawFont &font)
{
    const int glyphs = std::max(1, int(u16(font.fontTable("maxp"), 4)));
    // The character of each glyph: of those the face's cmap gives it, the
    // one the text most likely holds; and every letter it may stand for.
    std::vector<char16_t> of(size_t(glyphs), 0);
    std::vector<std::pair<uint32_t, char16_t>> twins;
    constexpr int kChunk = 2048;
    QChar chars[kChunk];
    quint32 ids[kChunk];
    for (uint32_t first = 0x20; first < 0x10000;) {
        // Surrogates are no characters of their own; the chunk before them is cut at U+D800 so
        // that this jump is met.
        if (first >= 0xD800 && first < 0xE000) {
            first = 0xE000;
            continue;
        }
        const uint32_t end = std::min<uint32_t>(first + kChunk, first < 0xD800 ? 0xD800 : 0x10000);
        const int count = int(end - first);
        for (int i = 0; i < count; ++i)
            chars[i] = QChar(char16_t(first + uint32_t(i)));
        int found = count;
        // With another count than was asked for, ids would no longer line up with characters, so
        // such a chunk is skipped.
        if (font.glyphIndexesForChars(chars, count, ids, &found) && found == count)
            for (int i = 0; i < count; ++i) {
                const quint32 g = ids[i];
                // Glyph 0 is the face's "missing" glyph: it says the character is not there.
                if (g == 0 || g >= of.size())
                    continue;
                const char16_t c = char16_t(first + uint32_t(i));
                if (!of[g] || rather(c, of[g]))
                    of[g] = c;
                const std::u16string letters = lettersOf(c);
                // Forms count as their letter: one glyph for U+FEF3 and U+FBFE, both initial yehs,
                // gets the twins U+064A and U+06CC. Ligatures are left out.
                if (letters.size() == 1)
                    twins.emplace_back(g, letters[0]);
            }
        first = end;
    }
    m_ends.reserve(of.size() + 1);
    m_marks.reserve(of.size());
    const uint8_t *const classes = letterClasses();
    for (char16_t c : of) {
        if (c)
            m_letters += lettersOf(c);
        // Pushed for a glyph without a character too, which gives it an empty span. It must come
        // before the mark test, since letters() needs both ends of the glyph.
        m_ends.push_back(uint32_t(m_letters.size()));
        m_marks.push_back(marks(letters(uint32_t(m_marks.size())), classes));
    }
    // Orders by glyph, then letter, so repeats (a letter and its form on one glyph) stand together
    // for unique(), and the loop below can take each glyph's twins in one pass.
    std::sort(twins.begin(), twins.end());
    twins.erase(std::unique(twins.begin(), twins.end()), twins.end());
    m_twinEnds.reserve(of.size() + 1);
    size_t t = 0;
    for (uint32_t g = 0; g < of.size(); ++g) {
        for (; t < twins.size() && twins[t].first == g; ++t)
            m_twins += twins[t].second;
        m_twinEnds.push_back(uint32_t(m_twins.size()));
    }
    const QChar space(u' ');
    quint32 blank = 0;
    int one = 1;
    // A face whose space draws something keeps 0, meaning no blank.
    if (font.glyphIndexesForChars(&space, 1, &blank, &one) && one == 1 && blank > 0 && blank < of.size()
        && font.pathForGlyph(blank).isEmpty())
        m_blank = blank;
}

// One byte for each of the 65536 UTF-16 units, so any char16_t is a valid index. Built once, even
// with several threads asking, and never freed, so the pointer may be kept.
const uint8_t *letterClasses()
{
    static const std::vector<uint8_t> classes = [] {
        std::vector<uint8_t> t(0x10000, kOtherLetter);
        for (uint32_t c = 0; c < t.size(); ++c) {
            const QChar::Category k = QChar::category(char16_t(c));
            // Spacing combining marks stay "other": they take room in the line.
            if (k == QChar::Mark_NonSpacing || k == QChar::Mark_Enclosing)
                t[c] = kMarkLetter;
            else if (k == QChar::Other_Format)
                t[c] = kFormatLetter;
        }
        return t;
    }();
    return classes.data();
}

std::shared_ptr<const GlyphMap> glyphMap(const QRawFont &font)
{
    // Each size of a face is a raw font of its own; the map is the face's.
    struct Known {
        QRawFont font; // the last raw font met of the face
        QByteArray key;
        std::shared_ptr<const GlyphMap> map;
    };
    // Per thread, so no lock is needed and no raw font is used outside its own thread.
    thread_local std::vector<Known> known;
    // The cheap test first: a raw font met last time is found without reading its tables.
    for (const Known &k : known)
        if (k.font == font)
            return k.map;
    // The zero bytes keep "A" + "BC" apart from "AB" + "C"; head and maxp tell apart faces that
    // share their names.
    const QByteArray key = font.familyName().toUtf8() + '\0' + font.styleName().toUtf8() + '\0' + font.fontTable("head")
                           + font.fontTable("maxp");
    auto it = std::find_if(known.begin(), known.end(), [&](const Known &k) { return k.key == key; });
    if (it == known.end()) {
        // The entry added first gives way; callers still holding its map keep it alive.
        if (known.size() >= 32)
            known.erase(known.begin());
        known.push_back({font, key, std::make_shared<const GlyphMap>(font)});
        return known.back().map;
    }
    // Remembers this size, so the next call with it stops at the quick loop above.
    it->font = font;
    return it->map;
}

// Sorts the used codes into runs, single letters and spelled-out strings, then prints each group
// in blocks.
std::string toUnicodeCMap(const GlyphMap &map, const std::vector<uint8_t> &used, uint32_t firstExtra,
                          const std::vector<ExtraCode> &extras)
{
    struct Entry {
        uint32_t glyph;
        uint32_t last;
        char16_t uc;
    };
    std::vector<Entry> ranges, singles;
    std::vector<std::pair<uint32_t, std::u16string_view>> spelled; // codes standing for more or other letters
    // Gives 0 for a glyph that is unused, out of range or does not stand for exactly one letter,
    // which also ends a run.
    auto one = [&](uint32_t g) -> char16_t {
        const std::u16string_view l = map.letters(g);
        return g < used.size() && used[g] && l.size() == 1 ? l[0] : 0;
    };
    const uint32_t glyphs = std::min<uint32_t>(uint32_t(used.size()), map.glyphCount());
    for (uint32_t g = 1; g < glyphs;) {
        if (!used[g] || map.letters(g).empty()) {
            ++g;
            continue;
        }
        if (!one(g)) {
            spelled.emplace_back(g, map.letters(g));
            ++g;
            continue;
        }
        // Glyphs 36 to 38 drawing A, B and C become one range, 0024 to 0026 starting at 0041. A
        // run stops at glyph 0x00FF even if 0x0100 would carry on.
        uint32_t last = g;
        // A range steps both codes by one, within one high byte of each.
        while (last + 1 < glyphs && one(last + 1) && one(last + 1) == one(last) + 1 && ((last + 1) >> 8) == (g >> 8)
               && (one(last + 1) >> 8) == (one(g) >> 8))
            ++last;
        (last > g ? ranges : singles).push_back({g, last, one(g)});
        g = last + 1;
    }
    // An extra's code is its place in the list, so one without letters gets no line but still uses
    // up its number.
    for (size_t i = 0; i < extras.size(); ++i)
        if (!extras[i].letters.empty())
            spelled.emplace_back(firstExtra + uint32_t(i), extras[i].letters);
    std::string out = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    char line[40];
    // A CMap block may hold at most 100 entries: 250 singles come out as blocks of 100, 100 and
    // 50.
    for (size_t i = 0; i < singles.size(); i += 100) {
        const size_t n = std::min<size_t>(100, singles.size() - i);
        out += std::to_string(n) + " beginbfchar\n";
        for (size_t k = i; k < i + n; ++k) {
            std::snprintf(line, sizeof line, "<%04X> <%04X>\n", singles[k].glyph, unsigned(singles[k].uc));
            out += line;
        }
        out += "endbfchar\n";
    }
    for (size_t i = 0; i < spelled.size(); i += 100) {
        const size_t n = std::min<size_t>(100, spelled.size() - i);
        out += std::to_string(n) + " beginbfchar\n";
        for (size_t k = i; k < i + n; ++k) {
            std::snprintf(line, sizeof line, "<%04X> <", spelled[k].first);
            out += line;
            // All letters go into one hex string, four digits each: lam-alef is written as
            // 06440627.
            for (char16_t u : spelled[k].second) {
                std::snprintf(line, sizeof line, "%04X", unsigned(u));
                out += line;
            }
            out += ">\n";
        }
        out += "endbfchar\n";
    }
    for (size_t i = 0; i < ranges.size(); i += 100) {
        const size_t n = std::min<size_t>(100, ranges.size() - i);
        out += std::to_string(n) + " beginbfrange\n";
        for (size_t k = i; k < i + n; ++k) {
            std::snprintf(line, sizeof line, "<%04X> <%04X> <%04X>\n", ranges[k].glyph, ranges[k].last, unsigned(ranges[k].uc));
            out += line;
        }
        out += "endbfrange\n";
    }
    out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return out;
}

} // namespace tarvelo::print::pdf
