// Every screen the program registers, opened at two workstations on the
// same record: B's screens (one to save, one to delete) are opened first,
// then A's. A changes the record and saves; B's save and B's delete are then
// refused with the changed-elsewhere text, A's change stays, and each of B's
// screens shows the record as stored (a delete refused in silence fails too). Walked twice: once with B's row picked before
// A's change, once with B's list filled before it and the row picked after
// (a list keeps each row's version from the read that filled it, so a pick
// never takes the newer one). A screen registered later is walked by being
// registered. The walk drives a screen through its record controllers, or
// else through its Edit, Save and Delete keys, typing into a text box of the
// record (or, on a screen with none, giving a number, hour or date box a
// value it reads); a screen it cannot drive is named below with its own test.
#include "app/shell/ScreenPresenter.h"
#include "common/db/DbTexts.h"
#include "common/ui/InputFilters.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "common/ui/record/RecordController.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/ScreenKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <set>

using namespace tarvelo;
using tests::chooseFirstRow;
using tests::kDelete;
using tests::kEdit;
using tests::kSave;
using tests::offersSave;
using tests::press;

namespace {

// Screens that write records but that the walk cannot drive (the reason
// it gives), each with the two-workstation test that covers it instead.
// Keyed by form, or by form and mode for one opening of it.
struct OwnTest {
    const char *reason;
    const char *test;
};
const std::map<QString, OwnTest> &drivenElsewhere()
{
    // The recipe lines of FrmMenuNew (buttons of their own beside the walked
    // item): MenuScreensTest.AnOlderRecipePanelNeverWritesOverAnotherWorkstationsLine.
    static const std::map<QString, OwnTest> table{
        {QStringLiteral("frmInterData.FoodTab"),
         {"the food page inside the base-data form, never opened alone",
          "FoodTabTest.AnOlderFoodTabNeverWritesOverAnotherWorkstationsSave, FoodTabTest.AnOlderRecipeTabNeverWritesOverAnotherWorkstationsLine"}},
        {QStringLiteral("frmAnbarKala 2"),
         {"opens on its report tab", "StockScreensTest.AnOlderGoodsRegisterNeverWritesOverAnotherWorkstationsSave"}},
        {QStringLiteral("frmAnbarAsnad"),
         {"a document's lines are typed into a grid",
          "StockScreensTest.AnOlderDocumentScreenNeverWritesOverAnotherWorkstationsSave, "
          "StockScreensTest.ADocumentOpenedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver, GridCellWalkTest.WhatEachGridShowsAtTheSaveIsWhatIsStored"}},
        {QStringLiteral("frmTolid"),
         {"an order's lines are typed into a grid",
          "ProductionScreensTest.AnOlderOrderFormNeverWritesOverAnotherWorkstationsSave, "
          "ProductionScreensTest.AnOrderPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver, "
          "ProductionScreensTest.ALineTypedIntoTheGridIsStoredAsTheGridShowsIt"}},
        {QStringLiteral("frmSanad"),
         {"a voucher's lines are typed into a grid, under its lock", "VoucherEditorTest.AnOlderEditorShowsTheStoredVoucherInsteadOfWritingOverIt"}},
        {QStringLiteral("FrmAghsat"),
         {"no plain text box of its notes and loans opens on Edit",
          "ChequeNoteScreensTest.AnOlderNotesScreenNeverWritesOverAnotherWorkstationsSave, "
          "ChequeNoteScreensTest.AnOlderLoanScreenNeverWritesOverAnotherWorkstationsSave, "
          "ChequeNoteScreensTest.ANoteOrLoanPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver"}},
        {QStringLiteral("FrmCompany"),
         {"its party is chosen from a search",
          "accounting ScreensTest.AnOlderPartyRegisterNeverWritesOverAnotherWorkstationsSave, "
          "accounting ScreensTest.APartyPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver"}},
        {QStringLiteral("frmDaryaftany"),
         {"no plain text box of a cheque opens on Edit", "ChequeNoteScreensTest.AStaleEditNeverUndoesAnotherWorkstationsSave"}},
        {QStringLiteral("frmSettingAcc"),
         {"its boxes are ticks", "VoucherEditorTest.AnOlderSettingsFormNeverPutsBackATickAnotherWorkstationSet"}},
        {QStringLiteral("FrmSelectSod"),
         {"its definition sits on its second tab", "ProfitTest.AnOlderDefinitionTabNeverWritesOverAnotherWorkstationsRow"}},
        {QStringLiteral("FrmMahiyat"),
         {"its natures are chosen from lists", "accounting ScreensTest.AnOlderNatureFormNeverWritesOverAnotherWorkstationsSave"}},
        {QStringLiteral("FrmAccCode"),
         {"its codes are typed into a grid", "accounting ScreensTest.AnOlderChartPanelNeverWritesOverAnotherWorkstationsCode"}},
        {QStringLiteral("FrmSetting 1"),
         {"its boxes are ticks and lists",
          "WarehouseSettingsTest.AnOlderWarehouseTabNeverPutsBackATickAnotherWorkstationSet, "
          "WarehouseSettingsTest.ARowPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver"}},
        {QStringLiteral("FrmMizManage"),
         {"its tables are placed on a plan",
          "FrmMizManageTest.AnOlderScreenNeverWritesOverAnotherWorkstationsSave, "
          "FrmMizManageTest.ARowPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver"}},
        {QStringLiteral("FrmPrinter"),
         {"a route's invoice kind and paper are chosen from lists",
          "FrmPrinterTest.AnOlderEditorNeverWritesOverOrDeletesAChangedRoute, "
          "FrmPrinterTest.ARoutePickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver"}},
        {QStringLiteral("frmWord"),
         {"a phrase is picked from its list first",
          "frmWordTest.AnOlderScreenNeverWritesOverAChangedOrDeletedPhrase, "
          "frmWordTest.APhrasePickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver"}},
        {QStringLiteral("frmUserAccess"),
         {"its users, groups and access are chosen in trees and ticks",
          "security Screens.AnOlderUsersScreenNeverWritesOverAnotherWorkstationsSave, Screens.AnOlderGroupsTabNeverWritesOverAnotherWorkstationsSave, "
          "Screens.AnOlderAccessTabNeverWritesOverAnotherWorkstationsTicks, Screens.AUserPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver, "
          "Screens.AGroupPickedFromAListFilledBeforeAnotherDesksRenameIsNotWrittenOver"}},
        {QStringLiteral("frmRizData 6"), {"opens on no row of its list", "FrmRizDataTest.AnOlderListNeverWritesOverAnotherWorkstationsRow"}},
        {QStringLiteral("frmRizData 8"),
         {"a hall used by the hall's contracts keeps its name", "FrmRizDataTest.AnOlderListNeverWritesOverAnotherWorkstationsRow"}},
        {QStringLiteral("frmRizData 11"),
         {"a customer's account opens on no row", "FrmRizDataTest.AnOlderCreditTabNeverWritesOverAnotherWorkstationsDeposit"}},
        {QStringLiteral("frmRizData 13"),
         {"a customer's credit opens on no row", "FrmRizDataTest.AnOlderCreditTabNeverWritesOverAnotherWorkstationsDeposit"}},
        // cash
        {QStringLiteral("frmInterData"),
         {"opened without a mode it shows no list",
          "CashScreensTest.AnOlderCashBoxTabNeverWritesOverAnotherWorkstationsSave, CashScreensTest.AnOlderPersonnelTabNeverWritesOverAnotherWorkstationsSave"}},
        {QStringLiteral("FrmHazineha"),
         {"an expense's party is chosen by its code, its settings from lists",
          "ExpenseScreenTest.AnOlderEntryTabNeverWritesOverAnotherWorkstationsEdit, ExpenseScreenTest.AnOlderCategoryOrCodingRowNeverWritesOverAnotherWorkstationsSave, "
          "ExpenseScreenTest.AnExpensePickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver"}},
        {QStringLiteral("frmSandoq"),
         {"a ledger row is an amount picked in its list", "CashScreensTest.LedgerRowChangedOnAnotherWorkstationIsNeitherOverwrittenNorDeleted"}},
        // customers
        {QStringLiteral("FrmBedBes"),
         {"its entries belong to a customer picked first",
          "FrmBedBesTest.AnOlderEntriesScreenNeverWritesOverAnotherWorkstationsChange, "
          "FrmBedBesTest.AnEntryPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver"}},
        {QStringLiteral("FrmCallerID"),
         {"its settings are numbers, ticks and lists; its list mode reads the box",
          "CallerPanelTest.AnOlderSettingsPanelNeverWritesOverAnotherWorkstationsSave"}},
        {QStringLiteral("FrmEtebar"),
         {"a deposit is an amount for a customer picked first",
          "CreditScreensTest.AnOlderCreditScreenNeverWritesOverAnotherWorkstationsDeposit, "
          "CreditScreensTest.ARowPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver"}},
        {QStringLiteral("FrmGroupWork"),
         {"its boxes are numbers and lists",
          "WorkGroupsTest.AnOlderRegisterNeverWritesOverAnotherWorkstationsSave, "
          "WorkGroupsTest.AGroupPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver"}},
        {QStringLiteral("FrmSms"),
         {"its sending hours are read by a check of its own", "SmsSettingsTest.AnOlderSettingsScreenNeverWritesOverAnotherWorkstationsSave"}},
        {QStringLiteral("frmMoshtari"),
         {"its phone boxes take only numbers of their kind",
          "FrmMoshtariTest.AnOlderRegisterNeverWritesOverAnotherWorkstationsSave, "
          "FrmMoshtariTest.ACustomerPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver"}},
        // hall
        {QStringLiteral("FrmGharardadNew"),
         {"a supply contract's lines are typed into a grid, its delivery as an hour",
          "SupplyContractsTest.AnOlderScreensSaveIsRefusedAndShowsTheLineAnotherDeskAdded, "
          "OlderScreenTest.ASupplyContractSavedFromAnOlderScreenKeepsTheLineAnotherDeskAdded, "
          "SupplyContractsTest.AContractPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver"}},
        {QStringLiteral("FrmGuest"),
         {"a stay is chosen by its place and guest, its costs by the stay",
          "GuestScreenTest.AnOlderScreenDoesNotUndoACheckOut, GuestScreenTest.AnOlderScreensDeleteKeepsTheStayAnotherWorkstationChanged, "
          "OlderScreenTest.AnOlderScreenDoesNotOpenAStayAnotherDeskCheckedOut, "
          "GuestScreenTest.ARowPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver, "
          "GuestScreenTest.ACompanionListedBeforeAnotherDesksCorrectionIsNotWrittenOver"}},
        {QStringLiteral("FrmTalaQarardad"),
         {"a contract's lines and dates are typed into grids and date boxes",
          "ContractFormTest.AnOlderScreensSaveIsRefusedAndTheScreenShowsWhatIsStored, "
          "ContractsTest.ASaveOrDeleteFromAScreenOpenedBeforeAnotherWorkstationsSaveIsRefused, "
          "OlderScreenTest.AContractsLineCorrectedOnAnotherDeskIsNotWrittenOverFromAnOlderScreen, "
          "ContractFormTest.AContractOpenedFromAListFilledBeforeAnotherDesksChangeIsRefused, "
          "ContractFormTest.AMenuLinePickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver"}},
        {QStringLiteral("FrmTalaRadirada"),
         {"opened without a mode it shows neither the catalogue nor a contract's services",
          "OlderScreenTest.APackageSavedFromAnOlderScreenKeepsAnotherDesksPriceAndLines, "
          "OlderScreenTest.AContractsLineCorrectedOnAnotherDeskIsNotWrittenOverFromAnOlderScreen, "
          "ServicesFormTest.ARowPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver"}},
        {QStringLiteral("FrmTalarCur"),
         {"a receipt is an amount",
          "OlderSettingsScreenTest.AnOlderReceiptsWindowDoesNotWriteOverACorrectedReceipt, "
          "OlderSettingsScreenTest.AReceiptPickedFromAListFilledBeforeAnotherDesksCorrectionIsNotWrittenOver"}},
        {QStringLiteral("FrmTalarTaqvim"),
         {"its slots are hours and its days ticks",
          "OlderSettingsScreenTest.AnOlderSlotPanelDoesNotWriteItsStartBack, OlderSettingsScreenTest.AnOlderSpecialDayPanelDoesNotClearTheMark, "
          "OlderSettingsScreenTest.ASlotPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver, "
          "OlderSettingsScreenTest.ADayPickedFromAListFilledBeforeAnotherDesksMarkIsNotWrittenOver"}},
        {QStringLiteral("frmRezerv"),
         {"a reservation's shift and lines are chosen from lists",
          "OlderScreenTest.AReservationSavedFromAnOlderScreenKeepsAnotherDesksLines, "
          "ReservationsTest.AReservationPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver"}},
        {QStringLiteral("frmTalarMenu"),
         {"a package the hall's contracts use keeps its name",
          "OlderScreenTest.APackageSavedFromAnOlderScreenKeepsAnotherDesksPriceAndLines, "
          "PackagesFormTest.APackagePickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver, "
          "SetupTest.APackageAContractNamesKeepsItsNameAndStays"}},
        {QStringLiteral("frmTalaAcc"),
         {"its account codes are chosen from the chart; its voucher issue posts what is stored",
          "OlderSettingsScreenTest.AnOlderAccountCodesScreenDoesNotPutBackARemovedCode"}},
        // orders: an invoice's lines come from the menu's buttons or grid
        {QStringLiteral("FrmSefareshEsay"),
         {"an invoice's lines come from the menu's buttons",
          "OlderOrderWindowTest.DeleteAndEditFromAWindowShowingAnOlderInvoiceAreRefused, "
          "OlderOrderWindowTest.ACustomerChangedInTheRegisterSinceTheLookupIsShownBeforeTheSave"}},
        {QStringLiteral("FrmSefareshEsayBig"),
         {"an invoice's lines come from the menu's buttons",
          "OlderOrderWindowTest.DeleteAndEditFromAWindowShowingAnOlderInvoiceAreRefused, "
          "OlderOrderWindowTest.ACustomerChangedInTheRegisterSinceTheLookupIsShownBeforeTheSave, "
          "OrderFormCustomerTest.ACourierGivenOrTakenOffAnInvoiceChangedSinceItWasListedIsRefused"}},
        {QStringLiteral("FrmSefareshEsayBigBiron"),
         {"an invoice's lines come from the menu's buttons",
          "OlderOrderWindowTest.DeleteAndEditFromAWindowShowingAnOlderInvoiceAreRefused, "
          "OlderOrderWindowTest.ACustomerChangedInTheRegisterSinceTheLookupIsShownBeforeTheSave"}},
        {QStringLiteral("FrmSefareshEsayBigSalon"),
         {"an invoice's lines come from the menu's buttons",
          "OlderOrderWindowTest.DeleteAndEditFromAWindowShowingAnOlderInvoiceAreRefused, "
          "OlderOrderWindowTest.ACustomerChangedInTheRegisterSinceTheLookupIsShownBeforeTheSave"}},
        {QStringLiteral("frmSefaresh"),
         {"an invoice's lines come from the menu's grid; its settings tab is ticks and lists",
          "FrmSefareshTest.EditAndDeleteFromAFormShowingAnOlderOrderKeepTheOtherDesksChange, FrmSefareshTest.AStaleEditIsRefusedAndTheStoredInvoiceShown, "
          "FrmSefareshTest.SettingsFromAnOlderTabAreRefusedAndTheStoredRowShown"}},
        {QStringLiteral("frmTablet600New"),
         {"an invoice's lines come from the menu's buttons",
          "TabletScreenTest.EditFromATabletShowingAnOlderInvoiceIsRefusedAndShowsTheStoredOne, "
          "TabletScreenTest.FiguresChangedElsewhereSinceTheyWereShownAreNotStored, "
          "TabletScreenTest.ACustomerChangedInTheRegisterSinceTheLookupIsShownBeforeTheSave"}},
        {QStringLiteral("frmTablet600"),
         {"each sale is a new invoice; the customer it looked up is checked at the save",
          "CanteenTest.ACustomerChangedInTheRegisterSinceTheLookupIsShownBeforeTheSave"}},
        {QStringLiteral("frmViewFactor"),
         {"its settle, payments and courier box act on the invoice picked in its list",
          "InvoiceManagerTest.AnInvoiceChangedOnAnotherWorkstationAfterTheListShowedItIsRefused, "
          "InvoiceManagerTest.ACourierGivenOrTakenOffAnInvoiceChangedSinceTheListShowedItIsRefused"}},
        {QStringLiteral("frmPeyk"),
         {"a trip's invoices are ticked in a list",
          "CourierScreensTest.AnOlderTripsFormNeverWritesOverAnotherWorkstationsSave, "
          "CourierScreensTest.ATripPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver, "
          "CourierScreensTest.WorkTabRefusesToSettleAnInvoiceChangedSinceItWasListed, "
          "CourierScreensTest.WorkTabNeverSettlesAnInvoiceAsTheCourierItNoLongerBelongsTo, "
          "CourierScreensTest.GroupAssignmentNeverSendsOutAnInvoiceChangedSinceItWasListed"}},
    };
    return table;
}

// Screens that offer a save but show no stored record that their save writes
// back, so nothing of theirs can grow older than the row: a choice for a
// report or a process, a pick, a backup, a year named by typing it.
const std::map<QString, const char *> &savesNoRecord()
{
    static const std::map<QString, const char *> table{
        {QStringLiteral("FrmSelectRep"), "the range of a book: it builds a report"},
        {QStringLiteral("FrmSelectSanad"), "a list of vouchers: it opens or prints one"},
        {QStringLiteral("FrmSelectGhatee"), "the range of vouchers to post: posting runs over what is stored"},
        {QStringLiteral("FrmStartAndEnd"), "the year end: its vouchers are made from what is stored"},
        {QStringLiteral("FrmViewCode"), "the code picker: a pick closes it"},
        {QStringLiteral("FrmAccSearch"), "a search over the year's accounts"},
        {QStringLiteral("FrmZip"), "a backup"},
        {QStringLiteral("frmCrateReport"), "the parameters of a designed report"},
        {QStringLiteral("frmYear"), "a year is created or deleted as typed, its checks made inside the write"},
        {QStringLiteral("frmManageYear"), "a year is created or deleted as typed, its checks made inside the write"},
        {QStringLiteral("frmPassChange"), "the user's own name and password: the current ones are typed and checked inside the write"},
        {QStringLiteral("FrmEtebarSabt"), "a deduction is a new entry, the credit checked inside the write"},
    };
    return table;
}

// A box the walk can type a changed text into: a plain text box, open for
// typing (a code, number or date box holds values a text search cannot tell apart).
bool typable(const QLineEdit *e, const QWidget *screen)
{
    return e->isVisibleTo(screen) && e->isEnabled() && !e->isReadOnly() && !ui::isReadingBox(e)
           && !qobject_cast<QComboBox *>(e->parentWidget()) && e->validator() == nullptr && e->inputMask().isEmpty();
}

// A box of the record the walk can give a value it reads: a number, code,
// hour or date box, open for typing (a screen with no plain text box).
bool readable(const QLineEdit *e, const QWidget *screen)
{
    return e->isVisibleTo(screen) && e->isEnabled() && !e->isReadOnly() && ui::isReadingBox(e) && !qobject_cast<QComboBox *>(e->parentWidget());
}

// What the walk types: unique to each walk, so that what one screen stored
// is never taken for another's. A reading box gets the first of a number,
// an hour and a date that it reads; empty when it reads none.
QString walkValue(QLineEdit *e, int serial, bool first)
{
    if (!ui::isReadingBox(e))
        return (QString::number(serial) + (first ? QStringLiteral(" اول") : QStringLiteral(" دوم"))).left(std::max(e->maxLength(), 1));
    const int n = 2 * serial + (first ? 0 : 1);
    const QStringList candidates{QString::number(7000 + n), QStringLiteral("%1:%2").arg(10 + n / 60).arg(n % 60, 2, 10, QLatin1Char('0')),
                                 QStringLiteral("1403/%1/%2").arg(2 + n / 28, 2, 10, QLatin1Char('0')).arg(1 + n % 28, 2, 10, QLatin1Char('0'))};
    const QString before = e->text();
    for (const QString &value : candidates) {
        e->setText(value);
        if (ui::boxRefusal(e).isEmpty() && e->text() == value)
            return value;
    }
    e->setText(before);
    return {};
}

// A box's text as the value it holds: a number without its separators.
QString shownValue(const QLineEdit *e)
{
    QString t = e->text();
    if (ui::isReadingBox(e))
        t.remove(QLatin1Char(',')).remove(QChar(0x066C));
    return t.trimmed();
}

// The box of `other` (the same form) that is `box` of the walked screen: by
// its name, else by its place among the form's boxes.
const QLineEdit *sameBox(const QWidget *other, const QLineEdit *box, int index)
{
    if (!box->objectName().isEmpty())
        if (const auto named = other->findChildren<QLineEdit *>(box->objectName()); named.size() == 1)
            return named.front();
    const auto all = other->findChildren<QLineEdit *>();
    return index < all.size() ? all[index] : nullptr;
}

// The screens of one form at both workstations.
struct Screens {
    std::unique_ptr<QWidget> a, bSave, bDelete;
};

ui::RecordController *controllerOf(QWidget *w, int index)
{
    if (index < 0)
        return nullptr;
    const auto all = w->findChildren<ui::RecordController *>();
    return index < all.size() ? all[index] : nullptr;
}

// How one walk over a screen (or one record controller of it) went.
struct Outcome {
    bool driven = false; // the first workstation's change was stored
    QString fault;       // what the older screens did wrong
    QString why;         // not driven: why not
};

class OlderScreenWalkTest : public tests::ProgramScreensTest {
protected:
    void SetUp() override
    {
        ProgramScreensTest::SetUp();
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/01/05");
        for (db::Role role : kRoles)
            tests::fillForWalks(database(role), role);
        atB = session;
        for (db::Role role : kRoles)
            openAnotherWhenAsked(atB.connections, role);
    }
    static constexpr db::Role kRoles[] = {db::Role::Main, db::Role::Security, db::Role::CallerId};
    Session atB; // the second workstation, on connections of its own
    int m_serial = 0;
    bool m_pickAfterChange = false; // B picks its rows after A's save, from lists filled before it

    // How many cells of the databases hold `text` now.
    int stored(const QString &text) const
    {
        int n = 0;
        for (db::Role role : kRoles)
            n += tests::cellsHolding(database(role), role, text);
        return n;
    }

    // How many rows the databases hold now: one statement a database, as a
    // statement a table was most of what a count cost.
    qint64 rows() const
    {
        qint64 n = 0;
        for (db::Role role : kRoles) {
            QStringList counts;
            for (const db::Table &table : db::SchemaRegistry::instance().tables(role))
                counts << QStringLiteral("(SELECT COUNT(*) FROM %1)").arg(table.name);
            if (!counts.isEmpty())
                n += database(role).scalar(QStringLiteral("SELECT ") + counts.join(QStringLiteral(" + "))).toLongLong();
        }
        return n;
    }

    static bool startEdit(QWidget *w, ui::RecordController *c)
    {
        if (!c)
            return press(w, kEdit) || true; // a screen whose boxes stay open has no Edit
        if (c->state() != ui::RecordState::BrowseRows)
            return false;
        c->triggerEdit();
        return c->state() == ui::RecordState::Edit;
    }
    static void save(QWidget *w, ui::RecordController *c)
    {
        if (c)
            c->triggerSave();
        else
            press(w, kSave);
        QApplication::processEvents();
    }
    static bool remove(QWidget *w, ui::RecordController *c)
    {
        if (!c)
            return press(w, kDelete);
        if (c->state() != ui::RecordState::BrowseRows)
            return false;
        c->triggerDelete();
        return true;
    }

    // One walk: through record controller `index` of the screens, or (-1) through their buttons.
    Outcome walk(Screens &s, int index)
    {
        Outcome out;
        ui::RecordController *a = controllerOf(s.a.get(), index);
        ui::RecordController *bSave = controllerOf(s.bSave.get(), index);
        ui::RecordController *bDelete = controllerOf(s.bDelete.get(), index);
        if (index >= 0 && (!a || !bSave || !bDelete)) {
            out.why = QStringLiteral("its screens differ at the two workstations");
            return out;
        }
        // A box of the record: one that Edit opened; else (a screen whose
        // boxes stay open) the first one open.
        const auto boxesA = s.a->findChildren<QLineEdit *>();
        std::set<int> openBefore;
        for (int i = 0; i < boxesA.size(); ++i)
            if (typable(boxesA[i], s.a.get()))
                openBefore.insert(i);
        if (!startEdit(s.a.get(), a)) {
            out.why = QStringLiteral("shows no record to edit on opening");
            return out;
        }
        int boxIndex = -1;
        for (int i = 0; i < boxesA.size() && boxIndex < 0; ++i)
            if (!openBefore.count(i) && typable(boxesA[i], s.a.get()))
                boxIndex = i;
        for (int i = 0; i < boxesA.size() && boxIndex < 0; ++i)
            if (typable(boxesA[i], s.a.get()))
                boxIndex = i;
        // No plain text box: a number, hour or date box of the record, read as typed.
        for (int i = 0; i < boxesA.size() && boxIndex < 0; ++i)
            if (!openBefore.count(i) && readable(boxesA[i], s.a.get()))
                boxIndex = i;
        for (int i = 0; i < boxesA.size() && boxIndex < 0; ++i)
            if (readable(boxesA[i], s.a.get()))
                boxIndex = i;
        if (boxIndex < 0) {
            out.why = QStringLiteral("no text box to change");
            return out;
        }
        QLineEdit *boxA = boxesA[boxIndex];
        const int serial = ++m_serial;
        const QString first = walkValue(boxA, serial, true);
        if (first.isEmpty() || stored(first) > 0) {
            out.why = QStringLiteral("no value its box reads that is stored nowhere");
            return out;
        }
        boxA->setText(first);
        messages.clear();
        save(s.a.get(), a);
        if (stored(first) == 0) {
            out.why = QStringLiteral("the first save stored nothing: ") + messages.texts().join(QStringLiteral(" / "));
            return out;
        }
        out.driven = true;
        // B's lists were filled before A's save; B picks its row only now.
        if (m_pickAfterChange)
            for (QWidget *w : {s.bSave.get(), s.bDelete.get()})
                chooseFirstRow(w);

        QStringList faults;
        if (!startEdit(s.bSave.get(), bSave))
            faults << QStringLiteral("the older screen could not start its edit: ") + messages.lastText();
        const auto boxesB = s.bSave->findChildren<QLineEdit *>();
        if (faults.isEmpty() && boxIndex < boxesB.size()) {
            QLineEdit *boxB = boxesB[boxIndex];
            const QString second = walkValue(boxB, serial, false);
            boxB->setText(second);
            messages.clear();
            save(s.bSave.get(), bSave);
            if (!messages.contains(db::texts::kChangedElsewhere))
                faults << QStringLiteral("the older screen's save was not refused (%1)").arg(messages.texts().join(QStringLiteral(" / ")));
            if (stored(second) > 0 || stored(first) == 0)
                faults << QStringLiteral("the older screen's save wrote over the other workstation's");
            else if (shownValue(boxB) != first)
                faults << QStringLiteral("the older screen shows \"%1\", not the stored \"%2\"").arg(boxB->text(), first);
        }
        messages.clear();
        const qint64 rowsBefore = rows();
        // A delete refused for a reason of its own (the record in use) keeps
        // the record too; one that removed rows must have been refused.
        if (remove(s.bDelete.get(), bDelete)) {
            if (rows() < rowsBefore || stored(first) == 0)
                faults << QStringLiteral("the older screen's delete went through (%1)").arg(messages.texts().join(QStringLiteral(" / ")));
            else if (messages.texts().isEmpty())
                faults << QStringLiteral("the older screen's delete did nothing and said nothing");
            // Refused as changed elsewhere, it shows the record as stored, not the one it showed.
            else if (const QLineEdit *boxD = sameBox(s.bDelete.get(), boxA, boxIndex);
                     messages.contains(db::texts::kChangedElsewhere) && boxD && shownValue(boxD) != first)
                faults << QStringLiteral("the older screen's refused delete still shows \"%1\" in %2, not the stored \"%3\"")
                              .arg(boxD->text(), boxD->objectName(), first);
        }
        out.fault = faults.join(QStringLiteral("; "));
        return out;
    }

    void walkEveryScreen();
};

void OlderScreenWalkTest::walkEveryScreen()
{
    app::shell::RecordingPresenter presenter;
    tests::ModalCloser closer; // a window a screen opens of its own is closed again
    auto all = tests::everyOpening();
    // One form alone, when a developer asks for it.
    if (const QString only = qEnvironmentVariable("TARVELO_WALK_FORM"); !only.isEmpty())
        all.erase(std::remove_if(all.begin(), all.end(), [&](const auto &o) { return o.first != only; }), all.end());
    QStringList faults, undriven;
    std::set<QString> walked;
    for (const auto &[form, mode] : all) {
        const QString name = form + (mode.isValid() ? QLatin1Char(' ') + mode.toString() : QString());
        Screens s;
        // The older screens first: opened before the other workstation's save.
        s.bSave = tests::openShown(form, mode, atB);
        s.bDelete = tests::openShown(form, mode, atB);
        s.a = tests::openShown(form, mode, session);
        if (!s.a || !s.bSave || !s.bDelete)
            continue;
        // Each picks the first record of its lists, B's before A saves
        // unless B picks after it.
        for (QWidget *w : {s.bSave.get(), s.bDelete.get(), s.a.get()})
            if (!m_pickAfterChange || w == s.a.get())
                chooseFirstRow(w);
        const int controllers = int(s.a->findChildren<ui::RecordController *>().size());
        QStringList here, why;
        bool driven = false;
        for (int i = controllers > 0 ? 0 : -1; i < controllers; ++i) {
            const Outcome o = walk(s, i);
            driven = driven || o.driven;
            if (!o.fault.isEmpty())
                here << o.fault;
            if (!o.why.isEmpty())
                why << o.why;
        }
        if (driven)
            walked.insert(form);
        if (!here.isEmpty())
            faults << name + QStringLiteral(": ") + here.join(QStringLiteral("; "));
        else if (!driven && offersSave(s.a.get()) && !drivenElsewhere().count(form) && !drivenElsewhere().count(name)
                 && !savesNoRecord().count(form))
            undriven << name + QStringLiteral(": not walked: ") + why.join(QStringLiteral("; "));
        for (QWidget *w : {s.a.get(), s.bSave.get(), s.bDelete.get()})
            w->hide();
        QApplication::processEvents();
    }
    closer.stop();
    if (qEnvironmentVariableIsSet("TARVELO_WALK_FORM"))
        return;
    EXPECT_GE(walked.size(), size_t(5));
    // Each table names registered screens.
    for (const auto &[key, own] : drivenElsewhere())
        EXPECT_TRUE(ui::ScreenRegistry::instance().has(key.section(QLatin1Char(' '), 0, 0))) << key.toStdString() << " is not registered";
    for (const auto &[form, why] : savesNoRecord())
        EXPECT_TRUE(ui::ScreenRegistry::instance().has(form)) << form.toStdString() << " is not registered";
    EXPECT_TRUE(faults.isEmpty()) << "older screens that write over another workstation:\n" << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(undriven.isEmpty()) << "screens that save but are neither walked nor named with a test of their own:\n"
                                    << undriven.join(QLatin1Char('\n')).toStdString();
    QStringList names;
    for (const QString &form : walked)
        names << form;
    std::cout << walked.size() << " record screens walked: " << names.join(QStringLiteral(", ")).toStdString() << std::endl;
}

TEST_F(OlderScreenWalkTest, NoScreenWritesOverARecordAnotherWorkstationChangedSinceItOpened) { walkEveryScreen(); }

TEST_F(OlderScreenWalkTest, NoListWritesOverARowAnotherWorkstationChangedSinceTheListWasFilled)
{
    m_pickAfterChange = true;
    walkEveryScreen();
}

} // namespace
