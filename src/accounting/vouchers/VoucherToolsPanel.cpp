/*
 * Builds the tools group of the voucher editor as three tabs and decides which of its controls are
 * usable. The constructor makes the pages, then wires the launchers, the close key and the two
 * ticks that fill the number lists; the browsing and run buttons are left as public members for
 * the form to connect. The panel starts hidden, and openFor() shows it and sets the controls for
 * the current voucher. Launchers go through ui::guarded, check the user's right where one is
 * needed, and run the other screen modally, so control comes back here when that screen is closed.
 */
#include "accounting/vouchers/VoucherToolsPanel.h"
#include "accounting/books/Books.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/vouchers/VoucherTexts.h"
#include "common/core/AppError.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace tarvelo::accounting::vouchers {

namespace {
QPushButton *toolButton(QWidget *parent, const char *name, const QString &caption)
{
    return ui::named(new QPushButton(caption, parent), name);
}

// The tick is set before any handler is connected to the box, so a default of "on" triggers
// nothing.
QCheckBox *toolCheck(QWidget *parent, const char *name, const QString &caption, bool ticked = false)
{
    auto *c = ui::named(new QCheckBox(caption, parent), name);
    c->setChecked(ticked);
    return c;
}
} // namespace

// The order matters: SSTab1 has to exist before the two build methods, which parent their pages on
// it, and connectLaunchers() needs the buttons that buildLaunchers() creates.
VoucherToolsPanel::VoucherToolsPanel(Session &session, QWidget *parent) : QGroupBox(texts::kTools, parent), m_session(session)
{
    setObjectName(lit(u"fraTools"));
    auto *v = new QVBoxLayout(this);
    SSTab1 = ui::named(new QTabWidget(this), "SSTab1");
    v->addWidget(SSTab1);
    // Its close key beside the tabs, at the far end from them: the panel
    // takes no row of its own for it, which a desktop with a tall panel lacks.
    cmdClose = toolButton(SSTab1, "cmdClose", lit(u"X"));
    SSTab1->setCornerWidget(cmdClose, Qt::TopRightCorner);

    SSTab1->addTab(buildSettings(), QStringLiteral(u"تنظيمات"));
    auto *print = new QWidget(SSTab1);
    auto *p = new QVBoxLayout(print);
    chkSendPrint = toolCheck(print, "chkSendPrint", texts::kSendPrint);
    p->addWidget(chkSendPrint);
    SSTab1->addTab(print, QStringLiteral(u"تنظيمات چاپ"));
    SSTab1->addTab(buildLaunchers(), QStringLiteral(u"امكانات"));
    // Stays out of sight until openFor() shows it.
    hide();
    connectLaunchers();

    connect(cmdClose, &QPushButton::clicked, this, [this] {
        // The callback is optional; the panel hides itself whether or not the form has set one.
        if (closed)
            closed();
        hide();
    });
    // Both handlers below take their own copy of this local. Captured by reference it would dangle
    // as soon as the constructor returns.
    const VoucherEditing editing(m_session);
    // The list is cleared on both changes of the tick and read from the store afresh when it goes
    // on. Ticking again therefore shows the present numbers without doubling them, and unticking
    // leaves the list empty.
    connect(chkRun, &QCheckBox::toggled, this, [this, editing](bool on) {
        cmbSanadNumber->clear();
        if (on)
            for (int n : editing.store().temporaryNumbers())
                cmbSanadNumber->addItem(QString::number(n));
    });
    // The same pattern for the numbers of final vouchers, in the other list.
    connect(chkBargasht, &QCheckBox::toggled, this, [this, editing](bool on) {
        cmbGhateeNumber->clear();
        if (on)
            for (int n : editing.store().finalNumbers())
                cmbGhateeNumber->addItem(QString::number(n));
    });
}

QWidget *VoucherToolsPanel::buildSettings()
{
    auto *settings = new QWidget(SSTab1);
    auto *g = new QGridLayout(settings);
    cmdNew = toolButton(settings, "cmdNew", texts::kNew);
    cmdEdit1 = toolButton(settings, "cmdEdit1", texts::kEdit);
    cmdDel = toolButton(settings, "cmdDel", texts::kDelete);
    cmdFirst = toolButton(settings, "cmdFirst", QStringLiteral(u"اولين"));
    cmdPerv = toolButton(settings, "cmdPerv", QStringLiteral(u"قبلي"));
    cmdNext = toolButton(settings, "cmdNext", QStringLiteral(u"بعدي"));
    cmdLast = toolButton(settings, "cmdLast", QStringLiteral(u"آخرين"));
    cmdView = toolButton(settings, "cmdView", QStringLiteral(u"ديدن سند"));
    int c = 0;
    // The order in this list is the order on screen: cmdNew takes column 0 and cmdView column 7.
    for (QPushButton *b : {cmdNew, cmdEdit1, cmdDel, cmdFirst, cmdPerv, cmdNext, cmdLast, cmdView})
        g->addWidget(b, 0, c++);
    chkViewCode = toolCheck(settings, "chkViewCode", texts::kViewCode);
    chkPrintSabt = toolCheck(settings, "chkPrintSabt", texts::kPrintSabt);
    // The two switches about what follows a save start ticked, unlike the others on this page.
    chkNewClose = toolCheck(settings, "chkNewClose", texts::kNewClose, true);
    chkEditClose = toolCheck(settings, "chkEditClose", texts::kEditClose, true);
    g->addWidget(chkViewCode, 1, 0, 1, 2);
    g->addWidget(chkPrintSabt, 1, 2, 1, 2);
    g->addWidget(chkNewClose, 2, 0, 1, 4);
    g->addWidget(chkEditClose, 3, 0, 1, 4);
    chkRun = toolCheck(settings, "chkRun", texts::kRunCheck);
    cmbSanadNumber = ui::named(new QComboBox(settings), "cmbSanadNumber");
    // Editable, so a number can be typed as well as picked. It also has to come before codeBox()
    // below, because lineEdit() is null for a combo box that is not editable.
    cmbSanadNumber->setEditable(true);
    cmdRun = toolButton(settings, "cmdRun", QStringLiteral(u"»"));
    g->addWidget(chkRun, 4, 0, 1, 2);
    g->addWidget(cmbSanadNumber, 4, 2);
    g->addWidget(cmdRun, 4, 3);
    chkBargasht = toolCheck(settings, "chkBargasht", core::texts::kRangeCaption);
    cmbGhateeNumber = ui::named(new QComboBox(settings), "cmbGhateeNumber");
    cmbGhateeNumber->setEditable(true);
    ui::codeBox(cmbGhateeNumber->lineEdit());
    ui::codeBox(cmbSanadNumber->lineEdit());
    cmdBarghashtGhatee = toolButton(settings, "cmdBarghashtGhatee", QStringLiteral(u"»"));
    g->addWidget(chkBargasht, 5, 0, 1, 2);
    g->addWidget(cmbGhateeNumber, 5, 2);
    g->addWidget(cmdBarghashtGhatee, 5, 3);
    return settings;
}

QWidget *VoucherToolsPanel::buildLaunchers()
{
    auto *tools = new QWidget(SSTab1);
    auto *t = new QGridLayout(tools);
    cmdTaraz = toolButton(tools, "cmdTaraz", QStringLiteral(u"تراز"));
    cmdDafater = toolButton(tools, "cmdDafater", QStringLiteral(u"دفاتر"));
    cmdRoznameh = toolButton(tools, "cmdRoznameh", QStringLiteral(u"دفتر روزنامه"));
    cmdCode = toolButton(tools, "cmdCode", QStringLiteral(u"ايجاد كدينگ"));
    cmdCopy = toolButton(tools, "cmdCopy", QStringLiteral(u"كپي و انتقال اسناد"));
    cmdRepTop = toolButton(tools, "cmdRepTop", QStringLiteral(u"گزارشگيري پيشرفته"));
    cmdEmza = toolButton(tools, "cmdEmza", QStringLiteral(u"تعريف امضاها"));
    cmdOpenAsnad = toolButton(tools, "cmdOpenAsnad", QStringLiteral(u"مديريت سندها"));
    cmdSetting = toolButton(tools, "cmdSetting", QStringLiteral(u"تنظيمات"));
    int c = 0;
    // Three buttons to a row: cmdCopy has index 4, which gives row 4 / 3 = 1 and column 4 % 3 = 1.
    // The comma raises c after the button has been placed.
    for (QPushButton *b : {cmdTaraz, cmdDafater, cmdRoznameh, cmdCode, cmdCopy, cmdRepTop, cmdEmza, cmdOpenAsnad, cmdSetting})
        t->addWidget(b, c / 3, c % 3), ++c;
    return tools;
}

void VoucherToolsPanel::connectLaunchers()
{
    // Screens of other subsystems open by name; the copy-and-transfer screen
    // belongs to no part of this system.
    ui::requireScreen(cmdTaraz, lit(u"FrmSelectRep"));
    // All three book buttons lead to the one FrmSelectRep screen; the table below holds what sets
    // them apart.
    ui::requireScreen(cmdDafater, lit(u"FrmSelectRep"));
    ui::requireScreen(cmdRoznameh, lit(u"FrmSelectRep"));
    // One row for each book: the book whose right is checked, the values handed to the screen, and
    // the label given to the guard. The trial balance and the journal share request code 14, so
    // the journal value, 0 or -1, is what tells them apart.
    const struct {
        QPushButton *button;
        books::Book book;
        int requestCode, journal;
        const char *label;
    } bookButtons[] = {{cmdTaraz, books::Book::TrialBalance, 14, 0, " cmdTaraz_Click "},
                       {cmdDafater, books::Book::Ledger, 21, 0, " cmdDafater_Click "},
                       {cmdRoznameh, books::Book::Journal, 14, -1, " cmdRoznameh_Click "}};
    // The handler captures the table row by value, since the table is a local that is gone by the
    // time a button is clicked.
    for (const auto &b : bookButtons)
        connect(b.button, &QPushButton::clicked, this, [this, b] {
            ui::guarded(QString::fromLatin1(b.label), [&] {
                // The right is checked at the click and before the screen is created, so a refused
                // user gets the message and no window.
                try {
                    books::requireBookRight(m_session.access, b.book, books::Opener::Editor);
                } catch (const UserRefusal &e) {
                    ui::Messages::refuse(QString::fromUtf8(e.what()));
                    return;
                }
                // The unique_ptr destroys the screen once exec() returns, or when an exception
                // leaves the block, instead of letting it live on under its parent window. A
                // widget that is not a dialog is destroyed without being run.
                std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(
                    lit(u"FrmSelectRep"), m_session, window(),
                    QVariantMap{{lit(u"RequestCode"), b.requestCode}, {lit(u"IsJournalReport"), b.journal}, {lit(u"Opener"), lit(u"Editor")}}));
                if (auto *d = qobject_cast<QDialog *>(w.get()))
                    d->exec();
            });
        });
    ui::requireScreen(cmdRepTop, lit(u"FrmAccSearch"));
    ui::requireScreen(cmdOpenAsnad, lit(u"FrmSanadClose"));
    cmdCopy->setEnabled(false);
    cmdCopy->setToolTip(ui::kNotAvailable);
    // The handlers called here and below may throw UserRefusal, so they have to be entered through
    // the guard.
    connect(cmdCode, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdCode_Click "), [&] { openModal(lit(u"FrmAccCode")); }); });
    connect(cmdSetting, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdSetting_Click "), [&] { cmdSetting_Click(); }); });
    connect(cmdEmza, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdEmza_Click "), [&] { cmdEmza_Click(); }); });
    connect(cmdOpenAsnad, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdOpenAsnad_Click "), [&] { cmdOpenAsnad_Click(); }); });
}

// Runs a screen by its registered name and returns after it is closed. When the registry gives
// back null, nothing happens. The widget is deleted here because exec() only hides a dialog when
// it ends.
void VoucherToolsPanel::openModal(const QString &form)
{
    if (QWidget *w = ui::ScreenRegistry::instance().create(form, m_session, window())) {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->exec();
        delete w;
    }
}

// The steps run from general to special, and a later one overrides an earlier one. With Mode::Edit
// and a final voucher, for instance, the loop over the browsing buttons first enables cmdNew and
// cmdDel, and the last branch turns them off again. Moving the final-voucher branch up would undo
// its effect.
void VoucherToolsPanel::openFor(Mode mode, bool finalVoucher, bool saving)
{
    SSTab1->setCurrentIndex(0);
    show();
    const bool isNew = mode == Mode::New;
    if (mode == Mode::View)
        chkPrintSabt->setEnabled(false);
    // The view command is the opposite of the browsing and editing commands below: it is open for
    // a new voucher only, they for any other mode.
    cmdView->setEnabled(isNew);
    if (!isNew)
        chkNewClose->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{chkRun, cmdRun, cmdNew, cmdEdit1, cmdDel, cmdNext, cmdPerv, cmdFirst, cmdLast})
        w->setEnabled(!isNew);
    if (mode != Mode::Edit)
        chkEditClose->setEnabled(false);
    // Must follow the loop above, which would otherwise switch the run controls on again during a
    // save.
    if (saving) {
        chkRun->setEnabled(false);
        cmdRun->setEnabled(false);
    }
    // The reversal belongs to final vouchers, so its controls are turned off for a temporary one.
    // For a final voucher the branch leaves them alone and shuts off running, browsing, deleting
    // and editing instead.
    if (!finalVoucher) {
        chkBargasht->setEnabled(false);
        cmbGhateeNumber->setEnabled(false);
    } else {
        for (QWidget *w : std::initializer_list<QWidget *>{chkPrintSabt, chkRun, cmbSanadNumber, cmdRun, cmdNew, cmdDel, cmdNext,
                                                           cmdPerv, cmdFirst, cmdLast})
            w->setEnabled(false);
        cmdEdit1->setEnabled(false);
    }
}

// Public, so the form can call it directly; the right is checked inside and therefore holds for
// those calls as well. settingsChanged runs after the modal screen has closed, whether or not the
// user altered something there.
void VoucherToolsPanel::cmdSetting_Click()
{
    if (!m_session.access.allows(7, 2))
        throw UserRefusal(core::texts::kNoSettingsRight);
    openModal(lit(u"frmSettingAcc"));
    if (settingsChanged)
        settingsChanged();
}

void VoucherToolsPanel::cmdEmza_Click()
{
    if (!m_session.access.allows(21, 2))
        throw UserRefusal(core::texts::kNoEmzaRight);
    openModal(lit(u"FrmEmzaAcc"));
}

void VoucherToolsPanel::cmdOpenAsnad_Click()
{
    // Checked before openModal(), so the throw leaves without a screen having been created.
    if (!m_session.access.allows(11, 2))
        throw UserRefusal(QStringLiteral(u"امكان مديريت سندهاي در حال ويرايش براي كاربر جاري وجود ندارد"));
    openModal(lit(u"FrmSanadClose"));
}

} // namespace tarvelo::accounting::vouchers
