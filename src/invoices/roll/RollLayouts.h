#pragma once
// The roll invoices whose designs are drawn to the twip: the adjustable one,
// the frameless and 6 cm ones, the credit and office ones, kitchen tickets
// two and three.
#include "invoices/roll/InvoiceLayout.h"

namespace tarvelo::invoices {

// Look set per route: blocks, fonts, line under the name.
class RptFactorHot8Big1 : public InvoiceLayout {
public:
    RptFactorHot8Big1(const Session &session, const app::settings::PrintContext &context);
    void dataInitialize() override;
};

// 7.5 cm without frame; a group route prints only its group's lines.
class RptFactorHotNB : public InvoiceLayout {
public:
    RptFactorHotNB(const Session &session, const app::settings::PrintContext &context);
    void dataInitialize() override;
};

class RptFactorHot6 : public InvoiceLayout {
public:
    RptFactorHot6(const Session &session, const app::settings::PrintContext &context);
    void dataInitialize() override;
};

// Office staff on prepaid credit: the customer's credit left.
class RptFactorHot1 : public InvoiceLayout {
public:
    RptFactorHot1(const Session &session, const app::settings::PrintContext &context);
    void dataInitialize() override;
};

// Office staff: the customer's office title, employee and staff numbers.
class RptFactorHot8Big2 : public InvoiceLayout {
public:
    RptFactorHot8Big2(const Session &session, const app::settings::PrintContext &context);
    void dataInitialize() override;
};

// Kitchen ticket two (full header, interests) and three (short).
class RptFactorHotNoCurNB : public InvoiceLayout {
public:
    RptFactorHotNoCurNB(const Session &session, const app::settings::PrintContext &context);
    void dataInitialize() override;
};

class RptFactorHotNoCurS : public InvoiceLayout {
public:
    RptFactorHotNoCurS(const Session &session, const app::settings::PrintContext &context);
    void dataInitialize() override;
};

// A dish line of a kitchen ticket: the name, a blank and the line's note.
void nameWithNote(report::Section &detail);

} // namespace tarvelo::invoices
