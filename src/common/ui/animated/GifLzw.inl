// The LZW compressor of the frame export; included by GifStream.h.
#pragma once

namespace tarvelo::ui::gif {

namespace detail {
class CodeWriter {
public:
    explicit CodeWriter(QByteArray *out) : m_out(out) {}
    int width = 9;

    void put(int code)
    {
        m_acc |= quint32(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_block[m_pos] = char(m_acc & 0xFF);
            m_acc >>= 8;
            m_bits -= 8;
            if (m_pos == 254) {
                m_block[0] = char(254);
                m_out->append(m_block, 255);
                m_pos = 1;
            } else {
                ++m_pos;
            }
        }
    }

    void flush()
    {
        if (m_bits > 0) {
            m_block[m_pos++] = char(m_acc & 0xFF);
            m_acc = 0;
            m_bits = 0;
        }
        if (m_pos > 1) {
            m_block[0] = char(m_pos - 1);
            m_out->append(m_block, m_pos);
            m_pos = 1;
        }
    }

private:
    QByteArray *m_out;
    quint32 m_acc = 0;
    int m_bits = 0;
    char m_block[255] = {};
    int m_pos = 1;
};
} // namespace detail

template <class PixelAt>
void lzwEncode8(qsizetype count, PixelAt pixel, QByteArray *out)
{
    constexpr int kSlots = 5003;
    constexpr int kClear = 256;
    constexpr int kEnd = 257;
    std::vector<qint32> keys(kSlots, -1);
    std::vector<int> codes(kSlots, 0);
    detail::CodeWriter w(out);
    int maxcode = 511;
    int next = 258;
    w.put(kClear);
    if (count == 0) {
        w.put(kEnd);
        w.flush();
        return;
    }
    int prefix = pixel(0);
    for (qsizetype p = 1; p < count; ++p) {
        const int c = pixel(p);
        const qint32 key = (qint32(c) << 12) + prefix;
        int i = (c << 4) ^ prefix;
        if (i > kSlots - 1)
            i = 0;
        if (keys[i] == key) {
            prefix = codes[i];
            continue;
        }
        bool found = false;
        if (keys[i] != -1) {
            const int step = i == 0 ? 1 : kSlots - i;
            do {
                i -= step;
                if (i < 0)
                    i += kSlots;
                if (keys[i] == key) {
                    found = true;
                    break;
                }
            } while (keys[i] != -1);
        }
        if (found) {
            prefix = codes[i];
            continue;
        }
        w.put(prefix);
        prefix = c;
        const int k = next;
        codes[i] = k;
        keys[i] = key;
        if (k > maxcode) {
            if (k == 4096) {
                w.put(kClear);
                std::fill(keys.begin(), keys.end(), -1);
                w.width = 9;
                maxcode = 511;
                next = 258;
            } else {
                ++w.width;
                maxcode = (1 << w.width) - 1;
                next = k + 1;
            }
        } else {
            next = k + 1;
        }
    }
    w.put(prefix);
    w.put(kEnd);
    w.flush();
}

} // namespace tarvelo::ui::gif
