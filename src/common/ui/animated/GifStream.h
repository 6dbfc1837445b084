#pragma once
#include <QByteArray>
#include <QVector>

#include <array>

namespace tarvelo::ui::gif {

// One frame as the stream describes it, before any pixel is decoded.
struct GifFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int delayMs = 0;         // the graphic control extension's delay x 10
    int colorTableIndex = 0; // 0 the global table, n the n-th local table
    // While parsing: the position of the frame's first block (its graphic
    // control extension, or its image separator); after the build the frame's
    // x offset in the frame strip.
    int stripX = 0;
    quint8 transparentIndex = 0;
    quint8 hasTransparency = 0;
    quint8 disposal = 0; // 0 none, 1 keep, 2 restore to background, 3 restore to previous
};

// Where a frame's image block lies in the stream: from its separator (0x2C)
// up to and including the zero-length block that ends its data.
struct FrameBlock {
    int start = 0;
    int length = 0;
};

// Colours as 0x00RRGGBB in entries 0..255; entry 256 holds the colour count.
using ColorTable = std::array<qint32, 257>;

struct ParsedGif {
    QVector<GifFrame> frames;
    QVector<FrameBlock> blocks;
    QVector<ColorTable> colorTables; // row 0 the global table (empty when absent)
    bool hasGlobalTable = false;
    int canvasWidth = 0;
    int canvasHeight = 0;
    bool hasLoops = false; // a NETSCAPE2.0 loop count was found
    int loops = 0;
};

// Walks a GIF87a/GIF89a stream once (positions are 0-based). Returns the
// number of frames, 0 when the bytes are no GIF the control can show (no
// signature, or an image with no colour table at all). A stream that ends
// early keeps the frames completed so far, a cut-off image data included.
int parseGifStream(const QByteArray &bytes, ParsedGif *out);

// The GIF variant of LZW with 8-bit pixels, as the classic compress-style
// encoder writes it: 5003-slot hash, a clear code at 4096 codes, sub-blocks of
// at most 254 data bytes. `pixel(i)` gives the i-th of `count` pixels.
// Appends the sub-blocks (without the terminating zero block) to `out`.
template <class PixelAt>
void lzwEncode8(qsizetype count, PixelAt pixel, QByteArray *out);

} // namespace tarvelo::ui::gif

#include "common/ui/animated/GifLzw.inl"
