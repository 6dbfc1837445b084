#include "hall/packages/frmTalarMenu.h"
#include "hall/core/HallTexts.h"

#include "app/shell/ScreenPresenter.h"
#include "common/ui/Grid.h"
#include "common/ui/NamedWidgets.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "menu/common/FoodPickPanel.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::hall {

namespace {
constexpr int kFoodMenuFeature = 4;
using ui::named;
} // namespace

frmTalarMenu::frmTalarMenu(Session &session, QWidget *parent) : QDialog(parent), m_session(session), m_packages(session)
{
    setObjectName(QStringLiteral("frmTalarMenu"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(texts::kPackageCaption);
    NameMenu = named(new QLineEdit(this), "NameMenu");
    NameTalar = named(new QComboBox(this), "NameTalar");
    MablaghHarNafar = named(new QLineEdit(this), "MablaghHarNafar");
    MablaghCol = named(new QLineEdit(this), "MablaghCol");
    Tedad = named(new QLineEdit(this), "Tedad");
    MablaghVorodi = named(new QLineEdit(this), "MablaghVorodi");
    lblSumMenu = named(new QLabel(this), "lblSumMenu");
    GridTolid = named(new QTableWidget(this), "GridTolid");
    GridTolid->setColumnCount(3);
    GridTolid->setHorizontalHeaderLabels({QString(), QStringLiteral("نام منو"), QStringLiteral("نام تالار")});
    GridTolid->setColumnHidden(0, true);
    GridSub = named(new QTableWidget(this), "GridSub");
    GridSub->setColumnCount(4);
    GridSub->setHorizontalHeaderLabels({QStringLiteral("کد غذا"), QStringLiteral("نام غذا"), QStringLiteral("مقدار/تعداد"), QStringLiteral("شرح")});
    for (QTableWidget *g : {GridTolid, GridSub}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->horizontalHeader()->setStretchLastSection(true);
    }
    GridSub->installEventFilter(this);
    cmdAddGhaza = named(new QPushButton(QStringLiteral("نمايش ليست غذا"), this), "cmdAddGhaza");
    cmdMenu = named(new QPushButton(QStringLiteral("تعريف منو غذا"), this), "cmdMenu");
    cmdRepReport = named(new QPushButton(this), "cmdRepReport");
    cmdDel = named(new QPushButton(QStringLiteral("حذف"), this), "Del");
    cmdUndo = named(new QPushButton(QStringLiteral("لغو"), this), "Undo");
    cmdSave = named(new QPushButton(QStringLiteral("ثبت"), this), "Update");
    cmdEdit = named(new QPushButton(QStringLiteral("ويرايش"), this), "Edit");
    cmdNew = named(new QPushButton(QStringLiteral("جديد"), this), "New");
    cmdUndo->setToolTip(QStringLiteral("لغو تغييرات"));
    FraList = new menu::FoodPickPanel(session.main(), this);
    FraList->hide();

    auto *toolbar = new QHBoxLayout;
    for (QPushButton *b : {cmdDel, cmdUndo, cmdSave, cmdEdit, cmdNew, cmdAddGhaza, cmdMenu, cmdRepReport})
        toolbar->addWidget(b);
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("نام منو"), this), 0, 0);
    fields->addWidget(NameMenu, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("نام تالار"), this), 0, 2);
    fields->addWidget(NameTalar, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("مبلغ منو"), this), 1, 0);
    fields->addWidget(MablaghHarNafar, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("هر نفر"), this), 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("مبلغ منو"), this), 2, 0);
    fields->addWidget(MablaghCol, 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("به ازاي"), this), 2, 2);
    fields->addWidget(Tedad, 2, 3);
    fields->addWidget(new QLabel(QStringLiteral("نفر"), this), 2, 4);
    fields->addWidget(new QLabel(QStringLiteral("مبلغ ورودي"), this), 3, 0);
    fields->addWidget(MablaghVorodi, 3, 1);
    fields->addWidget(new QLabel(QStringLiteral("قيمت برآوردي"), this), 3, 2);
    fields->addWidget(lblSumMenu, 3, 3);
    auto *body = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(GridTolid);
    left->addWidget(FraList);
    body->addLayout(left, 1);
    auto *right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(GridSub);
    body->addLayout(right, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addLayout(body);

    ui::requireScreen(cmdRepReport, QStringLiteral("RepTalarMenu"));
    ui::requireScreen(cmdMenu, QStringLiteral("FrmMenuNew"));
    const QString two = ui::kBlankLabel;
    auto wire = [this, two](QPushButton *b, void (frmTalarMenu::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, two, handler] { ui::guarded(two, [this, handler] { (this->*handler)(); }); });
    };
    wire(cmdNew, &frmTalarMenu::newPackage);
    wire(cmdEdit, &frmTalarMenu::editPackage);
    wire(cmdSave, &frmTalarMenu::savePackage);
    wire(cmdUndo, &frmTalarMenu::undoPackage);
    wire(cmdDel, &frmTalarMenu::deletePackage);
    connect(GridTolid, &QTableWidget::cellClicked, this, [this, two](int row) { ui::guarded(two, [this, row] { choosePackage(row); }); });
    connect(cmdAddGhaza, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" "), [this] {
            if (FraList->isVisible()) {
                FraList->hide();
                return;
            }
            FraList->fill();
            FraList->show();
        });
    });
    connect(FraList, &menu::FoodPickPanel::addRequested, this,
            [this](qint64 code, const QString &name, const QString &number, const QString &note) { addDish(code, name, number, note); });
    // The package's own dishes, handed to the printout as values.
    connect(cmdRepReport, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdCancel_Click "), [this] {
            app::shell::ScreenPresenter::current().open(QStringLiteral("RepTalarMenu"), m_session, QVariantMap{{QStringLiteral("IdMenu"), m_currentId}},
                                                        app::shell::Show::Modal, {}, this);
        });
    });
    connect(cmdMenu, &QPushButton::clicked, this, [this, two] {
        ui::guarded(two, [this] {
            if (!m_session.access.allows(kFoodMenuFeature, 3)) {
                ui::Messages::info(texts::kFeatureOff);
                return;
            }
            app::shell::ScreenPresenter::current().open(QStringLiteral("FrmMenuNew"), m_session, {}, app::shell::Show::Modeless);
        });
    });

    ui::guarded(two, [this] {
        for (const QSqlRecord &r : m_session.main().rows(QStringLiteral("SELECT MahalSefaresh FROM Tal_TalarName ORDER BY ")
                                                         + m_session.main().persianOrder(QStringLiteral("MahalSefaresh"))))
            NameTalar->addItem(r.value(0).toString());
        reload();
        lock(true);
    });
}

void frmTalarMenu::buttons(bool entry, bool any)
{
    cmdNew->setEnabled(!entry);
    cmdEdit->setEnabled(!entry && any);
    cmdDel->setEnabled(!entry && any);
    cmdSave->setEnabled(entry);
    cmdUndo->setEnabled(entry);
}

void frmTalarMenu::lock(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{NameMenu, NameTalar, MablaghHarNafar, MablaghCol, Tedad, MablaghVorodi, cmdAddGhaza})
        w->setEnabled(!locked);
}

void frmTalarMenu::reload(bool byId)
{
    const auto list = m_packages.list(byId);
    GridTolid->setRowCount(0);
    GridTolid->setRowCount(int(list.size()));
    bool found = false;
    for (int row = 0; row < list.size(); ++row) {
        GridTolid->setItem(row, 0, ui::readOnlyCell(QString::number(list[row].id)));
        GridTolid->setItem(row, 1, ui::readOnlyCell(list[row].name));
        GridTolid->setItem(row, 2, ui::readOnlyCell(list[row].hall));
        found = found || list[row].id == m_currentId;
    }
    if (list.isEmpty()) {
        m_currentId = 0;
        clearFields();
        fillLines({});
    } else {
        if (!found)
            m_currentId = list.first().id;
        if (const auto p = m_packages.load(m_currentId))
            showPackage(*p);
    }
    buttons(false, !list.isEmpty());
}

void frmTalarMenu::showPackage(const HallPackage &p)
{
    NameMenu->setText(p.name);
    NameTalar->setCurrentText(p.hall);
    MablaghHarNafar->setText(p.perPersonText);
    MablaghCol->setText(p.forGroupText);
    Tedad->setText(p.groupSizeText);
    MablaghVorodi->setText(p.entranceText);
    fillLines(p.lines);
}

void frmTalarMenu::fillLines(const QVector<PackageLine> &lines)
{
    GridSub->setRowCount(0);
    GridSub->setRowCount(int(lines.size()));
    for (int row = 0; row < lines.size(); ++row) {
        GridSub->setItem(row, 0, ui::readOnlyCell(QString::number(lines[row].dishCode)));
        GridSub->setItem(row, 1, ui::readOnlyCell(lines[row].dishName));
        GridSub->setItem(row, 2, ui::readOnlyCell(QString::number(lines[row].percent)));
        GridSub->setItem(row, 3, ui::readOnlyCell(lines[row].note));
    }
    // A dish gone from the food menu leaves the estimate as it was.
    if (const auto estimate = m_packages.estimate(lines))
        lblSumMenu->setText(formatAmountOrBlank(*estimate));
}

void frmTalarMenu::clearFields()
{
    for (QLineEdit *e : {NameMenu, MablaghHarNafar, MablaghCol, Tedad, MablaghVorodi})
        e->clear();
    NameTalar->setCurrentIndex(-1);
    lblSumMenu->setText(QStringLiteral("0"));
}

QVector<PackageLine> frmTalarMenu::gridLines() const
{
    QVector<PackageLine> lines;
    for (int row = 0; row < GridSub->rowCount(); ++row)
        lines.push_back({leadingInteger(GridSub->item(row, 0)->text()), GridSub->item(row, 1)->text(), leadingNumber(GridSub->item(row, 2)->text()),
                         GridSub->item(row, 3)->text()});
    return lines;
}

void frmTalarMenu::choosePackage(int row)
{
    if (m_new || m_edit || row < 0 || !GridTolid->item(row, 0))
        return;
    m_currentId = GridTolid->item(row, 0)->text().toLongLong();
    if (const auto p = m_packages.load(m_currentId))
        showPackage(*p);
}

void frmTalarMenu::newPackage()
{
    clearFields();
    lock(false);
    m_new = true;
    m_edit = false;
    buttons(true, false);
    GridSub->setRowCount(0);
    NameMenu->setFocus();
}

void frmTalarMenu::editPackage()
{
    lock(false);
    m_edit = true;
    m_new = false;
    buttons(true, false);
}

void frmTalarMenu::addDish(qint64 code, const QString &name, const QString &numberText, const QString &note)
{
    const int row = GridSub->rowCount();
    GridSub->setRowCount(row + 1);
    GridSub->setItem(row, 0, ui::readOnlyCell(QString::number(code)));
    GridSub->setItem(row, 1, ui::readOnlyCell(name));
    GridSub->setItem(row, 2, ui::readOnlyCell(QString::number(leadingNumber(numberText))));
    GridSub->setItem(row, 3, ui::readOnlyCell(note));
}

void frmTalarMenu::removeLine()
{
    if ((!m_new && !m_edit) || GridSub->currentRow() < 0)
        return;
    if (!ui::Messages::question(texts::kAskDeleteLine, false))
        return;
    GridSub->removeRow(GridSub->currentRow());
}

void frmTalarMenu::savePackage()
{
    HallPackage p;
    p.id = m_new ? 0 : m_currentId;
    p.name = NameMenu->text();
    p.hall = NameTalar->currentText();
    p.perPersonText = MablaghHarNafar->text();
    p.forGroupText = MablaghCol->text();
    p.groupSizeText = Tedad->text();
    p.entranceText = MablaghVorodi->text();
    p.lines = gridLines();
    if (const QString refusal = HallPackages::validate(p); !refusal.isEmpty()) {
        if (refusal == texts::kPackageNameMissing) {
            ui::Messages::warning(refusal);
            NameMenu->setFocus();
        } else {
            ui::Messages::info(refusal);
        }
        return;
    }
    m_currentId = m_packages.save(p);
    m_new = m_edit = false;
    FraList->hide();
    reload();
    lock(true);
}

void frmTalarMenu::undoPackage()
{
    if (!ui::Messages::question(texts::kAskUndo, false))
        return;
    if (m_edit)
        m_currentId = 0; // the first package by name after an abandoned edit
    m_new = m_edit = false;
    reload();
    lock(true);
}

void frmTalarMenu::deletePackage()
{
    if (m_currentId == 0 || !ui::Messages::question(texts::kAskDelete, false))
        return;
    m_packages.remove(m_currentId);
    m_currentId = 0;
    reload(true);
}

bool frmTalarMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == GridSub && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F8 || key == Qt::Key_Delete) {
            ui::guarded(ui::kBlankLabel, [this] { removeLine(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvelo::hall
