#pragma once
// A pseudo-terminal pair for serial-port tests: the program opens `slave` as
// its port; the test plays the device (reader, modem, caller-ID box) on the
// master side.
#include <QByteArray>
#include <QString>
#include <QVector>

namespace tarvelo::fixture {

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

    int master = -1;
    QString slave;
};

} // namespace tarvelo::fixture
