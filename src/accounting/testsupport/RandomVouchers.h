#pragma once
#include "accounting/core/Voucher.h"

#include <QRandomGenerator>
#include <QStringList>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::testsupport {

// The accounts random vouchers use, by the side each may take: debits go to
// `debitSide`, credits to `creditSide` (a neutral account may be in both), so
// every voucher posts whatever was posted before it.
struct RandomAccounts {
    QStringList debitSide{QStringLiteral("101"), QStringLiteral("301")};
    QStringList creditSide{QStringLiteral("201"), QStringLiteral("301")};
    QStringList floatingCodes{QString(), QStringLiteral("000001"), QStringLiteral("000002")};
};

// A balanced voucher's lines: 1..maxDebits debit lines and one to three
// credit lines sharing their total, whole rials.
QVector<core::VoucherLine> randomBalancedLines(QRandomGenerator &random, const RandomAccounts &accounts = {}, int maxDebits = 4);

// Where the yearly balances differ from the signed sums (debit positive) of
// the year's final lines per key; empty when they agree. A key with two
// balance rows is reported too.
QStringList ledgerMismatches(const db::Database &db, int year);

} // namespace tarvelo::accounting::testsupport
