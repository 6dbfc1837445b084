#include "accounting/vouchers/FrmSanad.h"
#include "accounting/books/Books.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/Reversal.h"
#include "accounting/core/VoucherLocks.h"
#include "accounting/core/VoucherNumbering.h"
#include "accounting/picker/FrmViewCode.h"
#include "accounting/vouchers/LineSearchPanel.h"
#include "accounting/vouchers/OperationsPanel.h"
#include "accounting/vouchers/VoucherTexts.h"
#include "app/settings/frmWord.h"
#include "common/core/Digits.h"
#include "common/calendar/DateCheck.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/Grid.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"

#include <algorithm>

#include <cmath>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::accounting::vouchers {

namespace {
using ui::Messages;
using core::SaveResult;

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QCheckBox *check(QWidget *parent, const char *name, const QString &caption, bool ticked = false)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(ticked);
    return c;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption = {})
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLineEdit *box(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

bool isCodeCell(int column) { return column == ColCol || column == ColMoeen || column == ColTafsili; }
} // namespace

// The cell editor: a line box laid on the current cell by the grid's
// delegate. Its text reaches the grid only through Enter (the form's commit);
// leaving the cell any other way drops what was typed.
class CellEditor : public QStyledItemDelegate {
public:
    explicit CellEditor(FrmSanad *form) : QStyledItemDelegate(form), m_form(form) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *e = new QLineEdit(parent);
        e->setObjectName(lit(u"txtEditSanad"));
        m_form->m_editor = e;
        QObject::connect(e, &QLineEdit::textChanged, m_form, [this] { m_form->m_textChanged = true; });
        return e;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *e = static_cast<QLineEdit *>(editor);
        QString text = index.data().toString();
        if ((index.column() == ColDebit || index.column() == ColCredit) && LineEntry::readAmount(text, index.column()).ok() && !text.isEmpty())
            text = LineEntry::formatAmount(double(LineEntry::amount(text)));
        e->setText(text);
        e->selectAll();
        m_form->m_textChanged = false; // laying the cell's text is no change by the user
    }
    void setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const override {}

protected:
    // Every key goes to the form's handling first; the delegate's own
    // Enter, Escape and Tab (commit and close) and its close on losing the
    // focus (a message box) would take the editor off its cell.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (m_form->eventFilter(object, event))
                return true;
            return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Tab ||
                   key == Qt::Key_Backtab;
        }
        if (event->type() == QEvent::FocusOut)
            return false;
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    FrmSanad *m_form;
};

EditorOpening EditorOpening::fromModeMap(const QVariantMap &map)
{
    EditorOpening o;
    auto on = [&](const char *key) { return map.value(QString::fromLatin1(key)).toInt() != 0; };
    if (on("IsDeleteMode"))
        o.mode = Mode::Delete;
    else if (on("IsViewMode"))
        o.mode = Mode::View;
    else if (on("IsEditMode"))
        o.mode = Mode::Edit;
    o.finalVoucher = on("IsFinalVoucherMode") || map.value(lit(u"RequestCode")).toInt() == 12;
    o.number = map.value(lit(u"CurrentSanadNumber")).toInt();
    return o;
}

FrmSanad::FrmSanad(Session &session, const EditorOpening &opening, QWidget *parent)
    : QDialog(parent), m_session(session), m_editing_service(session), m_mode(opening.mode), m_finalVoucher(opening.finalVoucher)
{
    setObjectName(lit(u"frmSanad"));
    setWindowTitle(texts::kCaption);
    setLayoutDirection(Qt::RightToLeft);
    pickCode = [this](int request, const QString &col, const QString &moeen) -> std::optional<picker::PickedCode> {
        picker::FrmViewCode dialog(m_session, request, col, moeen, this);
        if (dialog.exec() != QDialog::Accepted || !dialog.picked())
            return std::nullopt;
        return dialog.picked();
    };
    buildForm();
    ui::guarded(lit(u" Form_Load "), [&] {
        if (opening.mode != Mode::New) {
            m_openRefused = true; // stays so when the load throws
            m_openRefused = !loadVoucher(opening.number, std::nullopt);
        } else
            Form_Load();
    });
}

int FrmSanad::exec()
{
    if (m_openRefused)
        return QDialog::Rejected;
    return QDialog::exec();
}

void FrmSanad::open()
{
    if (!m_openRefused)
        QDialog::open();
}

FrmSanad::~FrmSanad() = default;

void FrmSanad::buildForm()
{
    auto *outer = new QVBoxLayout(this);
    TabMaster = new QTabWidget(this);
    TabMaster->setObjectName(lit(u"TabMaster"));
    outer->addWidget(TabMaster);

    auto *page = new QWidget(TabMaster);
    auto *v = new QVBoxLayout(page);
    auto *top = new QGroupBox(page);
    top->setObjectName(lit(u"frmTop"));
    auto *g = new QGridLayout(top);
    txtNumberSanad = box(top, "txtNumberSanad");
    ui::codeBox(txtNumberSanad);
    txtDateSanad = box(top, "txtDateSanad");
    calendar::dateBox(txtDateSanad);
    calendar::attachDateCheck(txtDateSanad);
    txtDescSanad = box(top, "txtDescSanad");
    txtDescSanad->setMaxLength(70);
    cmbTypeSanad = new QComboBox(top);
    cmbTypeSanad->setObjectName(lit(u"cmbTypeSanad"));
    for (const core::TypeItem &i : core::typeItems())
        cmbTypeSanad->addItem(i.caption);
    lblTypeSabt = label(top, "lblTypeSabt");
    cmdAutoSanadNumber = button(top, "cmdAutoSanadNumber", texts::kAutoNumber);
    cmdAutoSanadDate = button(top, "cmdAutoSanadDate", texts::kAutoDate);
    g->addWidget(new QLabel(texts::kLblNumber, top), 0, 0);
    g->addWidget(txtNumberSanad, 0, 1);
    g->addWidget(cmdAutoSanadNumber, 0, 2);
    g->addWidget(new QLabel(texts::kLblDate, top), 0, 3);
    g->addWidget(txtDateSanad, 0, 4);
    g->addWidget(cmdAutoSanadDate, 0, 5);
    g->addWidget(new QLabel(texts::kLblType, top), 0, 6);
    g->addWidget(cmbTypeSanad, 0, 7);
    g->addWidget(new QLabel(texts::kLblKind, top), 0, 8);
    g->addWidget(lblTypeSabt, 0, 9);
    g->addWidget(new QLabel(texts::kLblDescription, top), 1, 0);
    g->addWidget(txtDescSanad, 1, 1, 1, 9);
    lblDescCode = label(top, "lblDescCode");
    lblDescMarkaz = label(top, "lblDescMarkaz");
    lblDescJoze = label(top, "lblDescJoze");
    g->addWidget(lblDescCode, 2, 0, 1, 10);
    g->addWidget(new QLabel(texts::kLblDescMarkaz, top), 3, 0);
    g->addWidget(lblDescMarkaz, 3, 1, 1, 4);
    g->addWidget(new QLabel(texts::kLblDescJoze, top), 3, 5);
    g->addWidget(lblDescJoze, 3, 6, 1, 4);
    v->addWidget(top);

    GridSanad = new QTableWidget(0, GridColumnCount, page);
    GridSanad->setObjectName(lit(u"GridSanad"));
    ui::keepRowsInView(GridSanad);
    GridSanad->setHorizontalHeaderLabels({QString(), texts::kColTafsili, texts::kColMoeen, texts::kColCol, texts::kColDesc,
                                          texts::kColJoze, texts::kColDebit, texts::kColCredit, texts::kColMarkaz, QString()});
    GridSanad->setColumnHidden(ColId, true);
    GridSanad->verticalHeader()->hide();
    GridSanad->setItemDelegate(new CellEditor(this));
    GridSanad->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                               QAbstractItemView::DoubleClicked);
    GridSanad->setSelectionMode(QAbstractItemView::SingleSelection);
    GridSanad->horizontalHeader()->setSectionResizeMode(ColDescription, QHeaderView::Stretch);
    GridSanad->setColumnWidth(ColRowNumber, 40);
    v->addWidget(GridSanad, 1);
    connect(GridSanad, &QTableWidget::currentCellChanged, this, [this](int row, int column, int oldRow, int) {
        if (column == ColRowNumber && row >= 0) {
            QMetaObject::invokeMethod(this, [this, row] { setCurrentCell(row, ColCol); }, Qt::QueuedConnection);
            return;
        }
        if (row != oldRow)
            ShowCodeTitles();
    });

    SSFrameHelp = new QGroupBox(texts::kHelpCaption, page);
    SSFrameHelp->setObjectName(lit(u"SSFrameHelp"));
    {
        auto *help = new QGridLayout(SSFrameHelp);
        const std::pair<const char *, QString> keys[] = {
            {"F1", texts::kHelpF1},         {"F2", texts::kHelpF2},         {"F3", texts::kHelpF3},
            {"F4", texts::kHelpF4},         {"F5", texts::kHelpF5},         {"F6", texts::kHelpF6},
            {"F7", texts::kHelpF7},         {"F8", texts::kHelpF8},         {"F9", texts::kHelpF9},
            {"F10", texts::kHelpF10},       {"F11", texts::kHelpF11},       {"F12", texts::kHelpF12},
            {"Ctrl+I", texts::kHelpCtrlI},  {"Ctrl+S", texts::kHelpCtrlS},  {"Ctrl+E", texts::kHelpCtrlE},
            {"Shift+0", texts::kHelpShift0}, {"Ctrl+0", texts::kHelpCtrl0}, {"Alt+0", texts::kHelpAlt0}};
        int r = 0;
        for (const auto &[key, text] : keys) {
            help->addWidget(new QLabel(QString::fromLatin1(key), SSFrameHelp), r, 0);
            help->addWidget(new QLabel(text, SSFrameHelp), r++, 1);
        }
        auto *closeHelp = button(SSFrameHelp, "cmdCloseHelp", lit(u"X"));
        help->addWidget(closeHelp, r, 0);
        connect(closeHelp, &QPushButton::clicked, SSFrameHelp, &QWidget::hide);
    }
    SSFrameHelp->hide();
    v->addWidget(SSFrameHelp);
    GridViewCode = new QTableWidget(0, 2, page);
    GridViewCode->setObjectName(lit(u"GridViewCode"));
    GridViewCode->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridViewCode->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridViewCode->horizontalHeader()->hide();
    GridViewCode->verticalHeader()->hide();
    GridViewCode->installEventFilter(this);
    GridViewCode->hide();
    v->addWidget(GridViewCode);
    connect(GridViewCode, &QTableWidget::cellDoubleClicked, this, [this] {
        ui::guarded(lit(u" GridViewCode_KeyPress "), [&] { pickFromCodeList(); });
    });

    auto *bottom = new QGroupBox(page);
    bottom->setObjectName(lit(u"frmBottom"));
    auto *b = new QHBoxLayout(bottom);
    lblBedehkar = label(bottom, "lblBedehkar");
    lblBestankar = label(bottom, "lblBestankar");
    lblTextBaghi = label(bottom, "lblTextBaghi", texts::kRest);
    lblBaghimandeh = label(bottom, "lblBaghimandeh");
    b->addWidget(new QLabel(texts::kColDebit, bottom));
    b->addWidget(lblBedehkar);
    b->addWidget(new QLabel(texts::kColCredit, bottom));
    b->addWidget(lblBestankar);
    b->addWidget(lblTextBaghi);
    b->addWidget(lblBaghimandeh);
    b->addWidget(new QLabel(texts::kRial, bottom));
    v->addWidget(bottom);

    auto *users = new QHBoxLayout;
    lblCurUser = label(page, "lblCurUser");
    lblUserNewSanad = label(page, "lblUserNewSanad");
    lblLastModify = label(page, "lblLastModify");
    users->addWidget(new QLabel(texts::kLblCurUser, page));
    users->addWidget(lblCurUser);
    users->addWidget(new QLabel(texts::kLblUserNew, page));
    users->addWidget(lblUserNewSanad);
    users->addWidget(new QLabel(texts::kLblLastModify, page));
    users->addWidget(lblLastModify);
    v->addLayout(users);

    auto *commands = new QHBoxLayout;
    cmdSabt = button(page, "cmdSabt", texts::kSave);
    cmdEdit = button(page, "cmdEdit", texts::kEdit);
    cmdUndo = button(page, "cmdUndo", texts::kUndo);
    CmdDelSanad = button(page, "CmdDelSanad", texts::kDelete);
    cmdPrint = button(page, "cmdPrint", QStringLiteral(u"چاپ"));
    cmdBarghasht = button(page, "cmdBarghasht", core::texts::kReverseCaption);
    cmdHelp = button(page, "cmdHelp", QStringLiteral(u"?"));
    cmdExit = button(page, "cmdExit", texts::kExit);
    chkTools = check(page, "chkTools", texts::kTools);
    for (QWidget *w : std::initializer_list<QWidget *>{chkTools, cmdSabt, cmdEdit, cmdUndo, CmdDelSanad, cmdPrint, cmdBarghasht, cmdHelp, cmdExit})
        commands->addWidget(w);
    v->addLayout(commands);
    buildTools(page);
    v->addWidget(fraTools);
    TabMaster->addTab(page, texts::kTabVoucher);

    searchPanel = new LineSearchPanel(m_session, TabMaster);
    TabMaster->addTab(searchPanel, texts::kTabExisting);
    operationsPanel = new OperationsPanel(m_session, TabMaster);
    TabMaster->addTab(operationsPanel, texts::kTabOperations);
    connect(TabMaster, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 2)
            ui::guarded(lit(u" TabMaster_Click "), [&] { operationsPanel->refreshNumbers(); });
    });

    // The printout and the launchers open screens by name; until a screen is
    // built its control stays disabled with the usual tip.
    ui::requireScreen(cmdPrint, lit(u"RepSanadRozaneh"));

    auto wire = [this](QPushButton *b, const char *label, void (FrmSanad::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, label, handler] { ui::guarded(QString::fromLatin1(label), [&] { (this->*handler)(); }); });
    };
    wire(cmdSabt, " cmdSabt_Click ", &FrmSanad::cmdSabt_Click);
    wire(cmdEdit, " cmdEdit_Click ", &FrmSanad::cmdEdit_Click);
    wire(cmdUndo, "  ", &FrmSanad::cmdUndo_Click);
    wire(CmdDelSanad, " CmdDelSanad_Click ", &FrmSanad::CmdDelSanad_Click);
    wire(cmdPrint, " cmdPrint_Click ", &FrmSanad::cmdPrint_Click);
    wire(cmdBarghasht, "  ", &FrmSanad::cmdBarghasht_Click);
    wire(cmdAutoSanadNumber, " cmdAutoSanadNumber_Click ", &FrmSanad::cmdAutoSanadNumber_Click);
    wire(cmdAutoSanadDate, " cmdAutoSanadDate_Click ", &FrmSanad::cmdAutoSanadDate_Click);
    wire(cmdNew, " cmdNew_Click ", &FrmSanad::cmdNew_Click);
    wire(cmdDel, " cmdDel_Click ", &FrmSanad::cmdDel_Click);
    wire(cmdFirst, " cmdFirst_Click ", &FrmSanad::cmdFirst_Click);
    wire(cmdPerv, " cmdPerv_Click ", &FrmSanad::cmdPerv_Click);
    wire(cmdNext, " cmdNext_Click ", &FrmSanad::cmdNext_Click);
    wire(cmdLast, " cmdLast_Click ", &FrmSanad::cmdLast_Click);
    wire(cmdRun, " cmdRun_Click ", &FrmSanad::cmdRun_Click);
    wire(cmdView, " cmdView_Click ", &FrmSanad::cmdView_Click);
    wire(cmdBarghashtGhatee, " cmdBarghashtGhatee_Click ", &FrmSanad::cmdBarghashtGhatee_Click);
    wire(cmdSetting, " cmdSetting_Click ", &FrmSanad::cmdSetting_Click);
    wire(cmdEmza, " cmdEmza_Click ", &FrmSanad::cmdEmza_Click);
    wire(cmdOpenAsnad, " cmdOpenAsnad_Click ", &FrmSanad::cmdOpenAsnad_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdHelp, &QPushButton::clicked, SSFrameHelp, &QWidget::show);
    connect(chkTools, &QCheckBox::clicked, this, [this] { ui::guarded(lit(u" chkTools_Click "), [&] { chkTools_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        chkTools->setChecked(false);
        fraTools->hide();
    });
    connect(chkViewCode, &QCheckBox::clicked, this, [this](bool on) {
        m_codeListShown = on;
        showCodeList();
    });
    connect(chkRun, &QCheckBox::toggled, this, [this](bool on) {
        cmbSanadNumber->clear();
        if (on)
            for (int n : m_editing_service.store().temporaryNumbers())
                cmbSanadNumber->addItem(QString::number(n));
    });
    connect(chkBargasht, &QCheckBox::toggled, this, [this](bool on) {
        cmbGhateeNumber->clear();
        if (on)
            for (int n : m_editing_service.store().finalNumbers())
                cmbGhateeNumber->addItem(QString::number(n));
    });
    for (QWidget *w : std::initializer_list<QWidget *>{txtNumberSanad, txtDateSanad, txtDescSanad, cmbTypeSanad})
        w->installEventFilter(this);
}

void FrmSanad::buildTools(QWidget *parent)
{
    fraTools = new QGroupBox(texts::kTools, parent);
    fraTools->setObjectName(lit(u"fraTools"));
    auto *v = new QVBoxLayout(fraTools);
    SSTab1 = new QTabWidget(fraTools);
    SSTab1->setObjectName(lit(u"SSTab1"));
    v->addWidget(SSTab1);
    cmdClose = button(fraTools, "cmdClose", lit(u"X"));
    v->addWidget(cmdClose);

    auto *settings = new QWidget(SSTab1);
    auto *g = new QGridLayout(settings);
    cmdNew = button(settings, "cmdNew", texts::kNew);
    cmdEdit1 = button(settings, "cmdEdit1", texts::kEdit);
    cmdDel = button(settings, "cmdDel", texts::kDelete);
    cmdFirst = button(settings, "cmdFirst", QStringLiteral(u"اولين"));
    cmdPerv = button(settings, "cmdPerv", QStringLiteral(u"قبلي"));
    cmdNext = button(settings, "cmdNext", QStringLiteral(u"بعدي"));
    cmdLast = button(settings, "cmdLast", QStringLiteral(u"آخرين"));
    cmdView = button(settings, "cmdView", QStringLiteral(u"ديدن سند"));
    int c = 0;
    for (QPushButton *b : {cmdNew, cmdEdit1, cmdDel, cmdFirst, cmdPerv, cmdNext, cmdLast, cmdView})
        g->addWidget(b, 0, c++);
    chkViewCode = check(settings, "chkViewCode", texts::kViewCode);
    chkPrintSabt = check(settings, "chkPrintSabt", texts::kPrintSabt);
    chkNewClose = check(settings, "chkNewClose", texts::kNewClose, true);
    chkEditClose = check(settings, "chkEditClose", texts::kEditClose, true);
    g->addWidget(chkViewCode, 1, 0, 1, 2);
    g->addWidget(chkPrintSabt, 1, 2, 1, 2);
    g->addWidget(chkNewClose, 2, 0, 1, 4);
    g->addWidget(chkEditClose, 3, 0, 1, 4);
    chkRun = check(settings, "chkRun", texts::kRunCheck);
    cmbSanadNumber = new QComboBox(settings);
    cmbSanadNumber->setObjectName(lit(u"cmbSanadNumber"));
    cmbSanadNumber->setEditable(true);
    cmdRun = button(settings, "cmdRun", QStringLiteral(u"»"));
    g->addWidget(chkRun, 4, 0, 1, 2);
    g->addWidget(cmbSanadNumber, 4, 2);
    g->addWidget(cmdRun, 4, 3);
    chkBargasht = check(settings, "chkBargasht", core::texts::kRangeCaption);
    cmbGhateeNumber = new QComboBox(settings);
    cmbGhateeNumber->setObjectName(lit(u"cmbGhateeNumber"));
    cmbGhateeNumber->setEditable(true);
    ui::codeBox(cmbGhateeNumber->lineEdit());
    ui::codeBox(cmbSanadNumber->lineEdit());
    cmdBarghashtGhatee = button(settings, "cmdBarghashtGhatee", QStringLiteral(u"»"));
    g->addWidget(chkBargasht, 5, 0, 1, 2);
    g->addWidget(cmbGhateeNumber, 5, 2);
    g->addWidget(cmdBarghashtGhatee, 5, 3);
    SSTab1->addTab(settings, QStringLiteral(u"تنظيمات"));

    auto *print = new QWidget(SSTab1);
    auto *p = new QVBoxLayout(print);
    chkSendPrint = check(print, "chkSendPrint", texts::kSendPrint);
    p->addWidget(chkSendPrint);
    SSTab1->addTab(print, QStringLiteral(u"تنظيمات چاپ"));

    auto *tools = new QWidget(SSTab1);
    auto *t = new QGridLayout(tools);
    cmdTaraz = button(tools, "cmdTaraz", QStringLiteral(u"تراز"));
    cmdDafater = button(tools, "cmdDafater", QStringLiteral(u"دفاتر"));
    cmdRoznameh = button(tools, "cmdRoznameh", QStringLiteral(u"دفتر روزنامه"));
    cmdCode = button(tools, "cmdCode", QStringLiteral(u"ايجاد كدينگ"));
    cmdCopy = button(tools, "cmdCopy", QStringLiteral(u"كپي و انتقال اسناد"));
    cmdRepTop = button(tools, "cmdRepTop", QStringLiteral(u"گزارشگيري پيشرفته"));
    cmdEmza = button(tools, "cmdEmza", QStringLiteral(u"تعريف امضاها"));
    cmdOpenAsnad = button(tools, "cmdOpenAsnad", QStringLiteral(u"مديريت سندها"));
    cmdSetting = button(tools, "cmdSetting", QStringLiteral(u"تنظيمات"));
    c = 0;
    for (QPushButton *b : {cmdTaraz, cmdDafater, cmdRoznameh, cmdCode, cmdCopy, cmdRepTop, cmdEmza, cmdOpenAsnad, cmdSetting})
        t->addWidget(b, c / 3, c % 3), ++c;
    SSTab1->addTab(tools, QStringLiteral(u"امكانات"));
    fraTools->hide();

    // Screens of other subsystems open by name; the copy-and-transfer screen
    // belongs to no part of this system.
    ui::requireScreen(cmdTaraz, lit(u"FrmSelectRep"));
    ui::requireScreen(cmdDafater, lit(u"FrmSelectRep"));
    ui::requireScreen(cmdRoznameh, lit(u"FrmSelectRep"));
    const struct {
        QPushButton *button;
        books::Book book;
        int requestCode, journal;
        const char *label;
    } bookButtons[] = {{cmdTaraz, books::Book::TrialBalance, 14, 0, " cmdTaraz_Click "},
                       {cmdDafater, books::Book::Ledger, 21, 0, " cmdDafater_Click "},
                       {cmdRoznameh, books::Book::Journal, 14, -1, " cmdRoznameh_Click "}};
    for (const auto &b : bookButtons)
        connect(b.button, &QPushButton::clicked, this, [this, b] {
            ui::guarded(QString::fromLatin1(b.label), [&] {
                try {
                    books::requireBookRight(m_session.access, b.book, books::Opener::Editor);
                } catch (const UserRefusal &e) {
                    ui::Messages::refuse(QString::fromUtf8(e.what()));
                    return;
                }
                std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(
                    lit(u"FrmSelectRep"), m_session, this,
                    QVariantMap{{lit(u"RequestCode"), b.requestCode}, {lit(u"IsJournalReport"), b.journal}, {lit(u"Opener"), lit(u"Editor")}}));
                if (auto *d = qobject_cast<QDialog *>(w.get()))
                    d->exec();
            });
        });
    ui::requireScreen(cmdRepTop, lit(u"FrmAccSearch"));
    ui::requireScreen(cmdOpenAsnad, lit(u"FrmSanadClose"));
    cmdCopy->setEnabled(false);
    cmdCopy->setToolTip(ui::kNotAvailable);
    connect(cmdCode, &QPushButton::clicked, this, [this] {
        ui::guarded(lit(u" cmdCode_Click "), [&] {
            if (QWidget *w = ui::ScreenRegistry::instance().create(lit(u"FrmAccCode"), m_session, this)) {
                if (auto *d = qobject_cast<QDialog *>(w))
                    d->exec();
                delete w;
            }
        });
    });
}

// ---- Loading and showing -------------------------------------------------

void FrmSanad::Form_Load()
{
    cmdBarghasht->hide();
    CmdDelSanad->hide();
    cmdEdit->hide();
    cmdUndo->hide();
    searchPanel->resetRange();
    lblCurUser->setText(m_session.userName);
    m_settings = core::AccountingSettingsStore(m_session.main(), m_editing_service.year()).read();
    m_editing = false;
    LockSanadFields();
    switch (m_mode) {
    case Mode::New:
        cmdSabt->show();
        cmdSabt->setEnabled(true);
        cmdUndo->setEnabled(true);
        CmdDelSanad->hide();
        cmbTypeSanad->setEnabled(true);
        NewSanad();
        break;
    case Mode::Edit:
        cmdSabt->hide();
        cmdEdit->show();
        cmdUndo->show();
        cmdUndo->setEnabled(false);
        CmdDelSanad->hide();
        cmdPrint->show();
        txtDescSanad->setEnabled(false);
        txtNumberSanad->setEnabled(false);
        txtDateSanad->setEnabled(false);
        cmbTypeSanad->setEnabled(false);
        break;
    case Mode::View:
    case Mode::Delete:
        cmdSabt->hide();
        cmdEdit->hide();
        cmdUndo->hide();
        cmdPrint->show();
        for (QWidget *w : std::initializer_list<QWidget *>{txtDescSanad, txtNumberSanad, txtDateSanad, cmbTypeSanad,
                                                           cmdAutoSanadNumber, cmdAutoSanadDate})
            w->setEnabled(false);
        CmdDelSanad->setVisible(m_mode == Mode::Delete);
        break;
    }
    if (m_finalVoucher)
        cmdBarghasht->show();
    GridSanad->setEditTriggers(m_mode == Mode::New ? GridSanad->editTriggers() : QAbstractItemView::NoEditTriggers);
    TabMaster->setTabEnabled(1, true);
    TabMaster->setTabEnabled(2, true);
    TabMaster->setCurrentIndex(0);
}

void FrmSanad::LockSanadFields()
{
    const bool isNew = m_mode == Mode::New;
    if (m_settings.automaticNumber || m_mode == Mode::Edit) {
        txtNumberSanad->setEnabled(false);
        cmdAutoSanadNumber->setEnabled(false);
    } else if (isNew) {
        txtNumberSanad->setEnabled(true);
        cmdAutoSanadNumber->setEnabled(true);
    }
    if (m_settings.dailyNumbers) {
        txtNumberSanad->setEnabled(false);
        cmdAutoSanadNumber->setEnabled(false);
    }
    if (m_settings.automaticDate || m_mode == Mode::Edit) {
        txtDateSanad->setEnabled(false);
        cmdAutoSanadDate->setEnabled(false);
    } else if (isNew) {
        txtDateSanad->setEnabled(true);
        cmdAutoSanadDate->setEnabled(true);
    }
}

void FrmSanad::NewSanad()
{
    m_written.clear();
    m_removed.clear();
    m_entry = {};
    m_number = 0;
    m_stamp.clear();
    m_locked = false;
    FillGridSanad({});
    txtNumberSanad->clear();
    txtDateSanad->clear();
    lblTypeSabt->clear();
    txtDescSanad->clear();
    lblDescMarkaz->clear();
    lblDescCode->clear();
    lblDescJoze->clear();
    cmbTypeSanad->setCurrentIndex(0);
    lblUserNewSanad->setText(m_session.userName);
    lblLastModify->setText(m_session.userName);
    GridSanad->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                               QAbstractItemView::DoubleClicked);
    AddRadifGrid();
    txtDescSanad->setEnabled(true);
    LockSanadFields();
    cmdUndo->show();
}

void FrmSanad::ShowSanad(const core::Voucher &voucher)
{
    const core::VoucherHeader &h = voucher.header;
    txtNumberSanad->setText(QString::number(h.number));
    txtDateSanad->setText(h.date);
    lblTypeSabt->setText(h.kind);
    txtDescSanad->setText(h.description);
    lblUserNewSanad->setText(h.userNew);
    lblLastModify->setText(h.userModify);
    if (const auto caption = core::typeCaption(h.type)) {
        if (caption->isEmpty())
            cmbTypeSanad->setCurrentIndex(-1);
        else
            cmbTypeSanad->setCurrentText(*caption);
    }
    m_written.clear();
    m_removed.clear();
    for (const core::VoucherLine &l : voucher.lines) {
        WrittenRow w;
        w.cells[ColTafsili] = l.tafsili;
        w.cells[ColMoeen] = l.moeen;
        w.cells[ColCol] = l.col;
        w.cells[ColDescription] = l.descRadif;
        w.cells[ColJoze] = l.etf;
        w.cells[ColDebit] = l.debit > 0 ? LineEntry::formatAmount(l.debit) : lit(u"0");
        w.cells[ColCredit] = l.credit > 0 ? LineEntry::formatAmount(l.credit) : lit(u"0");
        w.cells[ColMarkaz] = l.markaz;
        w.cells[ColId] = QString::number(l.id);
        w.descCode = l.decCodeing;
        w.descMarkaz = l.descMarkaz;
        w.storedId = l.id;
        m_written.push_back(w);
    }
    FillGridSanad(voucher.lines);
    if (rowCount() > 0)
        GridSanad->setCurrentCell(0, ColCol);
    ShowCodeTitles();
}

void FrmSanad::FillGridSanad(const QVector<core::VoucherLine> &)
{
    GridSanad->setRowCount(0);
    for (int r = 0; r < m_written.size(); ++r) {
        GridSanad->insertRow(r);
        setRowCells(r, m_written[r]->cells);
    }
    SumSanad();
}

void FrmSanad::SumSanad()
{
    qint64 debit = 0, credit = 0;
    for (int r = 0; r < rowCount(); ++r) {
        debit += LineEntry::amount(cell(r, ColDebit));
        credit += LineEntry::amount(cell(r, ColCredit));
    }
    auto shown = [](qint64 v) { return v == 0 ? QString() : LineEntry::formatAmount(double(v)); };
    lblBedehkar->setText(shown(debit));
    lblBestankar->setText(shown(credit));
    QString colour;
    if (debit > credit) {
        lblBaghimandeh->setText(LineEntry::formatAmount(double(debit - credit)));
        lblTextBaghi->setText(texts::kRestDebit);
        colour = lit(u"color: rgb(0, 128, 0)");
    } else if (credit > debit) {
        lblBaghimandeh->setText(LineEntry::formatAmount(double(credit - debit)));
        lblTextBaghi->setText(texts::kRestCredit);
        colour = lit(u"color: rgb(0, 0, 192)");
    } else {
        lblBaghimandeh->setText(lit(u"0"));
        lblTextBaghi->setText(texts::kRest);
        colour = lit(u"color: rgb(0, 0, 0)");
    }
    lblBaghimandeh->setStyleSheet(colour);
    lblTextBaghi->setStyleSheet(colour);
}

void FrmSanad::ShowCodeTitles()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const LineEntry entry(m_session.main(), m_editing_service.year(), m_settings);
    const RowCells cells = rowCells(row);
    lblDescJoze->setText(entry.jozeName(cells[ColJoze]));
    lblDescMarkaz->setText(entry.markazName(cells[ColMarkaz]));
    lblDescCode->setText(entry.codeTitles(cells));
}

// ---- Grid helpers --------------------------------------------------------

int FrmSanad::rowCount() const { return GridSanad->rowCount(); }
int FrmSanad::currentRow() const { return GridSanad->currentRow(); }
int FrmSanad::currentColumn() const { return GridSanad->currentColumn(); }

QString FrmSanad::cell(int row, int column) const
{
    const QTableWidgetItem *i = GridSanad->item(row, column);
    return i ? i->text() : QString();
}

RowCells FrmSanad::rowCells(int row) const
{
    RowCells out;
    for (int c = 0; c < GridColumnCount; ++c)
        out[size_t(c)] = cell(row, c);
    return out;
}

void FrmSanad::setRowCells(int row, const RowCells &cells)
{
    for (int c = 0; c < GridColumnCount; ++c) {
        auto *item = new QTableWidgetItem(c == ColRowNumber ? QString::number(row + 1) : cells[size_t(c)]);
        if (c == ColDebit || c == ColCredit)
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        GridSanad->setItem(row, c, item);
    }
}

void FrmSanad::setCurrentCell(int row, int column)
{
    GridSanad->setCurrentCell(row, column);
    placeEditor();
}

void FrmSanad::placeEditor()
{
    if (!(m_mode == Mode::New || m_editing))
        return;
    const QModelIndex index = GridSanad->model()->index(currentRow(), currentColumn());
    if (!index.isValid())
        return;
    GridSanad->closePersistentEditor(GridSanad->item(index.row(), index.column()));
    GridSanad->edit(index);
    if (QLineEdit *e = txtEditSanad()) {
        e->setText(index.data().toString());
        if ((index.column() == ColDebit || index.column() == ColCredit) && !e->text().isEmpty() &&
            LineEntry::readAmount(e->text(), index.column()).ok())
            e->setText(LineEntry::formatAmount(double(LineEntry::amount(e->text()))));
        e->selectAll();
        e->setFocus();
    }
    m_textChanged = false;
    showCodeList();
}

QLineEdit *FrmSanad::txtEditSanad() const { return m_editor.data(); }

QString FrmSanad::editorText() const
{
    const QLineEdit *e = txtEditSanad();
    return e ? e->text() : QString();
}

void FrmSanad::setEditorText(const QString &text)
{
    if (QLineEdit *e = txtEditSanad())
        e->setText(text);
}

void FrmSanad::moveTo(int row, int column)
{
    GridSanad->setCurrentCell(row, column);
    placeEditor();
}

void FrmSanad::AddRadifGrid()
{
    const int row = rowCount();
    GridSanad->insertRow(row);
    setRowCells(row, RowCells{});
    m_written.push_back(std::nullopt);
    lblDescCode->clear();
    lblDescMarkaz->clear();
    moveTo(row, ColCol);
}

QVector<core::VoucherLine> FrmSanad::workingLines() const
{
    QVector<core::VoucherLine> out;
    for (const auto &w : m_written)
        if (w)
            out << LineEntry::toLine(w->cells, w->descCode, w->descMarkaz, w->storedId);
    return out;
}

void FrmSanad::writeRow(int row)
{
    WrittenRow w;
    w.cells = rowCells(row);
    w.descCode = lblDescCode->text();
    w.descMarkaz = lblDescMarkaz->text();
    if (m_written[row])
        w.storedId = m_written[row]->storedId;
    m_written[row] = w;
    m_entry.editCol.clear();
    m_entry.editMoeen.clear();
    m_entry.editTafsili.clear();
}

// ---- Entering a cell -----------------------------------------------------

bool FrmSanad::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == GridViewCode) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ui::guarded(lit(u" GridViewCode_KeyPress "), [&] { pickFromCodeList(); });
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            m_codeListShown = false;
            GridViewCode->hide();
            if (txtEditSanad())
                txtEditSanad()->setFocus();
            return true;
        }
        return !key->text().isEmpty(); // no search by typing
    }
    if (watched->objectName() == lit(u"txtEditSanad")) {
        bool consumed = false;
        ui::guarded(ui::kBlankLabel, [&] { consumed = editorKey(key->key(), key->modifiers()); });
        if (consumed)
            return true;
        const QString text = key->text();
        // A Persian or Arabic-Indic digit goes in as the digit it is.
        if (text.size() == 1 && text.at(0).isDigit() && text.at(0).unicode() >= 128) {
            if (QLineEdit *e = txtEditSanad())
                e->insert(toAsciiDigits(text));
            return true;
        }
        if (!text.isEmpty() && !LineEntry::acceptsCharacter(currentColumn(), text.at(0))) {
            // A code cell takes digits only: another key is refused with a sign.
            if (auto *w = qobject_cast<QWidget *>(watched))
                ui::signRefusal(w, ui::texts::refusedKey(GridSanad->horizontalHeaderItem(currentColumn()) ? GridSanad->horizontalHeaderItem(currentColumn())->text().trimmed() : QString(), text));
            return true;
        }
        return false;
    }
    // The header fields: Enter moves on, F7 fills automatically.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == txtNumberSanad && enter) {
        (txtDateSanad->isEnabled() ? static_cast<QWidget *>(txtDateSanad) : txtDescSanad)->setFocus();
        return true;
    }
    if (watched == txtNumberSanad && key->key() == Qt::Key_F7) {
        ui::guarded(lit(u" txtNumberSanad_KeyDown "), [&] { cmdAutoSanadNumber_Click(); });
        return true;
    }
    if (watched == txtDateSanad && enter) {
        txtDescSanad->setFocus();
        txtDescSanad->selectAll();
        return true;
    }
    if (watched == txtDateSanad && key->key() == Qt::Key_F7) {
        ui::guarded(lit(u" txtDateSanad_KeyDown "), [&] { cmdAutoSanadDate_Click(); });
        return true;
    }
    if (watched == txtDescSanad && key->key() == Qt::Key_F12) {
        ui::guarded(lit(u" txtDescSanad_KeyDown "), [&] { pickPhrase(txtDescSanad, false); });
        return true;
    }
    if (watched == txtDescSanad && enter) {
        if (cmbTypeSanad->isEnabled())
            cmbTypeSanad->setFocus();
        return true;
    }
    if (watched == cmbTypeSanad && enter) {
        if (rowCount() > 0 && (m_mode == Mode::New || m_editing))
            placeEditor();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool FrmSanad::editorKey(int key, Qt::KeyboardModifiers modifiers)
{
    const int column = currentColumn();
    const Qt::KeyboardModifiers mods = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        commitCell();
        return true;
    case Qt::Key_Escape:
        m_codeListShown = false;
        GridViewCode->hide();
        return true;
    case Qt::Key_F6:
        openByName(lit(u"FrmAccSearch"));
        return true;
    case Qt::Key_F4:
        cmdSabt_Click();
        return true;
    case Qt::Key_F5:
        if (QWidget *w = ui::ScreenRegistry::instance().create(lit(u"FrmAccCode"), m_session, this)) {
            if (auto *d = qobject_cast<QDialog *>(w))
                d->exec();
            delete w;
        }
        return true;
    case Qt::Key_F7:
        if (chkViewCode->isChecked()) {
            // With the coding list on, F7 shows the list instead of the picker.
            if (column == ColCol)
                m_codeListShown = true;
            showCodeList();
        } else {
            openPicker();
        }
        return true;
    case Qt::Key_F8:
        deleteRow(true);
        return true;
    case Qt::Key_F9:
        copyRowAbove();
        return true;
    case Qt::Key_F10:
        copyCellAbove();
        return true;
    case Qt::Key_F11:
        if (column == ColDebit || column == ColCredit)
            swapAmounts();
        return true;
    case Qt::Key_F12:
        if (column == ColDescription)
            pickPhrase(txtEditSanad(), true);
        return true;
    default:
        break;
    }
    if (key == Qt::Key_D && mods == Qt::ControlModifier) {
        deleteRow(false);
        return true;
    }
    if (key == Qt::Key_I && mods == Qt::ControlModifier) {
        insertRow();
        return true;
    }
    if (key == Qt::Key_E && mods == Qt::ControlModifier) {
        if (column == ColDescription)
            m_descTextEdit = true;
        return true;
    }
    if (key == Qt::Key_0 || key == Qt::Key_ParenRight) {
        if (mods == Qt::ShiftModifier)
            multiplyAmount(100);
        else if (mods == Qt::ControlModifier)
            multiplyAmount(1000);
        else if (mods == Qt::AltModifier)
            multiplyAmount(1000000);
        if (mods != Qt::NoModifier)
            return true;
    }
    if (key == Qt::Key_Down && !GridViewCode->isHidden()) {
        GridViewCode->setFocus();
        return true;
    }
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (!arrow || ((key == Qt::Key_Left || key == Qt::Key_Right) && m_descTextEdit))
        return false;
    // Arrows leave the cell without committing it; code cells may not be left empty.
    const int row = currentRow();
    const bool emptyCode = (column == ColCol && cell(row, ColCol).isEmpty()) ||
                           ((key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) && column == ColMoeen &&
                            cell(row, ColMoeen).isEmpty()) ||
                           ((key == Qt::Key_Up || key == Qt::Key_Down) && column == ColTafsili && cell(row, ColTafsili).isEmpty());
    if (emptyCode) {
        Messages::refuse(texts::kNoCode);
        placeEditor();
        return true;
    }
    const bool lastRow = row == rowCount() - 1;
    if (key == Qt::Key_Left) { // the grid reads right to left: Left is the next column
        if (column == ColCol) {
            RowCells cells = rowCells(row);
            if (cells[ColMoeen].isEmpty()) {
                GridSanad->item(row, ColMoeen)->setText(lit(u"0000"));
                m_entry.editMoeen = lit(u"0000");
            }
            if (cells[ColTafsili].isEmpty()) {
                GridSanad->item(row, ColTafsili)->setText(lit(u"000000"));
                m_entry.editTafsili = lit(u"000000");
            }
            moveTo(row, ColMoeen);
        } else if (column == ColMarkaz) {
            if (!lastRow && !rowCheck())
                return true;
            moveTo(lastRow ? row : row + 1, ColTafsili);
        } else {
            const int next = column == ColMoeen ? ColTafsili : column == ColTafsili ? ColDescription : column + 1;
            moveTo(row, next);
        }
    } else if (key == Qt::Key_Right) {
        if (column == ColTafsili) {
            if (row == 0) {
                moveTo(row, ColMarkaz);
            } else {
                if (!rowCheck())
                    return true;
                moveTo(row - 1, ColMarkaz);
            }
        } else {
            const int previous = column == ColDescription ? ColTafsili : column == ColTafsili ? ColMoeen
                                                                       : column == ColMoeen   ? ColCol
                                                                       : column == ColCol     ? ColCol
                                                                                              : column - 1;
            moveTo(row, previous);
        }
    } else if (key == Qt::Key_Down) {
        if (lastRow) {
            placeEditor();
        } else {
            if (!rowCheck())
                return true;
            moveTo(row + 1, column);
        }
    } else if (key == Qt::Key_Up) {
        if (row == 0) {
            placeEditor();
        } else {
            if (!rowCheck())
                return true;
            moveTo(row - 1, column);
        }
    }
    ShowCodeTitles();
    return true;
}

bool FrmSanad::rowCheck()
{
    const QString message = LineEntry::oneSideMessage(rowCells(currentRow()));
    if (message.isEmpty())
        return true;
    Messages::refuse(message);
    return false;
}

void FrmSanad::commitCell()
{
    m_descTextEdit = false;
    const int row = currentRow(), column = currentColumn();
    if (row < 0)
        return;
    const LineEntry entry(m_session.main(), m_editing_service.year(), m_settings);
    RowCells cells = rowCells(row);
    const CellCommit result = entry.commit(column, editorText(), m_textChanged, cells, m_entry);
    if (result.outcome != CellCommit::Outcome::Accepted) {
        setEditorText(result.text);
        Messages::refuse(result.message);
        if (QLineEdit *e = txtEditSanad()) {
            e->setFocus();
            e->selectAll();
        }
        return;
    }
    // The only way typed text reaches the grid.
    for (int c = ColTafsili; c <= ColMarkaz; ++c)
        GridSanad->item(row, c)->setText(cells[size_t(c)]);
    if (isCodeCell(column) || column == ColJoze || column == ColMarkaz) {
        if (column == ColCol || column == ColMoeen || column == ColTafsili)
            lblDescCode->setText(m_entry.descCode);
        if (column == ColJoze)
            lblDescJoze->setText(m_entry.descJoze);
        if (column == ColMarkaz)
            lblDescMarkaz->setText(m_entry.descMarkaz);
    }
    if (column != ColMarkaz) {
        const int next = column == ColCol ? ColMoeen : column == ColMoeen ? ColTafsili : column == ColTafsili ? ColDescription : column + 1;
        moveTo(row, next);
        return;
    }
    endOfRow();
}

void FrmSanad::endOfRow()
{
    const int row = currentRow();
    if (!rowCheck())
        return;
    const LineEntry entry(m_session.main(), m_editing_service.year(), m_settings);
    if (row == rowCount() - 1) {
        const QString missing = entry.rowCompleteMessage(rowCells(row), m_entry);
        if (!missing.isEmpty()) {
            Messages::refuse(missing);
            moveTo(row, ColMarkaz);
            return;
        }
        writeRow(row);
        if (!m_insertMode)
            AddRadifGrid();
    } else {
        writeRow(row);
        m_insertMode = false;
        moveTo(row + 1, ColCol);
    }
    SumSanad();
    ShowCodeTitles();
}

// ---- Function keys -------------------------------------------------------

void FrmSanad::deleteRow(bool ask)
{
    if (ask && !Messages::question(texts::kDeleteRowAsk, false))
        return;
    const int row = currentRow();
    if (row < 0)
        return;
    if (rowCount() == 1) {
        if (m_mode == Mode::Edit) {
            Messages::refuse(texts::kOnlyRowKept);
            return;
        }
        setRowCells(0, RowCells{});
        m_written[0] = std::nullopt;
        lblDescCode->clear();
        lblDescMarkaz->clear();
        lblDescJoze->clear();
        moveTo(0, ColCol);
    } else {
        if (m_written[row] && m_written[row]->storedId != 0)
            m_removed << m_written[row]->storedId;
        m_written.removeAt(row);
        GridSanad->removeRow(row);
        for (int r = 0; r < rowCount(); ++r)
            GridSanad->item(r, ColRowNumber)->setText(QString::number(r + 1));
        moveTo(qMin(row, rowCount() - 1), ColCol);
    }
    ShowCodeTitles();
    SumSanad();
}

void FrmSanad::copyRowAbove()
{
    const int row = currentRow();
    if (row <= 0) {
        Messages::warning(texts::kNoCopyRow);
        return;
    }
    RowCells above = rowCells(row - 1);
    for (int c = ColTafsili; c <= ColMarkaz; ++c)
        GridSanad->item(row, c)->setText(above[size_t(c)]);
    m_entry.editCol = above[ColCol];
    m_entry.editMoeen = above[ColMoeen];
    m_entry.editTafsili = above[ColTafsili];
    m_entry.editMarkaz = above[ColMarkaz];
    ShowCodeTitles();
    moveTo(row, ColMarkaz);
}

void FrmSanad::copyCellAbove()
{
    const int row = currentRow();
    if (row <= 0) {
        Messages::warning(texts::kNoCopyCell);
        return;
    }
    setEditorText(cell(row - 1, currentColumn()));
    if (QLineEdit *e = txtEditSanad())
        e->selectAll();
}

void FrmSanad::swapAmounts()
{
    const int row = currentRow();
    const QString debit = cell(row, ColDebit), credit = cell(row, ColCredit);
    GridSanad->item(row, ColDebit)->setText(credit);
    GridSanad->item(row, ColCredit)->setText(debit);
    setEditorText(cell(row, currentColumn()));
}

void FrmSanad::insertRow()
{
    const int row = qMax(0, currentRow());
    GridSanad->insertRow(row);
    setRowCells(row, RowCells{});
    m_written.insert(row, std::nullopt);
    for (int r = 0; r < rowCount(); ++r)
        GridSanad->item(r, ColRowNumber)->setText(QString::number(r + 1));
    m_insertMode = true;
    lblDescCode->clear();
    lblDescMarkaz->clear();
    lblDescJoze->clear();
    moveTo(row, ColCol);
}

void FrmSanad::multiplyAmount(int factor)
{
    const int column = currentColumn();
    if (column == ColDebit || column == ColCredit)
        if (const reader::Reading r = LineEntry::readAmount(editorText(), column); r.ok())
            setEditorText(QString::number(qint64(std::llround(r.value)) * factor));
    if (QLineEdit *e = txtEditSanad())
        e->end(false);
}

void FrmSanad::pickPhrase(QLineEdit *target, bool forLine)
{
    if (!target)
        return;
    // List 2 holds the voucher phrases; the pick is appended to the box.
    app::settings::frmWord::pick(m_session, 2, forLine ? app::settings::PhraseRequest::VoucherLine : app::settings::PhraseRequest::VoucherText,
                                 target, this);
    if (forLine)
        m_textChanged = true;
    target->setFocus();
}

void FrmSanad::showCodeList()
{
    GridViewCode->hide();
    if (!chkViewCode->isChecked() || !m_codeListShown)
        return;
    const int column = currentColumn(), row = currentRow();
    if (column == ColCol)
        m_entry.editCol = cell(row, ColCol);
    else if (column == ColMoeen)
        m_entry.editMoeen = cell(row, ColMoeen);
    else if (column == ColTafsili)
        m_entry.editTafsili = cell(row, ColTafsili);
    if (m_entry.editCol.isEmpty())
        m_entry.editCol = cell(row, ColCol);
    if (column == ColTafsili && m_entry.editMoeen.isEmpty())
        m_entry.editMoeen = cell(row, ColMoeen);
    const LineEntry entry(m_session.main(), m_editing_service.year(), m_settings);
    QString empty;
    const auto codes = entry.codeList(column, m_entry, &empty);
    if (codes.isEmpty()) {
        if (!empty.isEmpty())
            Messages::refuse(empty);
        return;
    }
    GridViewCode->setRowCount(int(codes.size()));
    for (int r = 0; r < codes.size(); ++r) {
        GridViewCode->setItem(r, 0, new QTableWidgetItem(codes[r].first));
        GridViewCode->setItem(r, 1, new QTableWidgetItem(codes[r].second));
    }
    GridViewCode->setCurrentCell(0, 0);
    GridViewCode->show();
}

void FrmSanad::pickFromCodeList()
{
    const int r = GridViewCode->currentRow();
    if (r < 0)
        return;
    setEditorText(GridViewCode->item(r, 0)->text());
    m_textChanged = true;
    commitCell();
    if (txtEditSanad())
        txtEditSanad()->setFocus();
}

void FrmSanad::openByName(const QString &form)
{
    if (QWidget *w = ui::ScreenRegistry::instance().create(form, m_session, this)) {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->exec();
        delete w;
    }
}

void FrmSanad::openPicker()
{
    const int column = currentColumn(), row = currentRow();
    int request = 0;
    switch (column) {
    case ColCol: request = 1; break;
    case ColMoeen: request = 2; break;
    case ColTafsili: request = 3; break;
    case ColJoze: request = 8; break;
    case ColMarkaz: request = 4; break;
    default: return;
    }
    const std::optional<picker::PickedCode> picked = pickCode(request, cell(row, ColCol), cell(row, ColMoeen));
    if (picked) {
        const bool combined = picker::isCombined(picked->level);
        if (combined) {
            // A combined pick fills the code cells and commits the last one.
            GridSanad->item(row, ColCol)->setText(picked->col);
            GridSanad->item(row, ColMoeen)->setText(picked->moeen);
            m_entry.editCol = picked->col;
            m_entry.editMoeen = picked->moeen;
            int last = ColMoeen;
            if (!picked->tafsili.isEmpty()) {
                GridSanad->item(row, ColTafsili)->setText(picked->tafsili);
                m_entry.editTafsili = picked->tafsili;
                last = ColTafsili;
            }
            GridSanad->setCurrentCell(row, last);
            placeEditor();
            setEditorText(last == ColTafsili ? picked->tafsili : picked->moeen);
        } else {
            setEditorText(picked->code);
        }
        m_textChanged = true;
    }
    commitCell();
}

// ---- Commands ------------------------------------------------------------

void FrmSanad::cmdAutoSanadNumber_Click()
{
    int highest = 0;
    const bool any = core::numbering::highestNumber(m_session.main(), m_editing_service.year(), &highest);
    txtNumberSanad->setText(QString::number(any ? highest + 1 : 1));
}

void FrmSanad::cmdAutoSanadDate_Click()
{
    txtDateSanad->setText(calendar::todayJalali());
    txtDateSanad->setFocus();
    txtDateSanad->selectAll();
}

void FrmSanad::cmdNew_Click()
{
    m_editing_service.requireNewFromTools();
    m_mode = Mode::New;
    m_finalVoucher = false;
    chkTools->setChecked(false);
    fraTools->hide();
    releaseShown();
    Form_Load();
}

void FrmSanad::cmdEdit_Click()
{
    if (m_finalVoucher)
        throw UserRefusal(core::texts::kFinalNotEdited);
    if (!m_locked)
        throw UserRefusal(core::texts::kNotHeldByUser);
    TabMaster->setTabEnabled(1, false);
    TabMaster->setTabEnabled(2, false);
    m_codeListShown = false;
    m_editing = true;
    GridSanad->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                               QAbstractItemView::DoubleClicked);
    int column = currentColumn();
    if (column == ColTafsili || column == ColMoeen || column < ColTafsili)
        column = ColCol;
    cmdEdit->hide();
    cmdSabt->show();
    cmdUndo->setEnabled(true);
    txtDescSanad->setEnabled(true);
    cmbTypeSanad->setEnabled(true);
    m_editStartDate = txtDateSanad->text();
    if (!m_settings.automaticNumber) {
        txtNumberSanad->setEnabled(true);
        cmdAutoSanadNumber->setEnabled(true);
    }
    if (!m_settings.automaticDate) {
        txtDateSanad->setEnabled(true);
        cmdAutoSanadDate->setEnabled(true);
    }
    chkRun->setEnabled(false);
    cmdRun->setEnabled(false);
    if (rowCount() == 0)
        AddRadifGrid();
    moveTo(qMax(0, currentRow()), column);
}

void FrmSanad::cmdUndo_Click()
{
    if (m_mode == Mode::New) {
        if (Messages::question(texts::kUndoNewAsk, false))
            NewSanad();
        return;
    }
    if (m_mode != Mode::Edit || !Messages::question(texts::kUndoEditAsk, false))
        return;
    showStored();
}

void FrmSanad::showStored()
{
    m_stamp = m_editing_service.store().stampOf(m_number);
    const std::optional<core::Voucher> stored = m_editing_service.store().load(m_number);
    m_editing = false;
    cmdSabt->hide();
    cmdEdit->show();
    cmdUndo->show();
    cmdUndo->setEnabled(false);
    txtDescSanad->setEnabled(false);
    GridSanad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (stored)
        ShowSanad(*stored);
    LockSanadFields();
    TabMaster->setTabEnabled(1, true);
    TabMaster->setTabEnabled(2, true);
}

bool FrmSanad::saveVoucher()
{
    core::SaveRequest request;
    request.mode = m_mode == Mode::New ? core::SaveMode::New : core::SaveMode::Edit;
    request.numberTyped = !txtNumberSanad->text().trimmed().isEmpty();
    if (request.numberTyped) {
        // Stored exactly as typed, or not at all: "4294967312" is no voucher 16.
        const std::optional<int> typed = core::numbering::typedNumber(txtNumberSanad->text());
        if (!typed) {
            Messages::refuse(core::texts::kNumberInvalid);
            txtNumberSanad->setFocus();
            return false;
        }
        request.voucher.header.number = *typed;
    }
    request.voucher.header.date = txtDateSanad->text();
    request.voucher.header.description = txtDescSanad->text();
    request.typeEmpty = cmbTypeSanad->currentText().isEmpty();
    request.voucher.header.type = core::typeCode(cmbTypeSanad->currentText());
    request.voucher.lines = workingLines();
    request.voucher.removedLineIds = m_removed;
    request.loadedNumber = m_number;
    request.editStartDate = m_editStartDate;
    request.clashDate = m_clashDate;
    if (m_mode == Mode::Edit)
        request.loadedStamp = m_stamp;
    const bool isNew = m_mode == Mode::New;
    request.keepEditing = isNew ? !chkNewClose->isChecked() : !chkEditClose->isChecked();
    const SaveResult result = m_editing_service.save(request, [](const QString &q) { return Messages::question(q, false); });
    m_clashDate = result.clashDate;
    if (!result.saved) {
        if (!result.refusal.isEmpty())
            Messages::refuse(result.refusal);
        if (result.changedElsewhere) {
            // What another workstation stored is shown; what was typed here is dropped.
            showStored();
            return false;
        }
        if (!result.heldOpen.isEmpty() && ui::ScreenRegistry::instance().has(lit(u"FrmSanadClose"))) {
            QVariantMap mode{{lit(u"LookOnly"), true}};
            if (QWidget *w = ui::ScreenRegistry::instance().create(lit(u"FrmSanadClose"), m_session, this, mode)) {
                if (auto *d = qobject_cast<QDialog *>(w))
                    d->exec();
                delete w;
            }
        }
        switch (result.focus) {
        case SaveResult::Focus::Number: txtNumberSanad->setFocus(); break;
        case SaveResult::Focus::Date: txtDateSanad->setFocus(); break;
        case SaveResult::Focus::Description: txtDescSanad->setFocus(); break;
        case SaveResult::Focus::Type: cmbTypeSanad->setFocus(); break;
        default: break;
        }
        return false;
    }
    Messages::info(result.message);
    m_locked = false;
    if (chkPrintSabt->isChecked() && cmdPrint->isEnabled()) {
        txtNumberSanad->setText(QString::number(result.number));
        cmdPrint_Click();
    }
    if (!request.keepEditing && !isNew) {
        m_closingAfterSave = true;
        m_mode = Mode::View; // nothing left to ask about
        close();
        return true;
    }
    if (!request.keepEditing) {
        m_mode = Mode::New;
        Form_Load();
        return true;
    }
    // The saved voucher comes back for editing; the save moved its lock to us.
    m_mode = Mode::Edit;
    m_number = result.number;
    m_locked = true;
    Form_Load();
    m_stamp = m_editing_service.store().stampOf(result.number);
    if (const auto stored = m_editing_service.store().load(result.number))
        ShowSanad(*stored);
    return true;
}

void FrmSanad::cmdSabt_Click()
{
    if (!(m_mode == Mode::New || (m_mode == Mode::Edit && m_editing)))
        return;
    saveVoucher();
    TabMaster->setTabEnabled(1, true);
    TabMaster->setTabEnabled(2, true);
    chkRun->setEnabled(true);
    cmdRun->setEnabled(true);
}

void FrmSanad::CmdDelSanad_Click()
{
    if (m_number == 0 || m_mode == Mode::New)
        throw AppError(errors::NoCurrentRecord, QStringLiteral(u"No current record."));
    if (!Messages::question(core::texts::kDeleteAskStart + txtNumberSanad->text() + core::texts::kAskEnd, false))
        return;
    m_editing_service.deleteTemporary(m_number);
    Messages::info(core::texts::kFinalTakenStart + txtNumberSanad->text() + core::texts::kDeletedEnd);
    m_locked = false;
    m_mode = Mode::View;
    close();
}

void FrmSanad::cmdDel_Click()
{
    if (m_mode == Mode::New)
        return;
    CmdDelSanad_Click();
}

void FrmSanad::cmdPrint_Click()
{
    // The voucher the number box names, the opening's -1 too.
    const std::optional<int> number = core::numbering::typedStoredNumber(txtNumberSanad->text());
    if (!number) {
        Messages::refuse(core::texts::kNumberInvalid);
        txtNumberSanad->setFocus();
        return;
    }
    QVariantMap mode{{lit(u"CurrentSanadNumber"), *number},
                     {lit(u"CurrentSanadDesc"), txtDescSanad->text()},
                     {lit(u"CurrentSanadDate"), txtDateSanad->text()},
                     {lit(u"RequestCode"), m_finalVoucher ? 15 : 10},
                     {lit(u"DirectToPrinter"), chkSendPrint->isChecked()}};
    if (QWidget *w = ui::ScreenRegistry::instance().create(lit(u"RepSanadRozaneh"), m_session, this, mode)) {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->exec();
        delete w;
    }
}

void FrmSanad::cmdBarghasht_Click()
{
    if (!m_finalVoucher)
        return;
    if (!Messages::question(core::texts::kReverseAskStart + txtNumberSanad->text() + core::texts::kAskEnd, false))
        return;
    const core::ReversalOutcome out = core::Reversal(m_session.main(), m_editing_service.year(), m_session.access).reverseLast(m_number);
    if (!out.done) {
        Messages::refuse(out.message);
        return;
    }
    Messages::info(out.message);
    m_mode = Mode::View;
    close();
}

void FrmSanad::cmdBarghashtGhatee_Click()
{
    if (!chkBargasht->isChecked())
        return;
    const QString typed = cmbGhateeNumber->currentText().trimmed();
    if (typed.isEmpty()) {
        Messages::refuse(core::texts::kRangeNoNumber);
        cmbGhateeNumber->setFocus();
        return;
    }
    // A number that does not fit would reverse down to another voucher.
    const std::optional<int> lowest = core::numbering::typedNumber(typed);
    if (!lowest) {
        Messages::refuse(core::texts::kNumberInvalid);
        cmbGhateeNumber->setFocus();
        return;
    }
    if (!Messages::question(core::texts::kRangeAskStart + typed + core::texts::kAskEnd, false))
        return;
    const core::ReversalOutcome out = core::Reversal(m_session.main(), m_editing_service.year(), m_session.access).reverseDownTo(*lowest);
    if (!out.done) {
        Messages::refuse(out.message);
        return;
    }
    Messages::info(out.message);
    m_mode = Mode::View;
    close();
}

// ---- Browsing ------------------------------------------------------------

void FrmSanad::releaseShown()
{
    if (m_number != 0 && m_locked && !m_finalVoucher)
        core::VoucherLocks(m_session.main(), m_editing_service.year()).release(m_number, m_session.userName);
    m_locked = false;
}

bool FrmSanad::loadVoucher(int number, std::optional<int> leftNumber)
{
    core::OpenRequest request;
    request.number = number;
    request.finalVoucher = m_finalVoucher;
    request.mode = m_mode == Mode::Edit ? core::OpenMode::Edit : m_mode == Mode::Delete ? core::OpenMode::Delete : core::OpenMode::View;
    if (m_locked && leftNumber)
        request.leftNumber = leftNumber;
    const core::OpenResult result = m_editing_service.store().openForEditor(
        request, m_session.userName, [](const QString &q) { return Messages::question(q, true); });
    if (!result.loaded) {
        if (!result.refusal.isEmpty())
            Messages::refuse(result.refusal);
        return false;
    }
    if (request.leftNumber)
        m_locked = false;
    m_number = number;
    m_locked = result.locked;
    m_stamp = result.stamp;
    Form_Load();
    ShowSanad(result.voucher);
    return true;
}

void FrmSanad::cmdFirst_Click()
{
    const QList<int> list = m_finalVoucher ? m_editing_service.store().finalNumbers() : m_editing_service.store().temporaryNumbers();
    if (list.isEmpty())
        return;
    cmdFirst->setEnabled(false);
    cmdPerv->setEnabled(false);
    cmdNext->setEnabled(true);
    cmdLast->setEnabled(true);
    loadVoucher(list.first(), m_number);
}

void FrmSanad::cmdLast_Click()
{
    const QList<int> list = m_finalVoucher ? m_editing_service.store().finalNumbers() : m_editing_service.store().temporaryNumbers();
    if (list.isEmpty())
        return;
    cmdFirst->setEnabled(true);
    cmdPerv->setEnabled(true);
    cmdNext->setEnabled(false);
    cmdLast->setEnabled(false);
    loadVoucher(list.last(), m_number);
}

void FrmSanad::cmdNext_Click()
{
    const QList<int> list = m_finalVoucher ? m_editing_service.store().finalNumbers() : m_editing_service.store().temporaryNumbers();
    if (list.isEmpty())
        return;
    int target = 0;
    if (list.contains(m_number + 1)) {
        for (QPushButton *b : {cmdFirst, cmdPerv, cmdNext, cmdLast})
            b->setEnabled(true);
        target = m_number + 1;
    } else if (m_number >= list.last()) {
        cmdNext->setEnabled(false);
        cmdLast->setEnabled(false);
        return;
    } else {
        for (int n : list)
            if (n > m_number) {
                target = n;
                break;
            }
    }
    loadVoucher(target, m_number);
}

void FrmSanad::cmdPerv_Click()
{
    const QList<int> list = m_finalVoucher ? m_editing_service.store().finalNumbers() : m_editing_service.store().temporaryNumbers();
    if (list.isEmpty())
        return;
    int target = 0;
    if (list.contains(m_number - 1)) {
        for (QPushButton *b : {cmdFirst, cmdPerv, cmdNext, cmdLast})
            b->setEnabled(true);
        target = m_number - 1;
    } else if (m_number <= list.first()) {
        cmdFirst->setEnabled(false);
        cmdPerv->setEnabled(false);
        return;
    } else {
        for (int i = int(list.size()) - 1; i >= 0; --i)
            if (list[i] < m_number) {
                target = list[i];
                break;
            }
    }
    loadVoucher(target, m_number);
}

void FrmSanad::cmdRun_Click()
{
    const QString typed = cmbSanadNumber->currentText().trimmed();
    if (!chkRun->isChecked() || typed.isEmpty())
        return;
    if (m_mode == Mode::New && !m_written.isEmpty() && m_written.first())
        return; // a voucher being typed is saved or dropped first
    // Any stored number, the opening's -1 too, but never one that does not fit.
    const std::optional<int> number = core::numbering::typedStoredNumber(typed);
    if (!number) {
        Messages::refuse(core::texts::kNumberInvalid);
        return;
    }
    if (m_mode == Mode::New)
        m_mode = m_session.access.allows(16, 4) ? Mode::Edit : Mode::View;
    loadVoucher(*number, m_number);
}

void FrmSanad::cmdView_Click()
{
    m_mode = Mode::View;
    chkRun->setEnabled(true);
    cmbSanadNumber->setEnabled(true);
    cmdRun->setEnabled(true);
}

void FrmSanad::chkTools_Click()
{
    SSTab1->setCurrentIndex(0);
    fraTools->show();
    const bool isNew = m_mode == Mode::New;
    if (m_mode == Mode::View)
        chkPrintSabt->setEnabled(false);
    cmdView->setEnabled(isNew);
    if (!isNew)
        chkNewClose->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{chkRun, cmdRun, cmdNew, cmdEdit1, cmdDel, cmdNext, cmdPerv, cmdFirst, cmdLast})
        w->setEnabled(!isNew);
    if (m_mode != Mode::Edit)
        chkEditClose->setEnabled(false);
    if (cmdSabt->isVisible()) {
        chkRun->setEnabled(false);
        cmdRun->setEnabled(false);
    }
    if (!m_finalVoucher) {
        chkBargasht->setEnabled(false);
        cmbGhateeNumber->setEnabled(false);
    } else {
        for (QWidget *w : std::initializer_list<QWidget *>{chkPrintSabt, chkRun, cmbSanadNumber, cmdRun, cmdNew, cmdDel, cmdNext,
                                                           cmdPerv, cmdFirst, cmdLast})
            w->setEnabled(false);
        cmdEdit1->setEnabled(false);
    }
}

void FrmSanad::cmdSetting_Click()
{
    if (!m_session.access.allows(7, 2))
        throw UserRefusal(core::texts::kNoSettingsRight);
    if (QWidget *w = ui::ScreenRegistry::instance().create(lit(u"frmSettingAcc"), m_session, this)) {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->exec();
        delete w;
    }
    m_settings = core::AccountingSettingsStore(m_session.main(), m_editing_service.year()).read();
}

void FrmSanad::cmdEmza_Click()
{
    if (!m_session.access.allows(21, 2))
        throw UserRefusal(core::texts::kNoEmzaRight);
    if (QWidget *w = ui::ScreenRegistry::instance().create(lit(u"FrmEmzaAcc"), m_session, this)) {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->exec();
        delete w;
    }
}

void FrmSanad::cmdOpenAsnad_Click()
{
    if (!m_session.access.allows(11, 2))
        throw UserRefusal(QStringLiteral(u"امكان مديريت سندهاي در حال ويرايش براي كاربر جاري وجود ندارد"));
    if (QWidget *w = ui::ScreenRegistry::instance().create(lit(u"FrmSanadClose"), m_session, this)) {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->exec();
        delete w;
    }
}

void FrmSanad::closeEvent(QCloseEvent *event)
{
    if (m_closingAfterSave) {
        event->accept();
        operationsPanel->dropChoices();
        return;
    }
    // A new voucher without a line typed has nothing a save could keep.
    const bool untouchedNew = m_mode == Mode::New && editorText().trimmed().isEmpty() &&
                              std::none_of(m_written.cbegin(), m_written.cend(), [](const auto &w) { return w.has_value(); });
    const bool entering = (m_mode == Mode::New && !untouchedNew) || (m_mode == Mode::Edit && m_editing);
    if (entering) {
        const int answer = ui::Messages::current().ask(texts::kCloseAsk, ui::Messages::title(), false) ? 1 : 0;
        // Yes saves and closes on success; No closes without saving.
        if (answer == 1) {
            bool saved = false;
            ui::guarded(lit(u" cmdSabt_Click "), [&] { saved = saveVoucher(); });
            if (!saved) {
                event->ignore();
                return;
            }
            if (m_closingAfterSave || isHidden()) {
                event->accept();
                return;
            }
        }
    }
    releaseShown();
    operationsPanel->dropChoices();
    event->accept();
}

} // namespace tarvelo::accounting::vouchers
