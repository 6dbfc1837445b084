/*
 * Turns the caller's named values into an opening mode, and puts the editor's permission checks in
 * front of the voucher store. A save or delete first asks the session for the editor's right, then
 * passes the work to a store made for the session's main database and fiscal year. The object
 * keeps nothing but a reference to the session.
 */
#include "accounting/vouchers/VoucherEditing.h"
#include "accounting/vouchers/VoucherTexts.h"
#include "common/core/WriteRight.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::vouchers {

namespace {
constexpr int kVoucherFeature = 16;
constexpr int kToolsNewFeature = 8;
// The editor's own words for a user below its writes; the store below asks
// the same level again for every caller.
const WriteRight kEditorSaveRight{"accounting.VoucherEditing.save", kVoucherFeature, 4, texts::kNoCreate};
// Differs from the save right only in its name; feature, level and refusal text are the same.
const WriteRight kEditorDeleteRight{"accounting.VoucherEditing.deleteTemporary", kVoucherFeature, 4, texts::kNoCreate};
} // namespace

EditorOpening EditorOpening::fromModeMap(const QVariantMap &map)
{
    EditorOpening o;
    // A missing key reads as 0 and so counts as off; any nonzero integer counts as on.
    auto on = [&](const char *key) { return map.value(QString::fromLatin1(key)).toInt() != 0; };
    // The order decides when several flags are set: delete wins over view, and view over edit.
    // With IsViewMode and IsEditMode both 1 the voucher opens for viewing; with none set the mode
    // stays New.
    if (on("IsDeleteMode"))
        o.mode = Mode::Delete;
    else if (on("IsViewMode"))
        o.mode = Mode::View;
    else if (on("IsEditMode"))
        o.mode = Mode::Edit;
    // Either the flag or request code 12 is enough, and neither affects the mode chosen above.
    o.finalVoucher = on("IsFinalVoucherMode") || map.value(lit(u"RequestCode")).toInt() == 12;
    o.number = map.value(lit(u"CurrentSanadNumber")).toInt();
    return o;
}

// The session is held by reference and must outlive this object.
VoucherEditing::VoucherEditing(const Session &session) : m_session(session) {}

int VoucherEditing::year() const { return m_session.fiscalYear.toInt(); }

// Made anew for each call, so the year is the one the session holds at that moment.
core::VoucherStore VoucherEditing::store() const { return core::VoucherStore(m_session.main(), year()); }

core::Writer VoucherEditing::writer() const { return core::writerOf(m_session); }

core::SaveResult VoucherEditing::save(const core::SaveRequest &request, const core::Ask &ask) const
{
    // Asked for before the store is reached, so that a user without the right meets the editor's
    // refusal text rather than the store's.
    const Grant grant = m_session.access.grant(kEditorSaveRight);
    return store().save(request, writer(), ask);
}

void VoucherEditing::deleteTemporary(int number, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kEditorDeleteRight);
    store().deleteTemporary(number, loaded, writer());
}

// Checks feature 8 alone; the later save still asks for feature 16 by itself.
void VoucherEditing::requireNewFromTools() const { m_session.access.require(kToolsNewFeature, 4, texts::kNoCreate); }

} // namespace tarvelo::accounting::vouchers
