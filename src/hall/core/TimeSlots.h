#pragma once
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

struct TimeSlot {
    qint64 id = 0; // idZaman
    QString name, start, end;
};

// Ceremony time slots (Tal_ZamanMarasem). No right is named for them.
class TimeSlots {
public:
    explicit TimeSlots(const Session &session);
    QVector<TimeSlot> list() const;
    QStringList names() const; // by name, for the contract's slot box
    // The first slot of that name: the times a contract copies.
    std::optional<TimeSlot> byName(const QString &name) const;
    static QString validate(const TimeSlot &slot);
    qint64 save(TimeSlot &slot) const;
    void remove(qint64 id) const;

private:
    const Session &m_session;
};

// The hall's twelve account slots of a fiscal year (Tal_AccCode).
struct HallAccountCodes {
    QString codes[12];
    QString captions[12];
};

class HallAccountCodeStore {
public:
    explicit HallAccountCodeStore(const Session &session);
    // The working year's row; empty slots when it has none yet.
    HallAccountCodes load() const;
    // Whether the working year has its row yet.
    bool stored() const;
    // Writes the working year's one row (inserted the first time); needs the
    // accounting write level, as the posting that reads it.
    void save(const HallAccountCodes &codes) const;

private:
    const Session &m_session;
};

} // namespace tarvelo::hall
