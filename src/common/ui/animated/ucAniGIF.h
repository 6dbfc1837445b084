#pragma once
#include "common/ui/animated/GifStream.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace tarvelo::ui {

// How the control fetches a URL's bytes. The default reads file:// URLs and
// reports any other as failed; a program that links a network stack installs
// its own. `done` runs once, from the event loop, with ok = false on an error.
class RemoteFetcher {
public:
    virtual ~RemoteFetcher() = default;
    virtual void fetch(const QString &url, std::function<void(bool ok, const QByteArray &bytes)> done) = 0;
    virtual void cancel() = 0;
};

// A picture control that plays GIF animations with the frames' own delays.
// It takes its GIF from its stored properties, a file, a URL or a byte array.
// Decoding of the image data is Qt's GIF reader; the frames' place, delay,
// disposal and transparency, the colour tables and the loop count are read
// from the stream by the control itself, and the frame shown can be exported
// as a one-frame GIF.
//
// Run mode (the default) animates; design mode shows frame 1 only, keeps the
// GIF bytes for storing and draws a dotted frame around its area.
class ucAniGIF : public QWidget {
    Q_OBJECT
public:
    explicit ucAniGIF(QWidget *parent = nullptr, bool runMode = true);
    ~ucAniGIF() override;

    bool IsRunMode() const { return m_runMode; }

    // --- properties ---
    // The frame shown, as a picture (none when nothing is loaded).
    QImage AnimatedGIF() const;
    // The frame shown as the bytes of a one-frame GIF89a; empty when nothing is loaded.
    QByteArray EncodeCurrentFrame(int frame) const;
    // Design mode only: takes a GIF file's bytes (empty clears) and loads them.
    void setAnimatedGIF(const QByteArray &gifFile);

    int CurrentFrame() const { return m_currentFrame; }
    int FrameCount() const { return m_currentFrame == 0 ? 0 : int(m_frames.size()); }
    int ActualWidth() const { return m_currentFrame == 0 ? 0 : m_canvasWidth; }
    int ActualHeight() const { return m_currentFrame == 0 ? 0 : m_canvasHeight; }

    bool AutoSize() const { return (m_stretchValue & 8) != 0; }
    void setAutoSize(bool on);
    int Stretch() const { return m_stretchValue & 7; }
    void setStretch(int mode);
    int MinFrameDelay() const { return m_minFrameDelay; }
    void setMinFrameDelay(int ms);
    int Loops() const { return m_loops; }
    void setLoops(int loops); // above 32767: AppError 6 (overflow)
    int LoopsRemaining() const;
    int Mirrored() const { return m_mirrored; }
    void setMirrored(int style);
    int Action() const { return m_action; }
    void setAction(int command);
    int DelayAnimation() const { return m_delayAnimation; }
    void setDelayAnimation(int value);
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    QPixmap MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap &icon);
    int OffsetX() const { return m_offsetX; }
    void setOffsetX(int px);
    int OffsetY() const { return m_offsetY; }
    void setOffsetY(int px);
    // An OLE colour: 0x00BBGGRR, or a system colour with the high bit set.
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 color);
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int style);
    int SteppedDelay() const { return m_steppedDelay; }
    void setSteppedDelay(int ms);

    // --- methods ---
    bool LoadAnimatedGIF_File(const QString &fileName);
    void LoadAnimatedGIF_Remote(const QString &url);
    bool LoadAnimatedGIF_Array(const QByteArray &bytes);
    // An array of any element type and one or two dimensions, by its memory.
    bool LoadAnimatedGIF_Array(const void *data, qsizetype elements, qsizetype elementSize);
    bool GetPalette(int index, QVector<qint32> &colors);
    bool SetPalette(int index, const QVector<qint32> &colors);
    void Refresh();
    bool CacheColorTables();
    bool RestoreColorTables(bool release);

    // --- stored properties, by key, in the order they are written ---
    void ReadProperties(const QVariantMap &store);
    QList<QPair<QString, QVariant>> WriteProperties() const;

    void setRemoteFetcher(RemoteFetcher *fetcher); // nullptr restores the default

    // What the drawing knows, for the screens' and tests' eyes.
    double ZoomX() const { return m_zoomX; }
    double ZoomY() const { return m_zoomY; }
    enum class Composition { None, StripOnly, Canvas, CanvasWithMask };
    Composition composition() const { return m_composition; }
    bool holdsGifBytes() const { return !m_gifBytes.isEmpty(); }
    // The interval of the frame timer now running; 0 when none runs.
    int timerInterval() const { return m_animationTimer.isActive() ? m_animationTimer.interval() : 0; }
    bool buildPending() const { return m_buildTimer.isActive(); }
    const QVector<gif::GifFrame> &frames() const { return m_frames; }

signals:
    void Click();
    void MouseDown(short button, short shift, float x, float y);
    void MouseUp(short button, short shift, float x, float y);
    void MouseMove(short button, short shift, float x, float y);
    void LoopsEnded();
    void FrameChanged(int frame, bool viaTimer);
    void RemoteLoadComplete(float width, float height, bool *cancel);
    void RemoteLoadFailure();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int LoadFromGifBytes();
    void ClearGif();
    bool BuildFrames(bool firstPass);
    void buildFrame(int i, QByteArray &assembly);
    void finishLoad();
    void applyMirror(int oldStyle, bool onlyFirstFrame, bool alsoCanvas);
    bool setAnimationTimer(bool start, bool deferredBuild = false);
    void onAnimationTimer();
    void onDeferredBuild();
    QSize computeZoom();
    void resizeHandling();
    void drawFrame(int i, QPainter &p);
    QImage frameImage(int i) const;
    void composeTo(int i);
    void applyDisposalBefore(int i);
    void applyDisposalAfter(int i);
    QColor backQColor() const;
    void onRemoteDone(bool ok, const QByteArray &bytes);

    bool m_runMode;
    QByteArray m_gifBytes;
    int m_currentFrame = 0;
    int m_action = 0;
    int m_loops = 0;
    int m_loopsLeft = 0;
    int m_minFrameDelay = 50;
    int m_steppedDelay = 0;
    int m_stretchValue = 1;
    int m_delayAnimation = 1;
    int m_mirrored = 0;
    bool m_firstFrameMirrored = false;
    int m_offsetX = 0;
    int m_offsetY = 0;
    int m_backStyle = 0;
    quint32 m_backColor = 0x8000000F;
    int m_mousePointer = 0;
    QPixmap m_mouseIcon;
    bool m_windowed = false;

    QVector<gif::GifFrame> m_frames;
    QVector<gif::FrameBlock> m_blocks;
    QVector<gif::ColorTable> m_colorTables;
    QVector<gif::ColorTable> m_colorCache;
    bool m_cacheHeld = false;
    int m_canvasWidth = 0;
    int m_canvasHeight = 0;
    double m_zoomX = 0;
    double m_zoomY = 0;
    bool m_resizing = false;

    // One colour index per pixel, frames side by side, rows top-down.
    std::vector<quint8> m_strip;
    int m_stripWidth = 0;
    int m_stripHeight = 0;
    Composition m_composition = Composition::None;
    QImage m_canvas;
    QImage m_saved; // the canvas under a frame that restores to previous
    int m_composed = 0; // the frame last composed on the canvas
    QByteArray m_assembly;

    QTimer m_animationTimer;
    QTimer m_buildTimer;
    std::unique_ptr<RemoteFetcher> m_defaultFetcher;
    RemoteFetcher *m_fetcher = nullptr;
};

} // namespace tarvelo::ui
