#pragma once
// The drivers of the walk over every write that settles a customer's debts
// and credits (Res_tblBedBes) a screen read and applied: each write the
// registry declares as applying that table has one driver or more, each an
// order screen entered as a cashier enters it. The walk (EntriesWalkTest)
// runs every case of its own over each driver and compares what is stored
// as settled with what the stored figures carry; a write declared later
// with no driver here fails it.
#include "common/session/Session.h"

#include <QString>
#include <QVector>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

namespace tarvelo::tests::entries {

// An order as the walk enters it on a screen.
class EntryScreen {
public:
    virtual ~EntryScreen() = default;
    // An order of `dishes` for customer `code`, open for entry: a new one, or
    // (a driver of an edit) one the screen saved so and shows again in Edit.
    virtual void begin(const QString &code, const QVector<qint32> &dishes) = 0;
    // The subscription code typed key by key, Enter, and the box left.
    virtual void customer(const QString &code) = 0;
    virtual void dish(qint32 code) = 0;
    // The order's last line removed.
    virtual void removeLastLine() = 0;
    // `text` typed key by key over what the box `box` holds, the box left.
    virtual void type(const char *box, const QString &text) = 0;
    // The screen's save; whether the order was stored.
    virtual bool save() = 0;
    // The invoice the screen stored last, 0 when none.
    virtual qint64 saved() const = 0;
};

struct EntryDriver {
    const char *key;   // the write: a right's service name, or "open.<OpenWrite>"
    const char *label; // the screen it drives (a few words, Latin letters)
    std::function<std::unique_ptr<EntryScreen>(Session &)> open;
};

struct EntryDrivers {
    EntryDrivers(std::initializer_list<EntryDriver> drivers);
};

const std::multimap<std::string, EntryDriver> &allEntryDrivers();

} // namespace tarvelo::tests::entries
