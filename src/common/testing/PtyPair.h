#pragma once
// A pseudo-terminal pair for serial-port tests: the program opens `slave` as
// its port; the test plays the device (reader, modem, caller-ID box) on the
// master side.
#include <QByteArray>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

namespace tarvelo::fixture {

// A port that is not there, named for this test process alone: opening one
// takes its lock file first, so test programs running side by side that
// tried one name would find it held by each other and call it busy.
QString missingPort();

class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool isOpen() const { return master >= 0 && !slave.isEmpty(); }
    // Writes every byte to the port's other end; false when it could not.
    bool send(const QByteArray &bytes) const;
    // Writes the bytes one by one as fast as a line at `bitsPerSecond`
    // carries them (ten bits a character); blocks until the last is written.
    bool sendAtSpeed(const QByteArray &bytes, int bitsPerSecond) const;
    // Plays the device on a line at `bitsPerSecond`: each piece, then its
    // pause (ms), from a thread of its own while this thread's events run
    // (the program's poll timers); then `settleMs` more for the last polls.
    struct Piece {
        QByteArray bytes;
        int pauseMs = 0;
    };
    void play(int bitsPerSecond, const QVector<Piece> &pieces, int settleMs = 800) const;
    // What the program wrote so far, waiting up to 100 ms for each next chunk.
    QByteArray readAll() const;
    // A device that refuses its line settings: the port opens, then this end
    // hangs up before the settings are made, so the system refuses them. Once,
    // for the next opening of `slave`.
    void refuseLineSettings();

    int master = -1;
    QString slave;

private:
    bool m_refusing = false; // its hook is installed
};

// Old port numbers whose devices refuse every line settings: each number
// leads to a pseudo-terminal that hangs up when the program opens it, and a
// fresh one takes its place for the next opening. While it lives the port
// mapping of the settings file names those pseudo-terminals.
class RefusingPorts {
public:
    explicit RefusingPorts(const QVector<int> &portNumbers);
    ~RefusingPorts();
    RefusingPorts(const RefusingPorts &) = delete;
    RefusingPorts &operator=(const RefusingPorts &) = delete;
    // How many openings were refused so far.
    int refused() const { return m_refused; }

private:
    void replace(int portNumber);
    QVector<int> m_numbers;
    QVector<QString> m_before; // the mapping each number had
    QVector<PtyPair *> m_ptys;
    std::vector<std::unique_ptr<PtyPair>> m_hungUp;
    int m_refused = 0;
};

} // namespace tarvelo::fixture
