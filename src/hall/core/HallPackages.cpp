/*
 * Reads, checks and saves menu packages, each one a Tal_Menu row with its Tal_MenuSub lines. A
 * load returns the package with a stamp of both tables, and the caller hands that stamp back to
 * update or remove to be compared with the stored rows. Insert and update share one write path: it
 * validates first, then locks, checks and writes inside a transaction, and returns a fresh stamp
 * for the next save. Price boxes stay text until prices() turns them into numbers.
 */
#include "hall/core/HallPackages.h"
#include "common/db/References.h"
#include "common/text/Literal.h"
#include "hall/core/HallTexts.h"

#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/WriteRight.h"
#include "common/core/Numbers.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

namespace tarvelo::hall {

namespace {
// A package and its lines, every column, as one stamp.
QVector<db::StampedRead> stampReads(qint64 id)
{
    // Load, update and remove share these two reads, because a stamp only compares with one taken
    // the same way. Ordering by IdSubTolid brings unchanged lines back in the same sequence each
    // time.
    return {{lit(u"SELECT * FROM Tal_Menu WHERE IdMenu = ?"), {id}},
            {lit(u"SELECT * FROM Tal_MenuSub WHERE R_Num_Tolid = ? ORDER BY IdSubTolid"), {id}}};
}
} // namespace

// The boxes as the screen labels them.
QVector<reader::Field> packagePriceFields()
{
    using K = figures::Kind;
    // A group is counted in whole guests, so this box has no decimals, while the percent field of
    // the same kind has two.
    reader::Field groupSize = figures::field(K::HallQuantity, QStringLiteral("تعداد نفر"), false);
    groupSize.decimals = 0;
    return {figures::field(K::HallPrice, QStringLiteral("مبلغ منو هر نفر"), false),
            figures::field(K::Total, QStringLiteral("مبلغ منو به ازاي"), false), groupSize,
            figures::field(K::HallPrice, QStringLiteral("مبلغ ورودي"), false)};
}

reader::Field packagePercentField()
{
    reader::Field f = figures::field(figures::Kind::HallQuantity, QStringLiteral("درصد"));
    f.decimals = 2;
    return f;
}

namespace {
QVector<reader::Reading> readPrices(const HallPackage &p)
{
    // Fields are matched by position: f[0] to f[3] follow the order packagePriceFields() returns.
    // Reordering one side alone would check a text against another box's limits and name the wrong
    // box in the refusal.
    const QVector<reader::Field> f = packagePriceFields();
    return {reader::amount(p.perPersonText, f[0]), reader::amount(p.forGroupText, f[1]), reader::amount(p.groupSizeText, f[2]),
            reader::amount(p.entranceText, f[3])};
}
} // namespace

PackagePrices HallPackage::prices() const
{
    const QVector<reader::Reading> r = readPrices(*this);
    // Braces evaluate left to right, so with several bad boxes the first one in screen order is
    // the one refused.
    return {r[0].orRefuse(), r[1].orRefuse(), r[2].orRefuse(), r[3].orRefuse()};
}

QString HallPackage::pricesRefusal() const
{
    for (const reader::Reading &r : readPrices(*this))
        if (!r.ok())
            return r.refusal;
    return {};
}

HallPackages::HallPackages(const Session &session) : m_session(session) {}

QVector<HallPackages::Entry> HallPackages::list(bool byId) const
{
    const db::Database &db = m_session.main();
    const QString order = byId ? lit(u"IdMenu") : db.persianOrder(lit(u"NameMenu"));
    QVector<Entry> out;
    for (const QSqlRecord &r : db.rows(lit(u"SELECT IdMenu, NameMenu, NameTalar FROM Tal_Menu ORDER BY ") + order))
        out.push_back({r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString(), r});
    return out;
}

std::optional<Stamped<HallPackage>> HallPackages::load(const Entry &listed) const
{
    auto p = load(listed.id);
    // The list row holds only the id, name and hall, so those two texts are what can be compared
    // with the header just read.
    if (p)
        p->loaded = db::pickedVersion(p->loaded, listed.row, p->header, {lit(u"NameMenu"), lit(u"NameTalar")});
    return p;
}

QStringList HallPackages::names() const
{
    QStringList out;
    for (const Entry &e : list())
        out << e.name;
    return out;
}

std::optional<Stamped<HallPackage>> HallPackages::load(qint64 id) const
{
    const db::Database &db = m_session.main();
    // The stamp is taken before the rows are read. If another workstation saves in between, the
    // stamp is older than the data shown and a later save is refused; the other way round, that
    // change could go unnoticed.
    db::Loaded stamp = db::loadedVersion(db, stampReads(id));
    const auto row = db.row(lit(u"SELECT * FROM Tal_Menu WHERE IdMenu = ?"), {id});
    if (!row)
        return std::nullopt;
    HallPackage p;
    p.id = id;
    p.header = *row;
    p.number = row->value(lit(u"NumMenu")).toLongLong();
    p.name = row->value(lit(u"NameMenu")).toString();
    p.hall = row->value(lit(u"NameTalar")).toString();
    // A null column converts to 0 here, so it reaches the form as a zero amount.
    const auto text = [&](const char *column) { return formatPlain(row->value(QString::fromLatin1(column)).toDouble()); };
    p.perPersonText = text("MablaghHarNafar");
    p.forGroupText = text("MablaghCol");
    p.groupSizeText = text("Tedad");
    p.entranceText = text("MablaghVorodi");
    for (const QSqlRecord &r :
         db.rows(lit(u"SELECT CodeGhaza, NameGhaza, TedadTolid, DescTolid FROM Tal_MenuSub WHERE R_Num_Tolid = ? "
                      u"ORDER BY CodeGhaza, IdSubTolid"),
                 {id}))
        p.lines.push_back({r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toDouble(), r.value(3).toString()});
    return Stamped<HallPackage>(p, std::move(stamp));
}

std::optional<double> HallPackages::estimate(const QVector<PackageLine> &lines) const
{
    // An empty list gives 0, which differs from the empty result for a dish that was not found.
    double sum = 0;
    for (const PackageLine &line : lines) {
        const QVariant price = m_session.main().scalar(lit(u"SELECT MablaghGhaza FROM Res_tblGhaza WHERE CodeGhaza = ?"), {line.dishCode});
        if (!price.isValid())
            return std::nullopt;
        // Each line is rounded before it is added, so the total is a sum of rounded lines. At 50
        // percent, a price of 250,001 gives 125,000.5, which goes through roundRials; at 100
        // percent the price is added untouched.
        sum += line.percent == 100 ? price.toDouble() : roundRials(line.percent * price.toDouble() / 100.0);
    }
    return sum;
}

QString HallPackages::validate(const HallPackage &p)
{
    if (p.name.trimmed().isEmpty())
        return texts::kPackageNameMissing;
    if (const QString refusal = p.pricesRefusal(); !refusal.isEmpty())
        return refusal;
    bool anyDish = false;
    for (const PackageLine &line : p.lines) {
        // A line counts as a dish by its name, not its code. Nameless lines skip the percent check
        // too, since write() drops them.
        anyDish = anyDish || !line.dishName.isEmpty();
        // However the line reached the package, its percent is a share of the guests.
        if (const reader::Reading r = reader::stored(line.percent, packagePercentField()); !line.dishName.isEmpty() && !r.ok())
            return r.refusal;
    }
    if (!anyDish)
        return texts::kPackageNoDish;
    return {};
}

db::Loaded HallPackages::insert(HallPackage &package) const
{
    package.id = 0;
    // The null stamp is what makes write() insert instead of update.
    return write(package, nullptr);
}

db::Loaded HallPackages::update(HallPackage &package, const db::Loaded &loaded) const { return write(package, &loaded); }

db::Loaded HallPackages::write(HallPackage &package, const db::Loaded *loaded) const
{
    const Grant grant = openWrite(OpenWrite::HallPackages);
    if (const QString refusal = validate(package); !refusal.isEmpty())
        throw UserRefusal(refusal);
    const db::Database &db = m_session.main();
    // The copy takes the new id, number and kept lines, so a refusal inside the transaction leaves
    // the caller's package as it was passed in.
    HallPackage p = package;
    const PackagePrices prices = p.prices();
    std::optional<db::Loaded> written;
    db::inTransaction(db, grant, [&] {
        // NumMenu is left out, so an update keeps the package's number; the insert branch adds it.
        const db::ColumnValues values{{lit(u"NameMenu"), p.name},
                                      {lit(u"NameTalar"), p.hall},
                                      {lit(u"MablaghHarNafar"), prices.perPerson},
                                      {lit(u"MablaghCol"), prices.forGroup},
                                      {lit(u"Tedad"), prices.groupSize},
                                      {lit(u"MablaghVorodi"), prices.entrance}};
        // Locked before the checks and before nextNumber, so that what they read still holds when
        // the rows are written.
        db::lockTable(db, lit(u"Tal_Menu"));
        // The hall and the dishes it names, held for the write.
        db::refuseIfGone(db, lit(u"Tal_Menu"), lit(u"NameTalar"), p.hall, texts::kHallLabel);
        for (const PackageLine &line : p.lines)
            if (!line.dishName.isEmpty())
                db::refuseIfGone(db, lit(u"Tal_MenuSub"), lit(u"CodeGhaza"), line.dishCode, texts::kDishLabel);
        if (loaded) {
            // A package deleted meanwhile is said as such by the update below.
            if (db.scalar(lit(u"SELECT 1 FROM Tal_Menu WHERE IdMenu = ?"), {p.id}).isValid())
                db::refuseIfChanged(db, *loaded, stampReads(p.id));
            // Contracts name their package by its name: a new name would leave them with none.
            if (db.scalar(lit(u"SELECT NameMenu FROM Tal_Menu WHERE IdMenu = ?"), {p.id}).toString() != p.name)
                db::refuseIfNamed(db, lit(u"Tal_Menu"), lit(u"IdMenu = ?"), {p.id}, {}, texts::kPackageInUse, {}, {lit(u"NameMenu")});
            if (db.update(lit(u"Tal_Menu"), values, lit(u"IdMenu = ?"), {p.id}) == 0)
                throw UserRefusal(texts::kContractGone);
            // PackageLine carries no row id to match stored lines by, so all of them are deleted
            // and inserted again below.
            db.exec(lit(u"DELETE FROM Tal_MenuSub WHERE R_Num_Tolid = ?"), {p.id});
        } else {
            p.number = db::nextNumber(db, {lit(u"Tal_Menu"), lit(u"NumMenu"), texts::kPackageNumbers});
            db::ColumnValues withNumber = values;
            withNumber.prepend({lit(u"NumMenu"), p.number});
            // The id must exist before the lines go in, as each one points to it through
            // R_Num_Tolid.
            p.id = db.insert(lit(u"Tal_Menu"), withNumber, lit(u"IdMenu"));
        }
        // A trailing empty line of the grid is not a dish.
        QVector<PackageLine> kept;
        for (const PackageLine &line : p.lines)
            if (!line.dishName.isEmpty())
                kept << line;
        p.lines = kept;
        for (const PackageLine &line : p.lines)
            db.insert(lit(u"Tal_MenuSub"), {{lit(u"R_Num_Tolid"), p.id},
                                         {lit(u"CodeGhaza"), line.dishCode},
                                         {lit(u"NameGhaza"), line.dishName},
                                         {lit(u"TedadTolid"), line.percent},
                                         {lit(u"DescTolid"), line.note}});
        // Stamped inside the transaction, so it describes this write; taken later, it could
        // include another workstation's change and hide it from the next save.
        written = db::loadedVersion(db, stampReads(p.id));
    });
    package = p;
    return *written;
}

void HallPackages::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = openWrite(OpenWrite::HallPackages);
    const db::Database &db = m_session.main();
    db::inTransaction(db, grant, [&] {
        db::lockTable(db, lit(u"Tal_Menu"));
        if (db.scalar(lit(u"SELECT 1 FROM Tal_Menu WHERE IdMenu = ?"), {id}).isValid()) // gone either way
            db::refuseIfChanged(db, loaded, stampReads(id));
        // Its dish lines are its own and go with it; a contract naming it keeps it.
        db.exec(lit(u"DELETE FROM Tal_MenuSub WHERE R_Num_Tolid = ?"), {id});
        // The lines are already deleted here, so a refusal must undo that as well: these steps
        // have to stay in one transaction.
        db::refuseIfNamed(db, lit(u"Tal_Menu"), lit(u"IdMenu = ?"), {id}, {}, texts::kPackageInUse);
        db.exec(lit(u"DELETE FROM Tal_Menu WHERE IdMenu = ?"), {id});
    });
}

} // namespace tarvelo::hall
