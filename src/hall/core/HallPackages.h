#pragma once
#include "common/core/Reader.h"
#include "hall/core/StampedLoad.h"

#include "hall/core/ContractAmounts.h"

#include <QSqlRecord>
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

struct PackageLine {
    qint64 dishCode = 0;  // CodeGhaza
    QString dishName;     // NameGhaza
    double percent = 0;   // TedadTolid
    QString note;         // DescTolid
};

// A Tal_Menu row with its lines, as the form holds it. Amount boxes are
// kept as typed and read by the one number parser at the save.
struct HallPackage {
    qint64 id = 0;
    qint64 number = 0;    // NumMenu
    QString name;
    QString hall;
    QString perPersonText, forGroupText, groupSizeText, entranceText;
    QVector<PackageLine> lines;
    QSqlRecord header; // load(): the Tal_Menu row as read

    // The four boxes as the shared reader reads them ("1.500.000" is
    // 1,500,000 rials; an empty box is 0); a text it refuses throws the
    // Persian refusal naming the box.
    PackagePrices prices() const;
    // The first refusal of the four boxes, or an empty text.
    QString pricesRefusal() const;
};

// What the four boxes take, in their order: the menu price per head and for
// a group (each up to its largest; an empty box is 0), the group's size and
// the entrance fee. A dish's portion percent takes at most the largest hall
// quantity.
QVector<reader::Field> packagePriceFields();
reader::Field packagePercentField();

// The hall menu packages. Opening needs no right; a package and its lines
// are written in one transaction.
class HallPackages {
public:
    explicit HallPackages(const Session &session);

    struct Entry {
        qint64 id;
        QString name;
        QString hall;
        QSqlRecord row; // as the list read it
    };
    QVector<Entry> list(bool byId = false) const; // by name (by IdMenu after a delete)
    QStringList names() const;
    std::optional<Stamped<HallPackage>> load(qint64 id) const;
    // The package picked in the list, loaded whole: one changed since the
    // list showed it carries a version its save and delete are refused with.
    std::optional<Stamped<HallPackage>> load(const Entry &listed) const;
    // The estimated price per person from the dishes' current prices; nothing
    // when a line's dish is no longer on the menu.
    std::optional<double> estimate(const QVector<PackageLine> &lines) const;

    static QString validate(const HallPackage &package); // first failing check, or empty
    // A stored package is refused when it changed since `loaded`.
    db::Loaded insert(HallPackage &package) const;
    db::Loaded update(HallPackage &package, const db::Loaded &loaded) const;
    // Deletes it with its lines, in one transaction; refused when it changed since `loaded`.
    void remove(qint64 id, const db::Loaded &loaded) const;

private:
    db::Loaded write(HallPackage &package, const db::Loaded *loaded) const;

    const Session &m_session;
};

} // namespace tarvelo::hall
