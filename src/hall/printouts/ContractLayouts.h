#pragma once
#include "hall/printouts/ContractLayout.h"

#include <memory>

namespace tarvelo::hall {

// The formats their constructor draws whole, each its own class.
enum class ContractFormat { BookingSheet, ProForma, Custom5, Standard, Custom2_1, Custom2 };

template <ContractFormat>
class DrawnContract : public ContractLayout {
public:
    DrawnContract(const db::Database &db, QString restaurant, ContractPrint print);
};

// "پيش قرارداد مراسم سفارشي 2": the one-page booking sheet.
using RepTalarQarar5 = DrawnContract<ContractFormat::BookingSheet>;
// "پيش فاكتور مراسم سفارشي 3": the pro-forma invoice, valid for a day.
using RepTalarQarar6 = DrawnContract<ContractFormat::ProForma>;
// "قرارداد مراسم سفارشي 5": the contract with its terms in the footer.
using RepTalarQarar9 = DrawnContract<ContractFormat::Custom5>;
// "قرارداد مراسم - استاندارد": the standard contract; its header repeats on every page.
using RepTalarQarar1 = DrawnContract<ContractFormat::Standard>;
// "قرارداد مراسم سفارشي 2-1": with the accounting signatures under it.
using RepTalarQarar4_1 = DrawnContract<ContractFormat::Custom2_1>;
// "قرارداد مراسم سفارشي 2": party mobile and id, twelve terms, signatures.
using RepTalarQarar4 = DrawnContract<ContractFormat::Custom2>;

// "قرارداد مراسم سفارشي 4": the contract with its menu line and refund line;
// its terms stand on the attached sheet RepTalarQarar8_1.
class RepTalarQarar8 : public ContractLayout {
public:
    RepTalarQarar8(const db::Database &db, QString restaurant, ContractPrint print);

protected:
    void fillMore() override;
};

// The attached sheet of format 4: fixed text only.
class RepTalarQarar8_1 : public report::Report {
public:
    RepTalarQarar8_1();
    void dataInitialize() override;
};

// "قرارداد مراسم سفارشي 1" and "قرارداد مراسم سفارشي 3" (the latter with
// five amounts in bold): the two-page contract with thirteen terms.
class RepTalarQarar3 : public ContractLayout {
public:
    RepTalarQarar3(const db::Database &db, QString restaurant, ContractPrint print, bool boldAmounts = false);
};

// "قرارداد مراسم سفارشي 6": with the users who made and last edited the contract.
class RepTalarQarar10 : public ContractLayout {
public:
    RepTalarQarar10(const db::Database &db, QString restaurant, ContractPrint print);

protected:
    void fillMore() override;
};

// The contract layout of a format's layout name, or nullptr.
std::unique_ptr<ContractLayout> makeContractLayout(const QString &layoutName, const db::Database &db, const QString &restaurant,
                                                   const ContractPrint &print);
QStringList contractLayoutNames();

} // namespace tarvelo::hall
