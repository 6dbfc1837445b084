#pragma once
// One order as values: the header of Res_tblSefaresh and its lines of
// Res_tblSefareshSub. Every order screen fills one of these; the totals,
// the save and the reports read it.
#include "common/db/RowStamp.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace tarvelo::orders {

struct OrderLine {
    qint32 code = 0;       // R_CodeGhaza; 0 is the empty row of a fresh order
    QString name;          // NameGhaza
    double quantity = 0;   // TedadSefaresh
    double unitPrice = 0;  // MablaghVahesd
    double amount = 0;     // MablaghCol: quantity x unit price, half to even
    QString note;          // DescSefareshSub
    int saleKind = 0;      // ValNoeCur: the ResTalar of this line's own item

    bool isEmpty() const { return code == 0; }
};

// The amounts as the totals computed them; stored in whole rials.
struct OrderAmounts {
    double linesTotal = 0;  // CurSefaresh
    double service = 0;     // CurServies
    double delivery = 0;    // CurHamle
    double packaging = 0;   // CurPakage
    double discount = 0;    // CurTakhfif
    double other = 0;       // CurSayer
    double tax = 0;         // 3Maliyat
    double payable = 0;     // CurTotal
    double cashReceived = 0;   // CurDaryafti
    double creditReceived = 0; // CurEtebari
    double remaining = 0;      // CurBaghi
};

// The percents an invoice's charges were worked out at, stored with it
// (DarsadServies, DarsadMaliyat): 0 where the charge is an amount of its
// own (typed, or none).
struct AppliedPercents {
    double service = 0;
    double tax = 0;
    // False for an invoice stored before they were kept, edited and left as
    // loaded: its columns stay empty.
    bool recorded = true;
};

// What the user typed into the amount boxes, already read as numbers.
struct TypedAmounts {
    double discountPercent = 0; // txtTakhfif
    double discount = 0;        // txtSabtTakhfif
    double otherPercent = 0;    // txtSayerAdd
    double other = 0;           // CurSayer
    double delivery = 0;        // txtSabtHamle / CurHamle
    double service = 0;         // CurServies
    double packaging = 0;       // typed packaging (classic form only)
    double tax = 0;             // typed tax (classic form, tax switch off)
    double creditReceived = 0;  // classic form
    double cashReceived = 0;    // classic form
};

// What the user typed beyond the lines. A record that carries it is priced by
// the store: every line the screen lets no one price from the menu and the
// customer it is saved for, the totals by the screen's profile.
struct TypedEntry {
    TypedAmounts amounts;
    bool specialPriceBase = false; // chkCurV
};

struct OrderHeader {
    qint64 id = 0;               // IdSefaresh, 0 until saved
    qint64 number = 0;           // NumberSefaresh, given at save
    QString date;                // DateSefaresh
    QString time;                // TimeSabtSefaresh
    QString subscriptionCode;    // CodeMoshtari as typed in the code box
    QString customerName;        // NameMoshtari
    QString table;               // NumberMiz
    QString mealTime;            // ZamanSefaresh
    double persons = 0;          // TedadNafarServise
    QString address;             // AddressMoshtari
    QString note;                // DescSefaresh
    QString servingPlace;        // MahalServ
    QString otherNote;           // txtDescSayer
    bool withoutCard = false;    // FaghedeKart
    // ChkTasvieh: the order is settled, that is paid in full by cash, card or
    // credit. Cash-box closing and the sales reports count an order as paid
    // only by this flag, whichever screen saved it.
    bool settled = false;
    // Columns that only some screens write (e.g. the canteen's card number),
    // by column name; the save writes them as they are.
    QVariantMap extraColumns;
};

// What the screen showed when the save was asked for: the customer code its
// customer boxes and prices were filled for, and the payable it showed.
struct ShownFigures {
    QString pricedFor; // the code last looked up; the name, address and delivery charge are this customer's
    double payable = 0;
    // The customer row of `pricedFor` as the lookup read it; nothing when
    // the boxes hold no lookup's answer (a loaded invoice, a walk-in).
    std::optional<db::Loaded> customer;
    // His credit left as that lookup read it (CustomerLookup::creditVersion),
    // when the screen showed it: the save that judges the order by his
    // credit refuses when it is no longer so.
    std::optional<db::Loaded> credit = {};
};

struct OrderRecord {
    OrderHeader header;
    QVector<OrderLine> lines;
    OrderAmounts amounts;
    AppliedPercents percents;
    // Set: the store prices the order from what was typed (lines, amounts);
    // not set: the figures above are the caller's and must add up.
    std::optional<TypedEntry> typed;
    // Set: the store refuses unless the order is saved for the code priced
    // for and at the payable shown.
    std::optional<ShownFigures> shown;

    // The lines that are stored: every row with an item.
    QVector<OrderLine> storedLines() const
    {
        QVector<OrderLine> out;
        for (const OrderLine &l : lines)
            if (!l.isEmpty())
                out << l;
        return out;
    }
};

} // namespace tarvelo::orders
