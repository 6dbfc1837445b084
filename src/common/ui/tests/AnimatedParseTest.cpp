/*
 * Builds small GIF streams in memory and checks what parseGifStream makes of them: the frame count
 * it returns, and the frames, image blocks, colour tables, loop count and canvas it fills in. The
 * helpers in the unnamed namespace join ready-made blocks between a header and a trailer, so a
 * test can put extensions where it likes; other tests take a whole stream from gifbuild::gif and
 * patch or cut its bytes. lzwEncode8 is checked by itself, its codes unpacked by hand.
 */
#include "AnimatedGifBuilder.h"
#include "common/ui/animated/GifStream.h"

#include <gtest/gtest.h>

using namespace tarvelo::ui::gif;
using gifbuild::Frame;
using gifbuild::solid;

namespace {
const QVector<quint32> kFour = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

// Blocks are copied as they stand between the header and the 0x3B trailer, so the caller alone
// decides which extension precedes which image.
QByteArray framesWithGce(const QVector<QByteArray> &blocks)
{
    QByteArray out = gifbuild::header(10, 10, kFour);
    for (const QByteArray &b : blocks)
        out += b;
    out.append(char(0x3B));
    return out;
}

QByteArray bareImage(int left = 0, int top = 0, int w = 2, int h = 2)
{
    Frame f = solid(left, top, w, h, 1);
    // The image must bring no graphic control extension of its own, or it would override the one a
    // test writes before it.
    f.gce = false;
    return gifbuild::image(f);
}
} // namespace

TEST(AnimatedParse, LoopCountSignatureAndCanvas)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        int frames;
        int loops;
        int canvasW, canvasH;
    };
    // The frame's far edges lie at 10 + 20 = 30, hence the 30 by 30 canvas expected below although
    // the screen is 100 by 100.
    Frame placed = solid(10, 10, 20, 20, 1);
    QByteArray capitals = gifbuild::gif(100, 100, kFour, {placed});
    capitals.replace(0, 6, "GIF89A");
    QByteArray mixed = capitals;
    mixed.replace(0, 6, "Gif87a");
    QByteArray wrong = capitals;
    wrong.replace(0, 6, "GIF90a");
    QByteArray netscapeLong = gifbuild::header(4, 4, kFour) + gifbuild::netscape(7, 5)
        + gifbuild::image(solid(0, 0, 4, 4, 0)) + QByteArray(1, char(0x3B));
    const Case cases[] = {
        {"loops 3", gifbuild::gif(4, 4, kFour, {solid(0, 0, 4, 4, 0)}, 3), 1, 3, 4, 4},
        {"loops 0", gifbuild::gif(4, 4, kFour, {solid(0, 0, 4, 4, 0)}, 0), 1, 0, 4, 4},
        {"no loop block", gifbuild::gif(4, 4, kFour, {solid(0, 0, 4, 4, 0)}), 1, 0, 4, 4},
        {"odd loop block skipped whole", netscapeLong, 1, 0, 4, 4},
        {"capitals; canvas from the frames, not the screen", capitals, 1, 0, 30, 30},
        {"mixed case", mixed, 1, 0, 30, 30},
        {"GIF90a", wrong, 0, 0, 0, 0},
        {"too short", QByteArray("GIF8"), 0, 0, 0, 0},
        {"no colour table anywhere",
         gifbuild::gif(4, 4, {}, {solid(0, 0, 4, 4, 0)}), 0, 0, 0, 0},
        {"a later frame without any table rejects the stream",
         [] {
             // With no global table the second frame has no colours at all; the expected count is
             // 0, not 1 for the usable first frame.
             Frame local = solid(0, 0, 2, 2, 1);
             local.localTable = kFour;
             return gifbuild::gif(4, 4, {}, {local, solid(0, 0, 2, 2, 1)});
         }(),
         0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        ParsedGif parsed;
        EXPECT_EQ(parseGifStream(c.bytes, &parsed), c.frames) << c.name;
        EXPECT_EQ(parsed.frames.size(), c.frames) << c.name;
        EXPECT_EQ(parsed.loops, c.loops) << c.name;
        EXPECT_EQ(parsed.canvasWidth, c.canvasW) << c.name;
        EXPECT_EQ(parsed.canvasHeight, c.canvasH) << c.name;
    }
}

TEST(AnimatedParse, GraphicControlExtensionsApplyToTheNextImageOnly)
{
    // The comment block's literal is split after \x03 because a, b and c are hex digits and would
    // join the escape. The explicit lengths 7 and 6 keep each closing zero byte.
    const QByteArray bytes = framesWithGce({
        gifbuild::gce(3, 7, std::nullopt) + bareImage(),      // disposal 3 on frame 1 becomes 0
        gifbuild::gce(3, 0, 2) + bareImage(),                 // kept on a later frame; transparent 2
        gifbuild::gce(5, 9, std::nullopt) + bareImage(),      // 4..7 become 0
        gifbuild::gce(1, 4, std::nullopt) + gifbuild::gce(2, 12, 1) + bareImage(), // the second counts
        bareImage(),                                          // none: delay 0, disposal 0
        QByteArray(3, '\0') + QByteArray("\x21\xFE\x03" "abc\x00", 7) + QByteArray("\x21\x01\x02xy\x00", 6)
            + bareImage(1, 2, 3, 4),                          // zeros, a comment and plain text skipped
    });
    ParsedGif parsed;
    ASSERT_EQ(parseGifStream(bytes, &parsed), 6);
    struct Expect {
        int disposal, delayMs, hasTransparency, transparentIndex;
    };
    // Delays are stored in hundredths of a second and read back in milliseconds, so 7 gives 70 and
    // 12 gives 120.
    const Expect expected[] = {{0, 70, 0, 0}, {3, 0, 1, 2}, {0, 90, 0, 0}, {2, 120, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    for (int i = 0; i < 6; ++i) {
        const GifFrame &f = parsed.frames[i];
        EXPECT_EQ(f.disposal, expected[i].disposal) << i;
        EXPECT_EQ(f.delayMs, expected[i].delayMs) << i;
        EXPECT_EQ(f.hasTransparency, expected[i].hasTransparency) << i;
        EXPECT_EQ(f.transparentIndex, expected[i].transparentIndex) << i;
    }
    EXPECT_EQ(parsed.frames[5].left, 1);
    EXPECT_EQ(parsed.frames[5].height, 4);
    // The first block of a frame with an extension is the extension itself.
    EXPECT_EQ(parsed.frames[1].stripX + 8, parsed.blocks[1].start);
    // Without an extension the strip starts at the image descriptor; with one it starts 8 bytes
    // earlier, the extension's full size.
    EXPECT_EQ(parsed.frames[4].stripX, parsed.blocks[4].start);
    // A block runs from the 0x2C separator through the zero byte that ends its data sub-blocks.
    EXPECT_EQ(quint8(bytes[parsed.blocks[2].start]), 0x2C);
    EXPECT_EQ(quint8(bytes[parsed.blocks[2].start + parsed.blocks[2].length - 1]), 0);
}

TEST(AnimatedParse, LocalTablesAndStreamsThatEndEarly)
{
    Frame a = solid(0, 0, 2, 2, 1);
    a.localTable = {0x112233, 0x445566};
    Frame b = solid(0, 0, 2, 2, 1);
    Frame c = solid(0, 0, 2, 2, 3);
    c.localTable = {0xABCDEF, 0x000001, 0x000002, 0x000003};
    const QByteArray bytes = gifbuild::gif(2, 2, kFour, {a, b, c, b});
    ParsedGif parsed;
    ASSERT_EQ(parseGifStream(bytes, &parsed), 4);
    // Table 0 is the global one and local tables follow in stream order, so b, having none, uses
    // 0.
    EXPECT_EQ(parsed.frames[0].colorTableIndex, 1);
    EXPECT_EQ(parsed.frames[1].colorTableIndex, 0);
    EXPECT_EQ(parsed.frames[2].colorTableIndex, 2);
    ASSERT_EQ(parsed.colorTables.size(), 3);
    // Slot 256 holds the number of colours; slots past that number stay 0, as slot 4 of the last
    // table shows.
    EXPECT_EQ(parsed.colorTables[0][256], 4);
    EXPECT_EQ(parsed.colorTables[1][256], 2);
    EXPECT_EQ(parsed.colorTables[1][0], 0x112233);
    EXPECT_EQ(parsed.colorTables[2][0], 0xABCDEF);
    EXPECT_EQ(parsed.colorTables[2][4], 0);

    // Cut inside the third frame's image data: three frames, the last block
    // no longer than the bytes present.
    const int thirdData = int(parsed.blocks[2].start) + 10 + 12 + 3;
    // The cut leaves the 10-byte descriptor, 12 bytes for four local colours, then the code size,
    // a sub-block length and one data byte.
    ParsedGif cut;
    EXPECT_EQ(parseGifStream(bytes.left(thirdData), &cut), 3);
    EXPECT_EQ(cut.blocks[2].start + cut.blocks[2].length, thirdData);
    // Cut inside the third frame's descriptor: two.
    EXPECT_EQ(parseGifStream(bytes.left(int(parsed.blocks[2].start) + 4), &cut), 2);
    // A byte that starts no block ends the stream there.
    QByteArray stray = bytes;
    // Eight bytes before the second image is the start of its extension, so only the first frame
    // precedes the stray byte.
    stray.insert(parsed.blocks[1].start - 8, char(0x77));
    EXPECT_EQ(parseGifStream(stray, &cut), 1);
}

TEST(AnimatedParse, LzwEncoderWritesOnePixelInOneSubBlock)
{
    // One pixel: clear, the index, end, all 9 bits, in one sub-block of 4 bytes.
    QByteArray one;
    lzwEncode8(1, [](qsizetype) { return 5; }, &one);
    ASSERT_EQ(one.size(), 5);
    EXPECT_EQ(quint8(one[0]), 4);
    // Codes are packed lowest bit first: 256, 5 and 257 take 27 bits and give the bytes 00 0B 04
    // 04. The last byte is widened before its shift so that it cannot reach an int's sign bit.
    const quint32 bits = quint8(one[1]) | (quint8(one[2]) << 8) | (quint8(one[3]) << 16) | (quint32(quint8(one[4])) << 24);
    EXPECT_EQ(bits & 0x1FF, 256u);
    EXPECT_EQ((bits >> 9) & 0x1FF, 5u);
    EXPECT_EQ((bits >> 18) & 0x1FF, 257u);
}
