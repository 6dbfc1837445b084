#pragma once
#include "hall/printouts/ContractLayout.h"

#include <memory>

namespace tarvelo::hall {

// "پيش قرارداد مراسم سفارشي 2": the one-page booking sheet.
class RepTalarQarar5 : public ContractLayout {
public:
    RepTalarQarar5(const db::Database &db, QString restaurant, ContractPrint print);
};

// "پيش فاكتور مراسم سفارشي 3": the pro-forma invoice, valid for a day.
class RepTalarQarar6 : public ContractLayout {
public:
    RepTalarQarar6(const db::Database &db, QString restaurant, ContractPrint print);
};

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

// "قرارداد مراسم سفارشي 5": the contract with its terms in the footer.
class RepTalarQarar9 : public ContractLayout {
public:
    RepTalarQarar9(const db::Database &db, QString restaurant, ContractPrint print);
};

// "قرارداد مراسم - استاندارد": the standard contract; its header repeats on every page.
class RepTalarQarar1 : public ContractLayout {
public:
    RepTalarQarar1(const db::Database &db, QString restaurant, ContractPrint print);
};

// "قرارداد مراسم سفارشي 2-1": with the accounting signatures under it.
class RepTalarQarar4_1 : public ContractLayout {
public:
    RepTalarQarar4_1(const db::Database &db, QString restaurant, ContractPrint print);
};

// "قرارداد مراسم سفارشي 1" and "قرارداد مراسم سفارشي 3" (the latter with
// five amounts in bold): the two-page contract with thirteen terms.
class RepTalarQarar3 : public ContractLayout {
public:
    RepTalarQarar3(const db::Database &db, QString restaurant, ContractPrint print, bool boldAmounts = false);
};

// "قرارداد مراسم سفارشي 2": party mobile and id, twelve terms, signatures.
class RepTalarQarar4 : public ContractLayout {
public:
    RepTalarQarar4(const db::Database &db, QString restaurant, ContractPrint print);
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
