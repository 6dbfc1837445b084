/*
 * Runs the tablet order screen's queries, save checks, writes and printing against the session's
 * databases, with no widgets involved. The list methods are plain reads, while checks and writes
 * go through an OrderStore built with the tablet policy. A save first passes through the same
 * refusal check a caller can ask for on its own, then inserts or updates depending on whether an
 * edited invoice was handed in. Expected problems come back as message text, except in save, which
 * throws them as UserRefusal.
 */
#include "orders/core/OrderSettings.h"
#include "common/text/Literal.h"
#include "orders/tablet/TabletOrders.h"
#include "orders/core/OrderNumbers.h"

#include "orders/core/SaveRefusals.h"

#include "app/settings/PrintRoutes.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "orders/core/ChangeLog.h"
#include "orders/tablet/TabletTexts.h"

namespace tarvelo::orders::tablet {

namespace {
// Reads the first selected field by position, so a query passed here must select the wanted text
// first. Row order is kept, and no rows give an empty list.
QStringList column(const QVector<QSqlRecord> &rows)
{
    QStringList out;
    for (const QSqlRecord &r : rows)
        out << r.value(0).toString();
    return out;
}
} // namespace

// The session is held by reference and must outlive this object.
TabletOrders::TabletOrders(const Session &session) : m_session(session) {}

QHash<QString, QString> TabletOrders::layouts()
{
    return app::settings::layoutsFor(app::settings::PrintScreen::Tablet);
}

OrderStore TabletOrders::store() const
{
    return OrderStore(m_session, policy());
}

// The per-user order settings row is edited on the classic form's settings
// tab; the tablet only asks whether it exists and whether it requires a meal time.
bool TabletOrders::hasOrderSettings() const
{
    return OrderSettings::forUser(m_session, m_session.userCode).has_value();
}

bool TabletOrders::mealTimeRequired() const
{
    const auto row = OrderSettings::forUser(m_session, m_session.userCode);
    // A user without a settings row gets false here, the same as one whose row does not ask for a
    // meal time; hasOrderSettings tells the two apart.
    return row && row->mealTimeRequired();
}

QStringList TabletOrders::workGroups() const
{
    // DISTINCT folds several printer rows of one group into a single entry, and EXISTS drops
    // groups that Res_GroupWork does not list.
    return column(m_session.main().rows(
        lit(u"SELECT DISTINCT p.GroupWork FROM Res_Printer p WHERE p.CodeUser = ? "
             u"AND EXISTS (SELECT 1 FROM Res_GroupWork g WHERE g.GroupName = p.GroupWork) ORDER BY p.GroupWork"),
        {m_session.userCode}));
}

QStringList TabletOrders::categories() const
{
    // The cut matches the screen's twelve category buttons: of 15 categories the last 3 in this
    // order are left out, while 9 come back as 9.
    return column(m_session.main().rows(lit(u"SELECT TypeMenu FROM Res_tblTypeMenu ORDER BY OlaviyatDaste, TypeMenu"))).mid(0, 12);
}

QStringList TabletOrders::tables() const
{
    return column(m_session.main().rows(lit(u"SELECT DescMiz FROM Res_tblMiz ORDER BY DescMiz")));
}

QStringList TabletOrders::notePhrases() const
{
    return column(m_session.main().rows(lit(u"SELECT Word FROM tbl_Word WHERE UserCode = 1 ORDER BY Word")));
}

QString TabletOrders::rememberedWorkGroup() const
{
    // This choice is read from the scratch database, not the main one; no row gives an empty
    // string.
    const auto row = m_session.scratch().row(lit(u"SELECT cmbSetPrinterPaper FROM SetSefareshEsay WHERE CodeUser = ?"), {m_session.userCode});
    return row ? row->value(0).toString() : QString();
}

TabletCustomer TabletOrders::lookUpCustomer(const QString &codeText, const QString &orderDate, qint64 editedId) const
{
    TabletCustomer out;
    // A blank code returns with neither customer nor message, so a caller must not take an empty
    // message alone as acceptance.
    if (codeText.trimmed().isEmpty())
        return out;
    // Text that typedCode cannot read is looked up as code 0.
    const auto found = CustomerLookup(m_session).find(typedCode(codeText).value_or(0), orderDate, policy().onceADayScope, editedId);
    if (!found) {
        out.message = texts::kCodeNotFound;
        return out;
    }
    // Under any other card policy the customer is returned with boughtToday still set, for the
    // caller to act on.
    if (found->boughtToday && policy().onceADayCard == OnceADayCard::Refuse) {
        out.message = texts::kBoughtToday;
        return out;
    }
    out.customer = found;
    return out;
}

std::optional<QString> TabletOrders::refusal(const TabletSave &save) const
{
    const OrderHeader &h = save.record.header;
    // The screen's checks in its order, with its messages; the core checks them.
    static const QVector<SaveRule> rules{
        {SaveCheck::OrderSettings, texts::kNoSettings},       {SaveCheck::MealTimeBySetting, texts::kMealTimeFirst},
        {SaveCheck::SubscriptionCode, texts::kCustomerRequired}, {SaveCheck::WorkGroup, texts::kWorkGroupRequired},
        {SaveCheck::MealTime, texts::kMealTimeRequired},     {SaveCheck::Lines, texts::kNoLines},
        {SaveCheck::FiscalYear, texts::kWrongYear},
    };
    SaveFacts f;
    f.code = h.subscriptionCode;
    f.mealTime = h.mealTime;
    f.workGroup = save.workGroup;
    f.date = h.date;
    f.hasLines = !save.record.storedLines().isEmpty();
    if (const auto problem = saveRefusal(rules, OrderSettings::forUser(m_session, m_session.userCode), f, m_session.fiscalYear))
        return problem->message;
    // Called only for the UserRefusal it may throw, so a cash box problem is reported before
    // anything is written. Other exceptions pass through.
    try {
        store().cashBoxNumber();
    } catch (const UserRefusal &refusal) {
        return refusal.text();
    }
    return std::nullopt;
}

TabletSaved TabletOrders::save(const TabletSave &save) const
{
    if (const auto why = refusal(save))
        throw UserRefusal(*why);
    const OrderStore st = store();
    TabletSaved out;
    // The correction flag has no effect on a new order, since this branch returns before it is
    // looked at.
    if (!save.editing) {
        out.result = st.insert(save.record, false);
        return out;
    }
    // The edit writes over the invoice Edit read, refused when the user may
    // not edit or the invoice changed meanwhile.
    out.wasEdit = true;
    out.result = st.update(*save.editing, save.record, false, save.correction);
    // Written after the update because it needs the resulting id and changes; an update that
    // throws leaves the buffer untouched.
    if (save.correction)
        CorrectionBuffer::write(m_session.scratch(), out.result.id, out.result.correction);
    return out;
}

std::variant<StoredOrder, QString> TabletOrders::openForEdit(qint64 id) const
{
    const OrderStore st = store();
    if (!m_session.access.allows(kOrderFeature, 4))
        return texts::kNoEditRight;
    // The guards judge the invoice as it is stored now, not as it was shown.
    std::optional<StoredOrder> now = id > 0 ? st.load(id) : std::nullopt;
    // An id of 0 or less and an id with no stored invoice both arrive here as a null pointer. The
    // dereference below relies on editRefusal giving a reason for that case.
    if (auto why = st.editRefusal(now ? &*now : nullptr, now.has_value()))
        return *why;
    return *now;
}

std::variant<StoredOrder, QString> TabletOrders::openForEdit(const StoredOrder &shown) const
{
    const OrderStore st = store();
    if (!m_session.access.allows(kOrderFeature, 4))
        return texts::kNoEditRight;
    // Must come before the guards: they judge the shown copy, which counts only while it still
    // matches the stored invoice.
    if (!st.unchangedSince(shown))
        return orders::texts::kChangedElsewhere;
    if (auto why = st.editRefusal(&shown, true))
        return *why;
    return shown;
}

QString TabletOrders::print(const InvoicePrint &what, app::settings::LayoutPrinter &printer) const
{
    using Outcome = app::settings::PrintWalkResult::Outcome;
    if (what.workGroup.isEmpty())
        return texts::kPrintNoWorkGroup;
    const PrintDispatch dispatch(m_session, layouts());
    const PrintOutcome out = dispatch.run(what, printer);
    switch (out.walk.outcome) {
    case Outcome::NoWorkGroup: return texts::kPrintNoWorkGroup;
    case Outcome::NoOrderSettings: return texts::kPrintNoSettings;
    case Outcome::NoRoutes: return texts::kPrintNoRoutes;
    case Outcome::Walked: break;
    }
    // A route whose printer is missing (or that printed nothing) is said,
    // as on every order screen; the invoice stays saved.
    PrintDispatch::report(dispatch.request(what), out);
    // Empty even when report had a failed route to tell of, because the walk itself took place.
    return {};
}

} // namespace tarvelo::orders::tablet
