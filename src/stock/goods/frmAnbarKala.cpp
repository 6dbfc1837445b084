/*
 * Runs the goods register: a RecordController handles browsing and entering, and the handlers set
 * in bindRecord() do the form's share of the work. reload() reads the filtered goods into m_rows,
 * fills the grid and passes a row to showRow(), which sets the fields, m_currentId and m_stamp
 * together. Save and delete send that id and version to GoodsService and then reload. m_currentId
 * has two special values: 0 for no current good, and -1 while a changed filter is being run. In
 * alarm mode a separately filled grid is shown and the other tabs are disabled.
 */
#include "stock/goods/frmAnbarKala.h"
#include "common/ui/Screens.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/text/Literal.h"
#include "common/core/Money.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/record/RecordController.h"
#include "stock/core/Goods.h"
#include "stock/core/GoodsLists.h"
#include "stock/core/StockReport.h"
#include "stock/core/StockTexts.h"
#include "stock/goods/GoodsColumns.h"
#include "stock/goods/GoodsReportTab.h"
#include "stock/ui/FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::stock {

namespace {

using ui::named;

// The values serve as tab indexes, 0 to 2, so they must keep the order of the addTab() calls in
// the constructor.
enum GoodsPage { EntryPage, ReportPage, AlarmPage };

} // namespace

frmAnbarKala::frmAnbarKala(Session &session, int mode, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("frmAnbarKala"));
    setWindowTitle(lit(u"مديريت كالا"));
    setLayoutDirection(Qt::RightToLeft);
    auto *outer = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    outer->addWidget(SSTab1);

    auto *entry = new QWidget;
    auto *grid = new QGridLayout(entry);
    tlbInfo = new ui::RecordToolbar({{ui::RecordAction::Print, QStringLiteral("Print"), lit(u"چاپ"), lit(u"چاپ")},
                                     {ui::RecordAction::Delete, QStringLiteral("Del"), lit(u"حذف"), lit(u"حذف")},
                                     {ui::RecordAction::Undo, QStringLiteral("Undo"), lit(u"لغو"), lit(u"لغو تغييرات")},
                                     {ui::RecordAction::Save, QStringLiteral("Update"), lit(u"ثبت"), lit(u"ثبت")},
                                     {ui::RecordAction::Edit, QStringLiteral("Edit"), lit(u"ويرايش"), lit(u"ويرايش")},
                                     {ui::RecordAction::New, QStringLiteral("New"), lit(u"جديد"), lit(u"جديد")}},
                                    entry);
    tlbInfo->setObjectName(QStringLiteral("tlbInfo"));
    txtCodeKala = named(new QLineEdit, "txtCodeKala");
    cmdInsertNum = named(new QPushButton(QStringLiteral("+")), "cmdInsertNum");
    txtNameKala = named(new QLineEdit, "txtNameKala");
    cmbVahedAsli = named(new QComboBox, "cmbVahedAsli");
    cmbTypeKala = named(new QComboBox, "cmbTypeKala");
    txtTajdidSefaresh = named(new QLineEdit, "txtTajdidSefaresh");
    ui::quantityBox(txtTajdidSefaresh, reorderLevelField());
    chkKalaRaked = named(new QCheckBox(lit(u"كالا غير فعال")), "chkKalaRaked");
    // The object name doubles as the column name in Res_tblKala: renaming one of these boxes would
    // look up the length of another column.
    for (QComboBox *c : {cmbVahedAsli, cmbTypeKala})
        ui::wordsBox(c, db::textLength(QStringLiteral("Res_tblKala"), c->objectName()));
    ui::columnCodeBox(txtCodeKala, db::Role::Main, QStringLiteral("Res_tblKala"), QStringLiteral("txtCodeKala"));
    ui::wordsBox(txtNameKala, db::textLength(QStringLiteral("Res_tblKala"), QStringLiteral("txtNameKala")));
    GridKala = named(new QTableWidget, "GridKala");
    cmbFilter = named(new QComboBox, "cmbFilter");
    // listFilter() reads these choices by position, so a change of their order has to be made
    // there as well.
    cmbFilter->addItems({lit(u"كد كالا"), lit(u"شرح كالا"), lit(u"كالاهاي غيرفعال")});
    cmbFilter->setCurrentIndex(1);
    txtFilter = named(new QLineEdit, "txtFilter");
    ui::wordsBox(txtFilter); // a code or part of a description, as the field chosen
    cmbSort = named(new QComboBox, "cmbSort");
    cmbSort->addItems(goodsSortTexts());
    for (QComboBox *c : {cmbFilter, cmbSort})
        ui::chooseFromListOnly(c);
    grid->addWidget(tlbInfo, 0, 0, 1, 4);
    addLabelled(grid, 1, 0, lit(u"کد كالا "), txtCodeKala);
    grid->addWidget(cmdInsertNum, 1, 2);
    addLabelled(grid, 2, 0, lit(u"نام كالا"), txtNameKala, 2);
    addLabelled(grid, 3, 0, lit(u"واحد كالا"), cmbVahedAsli);
    addLabelled(grid, 4, 0, lit(u"دسته بندي"), cmbTypeKala);
    addLabelled(grid, 5, 0, lit(u"حد تجديد سفارش"), txtTajdidSefaresh);
    grid->addWidget(chkKalaRaked, 6, 1);
    auto *listBar = new QHBoxLayout;
    listBar->addWidget(new QLabel(lit(u"فيلتر براساس")));
    listBar->addWidget(cmbFilter);
    listBar->addWidget(txtFilter);
    listBar->addWidget(new QLabel(lit(u"مرتب براساس")));
    listBar->addWidget(cmbSort);
    grid->addLayout(listBar, 7, 0, 1, 4);
    grid->addWidget(GridKala, 8, 0, 1, 4);
    SSTab1->addTab(entry, lit(u"ثبت كالا"));
    reportTab = named(new GoodsReportTab(session), "reportTab");
    SSTab1->addTab(reportTab, lit(u"گزارشگيري"));

    auto *alarm = new QWidget;
    auto *alarmLayout = new QVBoxLayout(alarm);
    GridAlarm = named(new QTableWidget, "GridAlarm");
    alarmLayout->addWidget(GridAlarm);
    SSTab1->addTab(alarm, lit(u"هشدار تجديد سفارش"));

    ui::setupGrid(GridKala, goodsColumns());
    // Hidden while no good is listed: its room stays, so the window keeps its size.
    ui::keepRoomWhenHidden(GridKala);
    connect(txtFilter, &QLineEdit::textChanged, this, [this] { filterList(); });
    // The inactive choice needs no search text, so the box is hidden; it keeps its text for when
    // another choice brings it back.
    connect(cmbFilter, &QComboBox::activated, this, [this] {
        txtFilter->setVisible(listFilter() != GoodsListFilter::Inactive);
        filterList();
    });
    connect(cmbSort, &QComboBox::activated, this, [this] { filterList(); });
    // Opening the report tab runs its search at once, with the conditions it holds, so goods saved
    // meanwhile on the entry tab are taken into account.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == ReportPage)
            reportTab->fill();
    });
    ui::enterMovesNext(entry);
    ui::selectAllOnFocus(entry);
    // The goods shown follow the list's current row; goods being entered keep theirs.
    ui::followCurrentRow(
        GridKala, [this](int r) { ui::guarded(QStringLiteral("  "), [&] { showRow(r); }); }, [this] { return !m_record || !m_record->isEntering(); });
    // Only proposes a code: it is put in the box, selected so that typing replaces it, and is
    // checked with the other fields on saving.
    connect(cmdInsertNum, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral("  "), [&] {
            txtCodeKala->setText(QString::number(GoodsService(m_session).nextCode()));
            txtCodeKala->setFocus();
            txtCodeKala->selectAll();
        });
    });
    // Has to follow the creation of the controls, which it hands to the controller, and precede
    // the loading below, which calls browse(). Until this point m_record is null, which the row
    // follower's test above allows for.
    bindRecord();

    ui::guarded(QStringLiteral(" Form_Load "), [&] {
        GoodsService service(m_session);
        cmbVahedAsli->addItems(service.units());
        cmbTypeKala->addItems(service.categories());
        // addItems() on an empty box selects its first item; -1 takes that selection back.
        cmbVahedAsli->setCurrentIndex(-1);
        cmbTypeKala->setCurrentIndex(-1);
        reportTab->setLists(service.units(), service.categories());
        // reload() tells whether a good is shown, and browse() passes that on to the controller.
        // m_currentId is still 0 here, so the list opens at its first row.
        m_record->browse(reload());
        if (mode == ReorderAlarm) {
            fillAlarm();
            // The alarm page is made current before the others are disabled. Disabling the current
            // tab makes Qt move to another enabled one: with the entry page disabled first, that
            // would be the report page, and its search would run for nothing.
            SSTab1->setCurrentIndex(AlarmPage);
            SSTab1->setTabEnabled(EntryPage, false);
            SSTab1->setTabEnabled(ReportPage, false);
        } else {
            SSTab1->setTabEnabled(AlarmPage, false);
        }
    });
}

// Gives the controller the toolbar, the entry fields, the two questions and the handlers. The
// handlers capture this and work on the form's members, while the state they act in is kept by the
// controller.
void frmAnbarKala::bindRecord()
{
    m_record = new ui::RecordController(QStringLiteral(" tlbInfo_ButtonClick "), this);
    m_record->bindToolbar(tlbInfo);
    m_record->addFields({txtCodeKala, cmdInsertNum, txtNameKala, cmbVahedAsli, cmbTypeKala, txtTajdidSefaresh, chkKalaRaked});
    m_record->setUndoQuestion(texts::undoQuestion());
    m_record->setDeleteQuestion(texts::deleteQuestion());
    ui::RecordController::Handlers h;
    // m_currentId is left as it was, so a later reload() can still find the good that was shown
    // before New was pressed.
    h.startNew = [this] {
        clearFields();
        txtCodeKala->setFocus();
    };
    h.startEdit = [this] {
        txtCodeKala->setFocus();
        return true;
    };
    h.save = [this] {
        const GoodsEntry e{txtCodeKala->text(), txtNameKala->text(), cmbVahedAsli->currentText(), cmbTypeKala->currentText(),
                           txtTajdidSefaresh->text(), chkKalaRaked->isChecked()};
        // The state decides, not m_currentId, which during New still holds the id of the good
        // shown before. An id of 0 stands for a good not stored yet and leads to insert() below.
        const qint64 id = m_record->state() == ui::RecordState::New ? 0 : m_currentId;
        GoodsService service(m_session);
        // A problem stops the save before anything is written. Its field is looked up as an object
        // name, so the names given to the controls must match those the service reports; an
        // unknown name only leaves the focus where it is.
        if (const auto problem = service.check(e, id)) {
            ui::Messages::warning(problem->message);
            if (QWidget *w = findChild<QWidget *>(problem->field))
                w->setFocus();
            return false;
        }
        // The id is taken over before reload(), which then selects the saved good again; if the
        // filter leaves that good out, the first row is shown instead. Should the write throw, the
        // assignment does not happen and m_currentId keeps its value.
        m_currentId = id ? service.update(id, e, shownDocumentVersion(m_stamp)) : service.insert(e);
        reload();
        return true;
    };
    h.reload = [this] { return reload(); };
    // 0 is what a filter without result and a finished delete set, so the good whose values may
    // still be in the fields cannot be deleted through them.
    h.canDelete = [this] {
        return m_currentId != 0;
    };
    // Another workstation changed the item: the list and the item as stored now.
    h.showStored = [this] { return reload(); };
    h.remove = [this] {
        // The version is the one showRow() took from the list's own read, not one fetched now: a
        // fresh read would hide a change made elsewhere since then.
        GoodsService(m_session).remove(m_currentId, shownDocumentVersion(m_stamp));
        // Cleared only once the delete has gone through. With 0, reload() goes to the first row,
        // or empties the fields if the list has become empty; -1 would leave the deleted good's
        // values standing there.
        m_currentId = 0;
        return reload();
    };
    h.stateChanged = [this](ui::RecordState state) {
        tlbInfo->action(ui::RecordAction::Print)->setEnabled(false); // the goods list prints from its report
        // The list, its filter and the other tabs wait while an item is entered.
        const bool entering = state == ui::RecordState::New || state == ui::RecordState::Edit;
        // filterList() and the row follower test isEntering() as well, so a signal that still
        // arrives does not overwrite a half-finished entry.
        for (QWidget *w : std::initializer_list<QWidget *>{GridKala, cmbFilter, txtFilter, cmbSort})
            w->setEnabled(!entering);
    };
    m_record->setHandlers(h);
}

GoodsListFilter frmAnbarKala::listFilter() const
{
    // Positions of cmbFilter: 0 is the code and 2 the inactive goods. Everything else, including
    // -1 for no selection, counts as a search by name.
    return cmbFilter->currentIndex() == 0   ? GoodsListFilter::Code
           : cmbFilter->currentIndex() == 2 ? GoodsListFilter::Inactive
                                            : GoodsListFilter::Name;
}

// Runs for each change of the filter text, the filter field and the sort order. For example, a
// name that matches nothing leaves the last good's values in the fields, but m_currentId ends at 0
// and the controller is told that there is no record.
void frmAnbarKala::filterList()
{
    ui::guarded(QStringLiteral("  "), [this] {
        // reload() ends in showRow() or clearFields(), and either would overwrite the values being
        // entered.
        if (m_record->isEntering())
            return;
        // A new filter starts at its first row.
        m_currentId = -1;
        // The -1 set above matches no row, so reload() falls back to the first one. On success
        // showRow() has already replaced it with that row's id.
        const bool found = reload();
        m_record->browse(found);
        if (!found) {
            // Nothing is current: what the fields still show cannot be edited or deleted.
            m_currentId = 0;
            ui::Messages::warning(lit(u"براي انتخابهاي انجام شده ركوردي يافت نشد"));
        }
    });
}

// Reads the list again with the filter and sort shown and returns whether a good is on display. It
// serves the loading, the filter, and the save, delete and undo side of the controller, and it
// tries to stay on the good in m_currentId.
bool frmAnbarKala::reload()
{
    m_rows = filteredGoods(m_session.main(), listFilter(), txtFilter->text(), cmbSort->currentText());
    ui::fillGrid(GridKala, goodsColumns(), m_rows);
    GridKala->setVisible(!m_rows.isEmpty());
    if (m_rows.isEmpty()) {
        // A filter that finds nothing leaves the fields as they were.
        if (m_currentId != -1)
            clearFields();
        return false;
    }
    // Row 0 is the fallback when the id is not in the list. With ids 7, 12 and 15 listed, a
    // current id of 12 gives row 1, while 9 or -1 gives row 0.
    int shown = 0;
    for (int r = 0; r < GridKala->rowCount(); ++r)
        if (ui::gridValue(GridKala, r, QStringLiteral("idKala")).toLongLong() == m_currentId)
            shown = r;
    ui::highlightRow(GridKala, shown);
    // Called directly and not left to the row follower, which declines while an entry is open, as
    // it is when save calls reload(). The row may also be the same as before with new values in
    // it.
    showRow(shown);
    return true;
}

// Makes the good in this grid row the current one. The row must exist: reload() calls it only with
// a filled list.
void frmAnbarKala::showRow(int row)
{
    m_currentId = ui::gridValue(GridKala, row, QStringLiteral("idKala")).toLongLong();
    // The item as the list read it, with that read's version: a change made
    // elsewhere since the list was filled refuses the save and the delete.
    const QSqlRecord *listed = nullptr;
    // The record is searched by id, not by row number. The pointer leads into m_rows and is good
    // only until the next reload() replaces them.
    for (const QSqlRecord &r : std::as_const(m_rows))
        if (r.value(QStringLiteral("idKala")).toLongLong() == m_currentId)
            listed = &r;
    // Emptied first, so that the version of the good shown before can never be sent along with
    // this one's id.
    m_stamp.reset();
    if (listed)
        m_stamp = GoodsService::listedVersion(*listed);
    // The record is preferred because it also carries the reorder level and the inactive mark, for
    // which the grid has no column.
    auto value = [&](const char *field) {
        return listed ? listed->value(QString::fromLatin1(field)) : ui::gridValue(GridKala, row, QString::fromLatin1(field));
    };
    txtCodeKala->setText(value("txtCodeKala").toString());
    txtNameKala->setText(value("txtNameKala").toString());
    ui::showStored(cmbVahedAsli, value("cmbVahedAsli").toString());
    ui::showStored(cmbTypeKala, value("cmbTypeKala").toString());
    // A null level reads as 0 here, and a null mark below leaves the box unticked.
    txtTajdidSefaresh->setText(formatPlain(value("txtTajdidSefaresh").toDouble()));
    chkKalaRaked->setChecked(value("chkKalaRaked").toInt() != 0);
}

// Touches the controls only. m_currentId and m_stamp stay, so a caller that means no good to be
// current has to set the id itself.
void frmAnbarKala::clearFields()
{
    txtCodeKala->clear();
    txtNameKala->clear();
    ui::showStored(cmbVahedAsli, {});
    ui::showStored(cmbTypeKala, {});
    // A new good starts with a written zero, so leaving the box alone still gives a number to
    // save.
    txtTajdidSefaresh->setText(QStringLiteral("0"));
    chkKalaRaked->setChecked(false);
}

// Called once, from the constructor in alarm mode; the grid has no columns before that.
void frmAnbarKala::fillAlarm()
{
    const QVector<ui::GridColumn> columns{{QStringLiteral("code"), lit(u"كدكالا"), 800},
                                          {QStringLiteral("name"), lit(u"شرح كالا"), 2500},
                                          {QStringLiteral("unit"), lit(u"واحد"), 1000},
                                          {QStringLiteral("level"), lit(u"حد تجديد"), 900},
                                          {QStringLiteral("stock"), lit(u"موجودي"), 900}};
    ui::setupGrid(GridAlarm, columns);
    const auto rows = reorderAlarm(m_session.main());
    // The rows have to exist before the cells are set: QTableWidget does not place an item outside
    // its row count.
    GridAlarm->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const StockRow &s = rows[r];
        // The reorder level as stored and the stock as plain numbers, every digit kept.
        const QStringList cells{QString::number(s.code), s.name, s.unit, formatPlain(s.reorderLevel), formatPlain(s.stock)};
        // Cells go in by position, so their order above must be that of the columns; the column
        // names play no part here.
        for (int c = 0; c < cells.size(); ++c)
            GridAlarm->setItem(r, c, ui::readOnlyCell(cells[c]));
    }
}

} // namespace tarvelo::stock
