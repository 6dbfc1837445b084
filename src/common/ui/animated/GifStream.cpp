/*
 * Walks the block structure of a GIF stream and records where each frame lies and how it is shown,
 * without decoding pixels. A Reader carries the position; its byte and word throw EndOfFile past
 * the end, which parseGifStream catches to return the frames completed before. A graphic control
 * extension fills a pending frame that the next image block completes, so other extensions may
 * stand between the two.
 */
#include "common/ui/animated/GifStream.h"

namespace tarvelo::ui::gif {
namespace {

struct EndOfFile {};

class Reader {
public:
    explicit Reader(const QByteArray &b) : bytes(b) {}
    const QByteArray &bytes;
    int pos = 0;

    int size() const { return int(bytes.size()); }
    int byte()
    {
        if (pos >= size())
            throw EndOfFile{};
        return quint8(bytes[pos++]);
    }
    int word()
    {
        if (pos + 2 > size())
            throw EndOfFile{};
        const int v = quint8(bytes[pos]) | (quint8(bytes[pos + 1]) << 8);
        pos += 2;
        return v;
    }
    // n bytes, or nothing (and no move) when the stream holds fewer.
    QByteArray take(int n)
    {
        if (pos + n > size())
            return QByteArray(n, '\0');
        const QByteArray out = bytes.mid(pos, n);
        pos += n;
        return out;
    }
    // Starts on a length byte and ends past the zero block. It doesn't throw, so in a cut-off
    // stream pos can end beyond the size and the last image still counts.
    void skipSubBlocks()
    {
        while (pos < size()) {
            const int n = quint8(bytes[pos]);
            if (n == 0)
                break;
            pos += n + 1;
        }
        ++pos;
    }
    void colorTable(ColorTable *table, int sizeCode)
    {
        // sizeCode runs from 1 to 8, so 2 to 256 entries are read and the rest stay 0.
        table->fill(0);
        const int count = 1 << sizeCode;
        for (int i = 0; i < count; ++i) {
            const int r = byte(), g = byte(), b = byte();
            (*table)[i] = (r << 16) | (g << 8) | b;
        }
        (*table)[256] = count;
    }
};

} // namespace

int parseGifStream(const QByteArray &bytes, ParsedGif *out)
{
    *out = ParsedGif{};
    Reader r(bytes);
    const QByteArray signature = r.take(6).toLower();
    if (signature != "gif89a" && signature != "gif87a")
        return 0;
    int n = 0;
    GifFrame pending;
    try {
        // Byte 10 holds the table flag and size code; the table or the first block starts at 13.
        r.pos = 10;
        const int packed = r.byte();
        r.pos = 13;
        if (packed & 0x80) {
            out->colorTables.resize(1);
            r.colorTable(&out->colorTables[0], (packed & 7) + 1);
            out->hasGlobalTable = true;
        } else {
            out->colorTables.resize(1);
            out->colorTables[0].fill(0);
        }
        int localTables = 0;
        for (;;) {
            const int b = r.byte();
            if (b == 0x00)
                continue;
            if (b == 0x21) {
                const int label = r.byte();
                if (label == 0xFF) {
                    const int size = r.byte();
                    if (r.take(size).toUpper() == "NETSCAPE2.0") {
                        if (r.byte() == 3) {
                            ++r.pos; // the sub-block identifier
                            out->loops = r.word();
                            out->hasLoops = true;
                        } else {
                            // Puts the length byte back, for skipSubBlocks has to start on one.
                            --r.pos;
                        }
                    }
                    r.skipSubBlocks();
                } else if (label == 0xF9) {
                    pending = GifFrame{};
                    // The 0x21 that opened this extension: pos is already past it and the label.
                    pending.stripX = r.pos - 2;
                    r.byte(); // block size
                    const int p = r.byte();
                    int disposal = (p >> 2) & 7;
                    // The first frame has no earlier picture to restore, and values above 3 count
                    // as none.
                    if (disposal > 3 || (disposal == 3 && n == 0))
                        disposal = 0;
                    pending.disposal = quint8(disposal);
                    pending.delayMs = r.word() * 10;
                    pending.hasTransparency = quint8(p & 1);
                    // Either way pos ends on the zero block at stripX + 7, after 0x21, label,
                    // size, flags, two delay bytes and the index.
                    if (pending.hasTransparency)
                        pending.transparentIndex = quint8(r.byte());
                    else
                        r.pos = pending.stripX + 7;
                    r.skipSubBlocks();
                } else {
                    r.skipSubBlocks();
                }
            } else if (b == 0x2C) {
                FrameBlock block;
                block.start = r.pos - 1;
                // Without a control extension the frame starts at its separator. 0 can mean unset,
                // because the signature stands there.
                if (pending.stripX == 0)
                    pending.stripX = block.start;
                pending.left = r.word();
                pending.top = r.word();
                pending.width = r.word();
                pending.height = r.word();
                const int q = r.byte();
                if (q & 0x80) {
                    pending.colorTableIndex = ++localTables;
                    out->colorTables.resize(localTables + 1);
                    r.colorTable(&out->colorTables[localTables], (q & 7) + 1);
                } else if (!out->hasGlobalTable) {
                    *out = ParsedGif{};
                    // An image without any table rejects the whole stream, earlier frames
                    // included.
                    return 0;
                }
                r.byte(); // LZW minimum code size
                r.skipSubBlocks();
                block.length = std::min(r.pos, r.size()) - block.start;
                ++n;
                out->blocks.push_back(block);
                out->frames.push_back(pending);
                // The canvas is the extent of the frames, not the header's screen size: a frame
                // 100 wide at 50 makes it at least 150.
                out->canvasWidth = std::max(out->canvasWidth, pending.left + pending.width);
                out->canvasHeight = std::max(out->canvasHeight, pending.top + pending.height);
                pending = GifFrame{};
                if (n >= 32765)
                    break;
            } else {
                break; // the trailer, or a byte that starts no known block
            }
        }
    } catch (const EndOfFile &) {
    }
    return n;
}

} // namespace tarvelo::ui::gif
