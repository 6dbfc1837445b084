/*
 * Turns one confirmed request into a laid-out book or the message that refuses it. The right is
 * checked first, then the range, and only then is a Books made on the session's main database.
 * Rows are looked for before the heading is built, because the ledger's heading can take its dates
 * from them. A book without rows leaves the layout null, and the end of buildBook turns that into
 * the no-data message.
 */
#include "accounting/books/BookRun.h"
#include "accounting/books/BookLayouts.h"
#include "accounting/books/BooksTexts.h"
#include "common/core/AppError.h"
#include "common/session/Session.h"

namespace tarvelo::accounting::books {

namespace {
// Empty parts are dropped before joining, so an unset code leaves no double space: "", "01" and
// "5" give "01 5".
QString joined(const QStringList &parts)
{
    QStringList kept;
    for (const QString &p : parts)
        if (!p.isEmpty())
            kept << p;
    return kept.join(QLatin1Char(' '));
}

BookHeading headingOf(const Session &session, const BookRequest &request, const Books &books, const QString &firstDate,
                      const QString &lastDate)
{
    BookHeading h;
    h.company = session.restaurantName;
    const ReportRange &r = request.range;
    if (request.reportDateOn)
        h.reportDate = request.book == Book::TrialBalance ? session.workingDate : request.reportDate;
    switch (request.book) {
    case Book::Ledger:
        h.title = request.ledgerLevel == Level::Col ? texts::kLedgerCol : request.ledgerLevel == Level::Moeen ? texts::kLedgerMoeen
                                                                                                             : texts::kLedgerTafsili;
        break;
    case Book::Journal: h.title = texts::kJournal; break;
    case Book::TrialBalance:
        h.title = request.trial.level == Level::Col ? texts::kTrialCol : request.trial.level == Level::Moeen ? texts::kTrialMoeen
                                                                                                             : texts::kTrialTafsili;
        break;
    }
    if (request.includeKind)
        h.title += includedKind(r.kind);
    if (r.by == RangeBy::Number) {
        h.numbers = texts::kFromVoucher + r.from + texts::kToVoucher + r.to;
        // A number range holds voucher numbers, so the period has to come from voucher dates. The
        // ledger has already met them while reading its rows; the other two books ask for them,
        // and get two empty dates when the kind is Both.
        const auto dates = request.book == Book::Ledger ? qMakePair(firstDate, lastDate) : books.numberRangeDates(r);
        h.period = texts::kPeriodFrom + dates.first + texts::kPeriodTo + dates.second;
    } else {
        h.period = texts::kPeriodFrom + r.from + texts::kPeriodTo + r.to;
    }
    // The ledger's account lines read general, subsidiary, detail from left to right.
    h.fromCodes = joined({r.tafsili.from, r.moeen.from, r.col.from});
    h.toCodes = joined({r.tafsili.to, r.moeen.to, r.col.to});
    h.fromNames = request.fromNames;
    h.toNames = request.toNames;
    h.fromCentreFloating = joined({texts::kFromCentre, r.markaz.from, request.fromCentreName, texts::kFromFloating, r.joze.from, request.fromFloatingName});
    h.toCentreFloating = joined({texts::kToCentre, r.markaz.to, request.toCentreName, texts::kToFloating, r.joze.to, request.toFloatingName});
    // The number is the Type that Books::signatures looks up: the trial balance has its own set,
    // the ledger and the journal share one.
    h.signatures = books.signatures(session.userName, request.book == Book::TrialBalance ? 3 : 5);
    return h;
}
} // namespace

BookOutcome buildBook(const Session &session, const BookRequest &typed)
{
    BookRequest request = typed;
    BookOutcome out;
    try {
        // Only a refusal of the right becomes a message here. A database error from the queries
        // further down is not caught and reaches the caller.
        requireBookRight(session.access, request.book, request.opener);
    } catch (const UserRefusal &e) {
        out.refusal = QString::fromUtf8(e.what());
        return out;
    }
    if (const auto refusal = checkRange(request.range)) {
        out.refusal = refusal->message;
        return out;
    }
    const Books books(session.main());
    switch (request.book) {
    case Book::Ledger: {
        LedgerResult ledger = books.ledger(request.range, request.ledger);
        if (ledger.rows.isEmpty())
            break;
        // The heading must be built before the ledger is moved into the layout, as it reads the
        // first and last dates from it.
        const BookHeading h = headingOf(session, request, books, ledger.firstDate, ledger.lastDate);
        out.noSignatures = !h.signatures.found;
        out.layout = std::make_unique<RepDaftar>(std::move(ledger), h);
        break;
    }
    case Book::Journal: {
        // A year's journal is long: its rows are read as the pages need them.
        if (!books.journalHasRows(request.range))
            break;
        const BookHeading h = headingOf(session, request, books, {}, {});
        out.noSignatures = !h.signatures.found;
        // The layout gets the database and the range instead of rows, because it runs the
        // journal's queries itself while printing.
        out.layout = std::make_unique<RepDayDaftarNew>(session.main(), request.range, h);
        break;
    }
    case Book::TrialBalance: {
        const TrialBalance trial = books.trialBalance(request.range, request.trial);
        if (trial.rows.isEmpty())
            break;
        const BookHeading h = headingOf(session, request, books, {}, {});
        out.noSignatures = !h.signatures.found;
        out.layout = std::make_unique<RepTestTaraz>(trial, h);
        break;
    }
    }
    if (!out.layout)
        out.refusal = texts::kNoData;
    return out;
}

} // namespace tarvelo::accounting::books
