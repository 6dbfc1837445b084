#pragma once
// What a print command tells an invoice layout besides the route: which
// order, whether the save prints it, whether it is a correction, who prints.
// The values travel in PrintContext::job under these keys.
#include "app/settings/PrintWalk.h"

#include <QVariantMap>
#include <QVector>

namespace tarvelo::invoices {

struct InvoiceJob {
    static inline const QString kOrderId = QStringLiteral("orderId");
    static inline const QString kPrintedFromSave = QStringLiteral("printedFromSave");
    static inline const QString kCorrection = QStringLiteral("correction");
    static inline const QString kPrintSource = QStringLiteral("printSource");
    // The changed lines of this order's correction (one map per line, by
    // column name of Res_tblSefareshSub, the change note in DescSefareshSub).
    static inline const QString kCorrectionLines = QStringLiteral("correctionLines");

    qint64 orderId = 0;
    bool printedFromSave = false; // off: the printout is a reprint
    bool correction = false;
    int printSource = 0;
    QVector<QVariantMap> correctionLines;

    static InvoiceJob from(const app::settings::PrintContext &context);
    QVariantMap toMap() const;
};

} // namespace tarvelo::invoices
