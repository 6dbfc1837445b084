/*
 * Shows the sale menu as a filtered, sorted list and sends one chosen item, with its price and
 * quantity, to the order form. A change in the category, sort or search box refills the list and
 * then empties the choice. Choosing a row copies its four cells into the choice fields, and the
 * pick later reads code and price back from those fields, so the widgets themselves hold the state
 * between the steps. The order form is held through a QPointer and may be gone by the time a pick
 * is made.
 */
#include "orders/classic/FrmSelect.h"
#include "common/ui/CurrentRow.h"
#include "common/core/Figures.h"

#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/Screens.h"
#include "orders/classic/ClassicTexts.h"
#include "orders/classic/FrmSefaresh.h"
#include "orders/core/OrderChoiceLists.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::orders::classic {

FrmSelect::FrmSelect(Session &session, FrmSefaresh *orderForm, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
    , m_orderForm(orderForm)
{
    setObjectName(lit(u"FrmSelect"));
    setWindowTitle(texts::kPickerCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *root = new QVBoxLayout(this);
    auto *filters = new QHBoxLayout;
    cmbGhazaDasteh = new QComboBox(this);
    cmbGhazaDasteh->setObjectName(lit(u"cmbGhazaDasteh"));
    cmbSort = new QComboBox(this);
    cmbSort->setObjectName(lit(u"cmbSort"));
    // fillList compares the current text with these same constants, so an entry added here needs a
    // branch there or it sorts by code.
    cmbSort->addItems({texts::kSortCode, texts::kHeadName, texts::kSortPriceDown, texts::kSortPriceUp, texts::kSortMenu});
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(lit(u"txtSearch"));
    ui::wordsBox(txtSearch);
    filters->addWidget(cmbGhazaDasteh);
    filters->addWidget(cmbSort);
    filters->addWidget(txtSearch, 1);
    root->addLayout(filters);

    GridView = new QTableWidget(this);
    GridView->setObjectName(lit(u"GridView"));
    GridView->setColumnCount(4);
    GridView->setHorizontalHeaderLabels({texts::kSortCode, texts::kHeadName, texts::kHeadNormal, texts::kHeadSpecial});
    GridView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridView->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridView->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The code and the prices as wide as the largest they hold, the name
    // what is left of a list wide enough for all four: no sideways bar.
    {
        const QString widest = figures::longestText(figures::Kind::Price);
        ui::fitColumnTo(GridView, 0, 0, {lit(u"99999")});
        ui::fitColumnTo(GridView, 2, 0, {widest});
        ui::fitColumnTo(GridView, 3, 0, {widest});
        const int name = GridView->fontMetrics().horizontalAdvance(lit(u"چلو كباب كوبيده مخصوص با گوجه"));
        // The minimum adds what surrounds the columns too: the row header, the frame on both sides
        // and room for a vertical scroll bar. Without these the stretched name column would be
        // narrower than the sample name.
        GridView->setMinimumWidth(GridView->columnWidth(0) + name + GridView->columnWidth(2) + GridView->columnWidth(3)
                                  + GridView->verticalHeader()->sizeHint().width() + 2 * GridView->frameWidth()
                                  + GridView->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }
    root->addWidget(GridView, 1);

    auto *choice = new QFormLayout;
    lblCode = new QLabel(this);
    lblCode->setObjectName(lit(u"lblCode"));
    lblName = new QLabel(this);
    lblName->setObjectName(lit(u"lblName"));
    lblCur1 = new QPushButton(this);
    lblCur1->setObjectName(lit(u"lblCur1"));
    lblCur1->setFlat(true);
    lblCur2 = new QPushButton(this);
    lblCur2->setObjectName(lit(u"lblCur2"));
    lblCur2->setFlat(true);
    txtCur = new QLineEdit(this);
    txtCur->setObjectName(lit(u"txtCur"));
    ui::amountBox(txtCur, priceField(orders::texts::kHeadPrice));
    cmbTedad = new QComboBox(this);
    cmbTedad->setObjectName(lit(u"cmbTedad"));
    cmbTedad->setEditable(true);
    {
        reader::Field qty = lineQuantityField(texts::kHeadQty);
        qty.required = false;
        ui::quantityBox(cmbTedad->lineEdit(), qty);
    }
    for (int i = 1; i <= 20; ++i)
        cmbTedad->addItem(QLatin1Char(' ') + QString::number(i));
    cmdSabt = new QPushButton(texts::kCaption, this);
    cmdSabt->setObjectName(lit(u"cmdSabt"));
    choice->addRow(texts::kSortCode, lblCode);
    choice->addRow(texts::kHeadName, lblName);
    choice->addRow(texts::kHeadNormal, lblCur1);
    choice->addRow(texts::kHeadSpecial, lblCur2);
    choice->addRow(QString(), txtCur);
    choice->addRow(texts::kHeadQty, cmbTedad);
    choice->addRow(cmdSabt);
    root->addLayout(choice);

    // The choice is emptied after every refill, also when nothing matched, so an item picked from
    // the former list cannot be written: writePick returns while lblCode is empty.
    const auto refresh = [this] { ui::guarded(ui::kBlankLabel, [&] { fillList(); clearChoice(); }); };
    connect(cmbGhazaDasteh, &QComboBox::currentTextChanged, this, refresh);
    connect(cmbSort, &QComboBox::currentTextChanged, this, refresh);
    connect(txtSearch, &QLineEdit::textChanged, this, refresh);
    ui::followCurrentRow(GridView, [this](int row) { chooseRow(row); })->setClickShowsAgain(true);
    // The row is chosen again before writing, so the line gets the double-clicked item at its
    // normal price, even if another price had been typed into txtCur.
    connect(GridView, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        chooseRow(row);
        writePick();
    });
    // The two price labels are buttons: a click copies that price into txtCur, the only price
    // writePick reads. Their text must therefore stay in a form reader::amount accepts.
    connect(lblCur1, &QPushButton::clicked, this, [this] { txtCur->setText(lblCur1->text()); });
    connect(lblCur2, &QPushButton::clicked, this, [this] { txtCur->setText(lblCur2->text()); });
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { writePick(); }); });

    cmbSort->blockSignals(true);
    cmbSort->setCurrentIndex(0);
    cmbSort->blockSignals(false);
    // Signals are held while the list is built, since the first item added to an empty combo
    // becomes current and would already run refresh. The list is filled once, by the guarded call
    // at the end.
    cmbGhazaDasteh->blockSignals(true);
    cmbGhazaDasteh->addItem(QString()); // an empty choice lists every category
    // Without an order form the empty entry stays the only category.
    if (m_orderForm)
        for (const MenuCategory &c : m_orderForm->menu().categories())
            cmbGhazaDasteh->addItem(c.name);
    cmbGhazaDasteh->setCurrentIndex(0);
    cmbGhazaDasteh->blockSignals(false);
    ui::guarded(ui::kBlankLabel, [&] { fillList(); });
}

void FrmSelect::fillList()
{
    // The order comes from a fixed list, never from typed text.
    const QString sort = cmbSort->currentText();
    // Sorting by code is the default: it serves kSortCode and any text not matched below.
    PickerOrder order = PickerOrder::Code;
    if (sort == texts::kHeadName)
        order = PickerOrder::Name;
    else if (sort == texts::kSortPriceDown)
        order = PickerOrder::PriceDown;
    else if (sort == texts::kSortPriceUp)
        order = PickerOrder::PriceUp;
    else if (sort == texts::kSortMenu)
        order = PickerOrder::Category;
    const QVector<PickerItem> rows = OrderChoiceLists(m_session.main()).pickerItems(cmbGhazaDasteh->currentText(), txtSearch->text(), order);
    // With no match the list is hidden, not emptied. Its old rows stay in the widget until a later
    // search finds something and rebuilds them.
    if (rows.isEmpty()) {
        ui::Messages::warning(texts::kPickNoRows);
        GridView->hide();
        return;
    }
    GridView->setRowCount(0);
    for (const PickerItem &item : rows) {
        const int row = GridView->rowCount();
        GridView->insertRow(row);
        GridView->setItem(row, 0, new QTableWidgetItem(QString::number(item.code)));
        GridView->setItem(row, 1, new QTableWidgetItem(item.name));
        GridView->setItem(row, 2, new QTableWidgetItem(formatGroupedZero(item.salePrice)));
        GridView->setItem(row, 3, new QTableWidgetItem(formatGroupedZero(item.specialPrice)));
    }
    GridView->clearSelection();
    GridView->show();
}

// The quantity in cmbTedad is left alone, so it carries over to the next item.
void FrmSelect::clearChoice()
{
    lblCode->clear();
    lblName->clear();
    lblCur1->setText(QString());
    lblCur2->setText(QString());
    txtCur->clear();
}

void FrmSelect::chooseRow(int row)
{
    if (row < 0 || row >= GridView->rowCount())
        return;
    // item() returns null for a cell never set, so this relies on fillList setting all four
    // columns of every row it inserts.
    lblCode->setText(GridView->item(row, 0)->text());
    lblName->setText(GridView->item(row, 1)->text());
    lblCur1->setText(GridView->item(row, 2)->text());
    lblCur2->setText(GridView->item(row, 3)->text());
    // The normal price is proposed first; a click on lblCur2 replaces it with the special one.
    txtCur->setText(lblCur1->text());
}

void FrmSelect::writePick()
{
    // Only an order being entered or edited takes a pick.
    if (!m_orderForm || !m_orderForm->isEntering() || lblCode->text().isEmpty())
        return;
    // "-5000", "12abc" or a word would be a line at a price nobody typed,
    // stored and printed so: only a whole number above 0 is a price.
    // A price above the largest (a code read into the box) is refused
    // naming the box.
    const reader::Reading price = reader::amount(txtCur->text(), *ui::readerField(txtCur));
    // Only these two faults show the reader's own refusal text. Other unreadable input, such as
    // "12abc", falls through to the general price warning below.
    if (!price.ok() && (price.fault == reader::Fault::OutOfRange || price.fault == reader::Fault::TooLarge)) {
        ui::Messages::refuse(price.refusal);
        ui::focusBackAfterRefusal(txtCur);
        return;
    }
    // The second test catches a number that reads well but is no price: a reading of 0 is ok, yet
    // 0 > 0 is false, so the pick stops here with the text selected for retyping.
    if (!price.ok() || !(price.value > 0)) {
        ui::Messages::warning(texts::kWrongPrice);
        txtCur->setFocus();
        txtCur->selectAll();
        return;
    }
    // The price goes over as the checked number, but the quantity as the text of the box, which
    // may be typed, empty or a list entry with its leading space.
    m_orderForm->writePickedLine(lblCode->text().toInt(), cmbTedad->currentText(), price.value); // the label shows the picked item's stored code
}

} // namespace tarvelo::orders::classic
