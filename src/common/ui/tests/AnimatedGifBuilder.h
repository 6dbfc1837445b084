#pragma once
// Writes small GIF streams for the animated-picture tests, block by block, so
// that every field the control reads can be set (and broken) on purpose.
#include <QByteArray>
#include <QVector>

#include <optional>

namespace gifbuild {

struct Frame {
    int left = 0, top = 0, width = 1, height = 1;
    QVector<int> pixels; // width x height colour indices, rows top-down
    QVector<quint32> localTable; // 0xRRGGBB; a power of two in size, empty for none
    bool gce = true;
    int disposal = 0;
    int delay = 0; // hundredths of a second
    std::optional<int> transparent;
    bool interlaced = false;
};

inline void word(QByteArray &out, int v)
{
    out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

inline int sizeCode(qsizetype colours)
{
    int k = 0;
    while ((2 << k) < colours)
        ++k;
    return k;
}

inline void table(QByteArray &out, const QVector<quint32> &colours)
{
    const int count = 2 << sizeCode(colours.size());
    for (int i = 0; i < count; ++i) {
        const quint32 c = i < colours.size() ? colours[i] : 0;
        out.append(char((c >> 16) & 0xFF)).append(char((c >> 8) & 0xFF)).append(char(c & 0xFF));
    }
}

// Image data with the LZW minimum code size 8 and a clear code every 200
// codes, so that every code stays 9 bits wide.
inline QByteArray imageData(const QVector<int> &indices)
{
    QByteArray bytes;
    quint32 acc = 0;
    int bits = 0;
    auto put = [&](int code) {
        acc |= quint32(code) << bits;
        bits += 9;
        while (bits >= 8) {
            bytes.append(char(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    };
    put(256);
    int sinceClear = 0;
    for (int p : indices) {
        if (sinceClear == 200) {
            put(256);
            sinceClear = 0;
        }
        put(p);
        ++sinceClear;
    }
    put(257);
    if (bits > 0)
        bytes.append(char(acc & 0xFF));
    QByteArray out;
    out.append(char(8));
    for (qsizetype i = 0; i < bytes.size(); i += 255) {
        const QByteArray chunk = bytes.mid(i, 255);
        out.append(char(chunk.size())).append(chunk);
    }
    out.append(char(0));
    return out;
}

inline QByteArray gce(int disposal, int delay, std::optional<int> transparent)
{
    QByteArray out("\x21\xF9\x04", 3);
    out.append(char((disposal << 2) | (transparent ? 1 : 0)));
    word(out, delay);
    out.append(char(transparent.value_or(0))).append(char(0));
    return out;
}

inline QByteArray image(const Frame &f)
{
    QByteArray out;
    if (f.gce)
        out += gce(f.disposal, f.delay, f.transparent);
    out.append(char(0x2C));
    word(out, f.left);
    word(out, f.top);
    word(out, f.width);
    word(out, f.height);
    out.append(char((f.localTable.isEmpty() ? 0 : 0x80 | sizeCode(f.localTable.size())) | (f.interlaced ? 0x40 : 0)));
    if (!f.localTable.isEmpty())
        table(out, f.localTable);
    QVector<int> rows = f.pixels;
    if (f.interlaced) {
        rows.clear();
        for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = start; y < f.height; y += step)
                rows += f.pixels.mid(y * f.width, f.width);
    }
    out += imageData(rows);
    return out;
}

inline QByteArray netscape(int loops, int subBlockLength = 3)
{
    QByteArray out("\x21\xFF\x0B", 3);
    out.append("NETSCAPE2.0");
    out.append(char(subBlockLength)).append(char(1));
    word(out, loops);
    for (int i = 3; i < subBlockLength; ++i)
        out.append(char(0));
    out.append(char(0));
    return out;
}

inline QByteArray header(int width, int height, const QVector<quint32> &globalTable,
                         const QByteArray &signature = "GIF89a")
{
    QByteArray out = signature;
    word(out, width);
    word(out, height);
    out.append(char(globalTable.isEmpty() ? 0 : 0x80 | 0x70 | sizeCode(globalTable.size())));
    out.append(char(0)).append(char(0));
    if (!globalTable.isEmpty())
        table(out, globalTable);
    return out;
}

// A whole stream: header, optional loop block, the frames, the trailer.
inline QByteArray gif(int width, int height, const QVector<quint32> &globalTable, const QVector<Frame> &frames,
                      std::optional<int> loops = std::nullopt)
{
    QByteArray out = header(width, height, globalTable);
    if (loops)
        out += netscape(*loops);
    for (const Frame &f : frames)
        out += image(f);
    out.append(char(0x3B));
    return out;
}

// A frame of one colour index.
inline Frame solid(int left, int top, int width, int height, int index)
{
    Frame f;
    f.left = left;
    f.top = top;
    f.width = width;
    f.height = height;
    f.pixels = QVector<int>(width * height, index);
    return f;
}

} // namespace gifbuild
