#include "callerid/core/CallerIdParser.h"

#include "callerid/core/CallerIdTexts.h"
#include "common/core/Digits.h"

namespace tarvelo::callerid {

namespace {

// Pieces taken beyond the end of a text are empty, never an error.
QString charAt(const QString &text, int position1) // positions count from 1
{
    return position1 >= 1 && position1 <= text.size() ? text.mid(position1 - 1, 1) : QString();
}

// A cut that would take more characters than there are leaves the text as it was.
QString withoutLast(const QString &text, int n)
{
    return n <= text.size() ? text.left(text.size() - n) : text;
}

bool contains(const QString &text, const char *marker)
{
    return text.contains(QLatin1String(marker), Qt::CaseInsensitive);
}

// Handed on for the console's log, cut to what the log shows.
void pushDropped(BoxEvent e, const QString &frame, QVector<BoxEvent> &out)
{
    e.kind = BoxEvent::Kind::Dropped;
    // Line noise shows as dots in the log, not as stray characters.
    e.frame = frame.left(40);
    for (QChar &c : e.frame)
        if (c.unicode() < 32 || c.unicode() >= 127)
            c = QLatin1Char('.');
    e.number = e.number.left(40);
    out << e;
}

// A call whose number or line is not one is handed on as dropped; an empty
// number is nothing at all.
void pushCall(BoxEvent e, const QString &frame, QVector<BoxEvent> &out)
{
    if (e.number.isEmpty())
        return;
    if (!isCallNumber(e.number) || !isCallLine(e.line))
        pushDropped(e, frame, out);
    else
        out << e;
}

QString wordFor(const QString &line, int offset)
{
    bool ok = false;
    const int n = line.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 8)
        return {};
    return texts::kLineWords.at((n - 1) % 4 + offset);
}

} // namespace

QString NormalizeTelNumber(const QString &number, const NumberRules &rules)
{
    QString t = number.trimmed();
    if (t.size() <= rules.localDigits)
        return t;
    if (t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    if (t.startsWith(QLatin1String("00")))
        t.remove(0, 2);
    if (t.size() > 9 && !rules.countryCode.isEmpty() && t.startsWith(rules.countryCode))
        t.remove(0, rules.countryCode.size());
    if (t.size() > 9 && t.startsWith(QLatin1Char('0')))
        t.remove(0, 1);
    if (t.size() > 9 && !rules.cityCode.isEmpty() && t.startsWith(rules.cityCode))
        t.remove(0, rules.cityCode.size());
    if (t.size() > 9 && !t.startsWith(QLatin1Char('0')))
        t.prepend(QLatin1Char('0'));
    return t;
}

QString FirstDigitRun(const QString &text)
{
    QString run;
    for (const QChar c : text) {
        if (isAsciiDigit(c))
            run += c;
        else if (!run.isEmpty())
            break;
    }
    return run;
}

QString RemoveChars(const QString &text, const QString &chars)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!chars.contains(c))
            out += c;
    return out;
}

QByteArray RelayCommand(int line, bool cut)
{
    QByteArray command;
    command += char(0xFC);
    command += 'R';
    command += QByteArray::number(line);
    command += cut ? "ON" : "OF";
    command += char(0xFD);
    return command;
}

bool isCallNumber(const QString &number)
{
    if (number.size() < 3 || number.size() > 20)
        return false;
    for (const QChar c : number)
        if (!isAsciiDigit(c))
            return false;
    return true;
}

bool isCallLine(const QString &line) { return !lineWord(line).isEmpty(); }

QString lineWord(const QString &line)
{
    bool ok = false;
    const int n = line.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 8 ? texts::kLineWords.at(n - 1) : QString();
}

QString secondDeviceLineWord(const QString &line) { return wordFor(line, 4); }

BoxKind boxKind(const QString &makerText)
{
    if (makerText == texts::kMakerSegal)
        return BoxKind::Segal;
    if (makerText == texts::kMakerCaspian)
        return BoxKind::Caspian;
    if (makerText == texts::kMakerDanzheh)
        return BoxKind::Danzheh;
    if (makerText == texts::kMakerLibrary || makerText == texts::kMakerLibraryPanel
        || makerText == texts::kMakerLibraryPanelKeheh)
        return BoxKind::Library;
    if (makerText == texts::kMakerSoroush)
        return BoxKind::Soroush;
    if (makerText == texts::kMakerSoren)
        return BoxKind::Soren;
    return BoxKind::Other;
}

bool isSerialBox(BoxKind kind)
{
    return kind == BoxKind::Segal || kind == BoxKind::Caspian || kind == BoxKind::Danzheh || kind == BoxKind::Other;
}

QString portSettingsFor(BoxKind kind, int bps)
{
    const auto at = [](int rate) { return QStringLiteral("%1,n,8,1").arg(rate); };
    switch (kind) {
    case BoxKind::Segal:
        return at(bps > 0 ? bps : 1200);
    case BoxKind::Caspian:
        return at(bps > 0 ? bps : 115200);
    case BoxKind::Danzheh:
        return at(bps > 0 ? bps : 9600);
    default:
        return bps > 0 ? at(bps) : QString();
    }
}

CallerIdParser::CallerIdParser(BoxKind kind, int bps, NumberRules rules)
    : m_kind(kind), m_bps(bps), m_rules(std::move(rules))
{
    // A row without a speed (an order screen's own settings) reads the box
    // at the speed its port is opened with.
    if (m_bps <= 0 && m_kind == BoxKind::Segal)
        m_bps = 1200;
}

QVector<BoxEvent> CallerIdParser::feed(const QByteArray &bytes)
{
    QVector<BoxEvent> out;
    // Each received byte is one character.
    m_buffer += QString::fromLatin1(bytes);
    const bool quiet = bytes.isEmpty();

    if (m_kind == BoxKind::Segal && (m_bps == 1200 || m_bps == 115200)) {
        segalFrames(quiet, out);
    } else if (m_kind == BoxKind::Segal || m_kind == BoxKind::Danzheh) {
        if (quiet && !m_buffer.isEmpty())
            frameEnded(out);
    } else {
        eeeMessages(out);
        // A message whose end marker never came is dropped at the next quiet
        // poll, so it is not glued onto the next message.
        if (quiet)
            m_buffer.clear();
    }
    if (m_buffer.size() > kMaxBuffer)
        m_buffer = m_buffer.right(kMaxBuffer);
    return out;
}

namespace {

bool isAsciiLetter(QChar c) { return c.unicode() < 128 && c.isLetter(); }
// The short frames' own head and (at 1200) tail.
constexpr QChar kFrameHead = QLatin1Char('A');
constexpr QChar kFrameTail = QLatin1Char('B');
// At 115200 the number ends at "@".
constexpr QChar kWideTail = QLatin1Char('@');

} // namespace

int CallerIdParser::segalFrameStart(const QString &text, int from) const
{
    // A frame is known by its own head wherever it stands: what came before
    // it (a stray letter, the tail of the frame before) does not hide it.
    const auto at = [&](int i) { return i >= 0 && i < text.size() ? text.at(i) : QChar(); };
    for (int i = from; i < text.size(); ++i) {
        if (text.at(i) != kFrameHead)
            continue;
        if (m_bps == 115200) {
            // "A", one character, the line digit, a letter ("C").
            if (isAsciiDigit(at(i + 2)) && isAsciiLetter(at(i + 3)))
                return i;
            continue;
        }
        // "A" and the line digit.
        if (isAsciiDigit(at(i + 1)))
            return i;
    }
    return -1;
}

CallerIdParser::FrameSpan CallerIdParser::afterTail(const QString &text, int tail, QChar tailLetter, bool quiet) const
{
    // A frame is taken only once what follows its tail is known. Digits
    // right after it and then a second tail, with no head between, mean the
    // tail letter stood inside the number: both pieces are one damaged frame.
    const int size = int(text.size());
    const int after = tail + 1;
    if (after >= size)
        return {quiet ? after : 0, false};
    if (!isAsciiDigit(text.at(after)))
        return {after, false};
    int i = after;
    while (i < size && isAsciiDigit(text.at(i)))
        ++i;
    if (i < size)
        return text.at(i) == tailLetter ? FrameSpan{i + 1, true} : FrameSpan{after, false};
    return {quiet ? after : 0, false}; // a second tail may still come
}

CallerIdParser::FrameSpan CallerIdParser::segalFrameLength(const QString &text, bool quiet) const
{
    const int size = int(text.size());
    if (m_bps == 115200) {
        // The number ends at the first "@"; without one it runs to the next
        // frame, or to the end of what came once the line is quiet.
        const int at = int(text.indexOf(kWideTail, 4));
        const int next = segalFrameStart(text, 4);
        if (at >= 0 && (next < 0 || at < next))
            return afterTail(text, at, kWideTail, quiet);
        if (next >= 0)
            return {next, false};
        return {quiet ? size : 0, false};
    }
    // The frame runs from its head to its own tail "B". Whatever stands
    // between is its number, noise included, so a noise byte inside a number
    // makes the frame a bad one instead of cutting it short. The next head
    // before the tail means this frame was cut there.
    const int tail = int(text.indexOf(kFrameTail, 2));
    const int next = segalFrameStart(text, 2);
    if (tail >= 0 && (next < 0 || tail < next))
        return afterTail(text, tail, kFrameTail, quiet);
    if (next >= 0)
        return {next, false};
    return {quiet ? size : 0, false}; // the tail may still come
}

void CallerIdParser::segalFrames(bool quiet, QVector<BoxEvent> &out)
{
    // Each frame of a read is taken on its own, from its start letter: text
    // before it is noise, or a frame whose start was lost, and never a call.
    for (;;) {
        const int start = segalFrameStart(m_buffer, 0);
        if (start < 0) {
            if (quiet) {
                segalNoise(m_buffer, out);
                m_buffer.clear();
            }
            return; // a frame's start letter may be on its way
        }
        if (start > 0) {
            segalNoise(m_buffer.left(start), out);
            m_buffer.remove(0, start);
        }
        const FrameSpan span = segalFrameLength(m_buffer, quiet);
        if (span.length <= 0)
            return; // the rest of the frame is still to come
        const QString frame = m_buffer.left(span.length);
        m_buffer.remove(0, span.length);
        if (span.damaged) {
            BoxEvent e;
            const int numberFrom = m_bps == 115200 ? 4 : 2;
            e.line = charAt(frame, numberFrom == 4 ? 3 : 2);
            e.number = frame.mid(numberFrom, frame.size() - numberFrom - 1);
            pushDropped(e, frame, out);
        } else {
            segalFrame(frame, out);
        }
    }
}

void CallerIdParser::segalNoise(const QString &text, QVector<BoxEvent> &out) const
{
    if (contains(text, "HF@") || contains(text, "HND") || text.size() == 8)
        return; // a status text
    // Digits that read like a number are a frame that lost its start: noted,
    // never a call. Stray characters are dropped without a word.
    QString longest;
    QString run;
    for (const QChar c : text + QLatin1Char(' ')) {
        if (isAsciiDigit(c)) {
            run += c;
            continue;
        }
        if (run.size() > longest.size())
            longest = run;
        run.clear();
    }
    if (longest.size() < 3)
        return;
    BoxEvent e;
    e.number = longest;
    pushDropped(e, text, out);
}

void CallerIdParser::frameEnded(QVector<BoxEvent> &out)
{
    if (m_kind == BoxKind::Danzheh && m_bps != 1200 && m_bps != 115200) {
        danzhehTextFrame(out); // may wait for the rest of its message
        return;
    }
    const QString text = m_buffer;
    m_buffer.clear();
    if (m_kind == BoxKind::Segal)
        segalFrame(text, out);
    else
        danzhehFrame(text, out);
}

void CallerIdParser::segalFrame(const QString &whole, QVector<BoxEvent> &out)
{
    // A frame cut by the next head: the line breaks before that head are not its own.
    const QString text = m_bps == 1200 && !whole.endsWith(kFrameTail) ? whole.trimmed() : whole;
    if (contains(text, "HF@") || contains(text, "HND") || text.size() == 8)
        return;
    BoxEvent e;
    QString number;
    if (m_bps == 1200) {
        e.line = charAt(text, 2);
        number = text.size() > 2 ? text.mid(2, text.size() - 3) : QString();
        // The number runs up to the tail: a frame cut before it is no call.
        if (text.size() > 2 && text.back() != kFrameTail) {
            e.number = text.mid(2).trimmed();
            if (!e.number.isEmpty())
                pushDropped(e, text, out);
            return;
        }
    } else if (m_bps == 115200) {
        e.line = charAt(text, 3);
        const QString rest = text.mid(4);
        const int at = rest.indexOf(QLatin1Char('@'));
        number = at >= 0 ? rest.left(at) : rest;
    } else {
        return; // no grammar at this speed
    }
    e.number = NormalizeTelNumber(number, m_rules);
    pushCall(e, text, out);
}

// The short frame of 1200 and 115200 bps; other speeds send text messages.
void CallerIdParser::danzhehFrame(const QString &text, QVector<BoxEvent> &out)
{
    if (contains(text, "HF@") || contains(text, "HND") || text.size() == 8)
        return;
    BoxEvent e;
    e.line = charAt(text, 3);
    e.number = NormalizeTelNumber(withoutLast(text.mid(4), 2), m_rules);
    pushCall(e, text, out);
}

bool CallerIdParser::danzhehTextFrame(QVector<BoxEvent> &out)
{
    const QString text = m_buffer;
    for (const char *status : {"Onhook", "Offhook", "HookOff", "HookOn", "Dialed"}) {
        if (contains(text, status)) {
            m_buffer.clear();
            return true;
        }
    }
    if (text.contains(QLatin1String("::")) && !contains(text, "CallerID"))
        return false; // the rest of the message is still to come
    m_buffer.clear();
    BoxEvent e;
    if (text.size() >= 66) {
        QString field = text.mid(13, 11);
        if (!field.startsWith(QLatin1Char('0'))) {
            while (field.endsWith(QLatin1Char(' ')))
                field.chop(1);
            if (field.left(2) == m_rules.cityCode)
                field.remove(0, m_rules.cityCode.size());
        }
        e.line = charAt(text, 3);
        e.number = field;
    } else {
        const QString second = charAt(text, 2);
        e.line = !second.isEmpty() && second.at(0).isDigit() ? second : charAt(text, 3);
        const int n = int(text.size());
        QString number;
        if (n == 13 || n == 15 || n == 16)
            number = text.mid(2);
        else if (n >= 8)
            number = text.mid(3);
        else
            return true;
        e.number = NormalizeTelNumber(withoutLast(number, 3), m_rules);
    }
    pushCall(e, text, out);
    return true;
}

void CallerIdParser::eeeMessages(QVector<BoxEvent> &out)
{
    for (;;) {
        const int p = int(m_buffer.indexOf(QLatin1String("EEE"), 0, Qt::CaseInsensitive));
        if (p < 0)
            return;
        const QString message = m_buffer.left(p + 1);
        m_buffer.remove(0, p + 3);
        if (m_kind == BoxKind::Caspian)
            caspianMessage(message, out);
    }
}

void CallerIdParser::caspianMessage(const QString &raw, QVector<BoxEvent> &out) const
{
    const QString message = RemoveChars(raw, QStringLiteral("\r\n"));
    const int colon = int(message.indexOf(QLatin1Char(':')));
    BoxEvent e;
    e.line = colon > 0 ? message.mid(colon - 1, 1) : QString();
    if (contains(message, "RING")) {
        e.kind = BoxEvent::Kind::Ring;
        out << e;
        return;
    }
    const int cid = int(message.indexOf(QLatin1String(":CallerID"), 0, Qt::CaseInsensitive));
    if (cid >= 0) {
        e.kind = BoxEvent::Kind::Call;
        e.number = NormalizeTelNumber(FirstDigitRun(message.mid(cid + 10, 22).trimmed()), m_rules);
        pushCall(e, message, out);
        return;
    }
    if (colon < 0)
        return;
    const QString after = message.mid(colon + 1);
    if (after.left(7).toUpper() == QLatin1String("HOOKOFF")) {
        e.kind = BoxEvent::Kind::HookOff;
    } else if (after.left(6).toUpper() == QLatin1String("HOOKON")) {
        e.kind = BoxEvent::Kind::HookOn;
    } else if (after.left(6).toUpper() == QLatin1String("DIALED")) {
        e.kind = BoxEvent::Kind::Dialed;
        e.digit = after.mid(7, 1);
    } else {
        return;
    }
    out << e;
}

LibraryEvent parseLibraryEvent(int line, const QString &text)
{
    LibraryEvent e;
    e.line = line;
    if (line == 0) {
        if (text.startsWith(QLatin1String("SC")))
            e.kind = LibraryEvent::Kind::Connected;
        else if (text.startsWith(QLatin1String("SD")))
            e.kind = LibraryEvent::Kind::Disconnected;
        return e;
    }
    const QChar first = text.isEmpty() ? QChar() : text.at(0);
    const QString rest = text.mid(1);
    switch (first.unicode()) {
    case 'C': {
        const int comma = int(text.indexOf(QLatin1Char(',')));
        if (comma < 0) {
            e.kind = LibraryEvent::Kind::Malformed;
            return e;
        }
        e.number = text.mid(1, comma - 1);
        if (!isCallNumber(e.number)) {
            e.kind = LibraryEvent::Kind::Malformed;
            return e;
        }
        e.kind = LibraryEvent::Kind::Call;
        const QString d = text.mid(comma + 1, 8);
        e.when = d.mid(0, 2) + QLatin1Char('/') + d.mid(2, 2) + QLatin1Char(' ') + d.mid(4, 2) + QLatin1Char(':') + d.mid(6, 2);
        return e;
    }
    case 'D':
        e.kind = LibraryEvent::Kind::Key;
        e.key = rest.left(1);
        return e;
    case 'X':
        e.kind = LibraryEvent::Kind::LineDisconnected;
        return e;
    case 'Q':
        e.kind = LibraryEvent::Kind::Unavailable;
        return e;
    case 'F':
        e.kind = LibraryEvent::Kind::HookOff;
        return e;
    case 'N': {
        const int d = int(rest.indexOf(QLatin1Char('D')));
        if (d < 0) {
            e.kind = LibraryEvent::Kind::Malformed;
            return e;
        }
        e.kind = LibraryEvent::Kind::HookOn;
        e.seconds = rest.left(d);
        e.dialled = rest.mid(d + 1);
        return e;
    }
    case 'R':
        e.kind = LibraryEvent::Kind::Ring;
        e.rings = rest;
        return e;
    case 'I':
        if (rest.left(5).compare(QLatin1String("SAVE "), Qt::CaseInsensitive) == 0) {
            e.kind = LibraryEvent::Kind::Recording;
            e.file = text.mid(6);
        } else if (rest.left(5).compare(QLatin1String("SAVES"), Qt::CaseInsensitive) == 0) {
            e.kind = LibraryEvent::Kind::RecordingStopped;
        }
        return e;
    default:
        return e;
    }
}

} // namespace tarvelo::callerid
