/*
 * Plays a GIF in a widget from palette indices kept in one strip, the frames side by side. Every
 * way of loading goes through LoadFromGifBytes: the stream is parsed, BuildFrames decodes the
 * first frame and the rest at once or from a short timer, and finishLoad mirrors the strip and may
 * start the animation. From there onAnimationTimer moves m_currentFrame, and painting turns
 * indices into colours, directly or over a canvas that composeTo keeps up to date. m_currentFrame
 * counts from 1, and 0 means nothing is loaded; m_action is 0 stopped, 1 playing, 2 paused.
 */
#include "common/ui/animated/ucAniGIF.h"

#include "common/core/AppError.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include <cmath>

namespace tarvelo::ui {
namespace {

// Reads file:// URLs (and plain paths); no network stack is linked here.
class FileFetcher : public RemoteFetcher {
public:
    explicit FileFetcher(QObject *context) : m_context(context) {}
    void fetch(const QString &url, std::function<void(bool, const QByteArray &)> done) override
    {
        const QUrl u(url);
        const QString path = u.isLocalFile() ? u.toLocalFile() : (u.scheme().isEmpty() ? url : QString());
        QByteArray bytes;
        bool ok = false;
        if (!path.isEmpty()) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) {
                bytes = f.readAll();
                ok = true;
            }
        }
        // The answer comes from the event loop, after fetch has returned. The number it carries
        // makes it void once cancel or a later fetch has raised m_generation.
        const int generation = ++m_generation;
        QTimer::singleShot(0, m_context, [this, generation, ok, bytes, done] {
            if (generation == m_generation)
                done(ok, bytes);
        });
    }
    void cancel() override { ++m_generation; }

private:
    QObject *m_context;
    int m_generation = 0;
};

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int roundEven(double v) { return int(std::nearbyint(v)); }

// With the top bit set the low byte is a system colour index, looked up in the palette: 0x8000000F
// is entry 15, the button colour. Otherwise red is the lowest byte, then green, then blue, so
// 0x000000FF is red.
QColor oleColor(quint32 c, const QPalette &palette)
{
    if (c & 0x80000000u) {
        switch (c & 0xFF) {
        case 5: return palette.color(QPalette::Base);
        case 6: return palette.color(QPalette::WindowText);
        case 8: return palette.color(QPalette::Text);
        case 13: return palette.color(QPalette::Highlight);
        case 14: return palette.color(QPalette::HighlightedText);
        case 15: return palette.color(QPalette::Button);
        case 18: return palette.color(QPalette::ButtonText);
        default: return palette.color(QPalette::Window);
        }
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

Qt::CursorShape cursorShape(int pointer)
{
    switch (pointer) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
    }
}

short buttonCode(Qt::MouseButtons b)
{
    return short(((b & Qt::LeftButton) ? 1 : 0) | ((b & Qt::RightButton) ? 2 : 0) | ((b & Qt::MiddleButton) ? 4 : 0));
}

short shiftCode(Qt::KeyboardModifiers m)
{
    return short(((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0));
}

QImage decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    return reader.read();
}

const QColor kTransparent(0, 0, 0, 0);

} // namespace

ucAniGIF::ucAniGIF(QWidget *parent, bool runMode) : QWidget(parent), m_runMode(runMode)
{
    // Single shot, because onAnimationTimer starts it again with the delay of the frame now shown.
    m_animationTimer.setSingleShot(true);
    m_buildTimer.setSingleShot(true);
    connect(&m_animationTimer, &QTimer::timeout, this, &ucAniGIF::onAnimationTimer);
    connect(&m_buildTimer, &QTimer::timeout, this, &ucAniGIF::onDeferredBuild);
    m_defaultFetcher = std::make_unique<FileFetcher>(this);
    m_fetcher = m_defaultFetcher.get();
    setMouseTracking(true);
}

ucAniGIF::~ucAniGIF()
{
    // The callback given to fetch uses this object, so it must not arrive once destruction has
    // begun.
    m_fetcher->cancel();
    ClearGif();
}

void ucAniGIF::setRemoteFetcher(RemoteFetcher *fetcher)
{
    // An answer still due from the earlier fetcher must not replace what the new one loads. The
    // new fetcher stays the caller's and has to live until it is replaced or this control is gone,
    // as the destructor calls it.
    m_fetcher->cancel();
    m_fetcher = fetcher ? fetcher : m_defaultFetcher.get();
}

// ---------------------------------------------------------------- loading

bool ucAniGIF::LoadAnimatedGIF_File(const QString &fileName)
{
    // A file that is missing, empty or unreadable loads nothing (rather than
    // whatever bytes the control still held).
    m_gifBytes.clear();
    QFile f(fileName);
    if (f.open(QIODevice::ReadOnly))
        m_gifBytes = f.readAll();
    return LoadFromGifBytes() > 0;
}

bool ucAniGIF::LoadAnimatedGIF_Array(const QByteArray &bytes)
{
    m_gifBytes = bytes;
    return LoadFromGifBytes() > 0;
}

bool ucAniGIF::LoadAnimatedGIF_Array(const void *data, qsizetype elements, qsizetype elementSize)
{
    // The length is in bytes, so 10 elements of 4 bytes copy 40. Without usable data the bytes
    // held so far are loaded again.
    if (data && elements > 0 && elementSize > 0)
        m_gifBytes = QByteArray(static_cast<const char *>(data), elements * elementSize);
    return LoadFromGifBytes() > 0;
}

void ucAniGIF::setAnimatedGIF(const QByteArray &gifFile)
{
    if (m_runMode)
        return;
    m_gifBytes = gifFile;
    LoadFromGifBytes();
}

void ucAniGIF::LoadAnimatedGIF_Remote(const QString &url)
{
    if (url.isEmpty())
        return;
    m_fetcher->fetch(url, [this](bool ok, const QByteArray &bytes) { onRemoteDone(ok, bytes); });
}

void ucAniGIF::onRemoteDone(bool ok, const QByteArray &bytes)
{
    if (!ok || bytes.size() <= 14) {
        emit RemoteLoadFailure();
        return;
    }
    const QByteArray signature = bytes.left(6).toLower();
    if (signature != "gif89a" && signature != "gif87a") {
        emit RemoteLoadFailure();
        return;
    }
    // The screen size from the header, low byte first: 0x40 0x01 is 64 + 256 = 320. The canvas is
    // measured from the frames later and may differ.
    const int w = quint8(bytes[6]) | (quint8(bytes[7]) << 8);
    const int h = quint8(bytes[8]) | (quint8(bytes[9]) << 8);
    bool cancel = false;
    // A handler has to be connected directly for its cancel to count, since the flag is a local of
    // this call. When it is set, the GIF shown stays.
    emit RemoteLoadComplete(float(w), float(h), &cancel);
    if (cancel)
        return;
    m_gifBytes = bytes;
    LoadFromGifBytes();
}

int ucAniGIF::LoadFromGifBytes()
{
    ClearGif();
    m_canvasWidth = m_canvasHeight = 0;
    m_loops = 0;
    // Zoom 0 means not yet worked out; showing or painting the control then calls computeZoom.
    m_zoomX = m_zoomY = 0;
    auto fail = [this] {
        m_gifBytes.clear();
        ClearGif();
        update();
        return 0;
    };
    if (m_gifBytes.isEmpty())
        return fail();
    gif::ParsedGif parsed;
    const int n = gif::parseGifStream(m_gifBytes, &parsed);
    if (n == 0)
        return fail();
    m_frames = parsed.frames;
    m_blocks = parsed.blocks;
    m_colorTables = parsed.colorTables;
    m_canvasWidth = parsed.canvasWidth;
    m_canvasHeight = parsed.canvasHeight;
    // Set before BuildFrames, which may already start the animation with this count through
    // finishLoad. When the stream gives none, 0 stays and the GIF repeats without end.
    if (parsed.hasLoops)
        m_loops = parsed.loops;
    if (!BuildFrames(true))
        return fail();
    if (m_runMode && n == 1)
        emit FrameChanged(1, false);
    return n;
}

// Goes back to having no GIF. Both timers stop, so no tick or late build meets the emptied frames.
// The source bytes stay, since LoadFromGifBytes calls this just before it parses them, and so do
// settings such as m_mirrored.
void ucAniGIF::ClearGif()
{
    m_animationTimer.stop();
    m_buildTimer.stop();
    m_frames.clear();
    m_blocks.clear();
    m_action = 0;
    m_currentFrame = 0;
    m_strip.clear();
    m_stripWidth = m_stripHeight = 0;
    m_canvas = QImage();
    m_saved = QImage();
    m_composed = 0;
    m_assembly.clear();
    m_colorTables.clear();
    m_colorCache.clear();
    m_cacheHeld = false;
    m_composition = Composition::None;
    m_firstFrameMirrored = false;
}

// ---------------------------------------------------------------- frames

bool ucAniGIF::BuildFrames(bool firstPass)
{
    // Works in two passes. The first lays out the strip, picks how frames are combined and decodes
    // frame 1; the second decodes the others with the m_assembly the first prepared, then finishes
    // the load. Design mode does without the second; run mode reaches it directly or through
    // onDeferredBuild.
    const int n = int(m_frames.size());
    if (!firstPass) {
        for (int i = 1; i < n; ++i)
            buildFrame(i, m_assembly);
        finishLoad();
        return true;
    }

    int totalWidth = 0, stripHeight = 0;
    bool anyTransparent = false, allRestoreBackground = true, someRestore = false;
    for (const gif::GifFrame &f : std::as_const(m_frames)) {
        totalWidth += f.width;
        stripHeight = std::max(stripHeight, f.height);
        anyTransparent = anyTransparent || f.hasTransparency;
        allRestoreBackground = allRestoreBackground && f.disposal == 2;
        someRestore = someRestore || f.disposal == 2 || f.disposal == 3;
    }
    const gif::GifFrame &first = m_frames[0];
    if (!m_runMode || n == 1) {
        m_stripWidth = first.width;
        m_stripHeight = first.height;
        m_composition = Composition::StripOnly;
    } else {
        m_stripWidth = totalWidth;
        m_stripHeight = stripHeight;
        // When each frame is wiped before the next, none builds on another and each can be drawn
        // straight from the strip.
        if (allRestoreBackground) {
            m_composition = Composition::StripOnly;
        } else {
            // The canvas starts transparent where the control may show through: after a restoring
            // disposal, under a transparent first frame, or round a first frame smaller than the
            // canvas when some frame is transparent. Otherwise it starts black.
            const bool mask = someRestore || first.hasTransparency
                || (anyTransparent && (first.width != m_canvasWidth || first.height != m_canvasHeight));
            if (m_canvasWidth <= 0 || m_canvasHeight <= 0)
                return false;
            m_canvas = QImage(m_canvasWidth, m_canvasHeight, QImage::Format_ARGB32_Premultiplied);
            if (m_canvas.isNull())
                return false;
            m_canvas.fill(mask ? kTransparent : QColor(Qt::black));
            m_composition = mask ? Composition::CanvasWithMask : Composition::Canvas;
        }
    }
    if (m_stripWidth <= 0 || m_stripHeight <= 0)
        return false;
    m_strip.assign(size_t(m_stripWidth) * size_t(m_stripHeight), 0);

    // Header and logical screen of the stream, then a palette mapping index j
    // to the colour (0, 0, j): every decoded pixel's blue is its index.
    m_assembly = m_gifBytes.left(13);
    // Announces a global table of 256 entries: flag 0x80 and size code 7, as 2^(7+1) = 256.
    m_assembly[10] = char(quint8(m_assembly[10]) | 0x87);
    for (int j = 0; j < 256; ++j)
        m_assembly.append(char(0)).append(char(0)).append(char(j));

    buildFrame(0, m_assembly);
    m_currentFrame = 1;
    if (m_runMode) {
        resizeHandling();
        if (m_delayAnimation == 0) {
            BuildFrames(false);
        } else if (n == 1) {
            finishLoad();
        } else {
            // Frame 1 is seen before the rest is built, so it is mirrored now. The flag makes
            // finishLoad pass it over instead of turning it back.
            applyMirror(0, true, false);
            m_firstFrameMirrored = true;
            if (!setAnimationTimer(true, true))
                finishLoad();
        }
    } else {
        m_zoomX = m_zoomY = 1;
        resize(m_canvasWidth, m_canvasHeight);
        finishLoad();
    }
    return true;
}

void ucAniGIF::buildFrame(int i, QByteArray &assembly)
{
    // Makes a GIF of one frame from the shared header and palette, decodes it and copies its
    // indices into the strip. Frames must be built in order, because each takes its strip offset
    // from the one before it.
    gif::GifFrame &f = m_frames[i];
    const gif::FrameBlock block = m_blocks[i];
    assembly.truncate(13 + 768);
    if (f.stripX != block.start) {
        QByteArray gce = m_gifBytes.mid(f.stripX, 8);
        if (gce.size() == 8) {
            gce[3] = char(quint8(gce[3]) & ~1); // the loader must not make anything transparent
            assembly.append(gce);
        }
    }
    QByteArray image = m_gifBytes.mid(block.start, block.length);
    if (image.size() >= 10) {
        // The frame moves to 0, 0 and its own size becomes the screen size in the header, so the
        // decoded picture is just the frame. In the image block bytes 1 to 4 are left and top, 5
        // to 8 width and height.
        for (int k = 1; k <= 4; ++k)
            image[k] = 0;
        for (int k = 0; k < 4; ++k)
            assembly[6 + k] = image[5 + k];
        // A local table gets the same ramp of blues, or its colours would be taken for indices.
        // Byte 9 holds the size code: 2 gives 8 entries of 3 bytes, from byte 10 on.
        if (f.colorTableIndex != 0) {
            const int count = 1 << ((quint8(image[9]) & 7) + 1);
            for (int j = 0; j < count && 10 + 3 * j + 2 < image.size(); ++j) {
                image[10 + 3 * j] = 0;
                image[10 + 3 * j + 1] = 0;
                image[10 + 3 * j + 2] = char(j);
            }
        }
    }
    assembly.append(image);
    assembly.append(char(0x3B));

    // From here on stripX is the offset in the strip: widths 30 and 20 put the third frame at 50.
    // The stream position is lost, so the control extension has to be copied before this.
    f.stripX = i == 0 ? 0 : m_frames[i - 1].stripX + m_frames[i - 1].width;
    const QImage decoded = decode(assembly).convertToFormat(QImage::Format_ARGB32);
    if (decoded.isNull())
        return; // the frame keeps index 0
    // The decoded size may differ from the declared one; the smallest bound keeps the copy inside
    // the strip and out of the next frame's columns.
    const int w = std::min({decoded.width(), f.width, m_stripWidth - f.stripX});
    const int h = std::min({decoded.height(), f.height, m_stripHeight});
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(decoded.constScanLine(y));
        quint8 *out = m_strip.data() + size_t(y) * size_t(m_stripWidth) + size_t(f.stripX);
        for (int x = 0; x < w; ++x)
            out[x] = quint8(qBlue(line[x]));
    }
}

void ucAniGIF::finishLoad()
{
    m_assembly.clear();
    m_blocks.clear();
    // The strip holds the frames as the stream has them, so the change is counted from style 0. In
    // design mode it holds just frame 1.
    applyMirror(0, !m_runMode, false);
    m_firstFrameMirrored = false;
    if (!m_runMode)
        return;
    // Run mode draws from the strip and the tables from now on; design mode keeps the stream for
    // WriteProperties to store.
    m_gifBytes.clear();
    // With this bit set the GIF stands on frame 1 until setAction starts it.
    if (m_delayAnimation & 2) {
        emit FrameChanged(1, false);
    } else {
        m_loopsLeft = m_loops;
        setAnimationTimer(true);
    }
}

void ucAniGIF::onDeferredBuild()
{
    if (m_currentFrame != 0 && !m_assembly.isEmpty())
        BuildFrames(false);
}

void ucAniGIF::applyMirror(int oldStyle, bool onlyFirstFrame, bool alsoCanvas)
{
    // Turns the pixels in the strip and moves each frame to its mirrored place on the canvas. The
    // caller sets m_mirrored first; oldStyle says how the strip stands now.
    int begin = 0;
    if (m_firstFrameMirrored) {
        m_firstFrameMirrored = false;
        begin = 1;
    }
    // Bit 1 is left to right, bit 2 top to bottom, and just the bits that differ are turned: from
    // 1 to 3 the change is 2, a vertical flip.
    const int change = oldStyle ^ m_mirrored;
    if (change == 0 || m_frames.isEmpty())
        return;
    const int end = onlyFirstFrame ? 1 : int(m_frames.size());
    for (int i = begin; i < end; ++i) {
        gif::GifFrame &f = m_frames[i];
        if (f.stripX + f.width > m_stripWidth)
            continue;
        const int h = std::min(f.height, m_stripHeight);
        if (change & 1) {
            for (int y = 0; y < h; ++y) {
                quint8 *row = m_strip.data() + size_t(y) * size_t(m_stripWidth) + size_t(f.stripX);
                std::reverse(row, row + f.width);
            }
            // On a canvas 100 wide, a frame 30 wide at 10 goes to 100 - 30 - 10 = 60.
            f.left = m_canvasWidth - f.width - f.left;
        }
        if (change & 2) {
            for (int y = 0; y < h / 2; ++y) {
                quint8 *a = m_strip.data() + size_t(y) * size_t(m_stripWidth) + size_t(f.stripX);
                quint8 *b = m_strip.data() + size_t(h - 1 - y) * size_t(m_stripWidth) + size_t(f.stripX);
                std::swap_ranges(a, a + f.width, b);
            }
            f.top = m_canvasHeight - f.height - f.top;
        }
    }
    // What is already composed turns along with the strip, the part saved for disposal 3 too, so
    // playing goes on without composing again from frame 1.
    if (alsoCanvas && !m_canvas.isNull()) {
        m_canvas = m_canvas.mirrored((change & 1) != 0, (change & 2) != 0);
        if (!m_saved.isNull())
            m_saved = m_saved.mirrored((change & 1) != 0, (change & 2) != 0);
    }
}

// ---------------------------------------------------------------- timer

bool ucAniGIF::setAnimationTimer(bool start, bool deferredBuild)
{
    // Starts or stops the ticks and keeps m_action in step. False means nothing was started:
    // design mode, fewer than two frames, or already playing.
    if (!m_runMode)
        return false;
    if (!start) {
        m_animationTimer.stop();
        m_action = 0;
        return true;
    }
    if (m_action == 1)
        return false;
    m_action = 0;
    if (m_currentFrame == 0 || m_frames.size() < 2)
        return false;
    if (deferredBuild) {
        m_buildTimer.start(20);
        return true;
    }
    // A stepped delay replaces the frame's own and ignores the minimum. Otherwise a frame of 20 ms
    // under a minimum of 50 stays for 50.
    const int interval = m_steppedDelay != 0 ? m_steppedDelay
                                             : std::max(m_frames[m_currentFrame - 1].delayMs, m_minFrameDelay);
    m_animationTimer.start(interval);
    m_action = 1;
    return true;
}

void ucAniGIF::onAnimationTimer()
{
    const int n = int(m_frames.size());
    if (m_currentFrame == 0 || n == 0)
        return;
    const int previous = m_currentFrame;
    bool wrapped = false;
    if (++m_currentFrame > n) {
        m_currentFrame = 1;
        wrapped = true;
    }
    bool stopping = false;
    if (n == 1) {
        m_loopsLeft = 0;
        m_action = 0;
        stopping = true;
    } else if (wrapped && m_loops != 0) {
        // With m_loops at 2 the first wrap leaves 1 and plays on, the second leaves 0 and stops.
        // The last frame then stays in view, and the count is filled again for the next start.
        if (--m_loopsLeft <= 0) {
            m_action = 0;
            m_loopsLeft = m_loops;
            m_currentFrame = n;
            stopping = true;
        }
    }
    // Asks for the paint at once, so the new frame is drawn before the signal goes out.
    // FrameChanged names the frame just left, and true marks a step by the timer.
    repaint();
    emit FrameChanged(previous, true);
    if (stopping) {
        emit LoopsEnded();
        return;
    }
    const int interval = m_steppedDelay != 0 ? m_steppedDelay
                                             : std::max(m_frames[m_currentFrame - 1].delayMs, m_minFrameDelay);
    m_animationTimer.start(interval);
}

// ---------------------------------------------------------------- drawing

QSize ucAniGIF::computeZoom()
{
    // Sets the zoom factors and returns the size the control should have. Modes 0 and 4 draw at
    // 1:1, 4 sizing the control to the canvas; 1 fits in proportion, 2 fills both axes, 3 fits
    // like 1 but doesn't enlarge.
    const int w = width(), h = height();
    if (m_currentFrame == 0 || m_canvasWidth <= 0 || m_canvasHeight <= 0)
        return {w, h};
    const int mode = Stretch();
    if (mode == 0) {
        m_zoomX = m_zoomY = 1;
        return {w, h};
    }
    if (mode == 4) {
        m_zoomX = m_zoomY = 1;
        return {m_canvasWidth, m_canvasHeight};
    }
    // A canvas of 100 x 50 in a control of 300 x 100 gives 3 and 2: mode 1 takes 2 for both, mode
    // 3 takes 1. With AutoSize the control then shrinks to the picture, 200 x 100 in mode 1.
    m_zoomX = double(w) / m_canvasWidth;
    m_zoomY = double(h) / m_canvasHeight;
    if (mode == 1) {
        m_zoomX = m_zoomY = std::min(m_zoomX, m_zoomY);
    } else if (mode == 3) {
        if (m_zoomX > 1 && m_zoomY > 1)
            m_zoomX = m_zoomY = 1;
        else
            m_zoomX = m_zoomY = std::min(m_zoomX, m_zoomY);
    }
    if (AutoSize())
        return {roundEven(m_zoomX * m_canvasWidth), roundEven(m_zoomY * m_canvasHeight)};
    return {w, h};
}

void ucAniGIF::resizeHandling()
{
    // The resize below comes back here through resizeEvent; m_resizing stops that second round.
    if (m_currentFrame == 0 || m_resizing)
        return;
    m_resizing = true;
    const QSize wanted = computeZoom();
    if (wanted == size())
        update();
    else
        resize(wanted);
    m_resizing = false;
}

QImage ucAniGIF::frameImage(int i) const
{
    // Colours are looked up at each call, so changed tables show without decoding again. The
    // transparent index becomes 0, fully clear, and other indices get full alpha. i counts from 1.
    const gif::GifFrame &f = m_frames[i - 1];
    const gif::ColorTable &table = m_colorTables[f.colorTableIndex];
    const int w = std::min(f.width, m_stripWidth - f.stripX);
    const int h = std::min(f.height, m_stripHeight);
    QImage image(std::max(w, 0), std::max(h, 0), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        const quint8 *in = m_strip.data() + size_t(y) * size_t(m_stripWidth) + size_t(f.stripX);
        QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const quint8 idx = in[x];
            out[x] = (f.hasTransparency && idx == f.transparentIndex) ? 0u : (0xFF000000u | quint32(table[idx]));
        }
    }
    return image;
}

// Brings the canvas to frame i: on from the frame composed last, or afresh
// from frame 1, each frame's disposal taking effect before the next is drawn.
// Composition follows the frame shown rather than the paints, so frames
// passed while the control was hidden still leave their traces.
void ucAniGIF::composeTo(int i)
{
    if (m_composed == i)
        return;
    // With frame 3 composed, 5 adds frames 4 and 5, while 2 starts over at 1, since what was
    // painted over can't be taken off.
    const int start = (m_composed == 0 || i < m_composed) ? 1 : m_composed + 1;
    for (int k = start; k <= i; ++k) {
        if (k > 1 && m_composed == k - 1) {
            const int disposal = m_frames[k - 2].disposal;
            if (disposal == 2 || disposal == 3)
                applyDisposalAfter(k - 1);
        }
        applyDisposalBefore(k);
        const gif::GifFrame &f = m_frames[k - 1];
        QPainter cp(&m_canvas);
        cp.drawImage(f.left, f.top, frameImage(k));
        m_composed = k;
    }
}

void ucAniGIF::applyDisposalBefore(int i)
{
    const gif::GifFrame &f = m_frames[i - 1];
    if (i == 1)
        m_canvas.fill(m_composition == Composition::CanvasWithMask ? kTransparent : QColor(Qt::black));
    // Saved before the frame is drawn, for applyDisposalAfter to put back.
    if (f.disposal == 3)
        m_saved = m_canvas.copy(f.left, f.top, f.width, f.height);
}

void ucAniGIF::applyDisposalAfter(int i)
{
    const gif::GifFrame &f = m_frames[i - 1];
    QPainter p(&m_canvas);
    // Source mode replaces pixels; with the usual blending, filling with transparent would change
    // nothing.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (f.disposal == 2) {
        // Background means transparent: the control's own background shows.
        p.fillRect(f.left, f.top, f.width, f.height,
                   m_composition == Composition::CanvasWithMask ? kTransparent : QColor(Qt::black));
    } else if (f.disposal == 3 && !m_saved.isNull()) {
        p.drawImage(f.left, f.top, m_saved);
        m_saved = QImage();
    }
}

QColor ucAniGIF::backQColor() const
{
    return oleColor(m_backColor, palette());
}

void ucAniGIF::drawFrame(int i, QPainter &p)
{
    if (i == 0 || i > m_frames.size())
        return;
    const bool stretch = m_zoomX != 1 || m_zoomY != 1;
    if (stretch)
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_backStyle == 1 || m_windowed)
        p.fillRect(0, 0, roundEven(m_zoomX * m_canvasWidth), roundEven(m_zoomY * m_canvasHeight), backQColor());
    const gif::GifFrame &f = m_frames[i - 1];
    if (!m_canvas.isNull()) {
        composeTo(i);
        // The whole picture at its zoomed size, so a proportional fit stays
        // proportional when the control is larger.
        const QRect target(m_offsetX, m_offsetY, roundEven(m_zoomX * m_canvasWidth), roundEven(m_zoomY * m_canvasHeight));
        if (stretch)
            p.drawImage(target, m_canvas);
        else
            p.drawImage(QPoint(m_offsetX, m_offsetY), m_canvas);
        return;
    }
    const QRect target(roundEven(m_zoomX * (m_offsetX + f.left)), roundEven(m_zoomY * (m_offsetY + f.top)),
                       roundEven(m_zoomX * f.width), roundEven(m_zoomY * f.height));
    if (target.width() <= 0 || target.height() <= 0)
        return;
    p.drawImage(target, frameImage(i));
}

void ucAniGIF::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A load may leave the zoom at 0. Just the factors are wanted here; resizing to the returned
    // size is left to resizeHandling.
    if (m_zoomX == 0)
        computeZoom();
    drawFrame(m_currentFrame, p);
    if (!m_runMode) {
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void ucAniGIF::Refresh()
{
    repaint();
}

// ---------------------------------------------------------------- host notifications

void ucAniGIF::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    resizeHandling();
}

void ucAniGIF::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Under WA_OpaquePaintEvent Qt no longer erases the area before a paint, and m_windowed makes
    // drawFrame lay the back colour whatever m_backStyle says.
    if (!m_windowed && testAttribute(Qt::WA_NativeWindow)) {
        m_windowed = true;
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    if (m_zoomX == 0)
        computeZoom();
    // hideEvent turns playing into paused, and this takes it up again at the same frame.
    if (m_action == 2)
        setAnimationTimer(true);
}

void ucAniGIF::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    setAction(2);
}

void ucAniGIF::mousePressEvent(QMouseEvent *e)
{
    emit MouseDown(buttonCode(e->button()), shiftCode(e->modifiers()), float(int(e->position().x())),
                   float(int(e->position().y())));
}

void ucAniGIF::mouseReleaseEvent(QMouseEvent *e)
{
    emit MouseUp(buttonCode(e->button()), shiftCode(e->modifiers()), float(int(e->position().x())),
                 float(int(e->position().y())));
    if (rect().contains(e->position().toPoint()))
        emit Click();
}

void ucAniGIF::mouseMoveEvent(QMouseEvent *e)
{
    emit MouseMove(buttonCode(e->buttons()), shiftCode(e->modifiers()), float(int(e->position().x())),
                   float(int(e->position().y())));
}

// ---------------------------------------------------------------- properties

void ucAniGIF::setAction(int command)
{
    // Commands need a loaded GIF in run mode: 0 stops and goes to frame 1, 1 plays, from frame 1
    // after a stop or onward after a pause, 2 pauses, 3 steps one frame and stays paused, 4 plays
    // afresh with the full loop count.
    if (m_currentFrame == 0 || !m_runMode)
        return;
    switch (command) {
    case 0:
        setAnimationTimer(false);
        m_loopsLeft = m_loops;
        m_currentFrame = 1;
        repaint();
        emit FrameChanged(1, false);
        break;
    case 1:
        if (m_action == 0)
            m_currentFrame = 1;
        setAnimationTimer(true);
        break;
    case 2:
        // A stopped GIF stays stopped, or hiding and showing the control would set it playing.
        // setAnimationTimer clears m_action, so the 2 has to come after it.
        if (m_action != 0) {
            setAnimationTimer(false);
            m_action = 2;
        }
        break;
    case 3:
        setAnimationTimer(false);
        if (++m_currentFrame > m_frames.size())
            m_currentFrame = 1;
        m_action = 2;
        repaint();
        emit FrameChanged(m_currentFrame, false);
        break;
    case 4:
        setAnimationTimer(false);
        m_loopsLeft = m_loops;
        m_currentFrame = 1;
        repaint();
        emit FrameChanged(1, false);
        setAnimationTimer(true);
        break;
    default:
        break;
    }
}

void ucAniGIF::setAutoSize(bool on)
{
    if (on == AutoSize())
        return;
    // Bit 8 of m_stretchValue is AutoSize and the bits below it are the mode. Flipping is enough,
    // as the value is known to differ.
    m_stretchValue ^= 8;
    if (on)
        resizeHandling();
}

void ucAniGIF::setStretch(int mode)
{
    if (mode < 0 || mode > 4)
        return;
    if (mode == Stretch()) {
        if (AutoSize())
            resizeHandling();
        return;
    }
    m_stretchValue = (m_stretchValue & 8) | mode;
    const int earlier = m_action;
    setAction(2);
    resizeHandling();
    // The earlier state is given back as a command: 1 plays on, 2 keeps the pause, 0 also returns
    // to frame 1.
    setAction(earlier);
    if (earlier != 1)
        update();
}

void ucAniGIF::setMinFrameDelay(int ms)
{
    m_minFrameDelay = std::clamp(ms, 10, 32700);
}

void ucAniGIF::setLoops(int loops)
{
    if (loops == m_loops)
        return;
    // The sign is dropped, so -3 plays three times. A changed value starts the count anew.
    m_loops = std::abs(loops);
    if (m_loops > 32767)
        throw AppError(6, QStringLiteral("Overflow"));
    m_loopsLeft = m_loops;
}

int ucAniGIF::LoopsRemaining() const
{
    if (m_currentFrame == 0)
        return 0;
    return m_loops == 0 ? 2147483647 : m_loopsLeft;
}

void ucAniGIF::setMirrored(int style)
{
    if (style < 0 || style > 3)
        return;
    if (m_currentFrame == 0) {
        m_mirrored = style;
        return;
    }
    if (style == m_mirrored)
        return;
    const bool playing = m_action == 1;
    if (playing)
        setAction(2);
    const int old = m_mirrored;
    // applyMirror compares the old style with the member, so this has to come first. In run mode
    // the composed canvas is turned too.
    m_mirrored = style;
    applyMirror(old, !m_runMode, m_runMode);
    if (playing)
        setAction(1);
    else
        update();
}

void ucAniGIF::setDelayAnimation(int value)
{
    // Read while a GIF loads: 0 decodes all frames at once, 1 leaves those after the first to the
    // build timer, 2 and 3 do the same but don't start the animation.
    if (value >= 0 && value <= 3)
        m_delayAnimation = value;
}

void ucAniGIF::setMousePointer(int pointer)
{
    m_mousePointer = pointer;
    if (pointer == 0)
        unsetCursor();
    else if (pointer == 99 && !m_mouseIcon.isNull())
        setCursor(QCursor(m_mouseIcon));
    else
        setCursor(cursorShape(pointer));
}

void ucAniGIF::setMouseIcon(const QPixmap &icon)
{
    m_mouseIcon = icon;
    if (icon.isNull())
        setMousePointer(0);
    else if (m_mousePointer == 99)
        setCursor(QCursor(icon));
}

void ucAniGIF::setOffsetX(int px)
{
    m_offsetX = px;
    if (!(m_runMode && m_action == 1))
        update();
}

void ucAniGIF::setOffsetY(int px)
{
    m_offsetY = px;
    if (!(m_runMode && m_action == 1))
        update();
}

void ucAniGIF::setBackColor(quint32 color)
{
    m_backColor = color;
    if (!m_runMode && (m_backStyle == 1 || m_windowed))
        update();
}

void ucAniGIF::setBackStyle(int style)
{
    if (style != 0 && style != 1)
        return;
    m_backStyle = style;
    if (!m_runMode && !m_windowed)
        update();
}

void ucAniGIF::setSteppedDelay(int ms)
{
    m_steppedDelay = std::max(ms, 0);
}

// ---------------------------------------------------------------- colour tables

bool ucAniGIF::GetPalette(int index, QVector<qint32> &colors)
{
    // Index 0 is the global table, n the local table of frame n. A frame that uses the global one
    // gives false, and colors is then left as it was.
    if (m_currentFrame == 0 || index < 0)
        return false;
    const bool playing = m_action == 1;
    if (playing)
        setAction(2);
    bool ok = false;
    int table = -1;
    if (index == 0)
        table = 0;
    else if (index <= m_frames.size() && m_frames[index - 1].colorTableIndex != 0)
        table = m_frames[index - 1].colorTableIndex;
    if (table >= 0 && table < m_colorTables.size()) {
        const int count = m_colorTables[table][256];
        if (count > 0) {
            colors.resize(count);
            for (int j = 0; j < count; ++j)
                colors[j] = m_colorTables[table][j];
            ok = true;
        }
    }
    if (playing)
        setAction(1);
    return ok;
}

bool ucAniGIF::SetPalette(int index, const QVector<qint32> &colors)
{
    if (m_currentFrame == 0 || colors.isEmpty() || index < 0)
        return false;
    const bool playing = m_action == 1;
    if (playing)
        setAction(2);
    bool ok = false;
    int table = -1;
    if (index == 0)
        table = 0;
    else if (index <= m_frames.size() && m_frames[index - 1].colorTableIndex != 0)
        table = m_frames[index - 1].colorTableIndex;
    if (table >= 0 && table < m_colorTables.size()) {
        const int count = m_colorTables[table][256];
        // The table keeps its size: fewer colours than it has entries are refused, extra ones
        // ignored.
        if (count > 0 && colors.size() >= count) {
            for (int j = 0; j < count; ++j)
                m_colorTables[table][j] = colors[j];
            m_composed = 0; // compose again in the new colours
            ok = true;
        }
    }
    if (playing)
        setAction(1);
    else
        update();
    return ok;
}

bool ucAniGIF::CacheColorTables()
{
    // A second call doesn't replace the tables held, so until they are released RestoreColorTables
    // brings back the state of the first call.
    if (m_cacheHeld)
        return false;
    m_colorCache = m_colorTables;
    m_cacheHeld = true;
    return true;
}

bool ucAniGIF::RestoreColorTables(bool release)
{
    if (!m_cacheHeld)
        return false;
    m_colorTables = m_colorCache;
    // The canvas still has the old colours, so the next paint composes it from frame 1. Without
    // release the held tables can be restored again.
    m_composed = 0;
    if (release) {
        m_colorCache.clear();
        m_cacheHeld = false;
    }
    return true;
}

// ---------------------------------------------------------------- export

QByteArray ucAniGIF::EncodeCurrentFrame(int frame) const
{
    // Writes one frame from the strip as a GIF of its own, at 0, 0 with its present colours and
    // mirroring, without what earlier frames left on the canvas. A frame that doesn't exist or
    // lies outside the strip gives empty bytes.
    if (frame < 1 || frame > m_frames.size() || m_strip.empty())
        return {};
    const gif::GifFrame &f = m_frames[frame - 1];
    if (f.stripX + f.width > m_stripWidth || f.height > m_stripHeight)
        return {};
    QByteArray out("GIF89a");
    auto word = [&out](int v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    word(f.width);
    word(f.height);
    out.append(char(0x87)).append(char(0)).append(char(0));
    const gif::ColorTable &table = m_colorTables[f.colorTableIndex];
    const int count = table[256];
    for (int j = 0; j < 256; ++j) {
        const qint32 c = j < count ? table[j] : 0;
        out.append(char((c >> 16) & 0xFF)).append(char((c >> 8) & 0xFF)).append(char(c & 0xFF));
    }
    if (f.hasTransparency) {
        // The length is passed because the zero bytes would end the string early. Flag byte 1 says
        // that the index appended next is transparent.
        out.append("\x21\xF9\x04\x01\x00\x00", 6);
        out.append(char(f.transparentIndex)).append(char(0));
    }
    out.append(char(0x2C));
    word(0);
    word(0);
    word(f.width);
    word(f.height);
    out.append(char(0));
    out.append(char(8));
    const int w = f.width;
    const quint8 *strip = m_strip.data();
    const int stride = m_stripWidth;
    const int x0 = f.stripX;
    // Pixel i counts by rows: at width 30, i = 65 is row 2, column 5 of the frame.
    gif::lzwEncode8(qsizetype(f.width) * f.height,
                    [=](qsizetype i) { return int(strip[size_t(i / w) * size_t(stride) + size_t(x0 + i % w)]); }, &out);
    out.append(char(0)).append(char(0x3B));
    return out;
}

QImage ucAniGIF::AnimatedGIF() const
{
    if (m_currentFrame == 0)
        return {};
    const QByteArray bytes = EncodeCurrentFrame(m_currentFrame);
    return bytes.isEmpty() ? QImage() : decode(bytes);
}

// ---------------------------------------------------------------- stored properties

void ucAniGIF::ReadProperties(const QVariantMap &store)
{
    // The settings come before the load, which already uses the mirror style, the zoom mode and
    // the delays.
    m_gifBytes = store.value(QStringLiteral("GIF"), m_gifBytes).toByteArray();
    m_minFrameDelay = store.value(QStringLiteral("Delay"), m_minFrameDelay).toInt();
    m_stretchValue = store.value(QStringLiteral("Stretch"), 1).toInt();
    m_delayAnimation = store.value(QStringLiteral("DelayLoad"), 1).toInt();
    if (m_delayAnimation == -1)
        m_delayAnimation = 1;
    m_mirrored = store.value(QStringLiteral("Mirror"), 0).toInt();
    setEnabled(store.value(QStringLiteral("Enabled"), true).toBool());
    m_mouseIcon = store.value(QStringLiteral("MouseIcon")).value<QPixmap>();
    setMousePointer(store.value(QStringLiteral("MousePointer"), 0).toInt());
    m_backColor = store.value(QStringLiteral("BkgFill"), 0x8000000Fu).toUInt();
    m_backStyle = store.value(QStringLiteral("BkgUsed"), 0).toInt();
    m_steppedDelay = store.value(QStringLiteral("StepDelay"), 0).toInt();
    m_offsetX = store.value(QStringLiteral("OffsetX"), 0).toInt();
    m_offsetY = store.value(QStringLiteral("OffsetY"), 0).toInt();
    if (LoadFromGifBytes() > 0) {
        // The stored count comes after the load, which has set m_loops from the stream.
        m_loops = store.value(QStringLiteral("Loops"), 0).toInt();
        m_loopsLeft = m_loops;
    }
}

QList<QPair<QString, QVariant>> ucAniGIF::WriteProperties() const
{
    QList<QPair<QString, QVariant>> out;
    // A value equal to its default is left out and ReadProperties fills it in again, so a default
    // changed in one method has to change in the other.
    auto put = [&out](const char *key, const QVariant &value, const QVariant &byDefault) {
        if (value != byDefault)
            out.append({QString::fromLatin1(key), value});
    };
    put("GIF", m_gifBytes, QByteArray());
    put("Delay", m_minFrameDelay, 50);
    put("Stretch", m_stretchValue, 1);
    put("Loops", m_loops, 0);
    put("DelayLoad", m_delayAnimation, 1);
    put("Mirror", m_mirrored, 0);
    if (!m_mouseIcon.isNull())
        out.append({QStringLiteral("MouseIcon"), m_mouseIcon});
    put("MousePointer", m_mousePointer, 0);
    put("Enabled", isEnabled(), true);
    put("OffsetX", m_offsetX, 0);
    put("OffsetY", m_offsetY, 0);
    put("BkgFill", m_backColor, 0x8000000Fu);
    put("BkgUsed", m_backStyle, 0);
    put("StepDelay", m_steppedDelay, 0);
    return out;
}

} // namespace tarvelo::ui
