#pragma once
#include "common/core/Reader.h"
#include "hall/core/StampedLoad.h"

#include <QSqlRecord>
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// A Tal_QarardadSubMenu row.
struct MenuLine {
    qint64 id = 0;          // IdMenuSub
    qint64 contractId = 0;  // R_IdGhardad
    int row = 0;            // Radif
    qint64 dishCode = 0;    // CodeKala
    QString dishName;       // NameKala
    double unitPrice = 0;   // MablaghVahed
    double count = 0;       // TedadVahed
    double percent = 0;     // DarasadKala
    QString description;    // DescRadif
};

struct Dish {
    qint64 code = 0;
    QString name;
};

// The menu lines of a contract: a copy of its package made once, then lines
// added, corrected and deleted by hand. Saving a line (adding included)
// needs feature 10 above 3, deleting 5.
class ContractMenuLines {
public:
    explicit ContractMenuLines(const Session &session);

    // What a line's count (portions, up to the largest hall quantity) and
    // percent boxes take, in the boxes and in the save; an empty box is 0.
    static reader::Field countField();
    static reader::Field percentField();

    // The contract's lines by Radif; a contract without lines first gets the
    // dishes of its package, in one transaction that checks again that no
    // other workstation copied them meanwhile; that copy is a write, at the
    // level a line's save needs. `numberText` is the contract number box
    // (empty: not stored yet).
    // Each line with its version from the read that listed it: the edit or
    // delete of a listed line carries it.
    // Every write of a contract's lines takes the contract as the screen
    // showed it (`contract`, its version): one deleted or changed since refuses it.
    QVector<Stamped<MenuLine>> show(qint64 contractId, const db::Loaded &contract, const QString &packageName, const QString &numberText,
                                    double guests) const;
    QVector<Stamped<MenuLine>> lines(qint64 contractId) const;
    // One line as stored now, with its version.
    std::optional<Stamped<MenuLine>> load(qint64 id) const;
    // Dishes shown on the menu, by code.
    QVector<Dish> pickList() const;

    // Stores a line from the count and percent boxes: exactly one of them
    // holds a number; a typed count is kept and gives the percent, a percent
    // gives the count. Returns the line as stored, with its version. A
    // correction carries the line as `loaded` and is refused when another
    // workstation changed it since; so is a delete.
    Stamped<MenuLine> insert(MenuLine line, const db::Loaded &contract, const QString &countText, const QString &percentText,
                             double guests) const;
    Stamped<MenuLine> update(MenuLine line, const db::Loaded &contract, const db::Loaded &loaded, const QString &countText,
                             const QString &percentText, double guests) const;
    void remove(qint64 contractId, const db::Loaded &contract, qint64 id, const db::Loaded &loaded) const;

private:
    Stamped<MenuLine> write(MenuLine line, const db::Loaded &contract, const db::Loaded *loaded, const QString &countText,
                            const QString &percentText, double guests) const;

    const Session &m_session;
};

} // namespace tarvelo::hall
