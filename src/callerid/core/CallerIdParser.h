#pragma once
// The caller-ID boxes' message grammars, shared by the order screens and the
// console. Free of widgets and ports: bytes go in, calls and line events come out.
#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVector>

namespace tarvelo::callerid {

// How a caller's number is cleaned: the settings' country code, city code
// and digits of a local number.
struct NumberRules {
    QString countryCode = QStringLiteral("98");
    QString cityCode = QStringLiteral("21");
    int localDigits = 8;
};

// Drops the international and city prefixes: a local number, or a long number
// with one leading "0" ("+98912…", "0098912…", "912…" all give "0912…").
QString NormalizeTelNumber(const QString &number, const NumberRules &rules);
// The first run of consecutive digits of `text` (empty when it has none).
QString FirstDigitRun(const QString &text);
// `text` without every character that occurs in `chars`.
QString RemoveChars(const QString &text, const QString &chars);
// The command that cuts ("ON") or releases ("OF") a line's relay:
// byte FC, "R", the line number, "ON"/"OF", byte FD.
QByteArray RelayCommand(int line, bool cut);

// What a call must carry to be one: a number of 3 to 20 ASCII digits, on a
// line from 1 to 8. Anything else on a noisy line is not a call.
bool isCallNumber(const QString &number);
bool isCallLine(const QString &line);

// Lines 1 to 8 as words; empty for anything else.
QString lineWord(const QString &line);
// A second box's fixed-frame lines are shown as lines 5 to 8.
QString secondDeviceLineWord(const QString &line);

enum class BoxKind {
    Segal,   // short frames, layout by bit rate (1200 or 115200)
    Caspian, // text messages ended by "EEE"
    Danzheh, // short frames (1200/115200) or text messages (other rates)
    Library, // the box behind the maker's device library
    Soroush, // the maker's own device component
    Soren,   // no device of ours: nothing is polled
    Other,
};
// The maker text as stored in the settings, compared letter for letter;
// both spellings of the library console's maker name the library box too.
BoxKind boxKind(const QString &makerText);
bool isSerialBox(BoxKind kind);
// The port settings a maker's box needs ("1200,n,8,1"); empty for others.
QString portSettingsFor(BoxKind kind, int bps);

struct BoxEvent {
    enum class Kind {
        Call,
        Ring,
        HookOn,
        HookOff,
        Dialed,
        Dropped, // read like a call, but its number or line is not one: never a call
    };
    Kind kind = Kind::Call;
    QString line;   // as the box sent it ("1".."8", or whatever came)
    QString number; // Call: the cleaned number; Dropped: what was read as one
    QString digit;  // Dialed: the key
    QString frame;  // Dropped: the start of the text it came in, for the console's log
};

// One box's receive buffer and grammar. Each poll hands over what the port
// delivered (possibly nothing). A message ends at its end marker ("EEE"), at
// the start of the next short frame, or at a poll that brings nothing more
// after some bytes, so a message split over two polls is read once, whole,
// and several read in one poll are each read. The buffer never grows without bound.
class CallerIdParser {
public:
    CallerIdParser(BoxKind kind, int bps, NumberRules rules);

    QVector<BoxEvent> feed(const QByteArray &bytes);
    bool pending() const { return !m_buffer.isEmpty(); }
    QString buffer() const { return m_buffer; }
    BoxKind kind() const { return m_kind; }

    static constexpr int kMaxBuffer = 2048;

private:
    // Where the first short frame at or after `from` starts; -1 when none does.
    int segalFrameStart(const QString &text, int from) const;
    // How much of `text`, which starts with a frame, that frame takes (0
    // while its end may still come), and whether it is a damaged one.
    struct FrameSpan {
        int length = 0;
        bool damaged = false;
    };
    FrameSpan segalFrameLength(const QString &text, bool quiet) const;
    // The span of a frame whose tail stands at `tail`, once what follows it is known.
    FrameSpan afterTail(const QString &text, int tail, QChar tailLetter, bool quiet) const;
    void segalFrames(bool quiet, QVector<BoxEvent> &out);
    void segalNoise(const QString &text, QVector<BoxEvent> &out) const;
    void frameEnded(QVector<BoxEvent> &out);
    void segalFrame(const QString &text, QVector<BoxEvent> &out);
    void danzhehFrame(const QString &text, QVector<BoxEvent> &out);
    bool danzhehTextFrame(QVector<BoxEvent> &out); // false: not complete yet
    void eeeMessages(QVector<BoxEvent> &out);
    void caspianMessage(const QString &message, QVector<BoxEvent> &out) const;

    BoxKind m_kind;
    int m_bps;
    NumberRules m_rules;
    QString m_buffer;
};

// An event of the device library: (line, text) as the library hands it over.
struct LibraryEvent {
    enum class Kind {
        Connected,        // line 0 "SC"
        Disconnected,     // line 0 "SD"
        Call,             // "C<number>,<mmddHHMM>"
        Key,              // "D<key>"
        LineDisconnected, // "X"
        Unavailable,      // "Q"
        HookOff,          // "F"
        HookOn,           // "N<seconds>D<digits>"
        Ring,             // "R<count>"
        Recording,        // "ISAVE <file>"
        RecordingStopped, // "ISAVES"
        Malformed,        // a call text without its comma or with no number (3-20 digits)
        Other,
    };
    Kind kind = Kind::Other;
    int line = 0;
    QString number;  // Call
    QString when;    // Call: "aa/bb cc:dd"
    QString key;     // Key
    QString seconds; // HookOn
    QString dialled; // HookOn
    QString rings;   // Ring
    QString file;    // Recording
};
LibraryEvent parseLibraryEvent(int line, const QString &text);

} // namespace tarvelo::callerid

Q_DECLARE_METATYPE(tarvelo::callerid::BoxEvent)
