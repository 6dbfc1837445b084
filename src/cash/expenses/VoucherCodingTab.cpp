#include "cash/expenses/VoucherCodingTab.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/expenses/FieldKeys.h"
#include "cash/ui/Pickers.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordController.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <memory>

namespace tarvelo::cash {

namespace txt = expensetxt;

namespace {
QString s(const char16_t *text) { return QString::fromUtf16(text); }
// Request codes of the account-code picker for the four coding boxes.
constexpr int kPickCol = 34, kPickMoeen = 35, kPickTafsili = 36, kPickMarkaz = 37;
} // namespace

VoucherCodingTab::VoucherCodingTab(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    setObjectName(s(u"TabCoding"));
    auto *outer = new QVBoxLayout(this);
    GridAcc = ui::named(new QTableWidget(this), "GridAcc");
    ui::setupGrid(GridAcc, {{s(u"IdAccSanad"), QString(), 0},
                            {s(u"cmbNameSanad"), txt::kLblVoucherName, 2200},
                            {s(u"txtCodeTafsiliS"), txt::kHdrTafsili, 900},
                            {s(u"txtCodeMoeenS"), txt::kHdrMoeen, 1000},
                            {s(u"txtCodeColS"), txt::kHdrCol, 1000},
                            {s(u"txtCodeMarkazS"), txt::kLblMarkaz, 1000},
                            {s(u"cmbNoe"), txt::kHdrSide, 900}});
    outer->addWidget(GridAcc, 1);
    tblSanad = ui::named(new ui::RecordToolbar(ui::RecordToolbar::standardButtons(), this), "tblSanad");
    outer->addWidget(tblSanad);

    auto *frame = ui::named(new QWidget(this), "SSFrame7");
    auto *g = new QGridLayout(frame);
    cmbNameSanad = ui::named(new QComboBox(frame), "cmbNameSanad");
    cmbNameSanad->addItems(codingVoucherNames());
    cmbNameSanad->setCurrentIndex(-1);
    cmbNoe = ui::named(new QComboBox(frame), "cmbNoe");
    cmbNoe->addItems(codingSides());
    cmbNoe->setCurrentIndex(-1);
    txtCodeColS = ui::namedLineEdit(frame, s(u"txtCodeColS"));
    txtCodeMoeenS = ui::namedLineEdit(frame, s(u"txtCodeMoeenS"));
    txtCodeTafsiliS = ui::namedLineEdit(frame, s(u"txtCodeTafsiliS"));
    txtCodeMarkazS = ui::namedLineEdit(frame, s(u"txtCodeMarkazS"));
    cmdColS = ui::namedButton(frame, s(u"cmdColS"), s(u"..."));
    cmdMoeenS = ui::namedButton(frame, s(u"cmdMoeenS"), s(u"..."));
    cmdTafsiliS = ui::namedButton(frame, s(u"cmdTafsiliS"), s(u"..."));
    cmdMarkazS = ui::namedButton(frame, s(u"cmdMarkazS"), s(u"..."));
    cmdCodingS = ui::namedButton(frame, s(u"cmdCodingS"), txt::kCmdCoding);
    g->addWidget(new QLabel(txt::kLblVoucherName), 0, 0);
    g->addWidget(cmbNameSanad, 0, 1);
    g->addWidget(new QLabel(txt::kLblSide), 1, 0);
    g->addWidget(cmbNoe, 1, 1);
    const QList<std::tuple<QString, QLineEdit *, QPushButton *>> codes{{txt::kLblCol, txtCodeColS, cmdColS},
                                                                       {txt::kLblMoeen, txtCodeMoeenS, cmdMoeenS},
                                                                       {txt::kLblTafsili, txtCodeTafsiliS, cmdTafsiliS},
                                                                       {txt::kLblMarkaz, txtCodeMarkazS, cmdMarkazS}};
    int row = 0;
    for (const auto &[label, box, button] : codes) {
        g->addWidget(new QLabel(label), row, 2);
        g->addWidget(box, row, 3);
        g->addWidget(button, row++, 4);
    }
    g->addWidget(cmdCodingS, row, 0);
    outer->addWidget(frame);

    auto *keys = new FieldKeys(this);
    keys->listOnly(cmbNameSanad);
    keys->listOnly(cmbNoe);
    keys->onEnter(cmbNameSanad, cmbNoe);
    keys->onEnter(cmbNoe, txtCodeColS);

    connect(cmdColS, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { pickCode(kPickCol); }); });
    connect(cmdMoeenS, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { pickCode(kPickMoeen); }); });
    connect(cmdTafsiliS, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { pickCode(kPickTafsili); }); });
    connect(cmdMarkazS, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { pickCode(kPickMarkaz); }); });
    connect(GridAcc, &QTableWidget::cellClicked, this, [this](int r) { ui::guarded(ui::kBlankLabel, [&] { showGridRow(r); }); });
    connect(cmdCodingS, &QPushButton::clicked, this, [this] {
        ui::guarded(ui::kBlankLabel, [&] {
            runScreenModal(s(u"FrmAccCode"), m_session, this);
        });
    });
    cmdCodingS->setEnabled(ui::ScreenRegistry::instance().has(s(u"FrmAccCode")));
    wireRecord();
}

void VoucherCodingTab::wireRecord()
{
    m_record = new ui::RecordController(ui::kBlankLabel, this);
    m_record->bindToolbar(tblSanad);
    m_record->setUndoQuestion(txt::kAskUndo);
    m_record->setDeleteQuestion(txt::kAskDeleteRow);
    m_record->addFields({cmbNameSanad, cmbNoe, txtCodeColS, txtCodeMoeenS, txtCodeTafsiliS, txtCodeMarkazS, cmdColS, cmdMoeenS,
                         cmdTafsiliS, cmdMarkazS});
    ui::RecordController::Handlers h;
    h.startNew = [this] {
        m_enteringNew = true;
        clearFields();
        cmbNameSanad->setFocus();
    };
    // The code picker belongs to another area; its buttons wait for it.
    h.stateChanged = [this](ui::RecordState) {
        if (!accountCodePickerAvailable())
            for (QPushButton *b : {cmdColS, cmdMoeenS, cmdTafsiliS, cmdMarkazS})
                b->setEnabled(false);
    };
    h.startEdit = [this] {
        m_enteringNew = false;
        return m_current != 0;
    };
    h.save = [this] {
        const VoucherCodingRow r = typed();
        if (const auto refusal = VoucherCoding::validate(r)) {
            ui::Messages::warning(refusal->text);
            switch (refusal->field) {
            case VoucherCoding::Field::Name: cmbNameSanad->setFocus(); break;
            case VoucherCoding::Field::Side: cmbNoe->setFocus(); break;
            case VoucherCoding::Field::Col: txtCodeColS->setFocus(); break;
            default: txtCodeMoeenS->setFocus(); break;
            }
            return false;
        }
        VoucherCoding coding(m_session);
        if (m_enteringNew)
            m_current = coding.add(r);
        else
            coding.update(m_current, r);
        reload();
        fill();
        if (const auto saved = coding.byId(m_current))
            showRow(*saved);
        return true;
    };
    h.reload = [this] {
        if (m_enteringNew)
            reload();
        if (m_list.isEmpty()) {
            GridAcc->hide();
            clearFields();
            return false;
        }
        if (m_enteringNew)
            m_current = m_list.first().id;
        fill();
        if (const auto r = VoucherCoding(m_session).byId(m_current))
            showRow(*r);
        return true;
    };
    h.remove = [this] {
        VoucherCoding(m_session).remove(m_current);
        if (!reload()) {
            GridAcc->hide();
            clearFields();
            m_current = 0;
            return false;
        }
        m_current = m_list.first().id;
        showRow(m_list.first());
        fill();
        return true;
    };
    m_record->setHandlers(std::move(h));
}

void VoucherCodingTab::load()
{
    if (!reload()) {
        GridAcc->hide();
        clearFields();
        m_record->browse(false);
        return;
    }
    m_current = m_list.first().id;
    showRow(m_list.first());
    fill();
    m_record->browse(true);
}

bool VoucherCodingTab::reload()
{
    m_list = VoucherCoding(m_session).all();
    return !m_list.isEmpty();
}

void VoucherCodingTab::fill()
{
    const QSignalBlocker block(GridAcc);
    GridAcc->setRowCount(int(m_list.size()));
    for (int r = 0; r < m_list.size(); ++r) {
        const VoucherCodingRow &c = m_list[r];
        const QStringList cells{QString::number(c.id), c.voucherName, c.tafsili, c.moeen, c.col, c.markaz, c.side};
        for (int col = 0; col < cells.size(); ++col)
            GridAcc->setItem(r, col, ui::readOnlyCell(cells[col]));
    }
    GridAcc->show();
}

void VoucherCodingTab::clearFields()
{
    cmbNameSanad->setCurrentIndex(-1);
    cmbNoe->setCurrentIndex(-1);
    for (QLineEdit *e : {txtCodeColS, txtCodeMoeenS, txtCodeTafsiliS, txtCodeMarkazS})
        e->clear();
}

void VoucherCodingTab::showRow(const VoucherCodingRow &r)
{
    clearFields();
    cmbNameSanad->setCurrentIndex(cmbNameSanad->findText(r.voucherName));
    cmbNoe->setCurrentIndex(cmbNoe->findText(r.side));
    txtCodeColS->setText(r.col);
    txtCodeMoeenS->setText(r.moeen);
    txtCodeTafsiliS->setText(r.tafsili);
    txtCodeMarkazS->setText(r.markaz);
}

VoucherCodingRow VoucherCodingTab::typed() const
{
    return {m_current,          cmbNameSanad->currentText(), cmbNoe->currentText(),  txtCodeColS->text(),
            txtCodeMoeenS->text(), txtCodeTafsiliS->text(),  txtCodeMarkazS->text()};
}

void VoucherCodingTab::showGridRow(int row)
{
    if (m_record->isEntering() || row < 0 || row >= m_list.size())
        return;
    const qint64 id = GridAcc->item(row, 0) ? GridAcc->item(row, 0)->text().toLongLong() : 0;
    for (const VoucherCodingRow &c : m_list) {
        if (c.id == id) {
            m_current = id;
            showRow(c);
            return;
        }
    }
}

void VoucherCodingTab::pickCode(int request)
{
    QLineEdit *target = request == kPickCol ? txtCodeColS : request == kPickMoeen ? txtCodeMoeenS
                                                          : request == kPickTafsili ? txtCodeTafsiliS : txtCodeMarkazS;
    const CodeBox box = request == kPickCol ? CodeBox::Col : request == kPickMoeen ? CodeBox::Moeen
                                                          : request == kPickTafsili ? CodeBox::Tafsili : CodeBox::Other;
    pickAccountCodeInto(m_session, window(), request, box, target, txtCodeColS, txtCodeMoeenS);
}

} // namespace tarvelo::cash
