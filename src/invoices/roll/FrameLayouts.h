#pragma once
// The roll invoices built on the common invoice frame: the basic invoice in
// its three designs, the large one (with the balance line), the large one
// with Latin item names, the plain large one, kitchen ticket one and the
// receipt stub.
#include "invoices/roll/InvoiceLayout.h"

namespace tarvelo::invoices {

// The frame's fill over whichever of its controls a design has.
class FrameInvoice : public InvoiceLayout {
public:
    using InvoiceLayout::InvoiceLayout;
    void dataInitialize() override;

protected:
    // The footer height that cuts the courier barcode away (0: no barcode).
    int m_footerWithoutBarcode = 0;
    // The control that shows the other charges.
    QString m_otherCharges = QStringLiteral("lblSayer");
    // The control that shows the service charge.
    QString m_serviceBox = QStringLiteral("lblServies");
    // Whether the layout prints the balance line.
    bool m_balanceLine = false;

    void putIf(const QString &control, const QString &text);
    void putAmountIf(const QString &control, const QSqlRecord &row, const char *column);
    virtual void afterLines(const QSqlRecord &) {}
};

class RptFactorHot : public FrameInvoice {
public:
    enum class Design { Basic, StandardFont, WithoutCode };
    RptFactorHot(const Session &session, const app::settings::PrintContext &context, Design design = Design::Basic);
};

class RptFactorHot8Big : public FrameInvoice {
public:
    RptFactorHot8Big(const Session &session, const app::settings::PrintContext &context);
};

class RptFactorHot8BigE : public FrameInvoice {
public:
    RptFactorHot8BigE(const Session &session, const app::settings::PrintContext &context);

protected:
    void afterLines(const QSqlRecord &order) override;

private:
    QHash<qint64, QString> m_latin;
};

class RptFactorHot8BigSade : public FrameInvoice {
public:
    RptFactorHot8BigSade(const Session &session, const app::settings::PrintContext &context);

protected:
    void afterLines(const QSqlRecord &order) override;
};

// Kitchen ticket one.
class RptFactorHotNoCur : public InvoiceLayout {
public:
    RptFactorHotNoCur(const Session &session, const app::settings::PrintContext &context);
    void dataInitialize() override;
};

// The receipt stub.
class RptFacTahFish : public InvoiceLayout {
public:
    RptFacTahFish(const Session &session, const app::settings::PrintContext &context);
    void dataInitialize() override;
};

} // namespace tarvelo::invoices
