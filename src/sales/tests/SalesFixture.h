/*
 * Fills the test databases with a small restaurant whose figures are all known: a menu of three
 * dishes, three cash boxes, two customers, five orders and two customer deposits. SetUp writes the
 * menu before the orders, because order() copies each dish's name out of the menu table into its
 * line. Tests pick up the saved keys from id1 to id5 and call the same helpers to add more orders.
 * The helpers store the money they are given and check nothing, so a caller has to keep header,
 * lines and splits in agreement.
 */
#pragma once
#include "common/db/Database.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"

#include <QVariantMap>

namespace tarvelo::sales::testing {

// One dish line for order(). The quantity may be a fraction, such as the half portion in order 2.
// priceColumn goes into ValNoeCur, and leaving it out of the braces stores 1.
struct Line {
    qint64 code;
    double quantity;
    double unitPrice;
    int priceColumn = 1;
};

// Saved orders with known sums, written as the order screens store them.
//   1: 1403/02/01 box 1 "ali"  lunch  customer 500 (VIP)  100,000 = 60,000 cash + 40,000 card, temporary
//   2: 1403/02/02 box 2 "reza" dinner customer 600 (plain) 50,000 - 5,000 discount, 45,000 open
//   3: 1403/02/02 box 1 "ali"  split over two terminals and cash: 20,000 cash, 30,000 + 20,000 card, final
//   4: 1403/02/03 box 1, fiscal year 1402, lunch, 20,000 cash
//   5: 1403/03/01 box 1, outside the range
class SalesTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security, db::Role::Scratch});
        const db::Database &m = mainDb();
        m.insert(lit(u"Res_tblTypeMenu"), {{lit(u"TypeMenu"), lit(u"غذا")}, {lit(u"OlaviyatDaste"), 1}});
        m.insert(lit(u"Res_tblTypeMenu"), {{lit(u"TypeMenu"), lit(u"نوشيدني")}, {lit(u"OlaviyatDaste"), 2}});
        menu(101, lit(u"کباب"), lit(u"غذا"), false, 1);
        menu(102, lit(u"نوشابه"), lit(u"نوشيدني"), false, 1);
        // Dish 103 is hidden and no order below uses it, which lets a test see that an unsold menu
        // dish stays out of a summary.
        menu(103, lit(u"پنهان"), lit(u"غذا"), true, 2);
        const db::Database &sec = database(db::Role::Security);
        // The table is emptied first, so boxes 1 to 3 are its whole content.
        sec.exec(lit(u"DELETE FROM Res_tblSandogh"));
        sec.insert(lit(u"Res_tblSandogh"), {{lit(u"NumSandogh"), 1}, {lit(u"NameSandogh"), lit(u"صندوق 1")}, {lit(u"SandoghRaked"), 0}});
        sec.insert(lit(u"Res_tblSandogh"), {{lit(u"NumSandogh"), 2}, {lit(u"NameSandogh"), lit(u"صندوق 2")}, {lit(u"SandoghRaked"), 0}});
        sec.insert(lit(u"Res_tblSandogh"), {{lit(u"NumSandogh"), 3}, {lit(u"NameSandogh"), lit(u"بسته")}, {lit(u"SandoghRaked"), 1}});
        m.insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 500}, {lit(u"FirstName"), lit(u"احمد")}, {lit(u"LastName"), lit(u"رضايي")},
                                          {lit(u"TypeMoshtari"), lit(u"VIP")}});
        m.insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 600}, {lit(u"FirstName"), lit(u"مريم")}, {lit(u"LastName"), QString()},
                                          {lit(u"TypeMoshtari"), lit(u"عادي")}});

        // 2 x 40,000 + 1 x 20,000 = 100,000. The 40,000 paid by card gets no split rows, so no
        // terminal is known for it.
        id1 = order({{lit(u"NumberSefaresh"), 1}, {lit(u"DateSefaresh"), lit(u"1403/02/01")}, {lit(u"NumSandogh"), 1},
                     {lit(u"SefareshGirandeh"), lit(u"ali")}, {lit(u"ZamanSefaresh"), lit(u"نهار")}, {lit(u"CodeMoshtari"), 500},
                     {lit(u"NameMoshtari"), lit(u"رضايي")}, {lit(u"TedadNafarServise"), 4}, {lit(u"CodeMahaleSefaresh"), lit(u"7")},
                     {lit(u"CurSefaresh"), 100000}, {lit(u"CurTotal"), 100000}, {lit(u"CurDaryafti"), 60000},
                     {lit(u"CurEtebari"), 40000}, {lit(u"ChkTasvieh"), 1}},
                    {{101, 2, 40000}, {102, 1, 20000}});
        // 1 x 40,000 + 0.5 x 20,000 = 50,000. This is the one order with a discount and the one
        // with money still open.
        id2 = order({{lit(u"NumberSefaresh"), 2}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"NumSandogh"), 2},
                     {lit(u"SefareshGirandeh"), lit(u"reza")}, {lit(u"ZamanSefaresh"), lit(u"شام")}, {lit(u"CodeMoshtari"), 600},
                     {lit(u"NameMoshtari"), lit(u"مريم")}, {lit(u"TedadNafarServise"), 12}, {lit(u"MahalServ"), lit(u"سالن")},
                     {lit(u"CurSefaresh"), 50000}, {lit(u"CurTakhfif"), 5000}, {lit(u"CurTotal"), 45000}, {lit(u"CurBaghi"), 45000}},
                    {{101, 1, 40000, 2}, {102, 0.5, 20000}});
        id3 = order({{lit(u"NumberSefaresh"), 3}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"NumSandogh"), 1},
                     {lit(u"SefareshGirandeh"), lit(u"ali")}, {lit(u"ZamanSefaresh"), QString()}, {lit(u"CurSefaresh"), 70000},
                     {lit(u"CurTotal"), 70000}, {lit(u"CurDaryafti"), 20000}, {lit(u"CurEtebari"), 50000}, {lit(u"ChkTasvieh"), 1},
                     {lit(u"ChkEtebari"), 1}, {lit(u"Ghatee"), 1}, {lit(u"TypeSabt"), lit(u"قطعي")}},
                    {{101, 1, 45000}, {102, 1, 25000}});
        // The split rows repeat the header's money by terminal: 30,000 + 20,000 is its CurEtebari
        // of 50,000, and the cash row is its CurDaryafti of 20,000.
        split(id3, 3, lit(u"اعتباري"), lit(u"پوز ملت"), 30000);
        split(id3, 3, lit(u"اعتباري"), lit(u"پوز سامان"), 20000);
        split(id3, 3, lit(u"نقدي"), QString(), 20000);
        // Dated among the others but booked to fiscal year 1402: a report that goes by fiscal year
        // leaves its 20,000 out, one that goes by date alone counts it.
        id4 = order({{lit(u"NumberSefaresh"), 4}, {lit(u"DateSefaresh"), lit(u"1403/02/03")}, {lit(u"SaleMali"), 1402}, {lit(u"NumSandogh"), 1},
                     {lit(u"ZamanSefaresh"), lit(u"نهار")}, {lit(u"CurSefaresh"), 20000}, {lit(u"CurTotal"), 20000},
                     {lit(u"CurDaryafti"), 20000}, {lit(u"ChkTasvieh"), 1}},
                    {{102, 1, 20000}});
        id5 = order({{lit(u"NumberSefaresh"), 5}, {lit(u"DateSefaresh"), lit(u"1403/03/01")}, {lit(u"NumSandogh"), 1},
                     {lit(u"CurSefaresh"), 9000}, {lit(u"CurTotal"), 9000}, {lit(u"CurDaryafti"), 9000}},
                    {{101, 1, 9000}});
        // Both deposits are customer 500's. A range of 1403/02/01 to 1403/02/03 holds just the
        // 15,000; the whole year holds both, 114,000.
        m.insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 500}, {lit(u"DateVariz"), lit(u"1403/02/02")}, {lit(u"CurVariz"), 15000},
                                        {lit(u"SaleMali"), 1403}});
        m.insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 500}, {lit(u"DateVariz"), lit(u"1403/04/02")}, {lit(u"CurVariz"), 99000},
                                        {lit(u"SaleMali"), 1403}});
    }

    // A hidden dish is stored with NamayeshMenu = 1, a shown one with 0.
    void menu(qint64 code, const QString &name, const QString &category, bool hidden, int resTalar)
    {
        mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), code}, {lit(u"NameGhaza"), name}, {lit(u"DasteGhaza"), category},
                                             {lit(u"NamayeshMenu"), hidden ? 1 : 0}, {lit(u"ResTalar"), resTalar},
                                             {lit(u"OlaviyatGhaza"), int(code)}});
    }

    // Saves a header and its lines and returns the new IdSefaresh, which is not the order number.
    // The header is a copy, so the defaults filled in below do not reach the caller's map.
    qint64 order(QVariantMap header, const QVector<Line> &lines)
    {
        if (!header.contains(lit(u"SaleMali")))
            header[lit(u"SaleMali")] = 1403;
        if (!header.contains(lit(u"TypeSabt")))
            header[lit(u"TypeSabt")] = lit(u"موقت");
        db::ColumnValues values;
        for (auto it = header.cbegin(); it != header.cend(); ++it)
            values.append({it.key(), it.value()});
        const qint64 id = mainDb().insert(lit(u"Res_tblSefaresh"), values, lit(u"IdSefaresh"));
        int row = 0;
        for (const Line &l : lines) {
            // The line keeps the dish's name as the menu has it now, so the dish must exist before
            // the order is saved.
            const auto name = mainDb().scalar(lit(u"SELECT NameGhaza FROM Res_tblGhaza WHERE CodeGhaza = ?"), {l.code});
            mainDb().insert(lit(u"Res_tblSefareshSub"), {{lit(u"R_Sefaresh"), id}, {lit(u"RadifSefaresh"), ++row},
                                                       {lit(u"R_CodeGhaza"), l.code}, {lit(u"NameGhaza"), name},
                                                       {lit(u"TedadSefaresh"), l.quantity}, {lit(u"MablaghVahesd"), l.unitPrice},
                                                       {lit(u"MablaghCol"), l.quantity * l.unitPrice},
                                                       {lit(u"ValNoeCur"), l.priceColumn}});
        }
        return id;
    }

    // Adds one payment row and leaves the order's own totals alone. The date is fixed to that of
    // order 3.
    void split(qint64 id, qint64 number, const QString &kind, const QString &terminal, double amount)
    {
        mainDb().insert(lit(u"Res_tblPozFact"), {{lit(u"R_IdFact"), id}, {lit(u"R_NumFact"), number},
                                               {lit(u"DateFact"), lit(u"1403/02/02")}, {lit(u"TypeDaryaft"), kind},
                                               {lit(u"NamePoz"), terminal}, {lit(u"Mablagh"), amount}});
    }

    // Database keys of orders 1 to 5, zero until SetUp has run.
    qint64 id1 = 0, id2 = 0, id3 = 0, id4 = 0, id5 = 0;
};

} // namespace tarvelo::sales::testing
