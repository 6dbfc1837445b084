#pragma once
// A stand-in printer for order-screen tests: keeps what each print or
// preview asked for, in order, and prints nothing.
#include "app/settings/PrintWalk.h"

#include <QStringList>
#include <QVector>

namespace tarvelo::orders::formtest {

class LayoutRecorder : public app::settings::LayoutPrinter {
public:
    void print(const QString &layout, const app::settings::PrintContext &c) override
    {
        layouts << layout;
        calls << layout + QStringLiteral(" @ ") + c.printerName;
        jobs << c;
    }
    void preview(const QString &layout, const app::settings::PrintContext &c) override { print(layout, c); }

    QStringList layouts;                         // layout names
    QStringList calls;                           // "layout @ printer"
    QVector<app::settings::PrintContext> jobs;   // what each job was given
};

} // namespace tarvelo::orders::formtest
