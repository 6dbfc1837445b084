/*
 * Drives ucAniGIF through loading, timing, commands, drawing, palettes, remote fetches and export,
 * feeding it small GIF streams from gifbuild. Most drawing checks put the control on a Host, step
 * it with setAction and compare grabbed pixels with the colour table that built the stream. Frames
 * after the first may be built from the event loop, so a test either waits for buildPending to
 * clear or sets DelayAnimation to 0 before it steps. Signal spies hold running totals, so the
 * order of the steps matters within a test.
 */
#include "AnimatedGifBuilder.h"
#include "common/core/AppError.h"
#include "common/ui/animated/ucAniGIF.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <array>

using namespace tarvelo;
using namespace tarvelo::ui;
using gifbuild::Frame;
using gifbuild::solid;

namespace {

// Frames name these colours by index: 0 red, 1 green, 2 blue, 3 yellow, 4 cyan, 5 magenta, 6 grey,
// 7 white. Eight entries fill a GIF table exactly, so no padding is added; the palette test relies
// on that size.
const QVector<quint32> kColours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0x808080, 0xFFFFFF};
// Differs from every entry in kColours, so a pixel of this colour can only mean that the picture
// left it uncovered.
const QColor kHostBackground(10, 20, 30);

// A control on a host whose background shows wherever the picture is transparent.
struct Host {
    // Placing the control at the origin with Stretch 0 keeps the zoom at 1, so a picture
    // coordinate is also a host coordinate in at().
    explicit Host(bool runMode = true)
    {
        host.resize(200, 200);
        host.setAutoFillBackground(true);
        QPalette p = host.palette();
        p.setColor(QPalette::Window, kHostBackground);
        host.setPalette(p);
        // The host widget is the parent and deletes the control, so the raw pointer needs no
        // delete.
        gif = new ucAniGIF(&host, runMode);
        gif->setGeometry(0, 0, 100, 100);
        gif->setStretch(0);
    }
    // grab() renders the host and its children even while the window is hidden, so most tests
    // never show it. The coordinates match image pixels at a device pixel ratio of 1.
    QColor at(int x, int y) { return QColor(host.grab().toImage().pixel(x, y)); }

    QWidget host;
    ucAniGIF *gif;
};

// QColor ignores the alpha bits of a QRgb and makes the colour opaque, so 0xFF0000 compares equal
// to a grabbed red pixel.
QColor rgb(quint32 c) { return QColor(QRgb(c)); }

// Runs the event loop while it waits, which lets the control's timers fire. It returns as soon as
// the condition holds and gives up after five seconds.
bool waitFor(const std::function<bool()> &done) { return QTest::qWaitFor(done, 5000); }

// Three frames of one colour each: red, green, blue.
QByteArray threeFrames(std::optional<int> loops, int delay = 0)
{
    // An empty loops value writes no loop block at all, which is different from a block that holds
    // 0. The delay is in hundredths of a second.
    QVector<Frame> frames;
    for (int i = 0; i < 3; ++i) {
        Frame f = solid(0, 0, 10, 10, i);
        f.delay = delay;
        frames << f;
    }
    return gifbuild::gif(10, 10, kColours, frames, loops);
}

} // namespace

TEST(AnimatedLoad, FromFileArrayAndMissingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pic.gif"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(threeFrames(std::nullopt));
    // Closing flushes the buffered bytes, so the control finds the whole stream on disk.
    f.close();

    Host h;
    QSignalSpy changed(h.gif, &ucAniGIF::FrameChanged);
    EXPECT_TRUE(h.gif->LoadAnimatedGIF_File(path));
    EXPECT_EQ(h.gif->CurrentFrame(), 1);
    EXPECT_EQ(h.gif->FrameCount(), 3);
    EXPECT_EQ(h.gif->ActualWidth(), 10);
    EXPECT_EQ(h.at(5, 5), rgb(0xFF0000)); // frame 1 at once
    EXPECT_TRUE(h.gif->buildPending());   // the others 20 ms later, then it animates
    EXPECT_TRUE(waitFor([&] { return h.gif->Action() == 1; }));
    EXPECT_FALSE(h.gif->holdsGifBytes()); // freed once every frame is built

    EXPECT_FALSE(h.gif->LoadAnimatedGIF_File(dir.filePath(QStringLiteral("missing.gif"))));
    EXPECT_EQ(h.gif->CurrentFrame(), 0);
    EXPECT_EQ(h.gif->FrameCount(), 0);
    EXPECT_EQ(h.at(5, 5), kHostBackground);

    // A two-dimensional array of 10 x 100 bytes, read in memory order.
    QByteArray bytes = threeFrames(std::nullopt);
    // The stream takes 446 bytes: 37 for header and table, 136 for each frame and 1 for the
    // trailer. The check makes sure that resize pads with zeros after the trailer and never cuts
    // the picture.
    ASSERT_LT(bytes.size(), 1000);
    bytes.resize(1000, '\0');
    std::array<std::array<char, 100>, 10> grid{};
    std::memcpy(grid.data(), bytes.constData(), 1000);
    EXPECT_TRUE(h.gif->LoadAnimatedGIF_Array(grid.data(), 10 * 100, 1));
    EXPECT_EQ(h.gif->FrameCount(), 3);
    // DelayAnimation 2: built in the background, then stopped on frame 1 with word of it.
    h.gif->setDelayAnimation(2);
    QSignalSpy stopped(h.gif, &ucAniGIF::FrameChanged);
    EXPECT_TRUE(h.gif->LoadAnimatedGIF_Array(threeFrames(std::nullopt)));
    // Nothing is signalled inside the load call itself; the one FrameChanged comes later, from the
    // event loop, once the build is done.
    EXPECT_EQ(stopped.count(), 0);
    ASSERT_TRUE(waitFor([&] { return stopped.count() == 1; }));
    EXPECT_EQ(stopped[0][0].toInt(), 1);
    EXPECT_FALSE(stopped[0][1].toBool());
    EXPECT_EQ(h.gif->Action(), 0);
    EXPECT_EQ(h.gif->timerInterval(), 0);

    // A correct signature with no usable picture behind it fails and clears the picture loaded
    // before. A failed remote load, by contrast, keeps the old one.
    EXPECT_FALSE(h.gif->LoadAnimatedGIF_Array(QByteArray("GIF89a but nothing else")));
    EXPECT_EQ(h.gif->CurrentFrame(), 0);
}

TEST(AnimatedLoad, OneFrameGifAndStoredProperties)
{
    Host h;
    QSignalSpy changed(h.gif, &ucAniGIF::FrameChanged);
    EXPECT_TRUE(h.gif->LoadAnimatedGIF_Array(gifbuild::gif(4, 4, kColours, {solid(0, 0, 4, 4, 2)}, 3)));
    // A single frame leaves nothing to build later, so the signal has already arrived when the
    // load returns. Its second argument is false because no timer tick caused it.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 1);
    EXPECT_FALSE(changed[0][1].toBool());
    EXPECT_EQ(h.gif->Action(), 0);
    EXPECT_EQ(h.gif->timerInterval(), 0); // no timer for one frame
    EXPECT_EQ(h.gif->Loops(), 3);

    // A loop count beyond 16 bits from the GIF itself still loads and plays.
    ucAniGIF many;
    many.setDelayAnimation(0);
    // 40000 is 0x9C40, which fits the unsigned 16-bit field of the loop block but exceeds 32767.
    // setLoops refuses the same number with an AppError, so a count read from a stream is not held
    // to that limit.
    EXPECT_TRUE(many.LoadAnimatedGIF_Array(threeFrames(40000)));
    EXPECT_EQ(many.Action(), 1);
    EXPECT_EQ(many.LoopsRemaining(), 40000);

    // Read from a store without "Loops": endless, whatever the GIF asks.
    ucAniGIF stored;
    // The one stored Stretch number carries two settings: 10 comes back as mode 2 with AutoSize
    // on. DelayLoad -1 comes back as DelayAnimation 1.
    stored.ReadProperties({{QStringLiteral("GIF"), threeFrames(3)}, {QStringLiteral("Stretch"), 10},
                           {QStringLiteral("DelayLoad"), -1}});
    EXPECT_EQ(stored.FrameCount(), 3);
    EXPECT_EQ(stored.Loops(), 0);
    // The largest 32-bit signed value stands for endless play, for which Loops itself reads 0.
    EXPECT_EQ(stored.LoopsRemaining(), 2147483647);
    EXPECT_EQ(stored.Stretch(), 2);
    EXPECT_TRUE(stored.AutoSize());
    EXPECT_EQ(stored.DelayAnimation(), 1);
    EXPECT_TRUE(waitFor([&] { return !stored.buildPending(); }));
    const auto written = stored.WriteProperties();
    QStringList keys;
    for (const auto &kv : written)
        keys << kv.first;
    // Run mode keeps no GIF bytes after the build; defaults are not written.
    EXPECT_EQ(keys, QStringList{QStringLiteral("Stretch")});
}

TEST(AnimatedTimer, LoopsDelaysAndTwoControls)
{
    Host h;
    // The frames have delay 0, so the minimum alone sets the pace: 10 ms a tick instead of the 50
    // ms that a fresh control uses.
    h.gif->setMinFrameDelay(10);
    QSignalSpy changed(h.gif, &ucAniGIF::FrameChanged);
    QSignalSpy ended(h.gif, &ucAniGIF::LoopsEnded);
    ucAniGIF other;
    other.setMinFrameDelay(10);
    QSignalSpy otherChanged(&other, &ucAniGIF::FrameChanged);

    ASSERT_TRUE(h.gif->LoadAnimatedGIF_Array(threeFrames(2)));
    ASSERT_TRUE(other.LoadAnimatedGIF_Array(threeFrames(0)));
    ASSERT_TRUE(waitFor([&] { return ended.count() == 1; }));
    // Leaves time for several more ticks at 10 ms, so a second LoopsEnded would show up in the
    // next check.
    QTest::qWait(50);
    EXPECT_EQ(ended.count(), 1);
    QVector<int> frames;
    for (const auto &args : changed) {
        frames << args[0].toInt();
        EXPECT_TRUE(args[1].toBool());
    }
    // Two loops over three frames make six ticks. The sixth names frame 3 as well, but the loops
    // are used up, so the control stays there instead of going back to frame 1.
    EXPECT_EQ(frames, (QVector<int>{1, 2, 3, 1, 2, 3})); // each tick names the frame it replaced
    EXPECT_EQ(h.gif->CurrentFrame(), 3);                   // resting on the last frame
    EXPECT_EQ(h.gif->Action(), 0);
    // The counter is back at its full value after the end, not at 0.
    EXPECT_EQ(h.gif->LoopsRemaining(), 2);
    // Two rounds make six ticks, so a seventh shows that this control is not bound by the other
    // one's loop count.
    EXPECT_TRUE(waitFor([&] { return otherChanged.count() > 6; })); // the endless one goes on by itself
    EXPECT_EQ(other.Action(), 1);

    // Intervals: the frame's delay, at least MinFrameDelay; SteppedDelay overrides.
    QVector<Frame> frames3;
    // These delays are 0, 30 and 100 ms. The default minimum of 50 ms raises the first two, which
    // gives 50, 50 and 100.
    for (int delay : {0, 3, 10}) {
        Frame f = solid(0, 0, 2, 2, 1);
        f.delay = delay;
        frames3 << f;
    }
    ucAniGIF timed;
    timed.setDelayAnimation(0); // build everything at once
    ASSERT_TRUE(timed.LoadAnimatedGIF_Array(gifbuild::gif(2, 2, kColours, frames3)));
    QVector<int> intervals;
    for (int i = 0; i < 3; ++i) {
        intervals << timed.timerInterval();
        // Stepping moves to the next frame and pauses; the play command after it starts the timer
        // with that frame's own delay. Three rounds lead back to frame 1.
        timed.setAction(3);
        timed.setAction(1);
    }
    EXPECT_EQ(intervals, (QVector<int>{50, 50, 100}));
    timed.setSteppedDelay(200);
    timed.setAction(4);
    // The frames' own delays give 50 or 100 here, so 200 can only come from SteppedDelay.
    EXPECT_EQ(timed.timerInterval(), 200);
}

TEST(AnimatedTimer, ActionCommandsAndVisibility)
{
    Host h;
    h.gif->setDelayAnimation(0);
    // Delay 100 holds each frame for a second, so no tick falls between the commands and every
    // FrameChanged counted below comes from a step.
    ASSERT_TRUE(h.gif->LoadAnimatedGIF_Array(threeFrames(std::nullopt, 100)));
    QSignalSpy changed(h.gif, &ucAniGIF::FrameChanged);
    EXPECT_EQ(h.gif->Action(), 1);

    // A step also works while the animation plays, but it leaves the control paused (2) instead of
    // playing (1).
    h.gif->setAction(3);
    EXPECT_EQ(h.gif->CurrentFrame(), 2);
    EXPECT_EQ(h.gif->Action(), 2);
    h.gif->setAction(3);
    h.gif->setAction(3); // from the last frame back to the first
    EXPECT_EQ(h.gif->CurrentFrame(), 1);
    EXPECT_EQ(h.at(5, 5), rgb(0xFF0000));
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.last()[0].toInt(), 1);
    EXPECT_FALSE(changed.last()[1].toBool());
    h.gif->setAction(1);
    EXPECT_EQ(h.gif->Action(), 1);
    EXPECT_EQ(h.gif->CurrentFrame(), 1);

    h.gif->setAction(3);
    h.gif->setAction(3);
    h.gif->setAction(0); // stop rewinds to frame 1
    EXPECT_EQ(h.gif->Action(), 0);
    EXPECT_EQ(h.gif->CurrentFrame(), 1);
    h.gif->setAction(2); // pausing a stopped animation does nothing
    EXPECT_EQ(h.gif->Action(), 0);
    // An unknown command is ignored: no exception, and the state stays as it was.
    h.gif->setAction(7);
    EXPECT_EQ(h.gif->Action(), 0);

    // Hiding a playing control pauses it; showing it goes on at the same frame.
    h.host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.host));
    h.gif->setAction(1);
    // Moves off frame 1 first, so that resuming at the same frame can be told from a rewind.
    h.gif->setAction(3);
    h.gif->setAction(1);
    h.gif->hide();
    EXPECT_EQ(h.gif->Action(), 2);
    EXPECT_EQ(h.gif->CurrentFrame(), 2);
    h.gif->show();
    EXPECT_EQ(h.gif->Action(), 1);
    EXPECT_EQ(h.gif->CurrentFrame(), 2);
}

TEST(AnimatedProperties, ClampsIgnoresAndOverflow)
{
    ucAniGIF gif;
    EXPECT_EQ(gif.LoopsRemaining(), 0); // nothing loaded
    struct Clamp {
        int in, out;
    };
    // Values outside 10 to 32700 are moved to the nearer limit, and those inside, such as 120, are
    // kept.
    for (Clamp c : {Clamp{5, 10}, {40000, 32700}, {120, 120}}) {
        gif.setMinFrameDelay(c.in);
        EXPECT_EQ(gif.MinFrameDelay(), c.out) << c.in;
    }
    gif.setSteppedDelay(-3);
    EXPECT_EQ(gif.SteppedDelay(), 0);
    // Modes out of range raise nothing. On this fresh control Stretch and DelayAnimation then read
    // 1, Mirrored and BackStyle 0.
    gif.setStretch(5);
    EXPECT_EQ(gif.Stretch(), 1);
    gif.setMirrored(4);
    EXPECT_EQ(gif.Mirrored(), 0);
    gif.setDelayAnimation(4);
    EXPECT_EQ(gif.DelayAnimation(), 1);
    gif.setBackStyle(2);
    EXPECT_EQ(gif.BackStyle(), 0);
    // A negative count loses its sign, while one that is too large throws instead of being clamped
    // like the frame delay.
    gif.setLoops(-4);
    EXPECT_EQ(gif.Loops(), 4);
    EXPECT_THROW(gif.setLoops(40000), AppError);

    // Assigning a picture in run mode changes nothing.
    gif.setAnimatedGIF(threeFrames(std::nullopt));
    EXPECT_EQ(gif.FrameCount(), 0);
}

TEST(AnimatedDraw, ZoomByStretchModeAndAutoSize)
{
    struct Case {
        int mode;
        bool autoSize;
        QSize control;
        double zoomX, zoomY;
        QSize after;
    };
    // The picture is 50 x 50. Mode 1 takes the smaller ratio for both axes: 200/50 = 4 and 100/50
    // = 2 give 2, and AutoSize then trims the control to 100 x 100. Mode 2 scales each axis by
    // itself. Mode 3 only shrinks, so 300 x 300 stays at 1 and a width of 25 gives 0.5. Mode 4
    // resizes the control to the picture.
    const Case cases[] = {
        {0, false, {200, 100}, 1, 1, {200, 100}},
        {1, false, {200, 100}, 2, 2, {200, 100}},
        {1, true, {200, 100}, 2, 2, {100, 100}},
        {2, false, {100, 50}, 2, 1, {100, 50}},
        {3, false, {300, 300}, 1, 1, {300, 300}},
        {3, false, {25, 100}, 0.5, 0.5, {25, 100}},
        {4, false, {300, 300}, 1, 1, {50, 50}},
    };
    for (const Case &c : cases) {
        ucAniGIF gif;
        gif.setDelayAnimation(2);
        gif.resize(c.control);
        ASSERT_TRUE(gif.LoadAnimatedGIF_Array(gifbuild::gif(50, 50, kColours, {solid(0, 0, 50, 50, 1)})));
        gif.setAutoSize(c.autoSize);
        gif.setStretch(c.mode);
        gif.Refresh();
        EXPECT_DOUBLE_EQ(gif.ZoomX(), c.zoomX) << c.mode;
        EXPECT_DOUBLE_EQ(gif.ZoomY(), c.zoomY) << c.mode;
        EXPECT_EQ(gif.size(), c.after) << c.mode;
    }
}

TEST(AnimatedDraw, CompositionByDisposalAndTransparency)
{
    // Frame 1 red over the whole canvas; frame 2 blue in the top-left quarter
    // with the given disposal; frame 3 green in the bottom-right quarter.
    auto build = [](int secondDisposal, bool firstTransparent) {
        Frame one = solid(0, 0, 20, 20, 0);
        if (firstTransparent) {
            one.transparent = 7;
            for (int y = 0; y < 20; ++y)
                for (int x = 10; x < 20; ++x)
                    one.pixels[y * 20 + x] = 7; // the right half shows the background
        }
        Frame two = solid(0, 0, 10, 10, 2);
        two.disposal = secondDisposal;
        Frame three = solid(10, 10, 10, 10, 1);
        // As this frame paints nothing, its pixels show what the disposal of frame 2 left behind.
        three.transparent = 1; // wholly transparent: shows what lies under it
        return gifbuild::gif(20, 20, kColours, {one, two, three});
    };
    struct Case {
        const char *name;
        int disposal;
        bool firstTransparent;
        ucAniGIF::Composition composition;
        QColor topLeftOnFrame3;
        QColor rightOnFrame1;
    };
    // At (5, 5) on frame 3, disposal 1 leaves the blue, 3 brings back the red of frame 1, and 2
    // clears the square down to the host. Only the first row gets by without a mask.
    const Case cases[] = {
        {"keep", 1, false, ucAniGIF::Composition::Canvas, rgb(0x0000FF), rgb(0xFF0000)},
        {"restore to previous", 3, false, ucAniGIF::Composition::CanvasWithMask, rgb(0xFF0000), rgb(0xFF0000)},
        {"restore to background", 2, false, ucAniGIF::Composition::CanvasWithMask, kHostBackground, rgb(0xFF0000)},
        {"first frame transparent", 1, true, ucAniGIF::Composition::CanvasWithMask, rgb(0x0000FF), kHostBackground},
    };
    for (const Case &c : cases) {
        Host h;
        h.gif->setDelayAnimation(2); // built, stopped on frame 1
        ASSERT_TRUE(h.gif->LoadAnimatedGIF_Array(build(c.disposal, c.firstTransparent))) << c.name;
        ASSERT_TRUE(waitFor([&] { return !h.gif->buildPending(); }));
        EXPECT_EQ(h.gif->composition(), c.composition) << c.name;
        EXPECT_EQ(h.at(15, 5), c.rightOnFrame1) << c.name;
        h.gif->setAction(3);
        EXPECT_EQ(h.at(5, 5), rgb(0x0000FF)) << c.name;
        h.gif->setAction(3);
        EXPECT_EQ(h.at(5, 5), c.topLeftOnFrame3) << c.name;
        // This point lies outside frame 2, so its disposal must not touch it, even when it
        // restores to the background.
        EXPECT_EQ(h.at(15, 15), c.firstTransparent ? kHostBackground : rgb(0xFF0000)) << c.name;
    }

    // All frames restoring to the background need no canvas: each frame alone.
    Frame a = solid(0, 0, 10, 10, 0), b = solid(10, 0, 10, 10, 1);
    a.disposal = b.disposal = 2;
    Host h;
    h.gif->setDelayAnimation(2);
    ASSERT_TRUE(h.gif->LoadAnimatedGIF_Array(gifbuild::gif(20, 10, kColours, {a, b})));
    ASSERT_TRUE(waitFor([&] { return !h.gif->buildPending(); }));
    EXPECT_EQ(h.gif->composition(), ucAniGIF::Composition::StripOnly);
    h.gif->setAction(3);
    EXPECT_EQ(h.at(15, 5), rgb(0x00FF00));
    // Frame 1 covered this point, but its disposal cleared it before frame 2 was drawn on the
    // right.
    EXPECT_EQ(h.at(5, 5), kHostBackground);

    // An opaque background fills where the picture is transparent.
    h.gif->setBackStyle(1);
    h.gif->setBackColor(0x00332211); // OLE order: red 0x11, green 0x22, blue 0x33
    EXPECT_EQ(h.at(5, 5), QColor(0x11, 0x22, 0x33));
}

TEST(AnimatedDraw, LocalTablesInterlaceAndPalettes)
{
    // Frame 1: a 16-colour local table, rows of different indices, interlaced.
    Frame one;
    one.width = 4;
    // Nine rows give the first interlace pass two rows. The stream holds rows 0, 8, 4, 2, 6, 1, 3,
    // 5, 7, and since row y uses index y + 1, a row put back in the wrong place shows the wrong
    // grey.
    one.height = 9;
    one.interlaced = true;
    for (int i = 0; i < 16; ++i)
        one.localTable << quint32(0x010101 * (i * 16));
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 4; ++x)
            one.pixels << (y + 1);
    // Frame 2 opaque, on the global table, drawn where frame 1 was.
    Frame two = solid(0, 0, 4, 9, 3);
    Host h;
    h.gif->setDelayAnimation(2);
    ASSERT_TRUE(h.gif->LoadAnimatedGIF_Array(gifbuild::gif(4, 9, kColours, {one, two})));
    ASSERT_TRUE(waitFor([&] { return !h.gif->buildPending(); }));
    for (int y = 0; y < 9; ++y)
        EXPECT_EQ(h.at(1, y), rgb(0x010101 * ((y + 1) * 16))) << "row " << y; // de-interlaced

    // Index 0 asks for the global table and n for the local table of frame n. The 42 is a marker:
    // a call that fails must leave the vector untouched.
    QVector<qint32> colours{42};
    EXPECT_TRUE(h.gif->GetPalette(0, colours));
    EXPECT_EQ(colours.size(), 8);
    // Blue sits in the low byte, so palette entries are 0xRRGGBB, whereas setBackColor takes red
    // in the low byte.
    EXPECT_EQ(colours[2], 0x0000FF);
    EXPECT_TRUE(h.gif->GetPalette(1, colours));
    EXPECT_EQ(colours.size(), 16);
    colours = {42};
    EXPECT_FALSE(h.gif->GetPalette(2, colours)); // frame 2 uses the global table
    EXPECT_EQ(colours, QVector<qint32>{42});
    EXPECT_FALSE(h.gif->GetPalette(3, colours));

    // Must come before SetPalette, as it saves the tables that RestoreColorTables brings back.
    // Only one saved copy is held, so a second call returns false until it is used up.
    EXPECT_TRUE(h.gif->CacheColorTables());
    EXPECT_FALSE(h.gif->CacheColorTables());
    EXPECT_FALSE(h.gif->SetPalette(1, QVector<qint32>(8, 0x123456))); // fewer than 16
    QVector<qint32> twenty(20, 0x00FF00);
    // Row 2 is drawn with index 3, so changing this entry alone recolours that row. The four
    // entries beyond the table's 16 do no harm.
    twenty[3] = 0x654321;
    EXPECT_TRUE(h.gif->SetPalette(1, twenty));
    EXPECT_EQ(h.at(1, 2), rgb(0x654321)); // shows at the next paint
    EXPECT_TRUE(h.gif->RestoreColorTables(true));
    EXPECT_FALSE(h.gif->RestoreColorTables(true));
    EXPECT_EQ(h.at(1, 2), rgb(0x010101 * 48));
}

TEST(AnimatedDraw, MirroringFlipsFramesAndPlaces)
{
    Frame bg = solid(0, 0, 100, 20, 7);
    Frame placed = solid(10, 0, 20, 20, 0);
    for (int y = 0; y < 20; ++y)
        placed.pixels[y * 20] = 2; // a blue left column
    Host h;
    h.gif->setGeometry(0, 0, 120, 40);
    h.gif->setDelayAnimation(2);
    ASSERT_TRUE(h.gif->LoadAnimatedGIF_Array(gifbuild::gif(100, 20, kColours, {bg, placed})));
    ASSERT_TRUE(waitFor([&] { return !h.gif->buildPending(); }));
    h.gif->setAction(3);
    EXPECT_EQ(h.at(10, 5), rgb(0x0000FF));
    h.gif->setMirrored(1);
    // The new left edge is the canvas width less the old left and the frame width: 100 - 10 - 20 =
    // 70. The blue column moves from x = 10 to 70 + 19 = 89.
    EXPECT_EQ(h.gif->frames()[1].left, 70);
    EXPECT_EQ(h.at(89, 5), rgb(0x0000FF)); // the blue column now on the right of the frame
    EXPECT_EQ(h.at(70, 5), rgb(0xFF0000));
    EXPECT_EQ(h.at(10, 5), rgb(0xFFFFFF));
    // The export carries the mirrored frame.
    const QImage exported = h.gif->AnimatedGIF();
    ASSERT_EQ(exported.size(), QSize(20, 20));
    EXPECT_EQ(QColor(exported.pixel(19, 0)), rgb(0x0000FF));
    h.gif->setMirrored(0);
    EXPECT_EQ(h.gif->frames()[1].left, 10);
    EXPECT_EQ(h.at(10, 5), rgb(0x0000FF));
}

TEST(AnimatedDesign, DesignModeShowsFrameOneAndKeepsTheBytes)
{
    Host h(false);
    const QByteArray bytes = threeFrames(std::nullopt);
    h.gif->setAnimatedGIF(bytes);
    EXPECT_EQ(h.gif->FrameCount(), 3);
    // The design-mode control gives up the 100 x 100 that Host set and takes the picture's size.
    EXPECT_EQ(h.gif->size(), QSize(10, 10)); // the image's own size
    EXPECT_EQ(h.gif->Action(), 0);
    EXPECT_FALSE(h.gif->buildPending());
    h.gif->setAction(1);
    EXPECT_EQ(h.gif->Action(), 0); // never animates
    EXPECT_TRUE(h.gif->holdsGifBytes());
    // The bytes must outlive the build here, because they are what gets written to the store; run
    // mode drops them.
    EXPECT_EQ(h.gif->WriteProperties().first(), qMakePair(QStringLiteral("GIF"), QVariant(bytes)));
    EXPECT_EQ(h.at(5, 5), rgb(0xFF0000));
    h.gif->setAnimatedGIF({});
    EXPECT_EQ(h.gif->FrameCount(), 0);
}

namespace {
struct FakeFetcher : RemoteFetcher {
    bool ok = true;
    QByteArray bytes;
    int cancels = 0;
    // Calls done before it returns, so the outcome of a remote load can be checked right after the
    // call without waiting.
    void fetch(const QString &, std::function<void(bool, const QByteArray &)> done) override { done(ok, bytes); }
    void cancel() override { ++cancels; }
};
} // namespace

TEST(AnimatedLoad, RemoteLoadChecksWhatArrives)
{
    Host h;
    FakeFetcher fetcher;
    h.gif->setRemoteFetcher(&fetcher);
    QSignalSpy failed(h.gif, &ucAniGIF::RemoteLoadFailure);
    QSignalSpy complete(h.gif, &ucAniGIF::RemoteLoadComplete);
    bool cancelNext = false;
    // The connection is direct, so *cancel is set before the emit returns and the control can read
    // the answer at once.
    QObject::connect(h.gif, &ucAniGIF::RemoteLoadComplete, h.gif, [&](float, float, bool *cancel) { *cancel = cancelNext; });

    ASSERT_TRUE(h.gif->LoadAnimatedGIF_Array(gifbuild::gif(4, 4, kColours, {solid(0, 0, 4, 4, 1)})));
    struct Case {
        const char *name;
        bool ok;
        QByteArray bytes;
        bool cancel;
        int failures, completions, frames;
    };
    QByteArray wrongSignature = threeFrames(std::nullopt);
    wrongSignature[3] = '7';
    wrongSignature[4] = '7';
    // The counts are running totals, so the rows depend on their order. A cancelled load still
    // counts as a completion but leaves the one-frame picture; only the last row replaces it.
    const Case cases[] = {
        {"error", false, {}, false, 1, 0, 1},
        {"14 bytes", true, threeFrames(std::nullopt).left(14), false, 2, 0, 1},
        {"not a GIF", true, wrongSignature, false, 3, 0, 1},
        {"cancelled keeps the picture", true, threeFrames(std::nullopt), true, 3, 1, 1},
        {"loaded", true, threeFrames(std::nullopt), false, 3, 2, 3},
    };
    for (const Case &c : cases) {
        fetcher.ok = c.ok;
        fetcher.bytes = c.bytes;
        cancelNext = c.cancel;
        h.gif->LoadAnimatedGIF_Remote(QStringLiteral("http://example.invalid/a.gif"));
        EXPECT_EQ(failed.count(), c.failures) << c.name;
        EXPECT_EQ(complete.count(), c.completions) << c.name;
        EXPECT_EQ(h.gif->FrameCount(), c.frames) << c.name;
    }
    EXPECT_EQ(complete.last()[0].toFloat(), 10.0f);
    h.gif->LoadAnimatedGIF_Remote(QString()); // an empty URL does nothing
    EXPECT_EQ(failed.count() + complete.count(), 5);
    // Detaches the fetcher while it still exists: it was declared after the host and is therefore
    // destroyed first.
    h.gif->setRemoteFetcher(nullptr);
}

TEST(AnimatedExport, CurrentFrameAsAOneFrameGif)
{
    // Each sub-block starts with its length, so the walk jumps by length + 1 and stops at the zero
    // that ends the data.
    auto subBlocks = [](const QByteArray &gif, int dataStart) {
        QVector<int> lengths;
        int p = dataStart;
        while (p < gif.size() && quint8(gif[p]) != 0) {
            lengths << quint8(gif[p]);
            p += quint8(gif[p]) + 1;
        }
        return lengths;
    };
    {
        ucAniGIF gif;
        ASSERT_TRUE(gif.LoadAnimatedGIF_Array(gifbuild::gif(1, 1, kColours, {solid(0, 0, 1, 1, 5)})));
        const QByteArray out = gif.EncodeCurrentFrame(1);
        ASSERT_EQ(out.left(6), QByteArray("GIF89a"));
        EXPECT_EQ(quint8(out[10]), 0x87);
        // The table starts at 13, after a 6-byte signature and a 7-byte screen descriptor, and
        // takes 256 x 3 = 768 bytes, hence 781. The data follows 11 bytes on: a 10-byte image
        // descriptor and the code size.
        EXPECT_EQ(quint8(out[781]), 0x2C); // opaque: no extension
        // One pixel takes three 9-bit codes, clear, index 5 and end: 27 bits, so 4 bytes.
        EXPECT_EQ(subBlocks(out, 781 + 11), QVector<int>{4});
        EXPECT_EQ(out.right(2), QByteArray("\x00\x3B", 2));
        EXPECT_EQ(QColor(gif.AnimatedGIF().pixel(0, 0)), rgb(0xFF00FF));
    }
    {
        ucAniGIF gif;
        Frame big = solid(0, 0, 100, 100, 3);
        big.transparent = 6;
        ASSERT_TRUE(gif.LoadAnimatedGIF_Array(gifbuild::gif(100, 100, kColours, {big})));
        const QByteArray out = gif.EncodeCurrentFrame(1);
        EXPECT_EQ(out.mid(781, 8), QByteArray("\x21\xF9\x04\x01\x00\x00\x06\x00", 8));
        // In a run of one colour each code covers one pixel more than the last. 140 codes cover
        // 9870 pixels and one more the remaining 130. With clear and end that makes 143 codes of 9
        // bits, 1287 bits or 161 bytes.
        EXPECT_EQ(subBlocks(out, 789 + 11), QVector<int>{161});
        const QImage image = gif.AnimatedGIF();
        EXPECT_EQ(image.size(), QSize(100, 100));
        EXPECT_EQ(QColor(image.pixel(50, 50)), rgb(0xFFFF00));
    }
    {
        // A local table of 4 colours becomes a 256-entry table, the rest black;
        // a frame lower than the tallest exports only its own rows.
        ucAniGIF gif;
        gif.setDelayAnimation(0);
        Frame tall = solid(0, 0, 3, 6, 1);
        Frame small = solid(0, 0, 2, 3, 2);
        small.localTable = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
        ASSERT_TRUE(gif.LoadAnimatedGIF_Array(gifbuild::gif(3, 6, kColours, {tall, small})));
        gif.setAction(3);
        const QByteArray out = gif.EncodeCurrentFrame(2);
        EXPECT_EQ(out.mid(13, 12), QByteArray("\x10\x20\x30\x40\x50\x60\x70\x80\x90\xA0\xB0\xC0", 12));
        EXPECT_EQ(out.mid(25, 768 - 12), QByteArray(768 - 12, '\0'));
        const QImage image = gif.AnimatedGIF();
        EXPECT_EQ(image.size(), QSize(2, 3));
        EXPECT_EQ(QColor(image.pixel(1, 2)), rgb(0x708090));
    }
    {
        // 300 x 300 varied pixels pass 4096 codes: a 12-bit clear, then 9-bit
        // codes again; Qt's reader gives back every pixel.
        Frame varied;
        varied.width = varied.height = 300;
        // A fixed seed gives the same pixels on every run. The index is taken from the upper bits,
        // since the low bits of such a generator repeat after few steps.
        quint32 seed = 7;
        for (int i = 0; i < 300 * 300; ++i) {
            seed = seed * 1103515245u + 12345u;
            varied.pixels << int((seed >> 16) % 8);
        }
        ucAniGIF gif;
        ASSERT_TRUE(gif.LoadAnimatedGIF_Array(gifbuild::gif(300, 300, kColours, {varied})));
        const QImage image = gif.AnimatedGIF();
        ASSERT_EQ(image.size(), QSize(300, 300));
        int wrong = 0;
        for (int i = 0; i < 300 * 300; ++i)
            wrong += QColor(image.pixel(i % 300, i / 300)) != rgb(kColours[varied.pixels[i]]);
        EXPECT_EQ(wrong, 0);
        const QByteArray out = gif.EncodeCurrentFrame(1);
        // Unpack the codes and look for a clear code after the first.
        QByteArray data;
        for (int p = 781 + 11; quint8(out[p]) != 0; p += quint8(out[p]) + 1)
            data += out.mid(p + 1, quint8(out[p]));
        // Follows only the code widths, not the pixels. 256 is the clear code and 257 the end, so
        // the first free entry is 258.
        int width = 9, next = 258, bitPos = 0, clears = 0;
        bool started = false, afterClear = false;
        // Codes are packed with the lowest bit first and may straddle bytes, so they are gathered
        // bit by bit from the joined sub-blocks.
        auto read = [&] {
            int code = 0;
            for (int b = 0; b < width; ++b, ++bitPos)
                code |= ((quint8(data[bitPos / 8]) >> (bitPos % 8)) & 1) << b;
            return code;
        };
        while (bitPos + width <= data.size() * 8) {
            const int code = read();
            if (code == 257)
                break;
            if (code == 256) {
                if (started) {
                    ++clears;
                    EXPECT_EQ(width, 12);
                }
                started = afterClear = true;
                width = 9;
                next = 258;
                continue;
            }
            if (afterClear) {
                afterClear = false; // the first code after a clear adds no entry
                continue;
            }
            // Codes grow a bit when the table reaches a power of two: 254 entries take next from
            // 258 to 512, and the width goes from 9 to 10. At 4096 the table is full and the width
            // stays 12 until a clear.
            if (next < 4096 && ++next == (1 << width) && width < 12)
                ++width;
        }
        EXPECT_GE(clears, 1);
    }
    ucAniGIF empty;
    EXPECT_TRUE(empty.AnimatedGIF().isNull());
}
