#pragma once
#include <QList>
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::accounting::core {

// Special voucher numbers of a fiscal year.
constexpr int kOpeningNumber = -1;
constexpr int kClosingNumber = 999999;

// Voucher types as stored in TypeSanad.
enum VoucherType {
    TypeNone = 0,
    TypeNormal = 1,
    TypeSelective = 2,
    TypeProfitLoss = 3,
    TypeBalanceSheet = 4,
    TypeOpening = 5,
    TypeClosing = 6,
    TypeIncoming = 8,
};

// The items of the type box, in list order, with the code each stores.
struct TypeItem {
    QString caption;
    int code;
};
QVector<TypeItem> typeItems();
// The caption shown for a stored code; empty for 0; nullopt for a code without an item.
std::optional<QString> typeCaption(int code);
// The code stored for a caption; 0 for an item without a code or an empty text.
int typeCode(const QString &caption);

// One voucher line. `id` is the stored line it was loaded from (0 for a line
// added since); the codes are zero-padded texts, "0000"/"000000" meaning none.
struct VoucherLine {
    qint64 id = 0;
    QString col, moeen, tafsili;
    QString markaz, etf, jozeSanad;
    QString decCodeing, descRadif, descMarkaz;
    double debit = 0;
    double credit = 0;
    int finalNumber = 0;

    bool isDebit() const { return debit > 0; }
};

struct VoucherHeader {
    int number = 0;
    QString date, description;
    QString kind; // NoeSabt: temporary or final
    int type = TypeNormal;
    bool balanced = false;
    QString userNew, userModify, userEnd;
    int codeUser = 0, codeUserModify = 0, codeUserEnd = 0;
    QString stampNew, stampModify, stampEnd;
    int finalNumber = 0;
};

// A voucher as an editor or an automatic writer holds it: the header, the
// lines in order and the stored lines removed since it was loaded.
struct Voucher {
    VoucherHeader header;
    QVector<VoucherLine> lines;
    QList<qint64> removedLineIds;

    double totalDebit() const;
    double totalCredit() const;
    // Balanced when the whole-rial totals of the lines agree.
    bool linesBalance() const;
};

// Amounts are whole rials.
qint64 wholeRials(double amount);

} // namespace tarvelo::accounting::core
