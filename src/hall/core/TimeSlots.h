#pragma once
#include "hall/core/StampedLoad.h"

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

// Ceremony time slots (Tal_ZamanMarasem): the contract form's reference rows, written at its levels.
class TimeSlots {
public:
    explicit TimeSlots(const Session &session);
    QVector<TimeSlot> list() const;
    // The same list, each slot with its version from this read.
    QVector<Stamped<TimeSlot>> listed() const;
    QStringList names() const; // by name, for the contract's slot box
    // The first slot of that name: the times a contract copies.
    std::optional<TimeSlot> byName(const QString &name) const;
    // One slot as stored now, with its version.
    std::optional<Stamped<TimeSlot>> load(qint64 id) const;
    static QString validate(const TimeSlot &slot);
    // A new slot (its id is set), and the correction or removal of one as
    // `loaded`, refused when another workstation changed it since. Each
    // write returns the version it left.
    db::Loaded insert(TimeSlot &slot) const;
    db::Loaded update(const TimeSlot &slot, const db::Loaded &loaded) const;
    void remove(qint64 id, const db::Loaded &loaded) const;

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
    // The working year's row with its version, as a settings screen shows
    // it; nothing when the year has none yet.
    std::optional<Stamped<HallAccountCodes>> loadStored() const;
    // Whether the working year has its row yet.
    bool stored() const;
    // The working year's one row: inserted the first time (refused when
    // another workstation stored it meanwhile), then updated as `loaded`
    // (refused when it changed since). Both need the accounting write level,
    // as the posting that reads it, and return the version they left.
    db::Loaded insert(const HallAccountCodes &codes) const;
    db::Loaded update(const HallAccountCodes &codes, const db::Loaded &loaded) const;

private:
    const Session &m_session;
};

} // namespace tarvelo::hall
