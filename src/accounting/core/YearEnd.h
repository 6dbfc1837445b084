#pragma once
#include "accounting/core/VoucherStore.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::core {

// The closing voucher of the working year, and with it, if asked, the
// opening voucher of the next year.
struct ClosingRequest {
    QString date, description;
    bool openNext = false;
    QString nextDate, nextDescription;
};

// One box the screen shows, in order.
struct YearEndMessage {
    QString text;
    bool info = false; // information icon; otherwise the error icon
};

struct YearEndResult {
    enum class Focus { None, Date, Description, NextDate, NextDescription, Number };
    bool done = false;        // the asked work was written
    bool closeScreen = false; // the screen closes after its messages
    QVector<YearEndMessage> messages;
    Focus focus = Focus::None;
};

// The year end of fiscal year N: its closing voucher (999999), the opening
// voucher (-1, final number 1) of N+1 or of N itself, and their removal.
// Every change is one transaction of the main database; the register's
// flags are mirrored after it commits. The year's state is read from its
// vouchers. The closing refuses while an account of temporary nature holds
// a balance, so the closing and the opening balance by construction.
class YearEnd {
public:
    YearEnd(const db::Database &main, const db::Database &security, int year, const Writer &writer);

    bool hasClosing(int year) const;
    bool hasOpening(int year) const;

    YearEndResult close(const ClosingRequest &request) const;
    // The opening voucher of the working year from the closing voucher of the year before.
    YearEndResult openCurrent(const QString &date, const QString &description) const;

    // Removes the closing voucher of N, the opening voucher of N+1, or both,
    // all or nothing.
    YearEndResult removeYearEnd(bool closing, bool nextOpening) const;
    YearEndResult removeOpening() const;
    // The entries of the conversion, checked before its question.
    YearEndResult checkConversion(const QString &numberText, const QString &date) const;
    // Turns the working year's opening voucher into temporary voucher `numberText`.
    YearEndResult convertOpening(const QString &numberText, const QString &date) const;

    // The closing date the screen offers: the year's 12/28, or the latest
    // final voucher's date when that is later.
    QString proposedClosingDate() const;

    // The highest voucher number of the year plus one (1 for none).
    int nextFreeNumber() const;
    // The codes of year N's balances that year N+1's chart lacks, as
    // "general-subsidiary-detail" texts.
    QStringList codesMissingInNextYear() const;

private:
    // The grant of `right`, or nothing with the refusal to return.
    std::optional<Grant> granted(const WriteRight &right, YearEndResult &refusal) const;
    QString lastFinalDate() const;
    // A closing line and its place among the year's balance rows.
    struct ClosingLine {
        VoucherLine line;
        int row = 0;
    };
    // The closing voucher's lines from the year's balances, the natures
    // taken from the chart as it is now. Throws UserRefusal while a
    // temporary account holds a balance or a code left the chart.
    QVector<ClosingLine> closingLines() const;
    YearEndResult openAfterClosing(const QString &date, const QString &description, const Grant &grant) const;
    YearEndResult writeOpening(int year, const QString &date, const QString &description, const QVector<VoucherLine> &lines,
                               const Grant &grant) const;
    QString finalCountRefusal(int year, const QString &start, const QString &end) const;

    const db::Database &m_main;
    const db::Database &m_security;
    int m_year;
    Writer m_writer;
};

} // namespace tarvelo::accounting::core
