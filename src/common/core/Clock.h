#pragma once
#include <QDateTime>

namespace tarvelo {

// The one source of "now". Production reads the system clock; tests install
// a FixedClock so dates, timers and "today" are repeatable.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }

    static Clock &current();
    // Installs a clock for the whole program; nullptr restores the system clock.
    static void setCurrent(Clock *clock);
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime at) : m_at(std::move(at)) {}
    QDateTime now() const override { return m_at; }
    void set(const QDateTime &at) { m_at = at; }
    void advanceSeconds(qint64 s) { m_at = m_at.addSecs(s); }

private:
    QDateTime m_at;
};

} // namespace tarvelo
