/*
 * Registers a factory for each accounting screen under its form name, so other areas can open one
 * by name without including its class. A factory receives the parent, an untyped mode and the
 * session, unpacks the mode into constructor or opener arguments and returns the widget. Modes are
 * usually maps, and some screens also take a single bare value. A second function tells the schema
 * code where to read the fiscal years, and runs its query only when the years are asked for.
 */
#include "accounting/Screens.h"
#include "accounting/books/FrmSelectRep.h"
#include "accounting/voucherlist/FrmSelectSanad.h"
#include "accounting/chart/FrmAccCode.h"
#include "accounting/cheques/FrmDaryaftany.h"
#include "accounting/notes/FrmAghsat.h"
#include "accounting/partyreports/FrmAccReport.h"
#include "accounting/profit/FrmSelectSod.h"
#include "accounting/salestax/FrmRepMaliyat.h"
#include "accounting/chart/FrmMahiyat.h"
#include "accounting/parties/FrmCompany.h"
#include "accounting/picker/FrmViewCode.h"
#include "accounting/posting/FrmSanadClose.h"
#include "accounting/posting/FrmSelectGhatee.h"
#include "accounting/chart/RepCode.h"
#include "accounting/search/FrmAccSearch.h"
#include "accounting/vouchers/RepSanadRozaneh.h"
#include "accounting/years/FrmStartAndEnd.h"
#include "accounting/years/FrmYear.h"
#include "accounting/vouchers/FrmEmzaAcc.h"
#include "accounting/vouchers/FrmSanad.h"
#include "accounting/vouchers/FrmSettingAcc.h"
#include "accounting/schema/ChartYears.h"
#include "common/session/Session.h"
#include "common/ui/ScreenRegistry.h"

#include <QVariantMap>

namespace tarvelo::accounting {

namespace {
// A mode of one value arrives as that value alone: the value of `key`.
QVariantMap requestMode(const QVariant &mode, const QString &key = QStringLiteral("RequestCode"))
{
    // A map passes through unchanged, even when `key` is not in it, so callers still need a
    // default for a missing entry.
    if (mode.typeId() == QMetaType::QVariantMap)
        return mode.toMap();
    // A bare 12 becomes {RequestCode: 12}. An invalid mode, as when nothing was passed, gives an
    // empty map instead of an entry without a value, which lets the callers' own defaults apply.
    return mode.isValid() ? QVariantMap{{key, mode}} : QVariantMap{};
}
} // namespace

void registerScreens()
{
    auto &registry = ui::ScreenRegistry::instance();
    registry.add(QStringLiteral("FrmViewCode"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // This mode must be a map: a bare number converts to an empty one, which gives request
        // code 0 and two empty parent codes.
        const QVariantMap m = mode.toMap();
        return new picker::FrmViewCode(session, m.value(QStringLiteral("RequestCode")).toInt(),
                                       m.value(QStringLiteral("ParentColCode")).toString(),
                                       m.value(QStringLiteral("ParentMoeenCode")).toString(), parent);
    });
    registry.add(QStringLiteral("FrmAccCode"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new chart::FrmAccCode(session, parent);
    });
    registry.add(QStringLiteral("FrmMahiyat"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new chart::FrmMahiyat(session, parent);
    });
    registry.add(QStringLiteral("FrmCompany"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // Without a CompanyPickRequest entry the value is 0.
        return new parties::FrmCompany(session, mode.toMap().value(QStringLiteral("CompanyPickRequest")).toInt(), parent);
    });
    registry.add(QStringLiteral("frmSanad"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        return new vouchers::FrmSanad(session, vouchers::EditorOpening::fromModeMap(mode.toMap()), parent);
    });
    registry.add(QStringLiteral("frmSettingAcc"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new vouchers::FrmSettingAcc(session, parent);
    });
    registry.add(QStringLiteral("FrmEmzaAcc"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new vouchers::FrmEmzaAcc(session, parent);
    });
    registry.add(QStringLiteral("FrmSelectGhatee"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new posting::FrmSelectGhatee(session, parent);
    });
    registry.add(QStringLiteral("FrmSanadClose"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // The flag is turned round on its way in: LookOnly true passes false. A missing entry
        // reads as false and so passes true, which makes the full form the default.
        return new posting::FrmSanadClose(session, !mode.toMap().value(QStringLiteral("LookOnly")).toBool(), parent);
    });
    registry.add(QStringLiteral("frmYear"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        // One class serves two registered names; the flag alone tells this entry from
        // frmManageYear below, which passes true.
        return new years::FrmYear(session, false, parent);
    });
    registry.add(QStringLiteral("frmManageYear"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new years::FrmYear(session, true, parent);
    });
    registry.add(QStringLiteral("FrmStartAndEnd"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new years::FrmStartAndEnd(session, parent);
    });
    registry.add(QStringLiteral("FrmSelectRep"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        const QVariantMap m = requestMode(mode);
        // Only the exact text "Editor" selects the editor as opener; a missing or different text
        // falls back to the main window.
        const auto opener = m.value(QStringLiteral("Opener")).toString() == QStringLiteral("Editor") ? books::Opener::Editor
                                                                                                   : books::Opener::MainWindow;
        // Compared with zero because the journal is requested as -1, not 1. A bare 21 as mode
        // gives request code 21, no journal and the main window as opener.
        return new books::FrmSelectRep(session, m.value(QStringLiteral("RequestCode")).toInt(),
                                       m.value(QStringLiteral("IsJournalReport")).toInt() != 0, opener, parent);
    });
    registry.add(QStringLiteral("FrmSelectSanad"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // The 11 stands in only when the mode has no RequestCode; an entry that is present but not
        // a number converts to 0.
        return new voucherlist::FrmSelectSanad(session, requestMode(mode).value(QStringLiteral("RequestCode"), 11).toInt(), parent);
    });
    registry.add(QStringLiteral("RepCode"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // An opener function returns the widget here instead of a constructor, and it is handed
        // the whole mode map to read for itself.
        return chart::openChartPrintout(session, mode.toMap(), parent);
    });
    registry.add(QStringLiteral("FrmAccSearch"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new search::FrmAccSearch(session, parent);
    });
    registry.add(QStringLiteral("RepSanadRozaneh"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        return vouchers::openVoucherPrintout(session, mode.toMap(), parent);
    });
    registry.add(QStringLiteral("frmDaryaftany"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return cheques::openChequeRegister(session, parent);
    });
    registry.add(QStringLiteral("FrmSelectSod"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new profit::FrmSelectSod(session, parent);
    });
    registry.add(QStringLiteral("FrmRepMaliyat"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new salestax::FrmRepMaliyat(session, parent);
    });
    registry.add(QStringLiteral("frmAccReport"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // The same key wraps a bare value and reads it back, so both a plain number and a map with
        // this entry work. Without either, the form mode is 0.
        const QString key = QStringLiteral("AccReportFormMode");
        return new partyreports::FrmAccReport(session, requestMode(mode, key).value(key).toInt(), parent);
    });
    registry.add(QStringLiteral("FrmAghsat"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        const QString key = QStringLiteral("AghsatFormMode");
        return new notes::FrmAghsat(session, requestMode(mode, key).value(key).toInt(), parent);
    });
}

void useChartYearsOf(const Session &session)
{
    // The lambda keeps a reference to the session, not a copy, so the session must outlive the
    // registered source. The connection check and the query run on each call, so years added in
    // the meantime are found.
    schema::setChartYearSource([&session] {
        QList<int> years;
        // Without a security connection the list is empty, and the query below is not attempted.
        if (!session.connections.has(db::Role::Security))
            return years;
        for (const QSqlRecord &r : session.security().rows(QStringLiteral("SELECT YearAccount FROM tblYearAccRes ORDER BY YearAccount")))
            years << r.value(0).toInt();
        return years;
    });
}

} // namespace tarvelo::accounting
