#pragma once
// The tablet order screen's work without widgets: what the screen lists when
// it opens, the customer check, the checks and writes of a save (a new order
// numbered within its day, or the edited invoice updated with its change
// log), the Edit guards and the print along the user's routes.
#include "app/settings/PrintWalk.h"
#include "common/session/Session.h"
#include "orders/core/CustomerLookup.h"
#include "orders/core/OrderPolicy.h"
#include "orders/core/OrderStore.h"
#include "orders/print/PrintDispatch.h"

#include <QStringList>

#include <optional>
#include <variant>

namespace tarvelo::orders::tablet {

// The order as the screen holds it when Save is pressed.
struct TabletSave {
    OrderRecord record;       // header fields and priced lines
    QString workGroup;        // cmbSetPrinterPaper
    // Set while a saved invoice is being edited: the invoice as Edit read it.
    const StoredOrder *editing = nullptr;
    bool correction = false;  // the correction command: prints only the changes
};

struct TabletSaved {
    SaveResult result;
    bool wasEdit = false;
};

// What the customer check found.
struct TabletCustomer {
    std::optional<FoundCustomer> customer; // nothing: refused, see message
    QString message;                       // for the message panel; empty when accepted
};

class TabletOrders {
public:
    explicit TabletOrders(const Session &session);

    static ScreenPolicy policy() { return ScreenPolicy::tablet(); }
    static QHash<QString, QString> layouts();

    // What the screen lists when it opens.
    bool hasOrderSettings() const;
    bool mealTimeRequired() const; // SetZamnSefaresh of the user's settings
    QStringList workGroups() const;
    QStringList categories() const; // the first twelve by priority, then name
    QStringList tables() const;
    QStringList notePhrases() const;
    QString rememberedWorkGroup() const;

    // The subscription code typed: refused when unknown, or (with the
    // once-a-day switch) when the customer already ordered on `orderDate`,
    // the invoice `editedId` being edited left out. What it shows; the save
    // judges again.
    TabletCustomer lookUpCustomer(const QString &codeText, const QString &orderDate, qint64 editedId = 0) const;

    // The first reason the order cannot be saved, in the screen's order of
    // checks, or nothing.
    std::optional<QString> refusal(const TabletSave &save) const;
    // Checks, then writes: a new order, or the edited invoice. Throws
    // UserRefusal with the message of a failed check.
    TabletSaved save(const TabletSave &save) const;

    // The stored invoice `id` as it is now, when the user may edit it; else
    // the refusal. `id` 0: no invoice chosen.
    std::variant<StoredOrder, QString> openForEdit(qint64 id) const;
    // The invoice `shown` as the screen shows it, when the user may edit it
    // and it is stored so still; else the refusal (kChangedElsewhere when
    // another workstation changed it since).
    std::variant<StoredOrder, QString> openForEdit(const StoredOrder &shown) const;

    // Prints along the user's routes of `what.workGroup`; the message for the
    // panel when nothing could be printed, empty otherwise.
    QString print(const InvoicePrint &what, app::settings::LayoutPrinter &printer) const;

private:
    OrderStore store() const;

    const Session &m_session;
};

} // namespace tarvelo::orders::tablet
