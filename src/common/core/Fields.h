#pragma once
#include <QString>

// The longest text of every field that is no amount or quantity, in one
// table, as the figures table (Figures.h) gives every figure its own: what
// every printout and every list lays its columns out for, and what the paper
// check and the list walks fill each field with.
namespace tarvelo::fields {

enum class Kind {
    Words,        // a name, an address, a description, a note: as many letters as its column holds
    CustomerCode, // a customer's subscription code: fifteen digits, what the register proposes and stores
    Code,         // a code kept in a Long column (a dish, a good, a party, a table): its largest, ten digits
    Number,       // the running number of an invoice, a document, a voucher: the figures table's Long
    DayRow,       // the row of a list of one day's lines or invoices: what a busy day counts
    YearRow,      // the row of a list of a year's lines, invoices or vouchers
    Telephone,    // a telephone or mobile number: as many digits as the register takes (kTelephoneDigits)
    Digits,       // a postal or national code, a code kept as text: digits as many as its box takes
    BankNumber,   // a bank account's, a card's or a cheque's number as a bank writes it: an IBAN's 26 characters
    Date,         // a date as it prints: yyyy/mm/dd
    Time,         // an hour as it prints: HH:MM
    Clock,        // an hour with its seconds: HH:MM:SS
};

// The most digits a telephone or a mobile number is stored with.
inline constexpr int kTelephoneDigits = 20;

// The longest text of `kind`; `length` is the column's length for words and
// digits (0: 255, a text column's own), the number of digits a code's box
// takes for a code that is not kept in a Long column.
QString longestText(Kind kind, int length = 0);

// The number a code or a running number of `kind` stands at its longest:
// what a test stores to print or list it (999,999,999,999,999 for a
// customer, 2,147,483,647 for a Long column, 99,999 rows of a day).
qint64 longestNumber(Kind kind);

// The words of a name as long as `length` letters, as a person types one:
// Persian words with Latin words among them, ending in a letter; `from`
// starts them that many letters in, so two fields hold different names.
QString longestWords(int length, int from = 0);

} // namespace tarvelo::fields
