#include "common/print/PdfFile.h"
#include "common/core/Twips.h"

#include "common/core/AppError.h"
#include "common/print/PdfFont.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>
#include <QVarLengthArray>

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <map>
#include <unordered_map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace tarvelo::print::pdf {

namespace {

// A page given no size of its own.
const QSizeF kA4Twips(11906, 16838);
// Page content is squeezed at the fastest level: it is most of a long
// report's file, and for a year's report level 3 makes it 2.5 % smaller for
// the same time, the usual level 13 % smaller for a quarter more time. Fonts
// and pictures, written once, get the usual level.
constexpr int kPageLevel = 1;
constexpr int kResourceLevel = Z_DEFAULT_COMPRESSION;
// How far a glyph may stand from where the previous one's advance leaves the
// text before the file says so, in twips (an eightieth of a point).
constexpr double kDrift = 0.25;

QString notWritten(const QString &file)
{
    return QStringLiteral("فايل PDF نوشته نشد؛ فضاي ديسك و اجازه نوشتن در پوشه را بررسي نماييد: ") + file;
}

// ---- numbers, written as PDF readers take them and as short as they go

void appendInt(std::string &out, long long v)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// At most `decimals` decimals, no trailing zeros, no zero before the point.
void appendNum(std::string &out, double v, int decimals = 2)
{
    static constexpr long long kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    if (!std::isfinite(v))
        v = 0;
    long long n = std::llround(std::clamp(v, -1e12, 1e12) * double(kScale[decimals]));
    if (n < 0) {
        out += '-';
        n = -n;
    }
    const long long whole = n / kScale[decimals];
    long long fraction = n % kScale[decimals];
    if (whole || !fraction)
        appendInt(out, whole);
    if (!fraction)
        return;
    int digits = decimals;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    char buf[8];
    for (int i = digits - 1; i >= 0; --i) {
        buf[i] = char('0' + fraction % 10);
        fraction /= 10;
    }
    out += '.';
    out.append(buf, size_t(digits));
}

void appendHex4(std::string &out, uint32_t v)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const char b[4] = {kDigits[(v >> 12) & 15], kDigits[(v >> 8) & 15], kDigits[(v >> 4) & 15], kDigits[v & 15]};
    out.append(b, 4);
}

void appendMatrix(std::string &out, const QTransform &t)
{
    appendNum(out, t.m11(), 5);
    out += ' ';
    appendNum(out, t.m12(), 5);
    out += ' ';
    appendNum(out, t.m21(), 5);
    out += ' ';
    appendNum(out, t.m22(), 5);
    out += ' ';
    appendNum(out, t.dx());
    out += ' ';
    appendNum(out, t.dy());
}

void appendRef(std::string &out, int object)
{
    appendInt(out, object);
    out += " 0 R";
}

void appendColor(std::string &out, QRgb rgb, bool stroke)
{
    auto part = [&](int v) { appendNum(out, v / 255.0, 3); };
    if (qRed(rgb) == qGreen(rgb) && qGreen(rgb) == qBlue(rgb)) {
        part(qRed(rgb));
        out += stroke ? " G\n" : " g\n";
        return;
    }
    part(qRed(rgb));
    out += ' ';
    part(qGreen(rgb));
    out += ' ';
    part(qBlue(rgb));
    out += stroke ? " RG\n" : " rg\n";
}

// A text string of the Info dictionary: UTF-16BE with its byte order mark.
std::string utf16Hex(const QString &text)
{
    std::string out = "<FEFF";
    for (QChar c : text)
        appendHex4(out, c.unicode());
    out += '>';
    return out;
}

} // namespace

// ---- compression

class Deflater {
public:
    explicit Deflater(int level)
    {
        m_ok = deflateInit(&m_stream, level) == Z_OK;
    }
    ~Deflater()
    {
        if (m_ok)
            deflateEnd(&m_stream);
    }
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    // `data` squeezed into `out`; false when zlib fails.
    bool run(const char *data, size_t size, std::string &out)
    {
        if (!m_ok || deflateReset(&m_stream) != Z_OK)
            return false;
        out.resize(deflateBound(&m_stream, uLong(size)));
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        m_stream.avail_in = uInt(size);
        m_stream.next_out = reinterpret_cast<Bytef *>(out.data());
        m_stream.avail_out = uInt(out.size());
        const int result = deflate(&m_stream, Z_FINISH);
        // What zlib left unwritten is cut off the end (never more than the whole).
        out.erase(out.size() - std::min<size_t>(out.size(), m_stream.avail_out));
        return result == Z_STREAM_END;
    }

private:
    z_stream m_stream{};
    bool m_ok = false;
};

// ---- the file

class Output {
public:
    bool open(const QString &name)
    {
        m_file.setFileName(name);
        return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    void write(std::string_view s)
    {
        if (m_buffer.size() + s.size() > kBuffer)
            flush();
        if (s.size() >= kBuffer)
            writeThrough(s.data(), s.size());
        else
            m_buffer.append(s);
    }
    qint64 pos() const { return m_written + qint64(m_buffer.size()); }
    bool failed() const { return m_failed; }
    bool close()
    {
        flush();
        if (!m_file.flush())
            m_failed = true;
        m_file.close();
        return !m_failed;
    }
    void remove()
    {
        m_file.close();
        m_file.remove();
    }

private:
    static constexpr size_t kBuffer = size_t(1) << 18;
    void flush()
    {
        writeThrough(m_buffer.data(), m_buffer.size());
        m_buffer.clear();
    }
    void writeThrough(const char *data, size_t size)
    {
        if (!size)
            return;
        if (!m_failed && m_file.write(data, qint64(size)) != qint64(size))
            m_failed = true;
        m_written += qint64(size);
    }
    QFile m_file;
    std::string m_buffer;
    qint64 m_written = 0;
    bool m_failed = false;
};

struct FontRecord {
    QRawFont raw; // one instance of the face, for its tables
    QByteArray key;
    pdf::FaceMetrics metrics;
    std::shared_ptr<const pdf::GlyphMap> map;
    std::vector<uint8_t> used; // by glyph id
    int object = 0;            // the Type0 font dictionary
    // Codes after the glyph ids: a glyph copying out as other letters than
    // the face maps it to, each pairing written once.
    std::vector<pdf::ExtraCode> extras;
    std::map<std::tuple<uint32_t, std::u16string, bool>, uint32_t> extraCodes;
    // The same for a glyph copying out as one letter, most of them (a Persian
    // letter its face shares with an Arabic one, a letter on a blank), found
    // without making a text of it: glyph, letter and zero width in one key.
    std::unordered_map<uint64_t, uint32_t> singleExtraCodes;

    uint32_t firstExtra() const { return uint32_t(used.size()); }
    // Whether codes of its own fit: a CFF face's codes are its glyph ids,
    // and two bytes hold every code.
    bool extrasFit() const { return metrics.trueType && firstExtra() + extras.size() < 0xFFFF; }
    // The code that draws `glyph` (marked used) and copies out as `letters`;
    // a zero-width one takes no room.
    uint32_t code(uint32_t glyph, std::u16string_view letters, bool zeroWidth)
    {
        used[glyph] = 1;
        if ((!zeroWidth && map->letters(glyph) == letters) || !extrasFit())
            return glyph;
        return extraCode(glyph, letters, zeroWidth);
    }
    uint32_t extraCode(uint32_t glyph, std::u16string_view letters, bool zeroWidth)
    {
        if (letters.size() == 1) {
            const uint64_t single = (uint64_t(glyph) << 17) | (uint64_t(letters[0]) << 1) | (zeroWidth ? 1 : 0);
            const auto known = singleExtraCodes.find(single);
            if (known != singleExtraCodes.end())
                return known->second;
            return singleExtraCodes.emplace(single, newExtraCode(glyph, letters, zeroWidth)).first->second;
        }
        return newExtraCode(glyph, letters, zeroWidth);
    }
    uint32_t newExtraCode(uint32_t glyph, std::u16string_view letters, bool zeroWidth)
    {
        auto key = std::make_tuple(glyph, std::u16string(letters), zeroWidth);
        auto it = extraCodes.find(key);
        if (it == extraCodes.end()) {
            it = extraCodes.emplace(std::move(key), firstExtra() + uint32_t(extras.size())).first;
            extras.push_back({glyph, std::u16string(letters), zeroWidth});
        }
        return it->second;
    }
    double width(uint32_t code) const
    {
        if (code < firstExtra())
            return metrics.width(code);
        const pdf::ExtraCode &extra = extras[code - firstExtra()];
        return extra.zeroWidth ? 0 : metrics.width(extra.glyph);
    }
};

// A face at one size as met in glyph runs: which font it is, and what the
// face lacks that the text asks for (drawn as Qt's writer draws it: bold
// stroked around, italic slanted).
struct FontUse {
    QRawFont raw;
    int font = 0;
    bool bold = false;
    bool italic = false;
};

struct Clip {
    enum Kind { None, Rect, Path } kind = None;
    QRectF rect;
    QPainterPath path;
    bool operator==(const Clip &o) const
    {
        return kind == o.kind && (kind == None || (kind == Rect ? rect == o.rect : path == o.path));
    }
};

static bool axisAligned(const QTransform &t) { return t.type() <= QTransform::TxScale; }

// The rectangle a path is when it is one (a clip set from a rectangle).
static bool pathRect(const QPainterPath &path, QRectF *rect)
{
    const int n = path.elementCount();
    if (n < 4 || n > 5)
        return false;
    const QPainterPath::Element first = path.elementAt(0);
    for (int i = 1; i < n; ++i)
        if (!path.elementAt(i).isLineTo())
            return false;
    if (n == 5 && (path.elementAt(4).x != first.x || path.elementAt(4).y != first.y))
        return false;
    const QRectF bounds = path.boundingRect();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if ((e.x != bounds.left() && e.x != bounds.right()) || (e.y != bounds.top() && e.y != bounds.bottom()))
            return false;
        if (i > 0) {
            const QPainterPath::Element p = path.elementAt(i - 1);
            if (p.x != e.x && p.y != e.y)
                return false;
        }
    }
    *rect = bounds;
    return true;
}

static QPainterPath clipPathOf(const Clip &clip)
{
    if (clip.kind == Clip::Path)
        return clip.path;
    QPainterPath path;
    path.addRect(clip.rect);
    return path;
}

// ---- the document: objects, pages, fonts, pictures

struct Document {
    Output out;
    QString fileName;
    QString title;
    std::vector<qint64> offsets{0}; // by object number
    std::vector<int> pages;         // page objects
    int catalog = 0, pageTree = 0, resources = 0, info = 0;
    bool finished = false;
    bool openType = false;
    Deflater pageDeflater{kPageLevel};
    Deflater resourceDeflater{kResourceLevel};
    std::string squeezed;

    std::vector<FontRecord> fonts;
    std::vector<FontUse> uses;
    std::map<std::tuple<qint64, int, int, int, int>, int> imageIndex; // picture and part -> index in images
    std::vector<int> images;                     // XObject objects
    std::map<std::pair<int, int>, int> alphas;   // fill, stroke alpha -> ExtGState object

    int reserve()
    {
        offsets.push_back(-1);
        return int(offsets.size() - 1);
    }
    void begin(int object)
    {
        offsets[size_t(object)] = out.pos();
        std::string s;
        appendInt(s, object);
        s += " 0 obj\n";
        out.write(s);
    }
    // A whole object holding `dict`.
    void object(int object, std::string_view dict)
    {
        begin(object);
        out.write(dict);
        out.write("\nendobj\n");
    }
    // A stream object: `entries` go in its dictionary beside the length.
    void stream(int object, std::string_view entries, std::string_view data, Deflater *deflater)
    {
        std::string_view body = data;
        bool deflated = false;
        if (deflater && deflater->run(data.data(), data.size(), squeezed)) {
            body = squeezed;
            deflated = true;
        }
        std::string dict = "<< /Length ";
        appendInt(dict, qint64(body.size()));
        if (deflated)
            dict += " /Filter /FlateDecode";
        if (!entries.empty()) {
            dict += ' ';
            dict += entries;
        }
        dict += " >>\nstream\n";
        begin(object);
        out.write(dict);
        out.write(body);
        out.write("\nendstream\nendobj\n");
    }

    void writePage(const QSizeF &twips, const std::string &content)
    {
        const int contents = reserve();
        stream(contents, {}, content, &pageDeflater);
        const int page = reserve();
        std::string dict = "<< /Type /Page /Parent ";
        appendRef(dict, pageTree);
        dict += " /MediaBox [0 0 ";
        appendNum(dict, twipsToPoints(twips.width()));
        dict += ' ';
        appendNum(dict, twipsToPoints(twips.height()));
        dict += "] /Resources ";
        appendRef(dict, resources);
        dict += " /Contents ";
        appendRef(dict, contents);
        dict += " >>";
        object(page, dict);
        pages.push_back(page);
    }

    const FontUse &use(const QRawFont &raw)
    {
        for (const FontUse &u : uses)
            if (u.raw == raw)
                return u;
        // Each size of a face is a font engine of its own: the file's font is the face's.
        const QByteArray key = raw.familyName().toUtf8() + '\0' + raw.styleName().toUtf8() + '\0' + raw.fontTable("head")
                               + raw.fontTable("maxp");
        int index = 0;
        while (index < int(fonts.size()) && fonts[size_t(index)].key != key)
            ++index;
        if (index == int(fonts.size())) {
            FontRecord f;
            f.raw = raw;
            f.key = key;
            f.metrics = pdf::readMetrics(raw);
            f.map = pdf::glyphMap(raw);
            f.used.assign(size_t(std::max(1, f.metrics.numGlyphs)), 0);
            f.object = reserve();
            fonts.push_back(std::move(f));
        }
        const pdf::FaceMetrics &m = fonts[size_t(index)].metrics;
        if (uses.size() > 64)
            uses.clear();
        uses.push_back({raw, index, raw.weight() >= QFont::Bold && !m.boldFace && !m.fixedPitch,
                        raw.style() != QFont::StyleNormal && !m.italicFace});
        return uses.back();
    }

    int alphaState(int fill, int stroke)
    {
        auto it = alphas.find({fill, stroke});
        if (it == alphas.end())
            it = alphas.insert({{fill, stroke}, reserve()}).first;
        return it->second;
    }

    // The picture's XObject number (its index + 1 names it), written on first use.
    int image(const QImage &picture, const QRect &part)
    {
        const auto key = std::make_tuple(picture.cacheKey(), part.x(), part.y(), part.width(), part.height());
        if (auto it = imageIndex.find(key); it != imageIndex.end())
            return it->second;
        const QImage source = part == picture.rect() ? picture : picture.copy(part);
        const int index = int(images.size());
        images.push_back(writeImage(source));
        imageIndex.emplace(key, index);
        return index;
    }

    int writeImage(const QImage &source)
    {
        const int w = source.width(), h = source.height();
        bool alpha = false;
        QImage argb;
        if (source.hasAlphaChannel()) {
            argb = source.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < h && !alpha; ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
                for (int x = 0; x < w && !alpha; ++x)
                    alpha = qAlpha(line[x]) != 255;
            }
        }
        const QImage &colour = alpha ? argb : source;
        const bool gray = colour.isGrayscale();
        const QImage samples = colour.convertToFormat(gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
        const int rowBytes = gray ? w : w * 3;
        std::string data;
        data.reserve(size_t(rowBytes) * size_t(h));
        for (int y = 0; y < h; ++y)
            data.append(reinterpret_cast<const char *>(samples.constScanLine(y)), size_t(rowBytes));
        std::string entries = "/Type /XObject /Subtype /Image /Width ";
        appendInt(entries, w);
        entries += " /Height ";
        appendInt(entries, h);
        entries += gray ? " /ColorSpace /DeviceGray" : " /ColorSpace /DeviceRGB";
        entries += " /BitsPerComponent 8";
        if (alpha) {
            std::string mask;
            mask.reserve(size_t(w) * size_t(h));
            for (int y = 0; y < h; ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
                for (int x = 0; x < w; ++x)
                    mask += char(qAlpha(line[x]));
            }
            std::string maskEntries = "/Type /XObject /Subtype /Image /Width ";
            appendInt(maskEntries, w);
            maskEntries += " /Height ";
            appendInt(maskEntries, h);
            maskEntries += " /ColorSpace /DeviceGray /BitsPerComponent 8";
            const int maskObject = reserve();
            stream(maskObject, maskEntries, mask, &resourceDeflater);
            entries += " /SMask ";
            appendRef(entries, maskObject);
        }
        const int object = reserve();
        stream(object, entries, data, &resourceDeflater);
        return object;
    }

    void writeFont(int index)
    {
        FontRecord &f = fonts[size_t(index)];
        const pdf::FaceMetrics &m = f.metrics;
        const double unit = 1000.0 / m.unitsPerEm;
        const bool trueType = m.trueType;
        const QByteArray program = trueType ? pdf::trueTypeSubset(f.raw, f.used) : pdf::openTypeProgram(f.raw);
        openType = openType || !trueType;
        // A subset's name starts with a tag of six capitals of its own.
        std::string name;
        if (trueType) {
            int n = index;
            for (int i = 0; i < 6; ++i, n /= 26)
                name += char('A' + n % 26);
            name += '+';
        }
        name += m.postScriptName.toStdString();

        const int file = reserve();
        std::string entries;
        if (trueType) {
            entries = "/Length1 ";
            appendInt(entries, program.size());
        } else {
            entries = "/Subtype /OpenType";
        }
        stream(file, entries, std::string_view(program.constData(), size_t(program.size())), &resourceDeflater);

        const int descriptor = reserve();
        std::string d = "<< /Type /FontDescriptor /FontName /" + name + " /Flags ";
        appendInt(d, 4 | (m.fixedPitch ? 1 : 0) | (m.italicAngle != 0 ? 64 : 0));
        d += " /FontBBox [";
        for (int v : {m.xMin, m.yMin, m.xMax, m.yMax}) {
            appendInt(d, std::lround(v * unit));
            d += ' ';
        }
        d += "] /ItalicAngle ";
        appendNum(d, m.italicAngle);
        d += " /Ascent ";
        appendInt(d, std::lround(m.ascent * unit));
        d += " /Descent ";
        appendInt(d, std::lround(m.descent * unit));
        d += " /CapHeight ";
        appendInt(d, std::lround(m.capHeight * unit));
        d += " /StemV ";
        appendInt(d, 10 + 220 * std::max(0, m.weightClass - 50) / 900);
        d += trueType ? " /FontFile2 " : " /FontFile3 ";
        appendRef(d, file);
        d += " >>";
        object(descriptor, d);

        const int cidFont = reserve();
        std::string c = trueType ? "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" : "<< /Type /Font /Subtype /CIDFontType0 /BaseFont /";
        c += name;
        c += " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor ";
        appendRef(c, descriptor);
        if (trueType && f.extras.empty()) {
            c += " /CIDToGIDMap /Identity";
        } else if (trueType) {
            // The extra codes draw glyphs of their own; every other code is its glyph id.
            std::string gids;
            gids.reserve(2 * (f.used.size() + f.extras.size()));
            auto two = [&](uint32_t v) {
                gids += char(v >> 8);
                gids += char(v & 0xFF);
            };
            for (uint32_t g = 0; g < f.firstExtra(); ++g)
                two(g);
            for (const pdf::ExtraCode &extra : f.extras)
                two(extra.glyph);
            const int map = reserve();
            stream(map, {}, gids, &resourceDeflater);
            c += " /CIDToGIDMap ";
            appendRef(c, map);
        }
        c += " /W [";
        for (size_t g = 0; g < f.used.size();) {
            if (!f.used[g] || g == 0) {
                ++g;
                continue;
            }
            appendInt(c, qint64(g));
            c += " [";
            for (bool first = true; g < f.used.size() && f.used[g]; ++g, first = false) {
                if (!first)
                    c += ' ';
                appendNum(c, m.width(uint32_t(g)));
            }
            c += "] ";
        }
        if (!f.extras.empty()) {
            appendInt(c, f.firstExtra());
            c += " [";
            for (uint32_t i = 0; i < f.extras.size(); ++i) {
                if (i)
                    c += ' ';
                appendNum(c, f.width(f.firstExtra() + i));
            }
            c += "] ";
        }
        c += "] >>";
        object(cidFont, c);

        const int toUnicode = reserve();
        stream(toUnicode, {}, pdf::toUnicodeCMap(*f.map, f.used, f.firstExtra(), f.extras), &resourceDeflater);

        std::string t = "<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [";
        appendRef(t, cidFont);
        t += "] /ToUnicode ";
        appendRef(t, toUnicode);
        t += " >>";
        object(f.object, t);
    }

    // Everything after the pages; false when the file could not be written.
    bool writeEnd()
    {
        for (int i = 0; i < int(fonts.size()); ++i)
            writeFont(i);
        for (const auto &[alpha, object] : alphas) {
            std::string g = "<< /Type /ExtGState /ca ";
            appendNum(g, alpha.first / 255.0, 3);
            g += " /CA ";
            appendNum(g, alpha.second / 255.0, 3);
            g += " >>";
            this->object(object, g);
        }
        std::string r = "<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font <<";
        for (int i = 0; i < int(fonts.size()); ++i) {
            r += " /F";
            appendInt(r, i + 1);
            r += ' ';
            appendRef(r, fonts[size_t(i)].object);
        }
        r += " >> /XObject <<";
        for (int i = 0; i < int(images.size()); ++i) {
            r += " /Im";
            appendInt(r, i + 1);
            r += ' ';
            appendRef(r, images[size_t(i)]);
        }
        r += " >> /ExtGState <<";
        for (const auto &[alpha, object] : alphas) {
            r += " /GA";
            appendInt(r, object);
            r += ' ';
            appendRef(r, object);
        }
        r += " >> >>";
        object(resources, r);

        // A year's report has a hundred thousand pages: their list goes out in parts.
        begin(pageTree);
        std::string kids = "<< /Type /Pages /Count ";
        appendInt(kids, qint64(pages.size()));
        kids += " /Kids [";
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i % 8 == 0)
                kids += '\n';
            appendRef(kids, pages[i]);
            kids += ' ';
            if (kids.size() > (1 << 16)) {
                out.write(kids);
                kids.clear();
            }
        }
        kids += "] >>\nendobj\n";
        out.write(kids);

        std::string cat = "<< /Type /Catalog /Pages ";
        appendRef(cat, pageTree);
        if (openType)
            cat += " /Version /1.6";
        cat += " >>";
        object(catalog, cat);
        object(info, "<< /Title " + utf16Hex(title) + " >>");

        const qint64 xref = out.pos();
        std::string x = "xref\n0 ";
        appendInt(x, qint64(offsets.size()));
        x += "\n0000000000 65535 f \n";
        char entry[32];
        for (size_t i = 1; i < offsets.size(); ++i) {
            if (offsets[i] < 0)
                std::snprintf(entry, sizeof entry, "0000000000 65535 f \n");
            else
                std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offsets[i]));
            x += entry;
            if (x.size() > (1 << 16)) {
                out.write(x);
                x.clear();
            }
        }
        x += "trailer\n<< /Size ";
        appendInt(x, qint64(offsets.size()));
        x += " /Root ";
        appendRef(x, catalog);
        x += " /Info ";
        appendRef(x, info);
        x += " >>\nstartxref\n";
        appendInt(x, xref);
        x += "\n%%EOF\n";
        out.write(x);
        return out.close();
    }
};

// ---- the paint engine

class Engine : public QPaintEngine {
public:
    explicit Engine(Document &doc)
        : QPaintEngine(PrimitiveTransform | PixmapTransform | PainterPaths | Antialiasing | AlphaBlend | ConstantOpacity
                       | PaintOutsidePaintEvent),
          m_doc(doc)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return Type(PdfFile::kEngineType); }

    void updateState(const QPaintEngineState &state) override
    {
        const DirtyFlags flags = state.state();
        if (flags & DirtyTransform)
            m_transform = state.transform();
        if (flags & DirtyPen)
            m_pen = state.pen();
        if (flags & DirtyBrush)
            m_brush = state.brush();
        if (flags & DirtyOpacity)
            m_opacity = state.opacity();
        if (flags & DirtyClipEnabled)
            m_clipEnabled = state.isClipEnabled();
        if (flags & DirtyClipPath)
            setClip(state.clipOperation(), clipFromPath(state.clipPath()));
        if (flags & DirtyClipRegion)
            setClip(state.clipOperation(), clipFromRegion(state.clipRegion()));
    }

    void drawRects(const QRectF *rects, int count) override
    {
        if (!m_pageOpen || count <= 0)
            return;
        const bool fill = m_brush.style() != Qt::NoBrush, stroke = m_pen.style() != Qt::NoPen;
        if (!fill && !stroke)
            return;
        const Shape shape = beginShape(fill, stroke);
        const bool aligned = axisAligned(shape.map);
        for (int i = 0; i < count; ++i) {
            if (aligned) {
                const QRectF r = shape.map.mapRect(rects[i]);
                appendNum(m_page, r.x());
                m_page += ' ';
                appendNum(m_page, r.y());
                m_page += ' ';
                appendNum(m_page, r.width());
                m_page += ' ';
                appendNum(m_page, r.height());
                m_page += " re\n";
            } else {
                const QRectF &r = rects[i];
                const QPointF corners[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
                polygon(shape.map, corners, 4, true);
            }
        }
        paint(fill, stroke, false);
        endShape(shape);
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }

    void drawLines(const QLineF *lines, int count) override
    {
        if (!m_pageOpen || count <= 0 || m_pen.style() == Qt::NoPen)
            return;
        const Shape shape = beginShape(false, true);
        for (int i = 0; i < count; ++i) {
            point(shape.map.map(lines[i].p1()));
            m_page += " m ";
            point(shape.map.map(lines[i].p2()));
            m_page += " l\n";
        }
        paint(false, true, false);
        endShape(shape);
    }
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF l(lines[i]);
            drawLines(&l, 1);
        }
    }

    void drawPath(const QPainterPath &path) override
    {
        if (!m_pageOpen || path.isEmpty())
            return;
        const bool fill = m_brush.style() != Qt::NoBrush, stroke = m_pen.style() != Qt::NoPen;
        if (!fill && !stroke)
            return;
        const Shape shape = beginShape(fill, stroke);
        const int n = path.elementCount();
        // A subpath ending where it started is closed, so its corner joins.
        QPointF start, at;
        auto close = [&] {
            if (at == start)
                m_page += "h\n";
        };
        for (int i = 0; i < n; ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const QPointF p(e.x, e.y);
            if (e.type == QPainterPath::MoveToElement) {
                if (i > 0)
                    close();
                point(shape.map.map(p));
                m_page += " m\n";
                start = p;
            } else if (e.type == QPainterPath::LineToElement) {
                point(shape.map.map(p));
                m_page += " l\n";
            } else if (e.type == QPainterPath::CurveToElement && i + 2 < n) {
                const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
                point(shape.map.map(p));
                m_page += ' ';
                point(shape.map.map(QPointF(c2.x, c2.y)));
                m_page += ' ';
                point(shape.map.map(QPointF(end.x, end.y)));
                m_page += " c\n";
                i += 2;
                at = QPointF(end.x, end.y);
                continue;
            }
            at = p;
        }
        close();
        paint(fill, stroke, path.fillRule() == Qt::OddEvenFill);
        endShape(shape);
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        if (!m_pageOpen || count < 2)
            return;
        const bool fill = mode != PolylineMode && m_brush.style() != Qt::NoBrush;
        const bool stroke = m_pen.style() != Qt::NoPen;
        if (!fill && !stroke)
            return;
        const Shape shape = beginShape(fill, stroke);
        polygon(shape.map, points, count, mode != PolylineMode);
        paint(fill, stroke, mode == OddEvenMode);
        endShape(shape);
    }
    // The base's QPoint form converts and calls the one above.
    using QPaintEngine::drawPolygon;

    void drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &sr) override
    {
        drawImage(r, pixmap.toImage(), sr, Qt::AutoColor);
    }

    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags) override
    {
        if (!m_pageOpen || image.isNull() || r.isEmpty())
            return;
        const QRect part = sr.toAlignedRect().intersected(image.rect());
        if (part.isEmpty())
            return;
        applyClip();
        const int alpha = qRound(255 * m_opacity);
        setAlpha(alpha, alpha);
        const int index = m_doc.image(image, part);
        // The unit square the picture fills, top row first, onto the target.
        const QTransform place = QTransform(r.width(), 0, 0, -r.height(), r.x(), r.y() + r.height()) * m_transform;
        m_page += "q ";
        appendMatrix(m_page, place);
        m_page += " cm /Im";
        appendInt(m_page, index + 1);
        m_page += " Do Q\n";
    }

    // Plain drawText: the item's characters set again in its font and
    // direction (QPainter hands a custom engine no glyphs), baseline at `p`.
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        if (!m_pageOpen || m_pen.style() == Qt::NoPen)
            return;
        const QString text = item.text();
        if (text.isEmpty()) {
            // A glyph run drawn straight on the painter: its outlines, as Qt draws them.
            QPaintEngine::drawTextItem(p, item);
            return;
        }
        QTextLayout layout(text, item.font(), paintDevice());
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(item.renderFlags() & QTextItem::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            layout.endLayout();
            return;
        }
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        const QPointF origin = p - QPointF(0, line.ascent());
        const QList<QGlyphRun> runs = line.glyphRuns();
        const QVector<std::shared_ptr<const RunText>> texts = copiedTexts(line, text, runs);
        for (qsizetype i = 0; i < runs.size(); ++i)
            drawRun(m_transform, m_pen.color(), m_opacity, origin, runs[i],
                    {RunPart{0, runs[i].glyphIndexes().size(), runs[i].isRightToLeft(), texts.value(i)}});
    }

    void startPage(const QSizeF &twips)
    {
        endPage();
        m_page.clear();
        // A page without a size keeps the last one's (the first, A4's).
        if (!twips.isEmpty())
            m_pageSize = twips;
        m_written = Written{};
        m_groupOpen = false;
        m_pageOpen = true;
        // Twips, y down, from the top-left corner.
        m_page += "0.05 0 0 -0.05 0 ";
        appendNum(m_page, twipsToPoints(m_pageSize.height()), 3);
        m_page += " cm\n";
    }

    void endPage()
    {
        if (!m_pageOpen)
            return;
        if (m_groupOpen)
            m_page += "Q\n";
        m_groupOpen = false;
        m_pageOpen = false;
        m_doc.writePage(m_pageSize, m_page);
    }

    QSizeF pageSize() const { return m_pageSize; }

    // One glyph run as one text object: its glyphs line by line, left to
    // right as a reader takes them, each line one string with the few
    // adjustments its positions need; a new piece where a gap opens.
    void drawRun(const QTransform &transform, const QColor &color, qreal opacity, const QPointF &origin, const QGlyphRun &run,
                 const QVector<RunPart> &parts)
    {
        if (!m_pageOpen)
            return;
        const QList<quint32> glyphIndexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const qsizetype count = std::min(glyphIndexes.size(), positions.size());
        const QRawFont raw = run.rawFont();
        if (count == 0 || !raw.isValid() || transform.type() == QTransform::TxProject)
            return;
        const FontUse &use = m_doc.use(raw);
        const int fontIndex = use.font;
        const bool bold = use.bold, italic = use.italic;
        FontRecord &font = m_doc.fonts[size_t(fontIndex)];
        const double size = raw.pixelSize();
        if (size <= 0)
            return;

        m_glyphs.clear();
        m_outlines.clear();
        const pdf::GlyphMap &map = *font.map;
        // A right-to-left ligature copies out as its first letter, and the
        // others follow it on blanks at its left, where a reader that puts
        // the letters of a right-to-left line in order takes them next.
        const bool spell = map.blank() && font.extrasFit();
        const uint8_t *const classes = pdf::letterClasses();
        // The last letter of a right-to-left part, which the marks set over
        // or under it (a tanwin, a damma) follow: its place, its step and
        // how many of its letters stand on blanks there already.
        struct Base {
            bool set = false;
            double x = 0, y = 0;
            int32_t seq = 0;
            int32_t next = 1;
        } base;
        auto ligature = [&](uint32_t glyph, std::u16string_view letters, double x, double y, int32_t seq) {
            const uint32_t code = font.code(glyph, letters.substr(0, 1), false);
            m_glyphs.push_back({x, y, code, -seq});
            for (size_t l = 1; l < letters.size(); ++l)
                m_glyphs.push_back({x, y, font.code(map.blank(), letters.substr(l, 1), true), -(seq + int32_t(std::min<size_t>(l, 31)))});
            base = {true, x, y, seq, int32_t(std::max<size_t>(letters.size(), 1))};
        };
        // A mark stands over or under its letter, and a reader that takes it
        // by where it stands may put it before the letter. So it is drawn as
        // its outline, which no reader takes for a letter, and its marks
        // follow the letter on blanks at the letter's place, as a ligature's
        // letters do.
        auto mark = [&](uint32_t glyph, std::u16string_view letters, double x, double y) {
            m_outlines.push_back({x, y, glyph});
            for (size_t l = 0; l < letters.size(); ++l, ++base.next)
                m_glyphs.push_back({base.x, base.y, font.code(map.blank(), letters.substr(l, 1), true), -(base.seq + std::min(base.next, 31))});
        };
        auto add = [&](const RunPart &part) {
            base = {};
            const qsizetype end = std::min(count, part.first + part.count);
            const RunText *text = part.text.get();
            const char16_t *const textLetters = text ? reinterpret_cast<const char16_t *>(text->letters.constData()) : nullptr;
            const qsizetype first = std::max<qsizetype>(0, part.first);
            if (!text && !(part.rightToLeft && spell)) {
                // Most of a page: glyphs copying out as their face maps them,
                // nothing spelled out, so no letter to follow.
                m_glyphs.reserve(m_glyphs.size() + size_t(std::max<qsizetype>(0, end - first)));
                for (qsizetype i = first; i < end; ++i) {
                    const uint32_t glyph = glyphIndexes[i] < font.used.size() ? glyphIndexes[i] : 0;
                    const int32_t seq = int32_t(m_glyphs.size()) * 32;
                    m_glyphs.push_back({positions[i].x() + origin.x(), positions[i].y() + origin.y(), glyph, part.rightToLeft ? -seq : seq});
                }
                return;
            }
            for (qsizetype i = first; i < end; ++i) {
                const uint32_t glyph = glyphIndexes[i] < font.used.size() ? glyphIndexes[i] : 0;
                const double x = positions[i].x() + origin.x(), y = positions[i].y() + origin.y();
                const int32_t seq = int32_t(m_glyphs.size()) * 32;
                const int32_t order = part.rightToLeft ? -seq : seq;
                const bool spelled = part.rightToLeft && spell;
                if (!text) {
                    // As its face maps it; a right-to-left ligature spelled out.
                    if (spelled && map.letterCount(glyph) > 1) {
                        ligature(glyph, map.letters(glyph), x, y, seq);
                        continue;
                    }
                    if (spelled && base.set && map.mark(glyph)) {
                        mark(glyph, map.letters(glyph), x, y);
                        continue;
                    }
                    m_glyphs.push_back({x, y, glyph, order});
                    base = {true, x, y, seq, 1};
                    continue;
                }
                const qsizetype k = i - part.first;
                const int from = k > 0 && k <= text->ends.size() ? text->ends[k - 1] : 0;
                const int to = k < text->ends.size() ? std::max(from, text->ends[k]) : from;
                const std::u16string_view letters(textLetters + from, size_t(to - from));
                if (spelled && base.set && pdf::GlyphMap::marks(letters, classes)) {
                    mark(glyph, letters, x, y);
                    continue;
                }
                if (letters.size() > 1 && spelled) {
                    ligature(glyph, letters, x, y, seq);
                    continue;
                }
                // A letter without a glyph of its own (the zero-width non-joiner) takes no room.
                const bool format = !letters.empty() && std::all_of(letters.begin(), letters.end(), [classes](char16_t c) {
                    return classes[c] == pdf::kFormatLetter;
                });
                const uint32_t code = font.code(glyph, letters, format);
                m_glyphs.push_back({x, y, code, order});
                if (!letters.empty() && !format)
                    base = {true, x, y, seq, 1};
            }
        };
        if (parts.isEmpty())
            add(RunPart{0, count, run.isRightToLeft(), nullptr});
        for (const RunPart &part : parts)
            add(part);
        if (m_glyphs.empty())
            return;
        // A reader takes a line's letters in the order they stand, left to
        // right; right to left runs hold theirs in reading order. Of two
        // glyphs at one place (a letter that takes no room), the one read
        // later stands at the left in a right-to-left part.
        auto before = [](const Glyph &a, const Glyph &b) { return a.x < b.x || (a.x == b.x && a.order < b.order); };
        const double lineStep = 0.3 * size;
        for (size_t from = 0; from < m_glyphs.size();) {
            size_t to = from + 1;
            while (to < m_glyphs.size() && std::abs(m_glyphs[to].y - m_glyphs[to - 1].y) <= lineStep)
                ++to;
            const auto first = m_glyphs.begin() + qsizetype(from), last = m_glyphs.begin() + qsizetype(to);
            auto notBefore = [&](const Glyph &a, const Glyph &b) { return !before(b, a); };
            if (std::adjacent_find(first, last, notBefore) == last)
                std::reverse(first, last); // a run right to left
            else if (!std::is_sorted(first, last, before))
                std::stable_sort(first, last, before);
            from = to;
        }

        applyClip();
        const int alpha = qRound(255 * color.alphaF() * opacity);
        setAlpha(alpha, alpha);
        setFill(color.rgb());
        if (bold) {
            // Thickened by its outline, as much as Qt's writer offsets its second copy.
            const double thickness = font.metrics.underlineThickness > 0 ? double(font.metrics.underlineThickness) / font.metrics.unitsPerEm : 0.05;
            const double scale = std::sqrt(std::abs(transform.determinant()));
            setStrokeColor(color.rgb());
            setLineWidth(thickness * size * 0.5 * scale);
            setDash({});
        }
        const double slant = italic ? 0.3 : 0;
        const double x0 = m_glyphs[0].x, y0 = m_glyphs[0].y;
        m_page += "BT\n";
        if (m_written.font != fontIndex || m_written.fontSize != size) {
            m_page += "/F";
            appendInt(m_page, fontIndex + 1);
            m_page += ' ';
            appendNum(m_page, size, 3);
            m_page += " Tf\n";
            m_written.font = fontIndex;
            m_written.fontSize = size;
        }
        const int render = bold ? 2 : 0;
        if (m_written.render != render) {
            appendInt(m_page, render);
            m_page += " Tr\n";
            m_written.render = render;
        }
        // Text space: from the first glyph, y up, slanted when the face is not.
        appendMatrix(m_page, QTransform(1, 0, slant, -1, x0, y0) * transform);
        m_page += " Tm\n";
        const double perUnit = size / 1000.0;
        double lineU = 0, lineV = 0, pen = 0, penV = 0;
        bool piece = false, hex = false;
        const double far = 0.1 * size;
        std::vector<uint8_t> &used = font.used;
        for (const Glyph &g : m_glyphs) {
            const double v = y0 - g.y;
            const double u = g.x - x0 - slant * v;
            if (!piece || std::abs(v - penV) > 0.01 || u - pen > far || pen - u > far) {
                if (piece)
                    m_page += hex ? ">]TJ\n" : "]TJ\n";
                if (piece) {
                    // A piece starts where its Td puts it, not where the last one ended.
                    appendNum(m_page, u - lineU);
                    m_page += ' ';
                    appendNum(m_page, v - lineV);
                    m_page += " Td\n";
                    lineU = u;
                    lineV = v;
                }
                m_page += "[<";
                piece = hex = true;
                pen = u;
                penV = v;
            } else if (std::abs(u - pen) > kDrift) {
                const long long adjust = std::llround((pen - u) / perUnit);
                if (adjust) {
                    if (hex)
                        m_page += '>';
                    appendInt(m_page, adjust);
                    m_page += '<';
                    pen -= double(adjust) * perUnit;
                }
                hex = true;
            }
            if (!hex) {
                m_page += '<';
                hex = true;
            }
            appendHex4(m_page, g.code);
            // A glyph id is marked used as it is written (a code of its own
            // marked its glyph as it was made): a byte stored while the
            // glyphs are gathered would make the compiler read everything
            // again after it.
            if (g.code < used.size())
                used[g.code] = 1;
            pen += font.width(g.code) * perUnit;
        }
        m_page += hex ? ">]TJ\nET\n" : "]TJ\nET\n";
        // The marks' outlines, in the text's colour, slant and thickening.
        for (const Outline &o : m_outlines) {
            const QPainterPath path = raw.pathForGlyph(o.glyph);
            const QTransform place = QTransform(1, 0, -slant, 1, o.x, o.y) * transform;
            for (int i = 0; i < path.elementCount(); ++i) {
                const QPainterPath::Element e = path.elementAt(i);
                if (e.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
                    point(place.map(QPointF(e.x, e.y)));
                    m_page += ' ';
                    point(place.map(QPointF(path.elementAt(i + 1).x, path.elementAt(i + 1).y)));
                    m_page += ' ';
                    point(place.map(QPointF(path.elementAt(i + 2).x, path.elementAt(i + 2).y)));
                    m_page += " c\n";
                    i += 2;
                    continue;
                }
                point(place.map(QPointF(e.x, e.y)));
                m_page += e.type == QPainterPath::MoveToElement ? " m\n" : " l\n";
            }
            if (!path.isEmpty())
                paint(true, bold, false);
        }
    }

private:
    // A mark drawn as its outline at its place in the run.
    struct Outline {
        double x, y;
        uint32_t glyph;
    };
    std::vector<Outline> m_outlines;
    struct Glyph {
        double x, y;
        uint32_t code; // of the file's font: the glyph id, or an extra code
        // Among glyphs at one place, lower stands further left: 32 steps a
        // glyph, so a ligature's letters go between.
        int32_t order;
    };
    // What the content stream has set so far (PDF's defaults at a page's start).
    struct Written {
        QRgb fill = 0; // black, as a page starts; colours are kept without alpha
        QRgb stroke = 0;
        double width = 1;
        int cap = 0, join = 0;
        double miter = 10;
        std::string dash;
        int fillAlpha = 255, strokeAlpha = 255;
        int font = -1;
        double fontSize = 0;
        int render = 0;
    };
    // Where a shape's points go: to the page (mapped), or drawn under its
    // transform when a pen stretched by it cannot be written as a width.
    struct Shape {
        QTransform map;
        bool wrapped = false;
    };

    Clip clipFromPath(const QPainterPath &logical) const
    {
        Clip c;
        QRectF r;
        if (axisAligned(m_transform) && pathRect(logical, &r)) {
            c.kind = Clip::Rect;
            c.rect = m_transform.mapRect(r);
        } else {
            c.kind = Clip::Path;
            c.path = m_transform.map(logical);
        }
        return c;
    }
    Clip clipFromRegion(const QRegion &logical) const
    {
        if (logical.rectCount() <= 1 && axisAligned(m_transform)) {
            Clip c;
            c.kind = Clip::Rect;
            c.rect = m_transform.mapRect(QRectF(logical.boundingRect()));
            return c;
        }
        QPainterPath path;
        path.addRegion(logical);
        Clip c;
        c.kind = Clip::Path;
        c.path = m_transform.map(path);
        return c;
    }
    void setClip(Qt::ClipOperation op, const Clip &clip)
    {
        if (op == Qt::NoClip) {
            m_clip = Clip{};
            return;
        }
        if (op == Qt::ReplaceClip || m_clip.kind == Clip::None) {
            m_clip = clip;
            return;
        }
        if (m_clip.kind == Clip::Rect && clip.kind == Clip::Rect) {
            const QRectF both = m_clip.rect.intersected(clip.rect);
            m_clip.rect = both.isNull() ? QRectF(m_clip.rect.topLeft(), QSizeF(0, 0)) : both;
            return;
        }
        m_clip.path = clipPathOf(m_clip).intersected(clipPathOf(clip));
        m_clip.kind = Clip::Path;
    }

    // The wanted clip in force before anything is drawn: a group "q clip W n
    // ... Q" per clip, what was set inside it forgotten at its end.
    void applyClip()
    {
        static const Clip none;
        const Clip &want = m_clipEnabled ? m_clip : none;
        if (m_groupOpen ? want == m_writtenClip : want.kind == Clip::None)
            return;
        if (m_groupOpen) {
            m_page += "Q\n";
            m_written = m_saved;
            m_groupOpen = false;
        }
        if (want.kind == Clip::None)
            return;
        m_saved = m_written;
        m_page += "q\n";
        if (want.kind == Clip::Rect) {
            appendNum(m_page, want.rect.x());
            m_page += ' ';
            appendNum(m_page, want.rect.y());
            m_page += ' ';
            appendNum(m_page, want.rect.width());
            m_page += ' ';
            appendNum(m_page, want.rect.height());
            m_page += " re W n\n";
        } else {
            pathOps(want.path);
            m_page += want.path.fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n";
        }
        m_writtenClip = want;
        m_groupOpen = true;
    }

    void pathOps(const QPainterPath &path)
    {
        const int n = path.elementCount();
        for (int i = 0; i < n; ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            point(QPointF(e.x, e.y));
            if (e.type == QPainterPath::MoveToElement) {
                m_page += " m\n";
            } else if (e.type == QPainterPath::LineToElement) {
                m_page += " l\n";
            } else if (e.type == QPainterPath::CurveToElement) {
                for (int k = 0; k < 2 && i + 1 < n; ++k) {
                    const QPainterPath::Element d = path.elementAt(++i);
                    m_page += ' ';
                    point(QPointF(d.x, d.y));
                }
                m_page += " c\n";
            }
        }
        m_page += "h\n";
    }

    Shape beginShape(bool fill, bool stroke)
    {
        applyClip();
        const int penAlpha = qRound(255 * m_pen.color().alphaF() * m_opacity);
        const int brushAlpha = qRound(255 * m_brush.color().alphaF() * m_opacity);
        setAlpha(fill ? brushAlpha : m_written.fillAlpha, stroke ? penAlpha : m_written.strokeAlpha);
        if (fill)
            setFill(m_brush.color().rgb());
        Shape shape{m_transform, false};
        if (!stroke)
            return shape;
        const QTransform &t = m_transform;
        const bool similar = qFuzzyCompare(t.m11(), t.m22()) && qFuzzyIsNull(t.m12() + t.m21());
        double scale = std::sqrt(std::abs(t.determinant()));
        if (!similar && !m_pen.isCosmetic() && m_pen.widthF() > 0) {
            m_shapeSaved = m_written;
            m_page += "q ";
            appendMatrix(m_page, t);
            m_page += " cm\n";
            shape = Shape{QTransform(), true};
            scale = 1;
        }
        setStrokeColor(m_pen.color().rgb());
        const double width = m_pen.isCosmetic() ? m_pen.widthF() : m_pen.widthF() * scale;
        setLineWidth(width);
        const int cap = m_pen.capStyle() == Qt::FlatCap ? 0 : m_pen.capStyle() == Qt::RoundCap ? 1 : 2;
        const int join = m_pen.joinStyle() == Qt::RoundJoin ? 1 : m_pen.joinStyle() == Qt::BevelJoin ? 2 : 0;
        if (cap != m_written.cap) {
            appendInt(m_page, cap);
            m_page += " J\n";
            m_written.cap = cap;
        }
        if (join != m_written.join) {
            appendInt(m_page, join);
            m_page += " j\n";
            m_written.join = join;
        }
        if (join == 0 && m_pen.miterLimit() != m_written.miter) {
            appendNum(m_page, m_pen.miterLimit());
            m_page += " M\n";
            m_written.miter = m_pen.miterLimit();
        }
        std::string dash;
        if (m_pen.style() != Qt::SolidLine) {
            const double unit = width > 0 ? width : 1;
            dash = "[";
            for (qreal d : m_pen.dashPattern()) {
                appendNum(dash, d * unit);
                dash += ' ';
            }
            dash += "] ";
            appendNum(dash, m_pen.dashOffset() * unit);
        }
        setDash(dash);
        return shape;
    }
    void endShape(const Shape &shape)
    {
        if (!shape.wrapped)
            return;
        m_page += "Q\n";
        m_written = m_shapeSaved;
    }

    void paint(bool fill, bool stroke, bool evenOdd)
    {
        if (fill && stroke)
            m_page += evenOdd ? "B*\n" : "B\n";
        else if (fill)
            m_page += evenOdd ? "f*\n" : "f\n";
        else
            m_page += "S\n";
    }

    void point(const QPointF &p)
    {
        appendNum(m_page, p.x());
        m_page += ' ';
        appendNum(m_page, p.y());
    }

    void polygon(const QTransform &map, const QPointF *points, int count, bool close)
    {
        for (int i = 0; i < count; ++i) {
            point(map.map(points[i]));
            m_page += i == 0 ? " m\n" : " l\n";
        }
        if (close)
            m_page += "h\n";
    }

    void setFill(QRgb rgb) { setColor(m_written.fill, rgb, false); }
    void setStrokeColor(QRgb rgb) { setColor(m_written.stroke, rgb, true); }
    void setColor(QRgb &written, QRgb rgb, bool stroke)
    {
        rgb &= RGB_MASK;
        if (rgb == written)
            return;
        appendColor(m_page, rgb, stroke);
        written = rgb;
    }
    void setLineWidth(double width)
    {
        if (std::abs(width - m_written.width) < 0.005)
            return;
        appendNum(m_page, width);
        m_page += " w\n";
        m_written.width = width;
    }
    void setDash(const std::string &dash)
    {
        if (dash == m_written.dash)
            return;
        m_page += dash.empty() ? std::string("[] 0") : dash;
        m_page += " d\n";
        m_written.dash = dash;
    }
    void setAlpha(int fill, int stroke)
    {
        fill = std::clamp(fill, 0, 255);
        stroke = std::clamp(stroke, 0, 255);
        if (fill == m_written.fillAlpha && stroke == m_written.strokeAlpha)
            return;
        m_page += "/GA";
        appendInt(m_page, m_doc.alphaState(fill, stroke));
        m_page += " gs\n";
        m_written.fillAlpha = fill;
        m_written.strokeAlpha = stroke;
    }

    Document &m_doc;
    // What the painter wants.
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
    qreal m_opacity = 1;
    bool m_clipEnabled = false;
    Clip m_clip; // on the page, in twips
    // What the page has.
    std::string m_page;
    QSizeF m_pageSize = kA4Twips;
    bool m_pageOpen = false;
    Written m_written;
    Written m_saved;      // before the clip group
    Written m_shapeSaved; // before a stretched shape
    bool m_groupOpen = false;
    Clip m_writtenClip;
    std::vector<Glyph> m_glyphs;
};

} // namespace tarvelo::print::pdf

namespace tarvelo::print {

using pdf::notWritten;

PdfFile::PdfFile(const QString &fileName, const QString &title) : m_doc(std::make_unique<pdf::Document>())
{
    const QFileInfo info(fileName);
    if (!info.absoluteDir().exists())
        throw AppError(errors::PathNotFound, QStringLiteral("پوشه فايل PDF پيدا نشد: ") + QDir::toNativeSeparators(info.absolutePath()));
    if (!m_doc->out.open(fileName))
        throw AppError(errors::BadFileName, notWritten(QDir::toNativeSeparators(fileName)));
    m_doc->fileName = fileName;
    m_doc->title = title;
    m_doc->out.write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    m_doc->catalog = m_doc->reserve();
    m_doc->pageTree = m_doc->reserve();
    m_doc->resources = m_doc->reserve();
    m_doc->info = m_doc->reserve();
    m_engine = std::make_unique<pdf::Engine>(*m_doc);
}

PdfFile::~PdfFile()
{
    if (!m_doc->finished)
        m_doc->out.remove();
}

void PdfFile::newPage(const QSizeF &twips)
{
    m_engine->startPage(twips);
    if (m_doc->out.failed()) {
        m_doc->out.remove();
        m_doc->finished = true; // nothing left to remove
        throw AppError(errors::BadFileName, notWritten(QDir::toNativeSeparators(m_doc->fileName)));
    }
}

void PdfFile::finish()
{
    if (m_doc->finished)
        return;
    m_engine->endPage();
    if (m_doc->pages.empty()) {
        m_engine->startPage({});
        m_engine->endPage();
    }
    const bool written = m_doc->writeEnd();
    m_doc->finished = true;
    if (!written) {
        m_doc->out.remove();
        throw AppError(errors::BadFileName, notWritten(QDir::toNativeSeparators(m_doc->fileName)));
    }
}

QPaintEngine *PdfFile::paintEngine() const { return m_engine.get(); }

int PdfFile::metric(PaintDeviceMetric metric) const
{
    const QSizeF page = m_engine->pageSize();
    switch (metric) {
    case PdmWidth:
        return qRound(page.width());
    case PdmHeight:
        return qRound(page.height());
    case PdmWidthMM:
        return qRound(page.width() * 25.4 / kTwipsPerInch);
    case PdmHeightMM:
        return qRound(page.height() * 25.4 / kTwipsPerInch);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return int(kTwipsPerInch);
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

namespace {

// Whether `c` is drawn mirrored in a right-to-left run (a bracket); Persian
// letters are not, and most of a line is letters.
bool mirrors(char16_t c)
{
    if (c < 0x80)
        return c == u'(' || c == u')' || c == u'<' || c == u'>' || c == u'[' || c == u']' || c == u'{' || c == u'}';
    return (c == 0xAB || c == 0xBB || c >= 0x2000) && QChar::hasMirrored(c);
}

using RunGlyphs = QVarLengthArray<QList<quint32>, 4>;
using RunMaps = QVarLengthArray<std::shared_ptr<const pdf::GlyphMap>, 4>;

// Which glyph each letter of a line was set as, from the layout itself: a
// letter copies out with the first glyph it was set as, one set as no glyph
// of its own with the letter before it (or after it, at the line's start).
QVector<std::shared_ptr<const RunText>> lettersFromLayout(const QTextLine &line, const QString &text, qsizetype from, qsizetype to,
                                                          const QList<QGlyphRun> &runs, std::u16string_view mirrored,
                                                          const RunGlyphs &glyphs, const RunMaps &maps)
{
    std::vector<QList<QPointF>> positions;
    std::vector<std::vector<QString>> letters(size_t(runs.size()));
    for (qsizetype r = 0; r < runs.size(); ++r) {
        positions.push_back(runs[r].positions());
        letters[size_t(r)].resize(size_t(glyphs[r].size()));
    }
    QString *last = nullptr;
    QString waiting;
    for (qsizetype i = from; i < to; ++i) {
        QString *home = nullptr;
        bool rightToLeft = false;
        for (const QGlyphRun &piece : line.glyphRuns(int(i), 1)) {
            const QList<quint32> pieceGlyphs = piece.glyphIndexes();
            const QList<QPointF> piecePositions = piece.positions();
            for (qsizetype r = 0; r < runs.size() && !home && !pieceGlyphs.isEmpty() && !piecePositions.isEmpty(); ++r) {
                if (!(runs[r].rawFont() == piece.rawFont()))
                    continue;
                const QList<quint32> &g = glyphs[r];
                const QList<QPointF> &p = positions[size_t(r)];
                for (qsizetype k = 0; k < g.size() && k < p.size(); ++k)
                    if (g[k] == pieceGlyphs[0] && p[k] == piecePositions[0]) {
                        home = &letters[size_t(r)][size_t(k)];
                        rightToLeft = runs[r].isRightToLeft();
                        break;
                    }
            }
            if (home)
                break;
        }
        const QChar letter = rightToLeft ? QChar(mirrored[size_t(i - from)]) : text[i];
        if (home) {
            *home += waiting;
            waiting.clear();
            *home += letter;
            last = home;
        } else if (last) {
            *last += letter;
        } else {
            waiting += letter;
        }
    }
    QVector<std::shared_ptr<const RunText>> out(runs.size());
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const std::vector<QString> &each = letters[size_t(r)];
        const QList<quint32> &g = glyphs[r];
        bool same = true;
        for (size_t k = 0; k < each.size() && same; ++k)
            same = std::u16string_view(reinterpret_cast<const char16_t *>(each[k].utf16()), size_t(each[k].size()))
                   == maps[r]->letters(g[qsizetype(k)]);
        if (same)
            continue;
        auto copied = std::make_shared<RunText>();
        copied->ends.reserve(qsizetype(each.size()));
        for (const QString &l : each) {
            copied->letters += l;
            copied->ends << int(copied->letters.size());
        }
        out[r] = std::move(copied);
    }
    return out;
}

} // namespace

QVector<std::shared_ptr<const RunText>> copiedTexts(const QTextLine &line, const QString &text, const QList<QGlyphRun> &runs)
{
    const qsizetype from = std::clamp<qsizetype>(line.textStart(), 0, text.size());
    qsizetype to = std::clamp<qsizetype>(from + line.textLength(), from, text.size());
    // A line's break is where the next line starts, not a letter.
    while (to > from && text[to - 1] == QChar::LineSeparator)
        --to;
    const std::u16string_view typed(reinterpret_cast<const char16_t *>(text.utf16()) + from, size_t(to - from));
    // Most lines are one run whose glyphs read as typed as their face maps them.
    if (runs.size() == 1) {
        const std::shared_ptr<const pdf::GlyphMap> map = pdf::glyphMap(runs[0].rawFont());
        size_t at = 0;
        bool same = true;
        for (quint32 glyph : runs[0].glyphIndexes()) {
            const std::u16string_view letters = map->letters(glyph);
            if (letters.empty() || typed.compare(at, letters.size(), letters) != 0) {
                same = false;
                break;
            }
            at += letters.size();
        }
        if (same && at == typed.size())
            return {};
    }
    RunMaps maps;
    RunGlyphs glyphs;
    QVarLengthArray<size_t, 4> lengths; // the letters each run's glyphs copy out as
    size_t total = 0;
    for (const QGlyphRun &run : runs) {
        maps.push_back(pdf::glyphMap(run.rawFont()));
        glyphs.push_back(run.glyphIndexes());
        size_t length = 0;
        for (quint32 glyph : glyphs.back())
            length += maps.back()->letterCount(glyph);
        lengths.append(length);
        total += length;
    }
    // A bracket set right to left is drawn as its mirror and copies out so:
    // a reader that puts a right-to-left run in order mirrors it back.
    std::u16string mirrored;
    if (std::any_of(typed.begin(), typed.end(), mirrors)) {
        mirrored.assign(typed);
        for (char16_t &c : mirrored)
            if (mirrors(c))
                c = char16_t(QChar::mirroredChar(c));
    }
    const std::u16string_view mirroredLine = mirrored.empty() ? typed : std::u16string_view(mirrored);
    if (total != typed.size())
        return lettersFromLayout(line, text, from, to, runs, mirroredLine, glyphs, maps);

    // Most lines read from their glyphs alone: each run's glyphs stand, one
    // after another, for the letters of one place of the line (each glyph
    // for one of the letters its face draws with it, a ligature for its
    // letters, the blank Qt sets for an invisible letter for that letter),
    // and together the runs are the line. `asMapped`: as the faces map them.
    auto standsFor = [&](qsizetype r, size_t at, bool asMapped) {
        const pdf::GlyphMap &map = *maps[r];
        const std::u16string_view in = runs[r].isRightToLeft() ? mirroredLine : typed;
        for (quint32 glyph : glyphs[r]) {
            const std::u16string_view letters = map.letters(glyph);
            if (letters.empty() || at + letters.size() > in.size())
                return false;
            const char16_t c = in[at];
            const bool same = letters.size() > 1 || asMapped ? in.substr(at, letters.size()) == letters
                                                            : map.twins(glyph).find(c) != std::u16string_view::npos
                                                                  || (glyph == map.blank() && pdf::letterClasses()[c] == pdf::kFormatLetter);
            if (!same)
                return false;
            at += letters.size();
        }
        return true;
    };
    // Where each run stands. Runs of one level follow each other as the
    // line shows them, or the other way round (a Latin name in a Persian
    // line): tried first. Else each run where it stands alone, at one place
    // only, no two runs over each other.
    auto place = [&](bool asMapped, QVarLengthArray<size_t, 4> &places) {
        for (const bool reversed : {false, true}) {
            size_t at = 0;
            bool fits = true;
            for (qsizetype k = 0; k < glyphs.size() && fits; ++k) {
                const qsizetype r = reversed ? glyphs.size() - 1 - k : k;
                fits = standsFor(r, at, asMapped);
                places[r] = at;
                at += lengths[r];
            }
            if (fits)
                return true;
            if (glyphs.size() == 1)
                return false;
        }
        QVarLengthArray<std::pair<size_t, size_t>, 4> taken;
        for (qsizetype r = 0; r < glyphs.size(); ++r) {
            const size_t length = lengths[r];
            int found = 0;
            for (size_t at = 0; at + length <= typed.size() && found < 2; ++at)
                if (standsFor(r, at, asMapped)) {
                    places[r] = at;
                    ++found;
                }
            if (found != 1)
                return false;
            for (const auto &[start, end] : taken)
                if (places[r] < end && start < places[r] + length)
                    return false;
            taken.append({places[r], places[r] + length});
        }
        return true;
    };
    QVarLengthArray<size_t, 4> places(glyphs.size(), 0);
    if (place(true, places))
        return {};
    if (!place(false, places))
        return lettersFromLayout(line, text, from, to, runs, mirroredLine, glyphs, maps);
    QVector<std::shared_ptr<const RunText>> out(runs.size());
    for (qsizetype r = 0; r < glyphs.size(); ++r) {
        const pdf::GlyphMap &map = *maps[r];
        const std::u16string_view in = runs[r].isRightToLeft() ? mirroredLine : typed;
        size_t at = places[r];
        bool mapped = true;
        for (quint32 glyph : glyphs[r]) {
            const std::u16string_view letters = map.letters(glyph);
            mapped = mapped && in.substr(at, letters.size()) == letters;
            at += letters.size();
        }
        if (mapped)
            continue;
        auto copied = std::make_shared<RunText>();
        copied->letters = QString::fromUtf16(in.data() + places[r], qsizetype(at - places[r]));
        copied->ends.reserve(glyphs[r].size());
        int end = 0;
        for (quint32 glyph : glyphs[r])
            copied->ends << (end += int(map.letterCount(glyph)));
        out[r] = std::move(copied);
    }
    return out;
}

void drawGlyphRun(QPainter &painter, const QPointF &position, const QGlyphRun &run, const QVector<RunPart> &parts)
{
    QPaintEngine *engine = painter.paintEngine();
    const QGlyphRun::GlyphRunFlags flags = run.flags();
    const bool decorated = flags.testFlag(QGlyphRun::Overline) || flags.testFlag(QGlyphRun::Underline) || flags.testFlag(QGlyphRun::StrikeOut);
    if (!engine || engine->type() != QPaintEngine::Type(PdfFile::kEngineType) || decorated
        || painter.pen().style() == Qt::NoPen) {
        painter.drawGlyphRun(position, run);
        return;
    }
    static_cast<pdf::Engine *>(engine)->drawRun(painter.combinedTransform(), painter.pen().color(), painter.opacity(), position, run, parts);
}

} // namespace tarvelo::print
