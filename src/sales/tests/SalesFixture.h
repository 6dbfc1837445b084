#pragma once
#include "common/db/Database.h"
#include "common/testing/TestDatabase.h"

#include <QVariantMap>

namespace tarvelo::sales::testing {

inline QString s(const char16_t *t) { return QString::fromUtf16(t); }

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
        m.insert(s(u"Res_tblTypeMenu"), {{s(u"TypeMenu"), s(u"غذا")}, {s(u"OlaviyatDaste"), 1}});
        m.insert(s(u"Res_tblTypeMenu"), {{s(u"TypeMenu"), s(u"نوشيدني")}, {s(u"OlaviyatDaste"), 2}});
        menu(101, s(u"کباب"), s(u"غذا"), false, 1);
        menu(102, s(u"نوشابه"), s(u"نوشيدني"), false, 1);
        menu(103, s(u"پنهان"), s(u"غذا"), true, 2);
        const db::Database &sec = database(db::Role::Security);
        sec.exec(s(u"DELETE FROM Res_tblSandogh"));
        sec.insert(s(u"Res_tblSandogh"), {{s(u"NumSandogh"), 1}, {s(u"NameSandogh"), s(u"صندوق 1")}, {s(u"SandoghRaked"), 0}});
        sec.insert(s(u"Res_tblSandogh"), {{s(u"NumSandogh"), 2}, {s(u"NameSandogh"), s(u"صندوق 2")}, {s(u"SandoghRaked"), 0}});
        sec.insert(s(u"Res_tblSandogh"), {{s(u"NumSandogh"), 3}, {s(u"NameSandogh"), s(u"بسته")}, {s(u"SandoghRaked"), 1}});
        m.insert(s(u"Res_tblMoshtari"), {{s(u"NumberEshterak"), 500}, {s(u"FirstName"), s(u"احمد")}, {s(u"LastName"), s(u"رضايي")},
                                          {s(u"TypeMoshtari"), s(u"VIP")}});
        m.insert(s(u"Res_tblMoshtari"), {{s(u"NumberEshterak"), 600}, {s(u"FirstName"), s(u"مريم")}, {s(u"LastName"), QString()},
                                          {s(u"TypeMoshtari"), s(u"عادي")}});

        id1 = order({{s(u"NumberSefaresh"), 1}, {s(u"DateSefaresh"), s(u"1403/02/01")}, {s(u"NumSandogh"), 1},
                     {s(u"SefareshGirandeh"), s(u"ali")}, {s(u"ZamanSefaresh"), s(u"نهار")}, {s(u"CodeMoshtari"), 500},
                     {s(u"NameMoshtari"), s(u"رضايي")}, {s(u"TedadNafarServise"), 4}, {s(u"CodeMahaleSefaresh"), s(u"7")},
                     {s(u"CurSefaresh"), 100000}, {s(u"CurTotal"), 100000}, {s(u"CurDaryafti"), 60000},
                     {s(u"CurEtebari"), 40000}, {s(u"ChkTasvieh"), 1}},
                    {{101, 2, 40000}, {102, 1, 20000}});
        id2 = order({{s(u"NumberSefaresh"), 2}, {s(u"DateSefaresh"), s(u"1403/02/02")}, {s(u"NumSandogh"), 2},
                     {s(u"SefareshGirandeh"), s(u"reza")}, {s(u"ZamanSefaresh"), s(u"شام")}, {s(u"CodeMoshtari"), 600},
                     {s(u"NameMoshtari"), s(u"مريم")}, {s(u"TedadNafarServise"), 12}, {s(u"MahalServ"), s(u"سالن")},
                     {s(u"CurSefaresh"), 50000}, {s(u"CurTakhfif"), 5000}, {s(u"CurTotal"), 45000}, {s(u"CurBaghi"), 45000}},
                    {{101, 1, 40000, 2}, {102, 0.5, 20000}});
        id3 = order({{s(u"NumberSefaresh"), 3}, {s(u"DateSefaresh"), s(u"1403/02/02")}, {s(u"NumSandogh"), 1},
                     {s(u"SefareshGirandeh"), s(u"ali")}, {s(u"ZamanSefaresh"), QString()}, {s(u"CurSefaresh"), 70000},
                     {s(u"CurTotal"), 70000}, {s(u"CurDaryafti"), 20000}, {s(u"CurEtebari"), 50000}, {s(u"ChkTasvieh"), 1},
                     {s(u"ChkEtebari"), 1}, {s(u"Ghatee"), 1}, {s(u"TypeSabt"), s(u"قطعي")}},
                    {{101, 1, 45000}, {102, 1, 25000}});
        split(id3, 3, s(u"اعتباري"), s(u"پوز ملت"), 30000);
        split(id3, 3, s(u"اعتباري"), s(u"پوز سامان"), 20000);
        split(id3, 3, s(u"نقدي"), QString(), 20000);
        id4 = order({{s(u"NumberSefaresh"), 4}, {s(u"DateSefaresh"), s(u"1403/02/03")}, {s(u"SaleMali"), 1402}, {s(u"NumSandogh"), 1},
                     {s(u"ZamanSefaresh"), s(u"نهار")}, {s(u"CurSefaresh"), 20000}, {s(u"CurTotal"), 20000},
                     {s(u"CurDaryafti"), 20000}, {s(u"ChkTasvieh"), 1}},
                    {{102, 1, 20000}});
        id5 = order({{s(u"NumberSefaresh"), 5}, {s(u"DateSefaresh"), s(u"1403/03/01")}, {s(u"NumSandogh"), 1},
                     {s(u"CurSefaresh"), 9000}, {s(u"CurTotal"), 9000}, {s(u"CurDaryafti"), 9000}},
                    {{101, 1, 9000}});
        m.insert(s(u"Res_tblEtebar"), {{s(u"R_CodeMoshtari"), 500}, {s(u"DateVariz"), s(u"1403/02/02")}, {s(u"CurVariz"), 15000},
                                        {s(u"SaleMali"), 1403}});
        m.insert(s(u"Res_tblEtebar"), {{s(u"R_CodeMoshtari"), 500}, {s(u"DateVariz"), s(u"1403/04/02")}, {s(u"CurVariz"), 99000},
                                        {s(u"SaleMali"), 1403}});
    }

    void menu(qint64 code, const QString &name, const QString &category, bool hidden, int resTalar)
    {
        mainDb().insert(s(u"Res_tblGhaza"), {{s(u"CodeGhaza"), code}, {s(u"NameGhaza"), name}, {s(u"DasteGhaza"), category},
                                             {s(u"NamayeshMenu"), hidden ? 1 : 0}, {s(u"ResTalar"), resTalar},
                                             {s(u"OlaviyatGhaza"), int(code)}});
    }

    qint64 order(QVariantMap header, const QVector<Line> &lines)
    {
        if (!header.contains(s(u"SaleMali")))
            header[s(u"SaleMali")] = 1403;
        if (!header.contains(s(u"TypeSabt")))
            header[s(u"TypeSabt")] = s(u"موقت");
        db::ColumnValues values;
        for (auto it = header.cbegin(); it != header.cend(); ++it)
            values.append({it.key(), it.value()});
        const qint64 id = mainDb().insert(s(u"Res_tblSefaresh"), values, s(u"IdSefaresh"));
        int row = 0;
        for (const Line &l : lines) {
            const auto name = mainDb().scalar(s(u"SELECT NameGhaza FROM Res_tblGhaza WHERE CodeGhaza = ?"), {l.code});
            mainDb().insert(s(u"Res_tblSefareshSub"), {{s(u"R_Sefaresh"), id}, {s(u"RadifSefaresh"), ++row},
                                                       {s(u"R_CodeGhaza"), l.code}, {s(u"NameGhaza"), name},
                                                       {s(u"TedadSefaresh"), l.quantity}, {s(u"MablaghVahesd"), l.unitPrice},
                                                       {s(u"MablaghCol"), l.quantity * l.unitPrice},
                                                       {s(u"ValNoeCur"), l.priceColumn}});
        }
        return id;
    }

    void split(qint64 id, qint64 number, const QString &kind, const QString &terminal, double amount)
    {
        mainDb().insert(s(u"Res_tblPozFact"), {{s(u"R_IdFact"), id}, {s(u"R_NumFact"), number},
                                               {s(u"DateFact"), s(u"1403/02/02")}, {s(u"TypeDaryaft"), kind},
                                               {s(u"NamePoz"), terminal}, {s(u"Mablagh"), amount}});
    }

    qint64 id1 = 0, id2 = 0, id3 = 0, id4 = 0, id5 = 0;
};

} // namespace tarvelo::sales::testing
