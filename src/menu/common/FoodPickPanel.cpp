#include "menu/common/FoodPickPanel.h"
#include "common/ui/CurrentRow.h"
#include "common/db/Schema.h"

#include "common/ui/NamedWidgets.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/db/Database.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NumberBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace tarvelo::menu {

namespace {
const QString kNoRecord = QStringLiteral("انتخاب مربوطه فاقد ركورد مي باشد");
const QString kNumberMissing = QStringLiteral("تعداد تعيين نشده است");
using ui::named;

// A supply line's or a reservation's count: portions, named by the caption
// beside the box; 0 is refused apart. A package's screen sets its percent.
reader::Field numberField() { return figures::field(figures::Kind::HallQuantity, QString(), false); }
} // namespace

FoodPickPanel::FoodPickPanel(const db::Database &db, QWidget *parent) : QFrame(parent), m_db(db)
{
    setObjectName(QStringLiteral("FraList"));
    setFrameShape(QFrame::StyledPanel);
    cmbGhazaDasteh = named(new QComboBox(this), "cmbGhazaDasteh");
    cmbGhazaDasteh->addItems({QString(), QStringLiteral("سالاد"), QStringLiteral("منوي اصلي"), QStringLiteral("منوي پيش غذا"),
                              QStringLiteral("منوي دسر"), QStringLiteral("منوي نوشيدني")});
    cmbSort = named(new QComboBox(this), "cmbSort");
    cmbSort->addItems({QStringLiteral("نام"), QStringLiteral("كد"), QStringLiteral("قيمت نزولي"), QStringLiteral("قيمت صعودي"),
                       QStringLiteral("منو")});
    cmbSort->setCurrentIndex(1);
    txtSearch = named(new QLineEdit(this), "txtSearch");
    ui::wordsBox(txtSearch);
    GridView = named(new QTableWidget(this), "GridView");
    GridView->setColumnCount(4);
    GridView->setHorizontalHeaderLabels({QStringLiteral("كد"), QStringLiteral("نام"), QStringLiteral("قيمت عادي"), QStringLiteral("قيمت ويژه")});
    GridView->setColumnHidden(2, true);
    GridView->setColumnHidden(3, true);
    GridView->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridView->setSelectionMode(QAbstractItemView::SingleSelection);
    GridView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridView->horizontalHeader()->setStretchLastSection(true);
    txtNumber = named(new ui::QuantityEdit(numberField(), this), "txtNumber");
    txtDesc = named(new QLineEdit(this), "txtDesc");
    // The line's note: the screen bounds it by its own lines' column.
    ui::wordsBox(txtDesc);
    cmdAddItem = named(new QPushButton(QStringLiteral("+"), this), "cmdAddItem");
    cmdClose = named(new QPushButton(QStringLiteral("X"), this), "cmdClose");
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("دسته بندي"), this), 0, 0);
    g->addWidget(cmbGhazaDasteh, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("مرتب براساس"), this), 0, 2);
    g->addWidget(cmbSort, 0, 3);
    g->addWidget(cmdClose, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("جستجو "), this), 1, 0);
    g->addWidget(txtSearch, 1, 1, 1, 4);
    g->addWidget(GridView, 2, 0, 1, 5);
    lblNumber = named(new QLabel(QStringLiteral("درصد"), this), "lblNumber");
    lblDesc = named(new QLabel(QStringLiteral("شرح "), this), "lblDesc");
    g->addWidget(lblNumber, 3, 0);
    g->addWidget(txtNumber, 3, 1);
    g->addWidget(lblDesc, 3, 2);
    g->addWidget(txtDesc, 3, 3);
    g->addWidget(cmdAddItem, 3, 4);

    const QString label = QStringLiteral(" ");
    connect(cmbGhazaDasteh, qOverload<int>(&QComboBox::activated), this, [this, label] { ui::guarded(label, [this] { fill(); }); });
    connect(txtSearch, &QLineEdit::textChanged, this, [this, label] { ui::guarded(label, [this] { fill(); }); });
    // The dish the list makes current is the one Add takes: its boxes start afresh for it.
    ui::followCurrentRow(GridView, [this](int row) {
        txtNumber->setText(QStringLiteral("1"));
        txtDesc->clear();
        // Where a contract's price is typed, the dish offers its normal price.
        if (txtCur) {
            const QTableWidgetItem *price = GridView->item(row, 2);
            txtCur->setText(price ? price->text() : QString());
        }
    })->setClickShowsAgain(true);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(cmdAddItem, &QPushButton::clicked, this, [this, label] {
        ui::guarded(label, [this] {
            // Read as every number box is: a text that is no number is refused
            // naming the box, not taken as the digits it starts with.
            const double number = ui::readBox(txtNumber);
            if (number == 0) {
                ui::Messages::warning(kNumberMissing);
                txtNumber->setFocus();
                return;
            }
            // A dish must be chosen: the list starts on no row.
            if (currentCode() == 0)
                return;
            emit addRequested(currentCode(), currentName(), QString::number(number, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))),
                              txtDesc->text());
        });
    });
}

void FoodPickPanel::setLineCaptions(const QString &number, const QString &note)
{
    lblNumber->setText(number);
    lblDesc->setText(note);
}

void FoodPickPanel::setNumberField(const reader::Field &field) { ui::quantityBox(txtNumber, field); }

void FoodPickPanel::addContractLineBoxes()
{
    if (txtCur)
        return;
    // A supply contract keeps whole portions: the count box takes no fraction.
    reader::Field whole = numberField();
    whole.decimals = 0;
    ui::quantityBox(txtNumber, whole);
    txtCur = named(new QLineEdit(this), "txtCur");
    ui::amountBox(txtCur, figures::field(figures::Kind::Price, QString(), false));
    ShiftHarGhaza = named(new QComboBox(this), "ShiftHarGhaza");
    ui::wordsBox(ShiftHarGhaza, db::textLength(QStringLiteral("Res_tblGharardadSub"), QStringLiteral("ShiftHarGhaza")));
    ShiftHarGhaza->addItems({QStringLiteral("صبحانه"), QStringLiteral("نهار"), QStringLiteral("عصرانه"), QStringLiteral("شام")});
    ShiftHarGhaza->setCurrentIndex(-1);
    cmbRoz = named(new QComboBox(this), "cmbRoz");
    ui::wordsBox(cmbRoz, db::textLength(QStringLiteral("Res_tblGharardadSub"), QStringLiteral("RozeHafteh")));
    cmbRoz->addItems({QStringLiteral("شنبه"), QStringLiteral("يکشنبه"), QStringLiteral("دوشنبه"), QStringLiteral("سه شنبه"),
                      QStringLiteral("چهارشنبه"), QStringLiteral("پنجشنبه"), QStringLiteral("جمعه")});
    cmbRoz->setCurrentIndex(-1);
    auto *g = static_cast<QGridLayout *>(layout());
    g->addWidget(new QLabel(QStringLiteral("قيمت"), this), 4, 0);
    g->addWidget(txtCur, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("شيفت "), this), 4, 2);
    g->addWidget(ShiftHarGhaza, 4, 3);
    g->addWidget(new QLabel(QStringLiteral("روز هفته"), this), 5, 0);
    g->addWidget(cmbRoz, 5, 1);
    GridView->setColumnHidden(2, false); // the normal price shows here
}

void FoodPickPanel::fill()
{
    const QVector<QSqlRecord> rows = foodPickList(m_db, cmbGhazaDasteh->currentText(), cmbSort->currentText(), txtSearch->text());
    GridView->setRowCount(0);
    if (rows.isEmpty()) {
        ui::Messages::warning(kNoRecord);
        GridView->hide();
        return;
    }
    GridView->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        GridView->setItem(row, 0, new QTableWidgetItem(QString::number(rows[row].value(0).toLongLong())));
        GridView->setItem(row, 1, new QTableWidgetItem(rows[row].value(1).toString()));
        // Prices in whole rials with their separators: a double's own text
        // turns 900000 into "9e+05", which a price box would read as 9.
        for (int col = 2; col < 4; ++col)
            GridView->setItem(row, col, new QTableWidgetItem(formatAmount(rows[row].value(col).toDouble())));
    }
    GridView->setCurrentCell(-1, -1);
    GridView->show();
}

qint64 FoodPickPanel::currentCode() const
{
    const int row = GridView->currentRow();
    // The list is not editable: its first cell holds the stored item code.
    return row < 0 || !GridView->item(row, 0) ? 0 : GridView->item(row, 0)->text().toLongLong();
}

QString FoodPickPanel::currentName() const
{
    const int row = GridView->currentRow();
    return row < 0 || !GridView->item(row, 1) ? QString() : GridView->item(row, 1)->text();
}

} // namespace tarvelo::menu
