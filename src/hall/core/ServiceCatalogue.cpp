/*
 * Keeps the catalogue of hall services (Tal_Radirada) and the service lines sold on contracts
 * (Tal_QararKh). The two are linked by service code, not by row id, so a catalogue code that a
 * line uses can be neither changed nor deleted. A contract line copies what it needs from its
 * service when sold, and every change of a line locks its contract first, then stores the
 * contract's amounts again in the same transaction. In both classes insert and update share one
 * write, where a null version means a new row, and rows are checked against the version their
 * window loaded before they are changed.
 */
#include "hall/core/ServiceCatalogue.h"
#include "common/text/Literal.h"
#include "hall/core/Contracts.h"
#include "hall/core/EntryChecks.h"
#include "hall/core/HallTexts.h"
#include "hall/core/StampedLoad.h"

#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/Database.h"
#include "common/db/WholeNumbers.h"
#include "common/db/DbTexts.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

namespace tarvelo::hall {

namespace {
// A contract's services change its amounts: the contract's own rights.
const WriteRight kContractServiceWrite{"hall.ContractServices.write", kContractFeature, 4, texts::kNoEditRight};
const WriteRight kContractServiceRemove{"hall.ContractServices.remove", kContractFeature, 5, texts::kNoDeleteRight};

// Columns are read by name, so this fits any SELECT * of the table. An empty flag column reads as
// 0, that is false. The version is not filled here; list adds it from the same row.
HallService serviceFrom(const QSqlRecord &r)
{
    HallService x;
    x.id = r.value(lit(u"IdRadirada")).toLongLong();
    x.code = r.value(lit(u"CodeRadirada")).toLongLong();
    x.name = r.value(lit(u"NameKhQar")).toString();
    x.price = r.value(lit(u"MablaqRadirada")).toDouble();
    x.inactive = r.value(lit(u"RakedKh")).toInt() != 0;
    x.inServiceBase = r.value(lit(u"ShameleService")).toInt() != 0;
    x.vatable = r.value(lit(u"ShameleMaliat")).toInt() != 0;
    x.accountCode = r.value(lit(u"txtCode")).toString();
    x.accountCaption = r.value(lit(u"lblCode")).toString();
    return x;
}

// The line's two tick columns, ShameleServiceKhQar and ShameleMaliatKhQar, are not carried in the
// record, so a window that edits a line cannot alter them; write alone decides when they are set.
ContractServiceLine lineFrom(const QSqlRecord &r)
{
    ContractServiceLine x;
    x.id = r.value(lit(u"IDQarKh")).toLongLong();
    x.contractId = r.value(lit(u"R_Qar")).toLongLong();
    x.code = r.value(lit(u"CodeKhQar")).toLongLong();
    x.name = r.value(lit(u"NameKhQarSub")).toString();
    x.count = r.value(lit(u"TedadKhQar")).toDouble();
    x.unitPrice = r.value(lit(u"MablaqKhQar")).toDouble();
    x.total = r.value(lit(u"MablaqKhColQar")).toDouble();
    x.description = r.value(lit(u"DescKhQar")).toString();
    return x;
}
} // namespace

ServiceCatalogue::ServiceCatalogue(const Session &session) : m_session(session) {}

QVector<HallService> ServiceCatalogue::list(Order order) const
{
    QVector<HallService> out;
    const QString sql = order == Order::ByCode ? lit(u"SELECT * FROM Tal_Radirada ORDER BY CodeRadirada")
                                               : lit(u"SELECT * FROM Tal_Radirada ORDER BY IdRadirada");
    // Whole rows, as the row's writer checks them: each is its own version.
    for (const QSqlRecord &r : m_session.main().rows(sql)) {
        out.push_back(serviceFrom(r));
        out.back().version = db::listedVersion(r);
    }
    return out;
}

namespace {
const QString kServiceRow = QStringLiteral("SELECT * FROM Tal_Radirada WHERE IdRadirada = ?");
} // namespace

std::optional<Stamped<HallService>> ServiceCatalogue::find(qint64 id) const
{
    return loadStamped<HallService>(m_session.main(), kServiceRow, id, serviceFrom);
}

// MAX over an empty table gives null, and the first code is then 1. Otherwise the proposal follows
// the highest code, so gaps left by deleted services are not filled. Nothing is reserved: two
// windows may be offered the same code, and write refuses the second one that saves it.
qint64 ServiceCatalogue::proposeCode() const
{
    const QVariant max = m_session.main().scalar(lit(u"SELECT MAX(CodeRadirada) FROM Tal_Radirada"));
    return max.isNull() || !max.isValid() ? 1 : db::numberAfter(lit(u"Tal_Radirada"), lit(u"CodeRadirada"), max.toLongLong(), texts::kServiceCodes);
}

// Works on the code as typed, where an empty box can still be told from a zero. write receives a
// number, so it checks the code's range itself and repeats the name check.
QString ServiceCatalogue::validate(const QString &codeText, const QString &name)
{
    if (codeText.trimmed().isEmpty())
        return texts::kServiceCodeMissing;
    if (name.trimmed().isEmpty())
        return texts::kServiceNameMissing;
    return {};
}

db::Loaded ServiceCatalogue::insert(HallService &service) const
{
    // With id 0 the duplicate check in write leaves out no stored service, since there is no row
    // of its own to except.
    service.id = 0;
    return write(service, nullptr);
}

db::Loaded ServiceCatalogue::update(HallService &service, const db::Loaded &loaded) const { return write(service, &loaded); }

// The work is done on a copy, and the caller's record takes the result only after the transaction
// has succeeded. A refusal thrown midway leaves the window's record, its id included, as it was.
db::Loaded ServiceCatalogue::write(HallService &service, const db::Loaded *loaded) const
{
    const Grant grant = openWrite(OpenWrite::HallServices);
    if (service.name.trimmed().isEmpty())
        throw UserRefusal(texts::kServiceNameMissing);
    db::checkedWhole(lit(u"Tal_Radirada"), lit(u"CodeRadirada"), service.code, texts::kServiceCodeBox);
    checks::number(service.price, texts::kLinePriceBox, figures::Kind::HallPrice);
    const db::Database &db = m_session.main();
    HallService x = service;
    std::optional<db::Loaded> written;
    db::inTransaction(db, grant, [&] {
        // Taken before the duplicate check, so that two workstations saving the same code follow
        // one another and the later one finds the code taken.
        db::lockTable(db, lit(u"Tal_Radirada"));
        // The service's own row is excepted: saving service 7 with its unchanged code 12 passes,
        // while giving code 12 to service 8 is refused.
        if (db.scalar(lit(u"SELECT 1 FROM Tal_Radirada WHERE CodeRadirada = ? AND IdRadirada <> ?"), {x.code, x.id}).isValid())
            throw UserRefusal(texts::kServiceCodeTaken);
        const db::ColumnValues values{{lit(u"CodeRadirada"), x.code},          {lit(u"NameKhQar"), x.name},
                                      {lit(u"MablaqRadirada"), x.price},       {lit(u"RakedKh"), x.inactive ? 1 : 0},
                                      {lit(u"ShameleService"), x.inServiceBase ? 1 : 0}, {lit(u"txtCode"), x.accountCode},
                                      {lit(u"lblCode"), x.accountCaption},     {lit(u"ShameleMaliat"), x.vatable ? 1 : 0}};
        if (loaded) {
            db::refuseIfChanged(db, *loaded, kServiceRow, {x.id});
            const QVariant oldCode = db.scalar(lit(u"SELECT CodeRadirada FROM Tal_Radirada WHERE IdRadirada = ?"), {x.id});
            if (!oldCode.isValid())
                throw UserRefusal(texts::kContractGone);
            // Contract lines know their service only by its code. Changing 12 to 15 while a line
            // still holds 12 would cut that line off from its service, so it is refused; a new
            // name or price under the same code goes through.
            if (oldCode.toLongLong() != x.code
                && db.scalar(lit(u"SELECT 1 FROM Tal_QararKh WHERE CodeKhQar = ? LIMIT 1"), {oldCode}).isValid())
                throw UserRefusal(texts::kServiceCodeInUse);
            db.update(lit(u"Tal_Radirada"), values, lit(u"IdRadirada = ?"), {x.id});
        } else {
            x.id = db.insert(lit(u"Tal_Radirada"), values, lit(u"IdRadirada"));
        }
        written = db::loadedVersion(db, kServiceRow, {x.id});
    });
    service = x;
    return *written;
}

void ServiceCatalogue::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = openWrite(OpenWrite::HallServices);
    const db::Database &db = m_session.main();
    db::inTransaction(db, grant, [&] {
        // The contract lines are locked here, not the catalogue: whether the service may go
        // depends on them, and the answer must still hold when the row is deleted.
        db::lockTable(db, lit(u"Tal_QararKh"));
        const QVariant code = db.scalar(lit(u"SELECT CodeRadirada FROM Tal_Radirada WHERE IdRadirada = ?"), {id});
        db::refuseIfChanged(db, loaded, kServiceRow, {id});
        // With the service already gone there is nothing to delete, and the transaction ends
        // without a refusal of its own.
        if (!code.isValid())
            return;
        if (db.scalar(lit(u"SELECT 1 FROM Tal_QararKh WHERE CodeKhQar = ? LIMIT 1"), {code}).isValid())
            throw UserRefusal(texts::kServiceCodeInUse);
        db.exec(lit(u"DELETE FROM Tal_Radirada WHERE IdRadirada = ?"), {id});
    });
}

ContractServices::ContractServices(const Session &session) : m_session(session) {}

namespace {
const QString kLineRow = QStringLiteral("SELECT * FROM Tal_QararKh WHERE IDQarKh = ?");

// Line `id` of contract `contractId` as its list showed it: one changed,
// deleted or moved to another contract since is said, not passed over.
QSqlRecord lineAsShown(const db::Database &db, qint64 id, qint64 contractId, const db::Loaded &loaded)
{
    // The same rows serve the version check and the return value, so the caller works with exactly
    // what was checked.
    const QVector<QSqlRecord> now = db.rows(kLineRow, {id});
    db::refuseIfChanged(loaded, now);
    if (now.isEmpty() || now.first().value(lit(u"R_Qar")).toLongLong() != contractId)
        throw UserRefusal(db::texts::kChangedElsewhere);
    return now.first();
}
} // namespace

std::optional<Stamped<ContractServiceLine>> ContractServices::load(qint64 id) const
{
    return loadStamped<ContractServiceLine>(m_session.main(), kLineRow, id, lineFrom);
}

QVector<ContractServiceLine> ContractServices::list(qint64 contractId) const
{
    QVector<ContractServiceLine> out;
    for (const QSqlRecord &r :
         m_session.main().rows(lit(u"SELECT * FROM Tal_QararKh WHERE R_Qar = ? ORDER BY CodeKhQar, IDQarKh"), {contractId})) {
        out.push_back(lineFrom(r));
        out.back().version = db::listedVersion(r);
    }
    return out;
}

// For example, 1.5 units at 120,000 come to 180,000. write stores the total it is given and does
// not compute it from this, so a caller that changes price or count has to refresh the total as
// well.
double ContractServices::lineTotal(double unitPrice, double count) { return roundRials(unitPrice * count); }

// Looks only at whether the boxes are filled, in this order, and names the first empty one: a
// typed "0" passes here. Whether the numbers are acceptable is checked in write.
QString ContractServices::validate(const QString &code, const QString &name, const QString &unitPrice,
                                   const QString &count, const QString &total)
{
    if (code.trimmed().isEmpty())
        return texts::kServiceCodeMissing;
    if (name.trimmed().isEmpty())
        return texts::kServiceNameMissing;
    if (unitPrice.trimmed().isEmpty())
        return texts::kLinePriceMissing;
    if (count.trimmed().isEmpty())
        return texts::kLineCountMissing;
    if (total.trimmed().isEmpty())
        return texts::kLineTotalMissing;
    return {};
}

ContractLineWritten ContractServices::insert(ContractServiceLine &line, const db::Loaded &contract) const
{
    line.id = 0;
    return write(line, contract, nullptr);
}

ContractLineWritten ContractServices::update(ContractServiceLine &line, const db::Loaded &contract, const db::Loaded &loaded) const
{
    return write(line, contract, &loaded);
}

// The order of steps matters: lock the contract, check the line, take the settings, store the
// line, reprice the contract, then read both versions. As in the catalogue's write, a copy is used
// and the caller's line is set only after success.
ContractLineWritten ContractServices::write(ContractServiceLine &line, const db::Loaded &contract, const db::Loaded *loaded) const
{
    const Grant grant = m_session.access.grant(kContractServiceWrite);
    checks::number(line.count, texts::kLineCountBox, figures::Kind::HallQuantity);
    checks::number(line.unitPrice, texts::kLinePriceBox, figures::Kind::HallPrice);
    checks::number(line.total, texts::kLineTotalBox, figures::Kind::Total);
    const db::Database &db = m_session.main();
    ContractServiceLine x = line;
    std::optional<ContractLineWritten> written;
    db::inTransaction(db, grant, [&] {
        // The percent is the contract's, taken before its services change;
        // the contract as the window showed it, locked before its lines.
        const ContractRecord stored = ContractService::lockAsShown(db, x.contractId, contract, true);
        db::ColumnValues values{{lit(u"CodeKhQar"), x.code},       {lit(u"NameKhQarSub"), x.name},
                                {lit(u"TedadKhQar"), x.count},     {lit(u"MablaqKhQar"), x.unitPrice},
                                {lit(u"MablaqKhColQar"), x.total}, {lit(u"DescKhQar"), x.description}};
        // A changed code makes an existing line a newly sold service. Correcting the count of a
        // line with code 12 leaves its ticks untouched; switching it to code 15 takes the ticks
        // service 15 has now.
        bool newService = !loaded;
        if (loaded) {
            const QSqlRecord now = lineAsShown(db, x.id, x.contractId, *loaded);
            newService = now.value(lit(u"CodeKhQar")).toLongLong() != x.code;
        }
        // Like its name and price, a line keeps the ticks its service had
        // when it was sold: a later change in the catalogue leaves it alone.
        if (newService) {
            // When the code is not in the catalogue, both ticks are stored as null, which stays
            // distinct from a tick that is off.
            const auto ticks = db.row(lit(u"SELECT ShameleService, ShameleMaliat FROM Tal_Radirada WHERE CodeRadirada = ?"), {x.code});
            values << qMakePair(lit(u"ShameleServiceKhQar"), ticks ? ticks->value(0) : QVariant(QMetaType(QMetaType::Int)))
                   << qMakePair(lit(u"ShameleMaliatKhQar"), ticks ? ticks->value(1) : QVariant(QMetaType(QMetaType::Int)));
        }
        const AmountSettings settings = ContractService::signedSettings(db, stored, readAmountSettings(db, 0));
        if (loaded) {
            db.update(lit(u"Tal_QararKh"), values, lit(u"IDQarKh = ?"), {x.id});
        } else {
            db::ColumnValues withContract = values;
            // Only a new line gets its contract written. An update leaves R_Qar alone, and
            // lineAsShown has already refused a line that belongs to another contract.
            withContract.prepend({lit(u"R_Qar"), x.contractId});
            x.id = db.insert(lit(u"Tal_QararKh"), withContract, lit(u"IDQarKh"));
        }
        // Runs after the line is stored, so the contract's amounts are computed with it; before
        // that they would still reflect the old lines.
        ContractService::repriceStored(db, stored, settings);
        // Both versions are read after repricing, because that changes the contract too. An
        // earlier one would make the window's next save look like a conflict with its own change.
        written.emplace(ContractLineWritten{db::loadedVersion(db, kLineRow, {x.id}), ContractService::written(db, x.contractId)});
    });
    line = x;
    return *written;
}

Stamped<ContractRecord> ContractServices::remove(qint64 contractId, const db::Loaded &contract, qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kContractServiceRemove);
    const db::Database &db = m_session.main();
    return db::inTransaction(db, grant, [&] {
        const ContractRecord stored = ContractService::lockAsShown(db, contractId, contract, true);
        // Called for its refusals alone; the row it returns is not needed for a delete.
        lineAsShown(db, id, contractId, loaded);
        // Taken while the line still exists, as in write, so the settings come from the contract
        // as it stood before this change. The repricing below then uses them on the lines that
        // remain.
        const AmountSettings settings = ContractService::signedSettings(db, stored, readAmountSettings(db, 0));
        db.exec(lit(u"DELETE FROM Tal_QararKh WHERE IDQarKh = ?"), {id});
        ContractService::repriceStored(db, stored, settings);
        return ContractService::written(db, contractId);
    });
}

} // namespace tarvelo::hall
