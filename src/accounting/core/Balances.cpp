#include "accounting/core/Balances.h"
#include "accounting/core/CoreTexts.h"
#include "common/core/AppError.h"
#include "common/db/Database.h"

#include <QHash>

#include <cmath>
#include <optional>

namespace tarvelo::accounting::core {

namespace {
QString s(const char *t) { return QString::fromLatin1(t); }

QString keyText(const BalanceKey &k)
{
    return k.col + QLatin1Char('|') + k.moeen + QLatin1Char('|') + k.tafsili + QLatin1Char('|') + k.joze + QLatin1Char('|') + k.markaz;
}

// What one voucher does to one key.
struct KeyChange {
    BalanceKey key;
    double delta = 0;    // debit positive
    int firstSide = 1;   // side of the first line on the key
    int firstRow = 0;    // its row number in the voucher
};

QVector<KeyChange> changesOf(const QVector<VoucherLine> &lines, double sign)
{
    QVector<KeyChange> out;
    QHash<QString, int> index;
    for (int i = 0; i < lines.size(); ++i) {
        const VoucherLine &l = lines[i];
        const BalanceKey key = BalanceKey::of(l);
        const QString text = keyText(key);
        auto it = index.find(text);
        if (it == index.end()) {
            it = index.insert(text, int(out.size()));
            out.push_back({key, 0, l.isDebit() ? 1 : 2, i + 1});
        }
        const double amount = l.isDebit() ? double(wholeRials(l.debit)) : -double(wholeRials(l.credit));
        out[*it].delta += sign * amount;
    }
    return out;
}

const char *kWhere = "YearWork = ? AND CodeColForBedAndBes = ? AND CodeMoeenForBedAndBes = ? AND CodeTafsiliForBedAndBes = ? "
                     "AND CodeJozeForBedAndBes = ? AND Markaz = ?";

QVariantList whereParams(int year, const BalanceKey &k) { return {year, k.col, k.moeen, k.tafsili, k.joze, k.markaz}; }

std::optional<BalanceRow> readRow(const db::Database &db, int year, const BalanceKey &key)
{
    const auto r = db.row(s("SELECT MahiyatBedAndBes, MablaghBedAndBes, MahiyatMablagh, MahiyatCode FROM AccBedAndBesMaster WHERE ") +
                              s(kWhere),
                          whereParams(year, key));
    if (!r)
        return std::nullopt;
    BalanceRow row;
    row.key = key;
    row.kind = r->value(0).toInt();
    row.amount = r->value(1).toDouble();
    row.side = r->value(2).toInt();
    row.nature = r->value(3).toString();
    return row;
}

// Stores a signed balance; a zero balance keeps the side it had.
void setSigned(BalanceRow &row, double value)
{
    if (value > 0) {
        row.amount = value;
        row.side = 1;
    } else if (value < 0) {
        row.amount = -value;
        row.side = 2;
    } else {
        row.amount = 0;
    }
}

void writeRow(const db::Database &db, int year, const BalanceRow &row)
{
    db.update(s("AccBedAndBesMaster"), {{s("MablaghBedAndBes"), row.amount}, {s("MahiyatMablagh"), row.side}}, s(kWhere),
              whereParams(year, row.key));
}

QString amountText(const QString &start, const QString &col, int voucher, int rowNumber)
{
    using namespace texts;
    return start + col + kAmountFixMiddle + QString::number(voucher) + kAmountFixRow + QString::number(rowNumber) + kAmountFixEnd;
}
} // namespace

BalanceKey BalanceKey::of(const VoucherLine &line)
{
    // Stored and compared as texts: an absent code is the empty text, never null.
    auto code = [](const QString &text) { return text.isNull() ? QString::fromLatin1("") : text.trimmed(); };
    BalanceKey k;
    k.col = code(line.col);
    k.moeen = code(line.moeen);
    k.tafsili = code(line.tafsili);
    if (k.tafsili == s("000000"))
        k.tafsili = QString::fromLatin1("");
    k.joze = code(line.etf);
    k.markaz = code(line.markaz);
    return k;
}

Balances::Balances(const db::Database &db, int year) : m_db(db), m_year(year) {}

void Balances::apply(const QVector<VoucherLine> &lines, int voucherNumber) const
{
    struct Planned {
        BalanceRow row;
        bool isNew;
    };
    QVector<Planned> plan;
    for (const KeyChange &c : changesOf(lines, 1)) {
        const auto chart = m_db.row(s("SELECT Mandeh, Mahiyat FROM AccCodeCol WHERE YearWork = ? AND Col = ?"), {m_year, c.key.col});
        const QString mandeh = chart ? chart->value(0).toString().trimmed() : QString();
        int kind = 0;
        if (mandeh == texts::kMandehDebit)
            kind = int(BalanceKind::Debit);
        else if (mandeh == texts::kMandehCredit)
            kind = int(BalanceKind::Credit);
        else if (mandeh == texts::kMandehNeutral)
            kind = int(BalanceKind::Neutral);
        else
            throw UserRefusal(texts::kMandehUnknownStart + c.key.col + texts::kMandehUnknownEnd);

        std::optional<BalanceRow> existing = readRow(m_db, m_year, c.key);
        BalanceRow row;
        if (existing) {
            row = *existing;
        } else {
            row.key = c.key;
            row.kind = kind;
            row.side = kind == int(BalanceKind::Neutral) ? c.firstSide : kind;
            row.nature = chart->value(1).toString();
        }
        const double value = row.signedAmount() + c.delta;
        const int rowKind = existing ? row.kind : kind;
        const bool wrongSide = (rowKind == int(BalanceKind::Debit) && value < 0) || (rowKind == int(BalanceKind::Credit) && value > 0);
        if (wrongSide)
            throw UserRefusal(amountText(existing ? texts::kBalanceWrongStart : texts::kKindWrongStart, c.key.col, voucherNumber,
                                         c.firstRow));
        setSigned(row, value);
        plan.push_back({row, !existing});
    }
    // Every key passed: now write.
    for (const Planned &p : plan) {
        if (p.isNew)
            m_db.insert(s("AccBedAndBesMaster"), {{s("CodeColForBedAndBes"), p.row.key.col},
                                                  {s("CodeMoeenForBedAndBes"), p.row.key.moeen},
                                                  {s("CodeTafsiliForBedAndBes"), p.row.key.tafsili},
                                                  {s("CodeJozeForBedAndBes"), p.row.key.joze},
                                                  {s("Markaz"), p.row.key.markaz},
                                                  {s("MahiyatBedAndBes"), p.row.kind},
                                                  {s("MablaghBedAndBes"), p.row.amount},
                                                  {s("MahiyatCode"), p.row.nature},
                                                  {s("MahiyatMablagh"), p.row.side},
                                                  {s("YearWork"), m_year}});
        else
            writeRow(m_db, m_year, p.row);
    }
}

void Balances::takeBack(const QVector<VoucherLine> &lines, const QString &missingRow) const
{
    QVector<BalanceRow> plan;
    for (const KeyChange &c : changesOf(lines, -1)) {
        std::optional<BalanceRow> row = readRow(m_db, m_year, c.key);
        if (!row)
            throw UserRefusal(missingRow);
        setSigned(*row, row->signedAmount() + c.delta);
        plan.push_back(*row);
    }
    for (const BalanceRow &r : plan)
        writeRow(m_db, m_year, r);
}

QVector<BalanceRow> Balances::rows() const
{
    QVector<BalanceRow> out;
    for (const QSqlRecord &r : m_db.rows(s("SELECT * FROM AccBedAndBesMaster WHERE YearWork = ? ORDER BY CodeColForBedAndBes, "
                                           "CodeMoeenForBedAndBes, CodeTafsiliForBedAndBes, CodeJozeForBedAndBes, Markaz"),
                                         {m_year})) {
        BalanceRow row;
        row.key = {r.value(s("CodeColForBedAndBes")).toString(), r.value(s("CodeMoeenForBedAndBes")).toString(),
                   r.value(s("CodeTafsiliForBedAndBes")).toString(), r.value(s("CodeJozeForBedAndBes")).toString(),
                   r.value(s("Markaz")).toString()};
        row.kind = r.value(s("MahiyatBedAndBes")).toInt();
        row.amount = r.value(s("MablaghBedAndBes")).toDouble();
        row.side = r.value(s("MahiyatMablagh")).toInt();
        row.nature = r.value(s("MahiyatCode")).toString();
        out << row;
    }
    return out;
}

} // namespace tarvelo::accounting::core
