#include "hall/core/ContractPosting.h"
#include "common/core/Reader.h"
#include "common/text/Literal.h"
#include "hall/core/HallTexts.h"
#include "hall/core/TimeSlots.h"

#include "accounting/core/AccountingSettings.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/Voucher.h"
#include "accounting/core/VoucherNumbering.h"
#include "accounting/core/VoucherStore.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/core/WriteRight.h"
#include "common/db/YearRegister.h"
#include "common/db/AppliedRows.h"
#include "common/db/Database.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"
#include "common/db/WholeNumbers.h"
#include "common/session/Session.h"

namespace tarvelo::hall {

namespace acc = accounting::core;

namespace {

// A contract posted is a voucher created: the accounting right to create one.
// The posting tab numbers and dates the voucher by the year's accounting
// settings it read.
const WriteRight kContractPost{"hall.ContractPosting.post", acc::kAccountingFeature, acc::kAccountingWriteLevel, texts::kNoVoucherRight,
                               {"AccSetting"}};

// The slots the posting writes on (1-based), and the one it only requires.
// The posting tab's number box, as a refusal names it.
const QString kNumberBox = QStringLiteral("شماره سند");
constexpr int kDepositSlot = 7, kIncomeSlot = 9, kCashSlot = 10, kNotesSlot = 11, kReceivableSlot = 12;

bool isDigits(const QString &text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

acc::VoucherLine lineOn(const ContractPosting::SplitCode &code, double debit, double credit)
{
    acc::VoucherLine l;
    l.col = code.col;
    l.moeen = code.moeen;
    l.tafsili = code.tafsili;
    l.debit = debit;
    l.credit = credit;
    return l;
}

ContractPosting::SplitCode slotCode(const HallAccountCodes &codes, int slot)
{
    const auto split = ContractPosting::splitCode(codes.codes[slot - 1].trimmed());
    if (!split)
        throw UserRefusal(texts::kSlotCodeInvalid);
    return *split;
}

// Dates never fall as voucher numbers rise: the voucher must not be dated
// before the one numbered below it, nor after the one numbered above it.
void checkPlace(const db::Database &db, int year, int number, const QString &date)
{
    const QVariantList base{year, acc::kOpeningNumber, acc::kClosingNumber, number};
    const QString others = lit(u"YearWork = ? AND NumberSanad <> ? AND NumberSanad <> ? AND ");
    const auto prev = db.row(lit(u"SELECT NumberSanad, DateSanad FROM AccMaster WHERE ") + others +
                                 lit(u"NumberSanad < ? ORDER BY NumberSanad DESC LIMIT 1"),
                             base);
    if (prev && prev->value(1).toString() > date)
        throw UserRefusal(acc::texts::kDateNotBeforeStart + prev->value(1).toString() + acc::texts::kDateNotBeforeEnd);
    const auto next = db.row(lit(u"SELECT NumberSanad, DateSanad FROM AccMaster WHERE ") + others +
                                 lit(u"NumberSanad > ? ORDER BY NumberSanad LIMIT 1"),
                             base);
    if (next && next->value(1).toString() < date)
        throw UserRefusal(acc::texts::kDateNotBeforeStart + next->value(1).toString() + acc::texts::kDateNotAfterEnd);
}

} // namespace

ContractPosting::ContractPosting(const Session &session) : m_session(session) {}

std::optional<ContractPosting::SplitCode> ContractPosting::splitCode(const QString &code)
{
    if (!isDigits(code))
        return std::nullopt;
    switch (code.size()) {
    case 3:
        return SplitCode{code, lit(u"0000"), lit(u"000000")};
    case 7:
        return SplitCode{code.left(3), code.mid(3, 4), lit(u"000000")};
    case 13:
        return SplitCode{code.left(3), code.mid(3, 4), code.mid(7, 6)};
    default:
        return std::nullopt;
    }
}

QVector<Stamped<ContractRecord>> ContractPosting::unposted() const
{
    QVector<Stamped<ContractRecord>> out;
    const auto rows = m_session.main().rows(
        lit(u"SELECT IDQarardad FROM Tal_Qarardad q WHERE ChkSodorAccSanad = 0 OR EXISTS (SELECT 1 FROM Tal_CurQTalar r "
             u"WHERE r.R_ID_QTalar = q.IDQarardad AND r.ChkSodorAccSanad = 0) ORDER BY DateQar, NumQar"));
    const ContractService contracts(m_session);
    for (const QSqlRecord &r : rows)
        if (const auto c = contracts.load(r.value(0).toLongLong()))
            out.push_back(*c);
    return out;
}

PostingSetup ContractPosting::prepare(const ContractRecord &contract) const
{
    const db::Database &db = m_session.main();
    const int year = m_session.fiscalYear.toInt();
    const acc::AccountingSettingsStore store(db, year);
    if (!store.exists())
        throw UserRefusal(texts::kNoAccountingSettings);
    PostingSetup setup;
    setup.settings = store.stampOf();
    const acc::AccountingSettings settings = store.read();
    if (settings.dailyNumbers) {
        setup.numbering = PostingSetup::Numbering::Daily;
        setup.notice = texts::kDailyNumbering;
        setup.dateButton = false;
    } else if (settings.automaticNumber) {
        setup.numbering = PostingSetup::Numbering::Sequential;
        setup.notice = texts::kSequentialNumbering;
        setup.proposedNumber = acc::numbering::nextNumber(db, year);
        if (setup.proposedNumber > 1) {
            setup.proposedDate = db.scalar(lit(u"SELECT DateSanad FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"),
                                           {year, setup.proposedNumber - 1})
                                     .toString();
        }
    } else {
        setup.numbering = PostingSetup::Numbering::Manual;
        setup.notice = texts::kManualNumbering;
        setup.numberButton = true;
    }
    if (settings.automaticDate)
        setup.dateButton = false;
    setup.description = texts::kPostingDescriptionStart + QString::number(contract.number) + texts::kPostingDescriptionName + contract.party;
    return setup;
}

int ContractPosting::proposeNumber() const { return acc::numbering::nextNumber(m_session.main(), m_session.fiscalYear.toInt()); }

QVector<PostingParty> ContractPosting::parties() const
{
    QVector<PostingParty> out;
    const auto rows = m_session.main().rows(
        lit(u"SELECT IdCompany, FlagAshkhas, CompanyName, FirstName, LastName, CodeHesabdari FROM Res_Company WHERE FlagRaked = 0 "
             u"ORDER BY IdCompany"));
    for (const QSqlRecord &r : rows) {
        const bool person = r.value(1).toInt() != 0;
        const QString name = person ? r.value(3).toString() + QLatin1Char(' ') + r.value(4).toString() : r.value(2).toString();
        out.push_back({r.value(0).toLongLong(), name.trimmed(), r.value(5).toString().trimmed()});
    }
    return out;
}

std::optional<qint64> ContractPosting::proposedParty(const QVector<PostingParty> &parties, const QString &partyName)
{
    const QString wanted = partyName.simplified();
    if (wanted.isEmpty())
        return std::nullopt;
    for (const PostingParty &p : parties)
        if (p.name.simplified() == wanted)
            return p.id;
    return std::nullopt;
}

int ContractPosting::post(const PostingRequest &request, const db::Loaded &listed) const
{
    const Grant grant = m_session.access.grant(kContractPost);
    const db::Database &db = m_session.main();
    const int year = m_session.fiscalYear.toInt();
    const acc::AccountingSettingsStore settingsStore(db, year);
    if (!settingsStore.exists())
        throw UserRefusal(texts::kNoAccountingSettings);
    const acc::AccountingSettings settings = settingsStore.read();

    if (request.contractId <= 0)
        throw UserRefusal(texts::kPostNoContract);
    const QString numberText = request.numberText.trimmed();
    if (!settings.dailyNumbers && numberText.isEmpty())
        throw UserRefusal(texts::kPostNoNumber);
    // A number typed by hand as the voucher's column holds it, refused naming
    // its box: never cut to another voucher's number.
    const bool byHand = !settings.dailyNumbers && !settings.automaticNumber;
    const qint64 typedNumber =
        byHand ? reader::code(numberText, kNumberBox, false, db::wholeRange(lit(u"AccMaster"), lit(u"NumberSanad")).most).orRefuse() : 0;
    if (request.date.trimmed().isEmpty())
        throw UserRefusal(texts::kPostNoDate);
    // Stored whole, as the day's numbers are counted by the stored date.
    const QString date = calendar::readDate(request.date, acc::texts::kVoucherDateBox).orRefuse();
    if (request.description.trimmed().isEmpty())
        throw UserRefusal(texts::kPostNoDescription);
    const HallAccountCodes codes = HallAccountCodeStore(m_session).load();
    for (int slot : {kIncomeSlot, kCashSlot, kNotesSlot, kReceivableSlot})
        if (codes.codes[slot - 1].trimmed().isEmpty())
            throw UserRefusal(texts::kPostSlotsMissing);
    const SplitCode income = slotCode(codes, kIncomeSlot), cash = slotCode(codes, kCashSlot),
                    receivable = slotCode(codes, kReceivableSlot);
    const auto party = db.row(lit(u"SELECT CodeHesabdari FROM Res_Company WHERE IdCompany = ?"), {request.partyId});
    if (request.partyId <= 0 || !party)
        throw UserRefusal(texts::kPostNoParty);
    const QString floating = party->value(0).toString().trimmed();
    if (floating.isEmpty())
        throw UserRefusal(texts::kPostNoFloatingCode);
    if (date.left(4) != QString::number(year))
        throw UserRefusal(acc::texts::kYearMismatch);

    const acc::VoucherStore store(db, year);
    const acc::Writer writer{m_session.userName, m_session.userCode, m_session.workingDate, {}, m_session.security()};
    return db::inTransaction(db, grant, [&] {
        // The voucher's year before anything else, as every write of the year takes it.
        db::requireRegisteredYear(db, m_session.security(), year);
        // The contract as the list showed it, and held so: another
        // workstation may have posted it or changed its party or amounts,
        // and none may until the voucher written from them is stored.
        // Contracts first, as every writer of a contract takes them, then
        // the vouchers.
        db::lockTable(db, lit(u"Tal_Qarardad"));
        const auto stored = ContractService(m_session).load(request.contractId);
        if (!stored)
            throw UserRefusal(texts::kContractGone);
        // The settings the tab proposed its number and date by, held to the commit.
        if (request.settings) {
            db::requireApplied(grant, lit(u"AccSetting"));
            db::lockTable(db, lit(u"AccSetting"));
            if (settingsStore.stampOf() != *request.settings)
                throw db::AppliedChanged(lit(u"AccSetting"), acc::texts::kSettingsChangedElsewhere);
        }
        const ContractRecord &contract = *stored;
        db::lockTable(db, lit(u"AccMaster"));
        // Receipts a voucher counted are that voucher's; a posted contract
        // is posted again only for the receipts taken since.
        const double uncounted =
            db.scalar(lit(u"SELECT SUM(CurTalar) FROM Tal_CurQTalar WHERE R_ID_QTalar = ? AND ChkSodorAccSanad = 0"), {contract.id})
                .toDouble();
        if (contract.posted && acc::wholeRials(uncounted) == 0)
            throw UserRefusal(texts::kAlreadyPosted);
        if (!contract.posted && contract.status == Cancelled)
            throw UserRefusal(texts::kPostCancelled);
        // Whatever else changed since the list showed it was not seen.
        if (stored->loaded != listed)
            throw UserRefusal(db::texts::kChangedElsewhere);
        // The deposit never passed through the cash box: it has an account of its own.
        const bool withDeposit = acc::wholeRials(contract.deposit) != 0;
        if (withDeposit && codes.codes[kDepositSlot - 1].trimmed().isEmpty())
            throw UserRefusal(texts::kPostSlotsMissing);
        if (store.yearClosed())
            throw UserRefusal(acc::texts::kYearClosed);

        int number = 0;
        if (settings.dailyNumbers) {
            number = acc::numbering::nextDailyNumber(db, year, date);
        } else if (settings.automaticNumber) {
            number = acc::numbering::nextNumber(db, year);
        } else {
            number = int(typedNumber);
            if (number <= 0)
                throw UserRefusal(texts::kPostNoNumber);
            if (store.exists(number))
                throw UserRefusal(acc::texts::kNumberTaken);
        }
        checkPlace(db, year, number, date);

        auto markCounted = [&] {
            db.update(lit(u"Tal_CurQTalar"), {{lit(u"ChkSodorAccSanad"), 1}, {lit(u"NumberAccSanad"), number}},
                      lit(u"R_ID_QTalar = ? AND ChkSodorAccSanad = 0"), {contract.id});
        };
        if (contract.posted) {
            // The receipts taken since: cash in, and so much less owed.
            acc::Voucher later;
            later.header.number = number;
            later.header.date = date;
            later.header.description = request.description;
            later.header.type = acc::TypeIncoming;
            acc::VoucherLine cashIn = lineOn(cash, uncounted, 0), owed = lineOn(receivable, 0, uncounted);
            for (acc::VoucherLine *l : {&cashIn, &owed}) {
                l->etf = floating;
                l->descRadif = request.description;
            }
            later.lines = {cashIn, owed};
            store.insertVoucher(later, writer);
            markCounted();
            return number;
        }

        // The cash box holds what the receipts brought in, now.
        const double received = storedReceived(db, contract.id);
        const double remaining = remainingOf(contract, received);
        acc::Voucher v;
        v.header.number = number;
        v.header.date = date;
        v.header.description = request.description;
        v.header.type = acc::TypeIncoming;
        // Row numbers follow the order: cash 1, income 2, then what remains.
        acc::VoucherLine cashLine = lineOn(cash, received, 0);
        cashLine.etf = floating;
        acc::VoucherLine incomeLine = lineOn(income, 0, contract.amounts.payable);
        incomeLine.markaz = db.scalar(lit(u"SELECT CodeMarkaz FROM Tal_TalarName WHERE MahalSefaresh = ? ORDER BY idMahalSefaresh"),
                                      {contract.hall})
                                .toString();
        for (acc::VoucherLine *l : {&cashLine, &incomeLine})
            l->descRadif = request.description;
        v.lines = {cashLine, incomeLine};
        if (withDeposit) {
            acc::VoucherLine deposit = lineOn(slotCode(codes, kDepositSlot), contract.deposit, 0);
            deposit.etf = floating;
            deposit.descRadif = request.description;
            v.lines.push_back(deposit);
        }
        if (acc::wholeRials(remaining) != 0) {
            // Paid over: the surplus is owed back to the party.
            acc::VoucherLine rest = remaining > 0 ? lineOn(receivable, remaining, 0) : lineOn(receivable, 0, -remaining);
            rest.etf = floating;
            rest.descRadif = request.description;
            v.lines.push_back(rest);
        }
        store.insertVoucher(v, writer);
        markCounted();
        db.update(lit(u"Tal_Qarardad"), {{lit(u"ChkSodorAccSanad"), 1}, {lit(u"NumberAccSanad"), number}}, lit(u"IDQarardad = ?"),
                  {request.contractId});
        return number;
    });
}

} // namespace tarvelo::hall
