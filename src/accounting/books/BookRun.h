#pragma once
#include "accounting/books/Books.h"
#include "common/report/Layout.h"

#include <memory>

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::books {

// One confirm of the range form: which book, over which range, with which
// print options. Built from the form's controls once; the layout reads only this.
struct BookRequest {
    Book book = Book::TrialBalance;
    Opener opener = Opener::MainWindow;
    ReportRange range;
    Level ledgerLevel = Level::Col; // the level of the ledger's code boxes
    LedgerOptions ledger;
    TrialOptions trial;
    bool includeKind = true;        // the kind of vouchers appended to the title
    bool reportDateOn = true;
    QString reportDate;             // the ledger and journal print the form's text; the trial balance the working date
    QString fromNames, toNames;     // the ledger's account titles of the range ends
    QString fromCentreName, toCentreName, fromFloatingName, toFloatingName;
};

// The laid-out book, or why there is none.
struct BookOutcome {
    std::unique_ptr<report::Report> layout;
    QString refusal;          // a right, a range or the no-data message
    bool noSignatures = false; // print on with empty signatures, after telling the user
};

// Checks the right (in the service, whatever the screen did), the range and
// the data, and builds the book's layout from the year in force.
BookOutcome buildBook(const Session &session, const BookRequest &request);

} // namespace tarvelo::accounting::books
