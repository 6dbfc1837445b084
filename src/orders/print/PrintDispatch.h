#pragma once
// Printing one saved invoice of an order window along the user's print
// routes of the chosen work group. Everything a layout needs travels in the
// walk's context (which order, whether the save prints it, the correction's
// changed lines), so two order windows never print each other's invoice.
#include "app/settings/PrintWalk.h"
#include "common/session/Session.h"
#include "orders/core/ChangeLog.h"

#include <QHash>
#include <QStringList>

namespace tarvelo::orders {

// The print source the layouts are told: an order screen's print command.
inline constexpr int kPrintSourceOrderScreen = 2;

// What one run prints.
struct InvoicePrint {
    qint64 orderId = 0;
    QString workGroup;
    bool fromSave = false;   // off: the printout is a reprint
    bool correction = false; // kitchen tickets list only the changed lines
    QVector<ChangedLine> correctionLines;
};

struct PrintOutcome {
    app::settings::PrintWalkResult walk;
    // Layout names of routes that this screen does not print (e.g. "A4").
    QStringList notPrintedHere;
};

class PrintDispatch {
public:
    // `knownLayouts`: the screen's own list, layout name -> layout.
    PrintDispatch(const Session &session, QHash<QString, QString> knownLayouts,
                  int printSource = kPrintSourceOrderScreen);

    // The layouts the main, takeaway and dining-hall order screens print.
    static QHash<QString, QString> orderFormLayouts();

    // The walk's request for `what`: the user's active routes of its work
    // group, this screen's layouts and the job values of the invoice.
    app::settings::PrintWalkRequest request(const InvoicePrint &what) const;
    // Walks the routes; a failing printer ends the run and is passed on.
    PrintOutcome run(const InvoicePrint &what, app::settings::LayoutPrinter &printer) const;
    // Tells the user why nothing printed and every route that printed nothing.
    static void report(const app::settings::PrintWalkRequest &request, const PrintOutcome &outcome);
    PrintOutcome runAndReport(const InvoicePrint &what, app::settings::LayoutPrinter &printer) const;

    // A changed line as the kitchen tickets read it (Res_tblSefareshSub columns).
    static QVariantMap lineForTicket(qint64 orderId, const ChangedLine &line);

    // Which of the routes the walk takes (the classic screen: the user's
    // routes of every work group).
    app::settings::PrintWalkRequest::Routes routes = app::settings::PrintWalkRequest::Routes::UserAndWorkGroup;

private:
    const Session &m_session;
    QHash<QString, QString> m_layouts;
    int m_printSource;
};

} // namespace tarvelo::orders
