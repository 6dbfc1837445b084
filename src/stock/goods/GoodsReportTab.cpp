/*
 * Builds the search controls, turns their present state into a GoodsSearch and shows what
 * searchGoods() returns. Both toolbar keys go through press() and end in fill(), which reads
 * search() afresh, fills the grid and uncovers it together with the print button. Editing a text
 * or picking from a box calls hideResult(), which covers both again. The unit and category choices
 * come from the owner through setLists().
 */
#include "stock/goods/GoodsReportTab.h"
#include "common/ui/NumberBoxes.h"
#include "common/text/Literal.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "stock/core/StockTexts.h"
#include "stock/goods/GoodsColumns.h"
#include "stock/printouts/RptAnbarKala.h"
#include "stock/ui/FormParts.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tarvelo::stock {

using ui::named;

GoodsReportTab::GoodsReportTab(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    txtCodeRep = named(new QLineEdit, "txtCodeRep");
    txtNameRep = named(new QLineEdit, "txtNameRep");
    cmbVahedRep = named(new QComboBox, "cmbVahedRep");
    cmbDasteRep = named(new QComboBox, "cmbDasteRep");
    cmbSortRep = named(new QComboBox, "cmbSortRep");
    // These lists take typed texts too; a typed text is used as it stands.
    for (QComboBox *c : {cmbVahedRep, cmbDasteRep, cmbSortRep}) {
        // With Qt's default policy, pressing Enter in an editable box would add the typed text to
        // the list as a new choice.
        ui::wordsBox(c);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    ui::columnCodeBox(txtCodeRep, db::Role::Main, QStringLiteral("Res_tblKala"), QStringLiteral("txtCodeKala"));
    ui::wordsBox(txtNameRep); // part of a name searched for
    cmbSortRep->addItems(goodsSortTexts());
    optAll = named(new QRadioButton(lit(u"همه")), "optAll");
    optRaked = named(new QRadioButton(lit(u"کالاهاي غيرفعال")), "optRaked");
    optNoRaked = named(new QRadioButton(lit(u"کالاهاي فعال")), "optNoRaked");
    // The toolbar's keys are routed to press(), so a click and a call from code take the same
    // path.
    tblSearch = filterToolbar("tblSearch", this, [this](const QString &k) { press(k); });
    GridRep = named(new QTableWidget, "GridRep");
    cmdPrint = named(new QPushButton(lit(u"چاپ")), "cmdPrint");

    auto *g = new QGridLayout;
    addLabelled(g, 0, 0, lit(u"کد کالا"), txtCodeRep);
    addLabelled(g, 0, 2, lit(u"شرح كالا"), txtNameRep);
    addLabelled(g, 1, 0, lit(u"واحد كالا"), cmbVahedRep);
    addLabelled(g, 1, 2, lit(u"دسته بندي"), cmbDasteRep);
    addLabelled(g, 2, 0, lit(u"مرتب براساس"), cmbSortRep);
    auto *options = new QHBoxLayout;
    options->addWidget(optAll);
    options->addWidget(optRaked);
    options->addWidget(optNoRaked);
    g->addLayout(options, 2, 2, 1, 2);
    g->addWidget(tblSearch, 0, 4);
    g->addWidget(cmdPrint, 1, 4);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(g);
    outer->addWidget(GridRep, 1);
    ui::setupGrid(GridRep, goodsColumns());

    // textChanged also fires when code changes the text, so the clear() calls in press() hide an
    // old result too. activated fires only for the user's own choice, so setCurrentIndex() in
    // setLists() and press() does not come through here.
    for (QLineEdit *e : {txtCodeRep, txtNameRep})
        connect(e, &QLineEdit::textChanged, this, [this] { hideResult(); });
    for (QComboBox *c : {cmbVahedRep, cmbDasteRep, cmbSortRep})
        connect(c, &QComboBox::activated, this, [this] { hideResult(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral("  "), [this] { print(); }); });
    optNoRaked->setChecked(true);
    cmbSortRep->setCurrentIndex(0);
    hideResult();
}

// Appends to the lists, so a second call would show each unit and category twice.
void GoodsReportTab::setLists(const QStringList &units, const QStringList &categories)
{
    cmbVahedRep->addItems(units);
    cmbDasteRep->addItems(categories);
    // Adding items to an empty box selects the first one. Going back to -1 leaves no choice,
    // otherwise the first search would be narrowed to the first unit and category.
    cmbVahedRep->setCurrentIndex(-1);
    cmbDasteRep->setCurrentIndex(-1);
}

GoodsSearch GoodsReportTab::search() const
{
    GoodsSearch s;
    // Active is what remains when neither of the other two buttons is checked.
    s.activity = optAll->isChecked()     ? GoodsSearch::Activity::All
                 : optRaked->isChecked() ? GoodsSearch::Activity::Inactive
                                         : GoodsSearch::Activity::Active;
    s.code = txtCodeRep->text();
    s.name = txtNameRep->text();
    // currentText() covers a picked item and a typed text alike; with neither, it is empty.
    s.unit = cmbVahedRep->currentText();
    s.category = cmbDasteRep->currentText();
    s.sortText = cmbSortRep->currentText();
    return s;
}

void GoodsReportTab::hideResult()
{
    GridRep->hide();
    cmdPrint->hide();
}

void GoodsReportTab::press(const QString &key)
{
    ui::guarded(QStringLiteral("  "), [&] {
        // Undoing the filter also runs a search, with the starting conditions: active goods, empty
        // texts and the first sort order. A key other than these two returns before fill().
        if (key == QStringLiteral("UndoFillter")) {
            txtCodeRep->clear();
            txtNameRep->clear();
            // A typed text need not be an item of the list, so the index and the edit text are
            // both cleared.
            cmbVahedRep->setCurrentIndex(-1);
            cmbVahedRep->setEditText(QString());
            cmbDasteRep->setCurrentIndex(-1);
            cmbDasteRep->setEditText(QString());
            optNoRaked->setChecked(true);
            cmbSortRep->setCurrentIndex(0);
        } else if (key != QStringLiteral("Fillter")) {
            return;
        }
        fill();
    });
}

void GoodsReportTab::fill()
{
    const QVector<QSqlRecord> rows = searchGoods(m_session.main(), search());
    if (rows.isEmpty()) {
        // The old rows are covered before the message appears, so they do not stand behind it as
        // if they were the answer.
        hideResult();
        ui::Messages::refuse(lit(u"براي انتخاب هاي مورد نظر رکوردي يافت نشد"));
        return;
    }
    ui::fillGrid(GridRep, goodsColumns(), rows);
    GridRep->show();
    cmdPrint->show();
}

// The printout is given the conditions as they stand at this moment, not the rows in the grid.
void GoodsReportTab::print() { printouts::showRptAnbarKala(m_session, search(), this); }

} // namespace tarvelo::stock
