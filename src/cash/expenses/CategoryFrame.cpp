#include "cash/expenses/CategoryFrame.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/expenses/FieldKeys.h"
#include "cash/ui/Pickers.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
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

// Request codes of the account-code picker for the four category boxes.
constexpr int kPickCol = 24, kPickMoeen = 25, kPickTafsili = 26, kPickMarkaz = 27;

void fillCategoryGrid(QTableWidget *grid, const QVector<ExpenseCategory> &list)
{
    const QSignalBlocker block(grid);
    grid->setRowCount(int(list.size()));
    for (int r = 0; r < list.size(); ++r) {
        const ExpenseCategory &c = list[r];
        const QStringList cells{QString::number(c.id), c.description, c.col, c.moeen, c.tafsili, c.markaz};
        for (int col = 0; col < cells.size(); ++col)
            grid->setItem(r, col, ui::readOnlyCell(cells[col]));
    }
}
} // namespace

CategoryFrame::CategoryFrame(Session &session, QWidget *parent) : QGroupBox(txt::kCategoryFrame, parent), m_session(session)
{
    setObjectName(s(u"FraDaste"));
    auto *g = new QGridLayout(this);
    cmdClose = ui::namedButton(this, s(u"cmdClose"), s(u"x"));
    g->addWidget(cmdClose, 0, 5, Qt::AlignLeft);
    GridDaste = ui::named(new QTableWidget(this), "GridDaste");
    ui::setupGrid(GridDaste, {{s(u"idDasteAcc"), QString(), 0},
                              {s(u"DescDaste"), txt::kLblCategoryDesc, 2500},
                              {s(u"CodeColDaste"), txt::kHdrCol, 900},
                              {s(u"CodeMoeenDaste"), txt::kHdrMoeen, 1000},
                              {s(u"CodeTafsiliDaste"), txt::kHdrTafsili, 1000},
                              {s(u"MarkazDaste"), txt::kLblMarkaz, 1000}});
    g->addWidget(GridDaste, 1, 0, 1, 6);

    DescDaste = ui::namedLineEdit(this, s(u"DescDaste"));
    NoeHazineh = ui::named(new QComboBox(this), "NoeHazineh");
    NoeHazineh->addItems({QString(), txt::kVariableOverhead, txt::kFixedOverhead});
    CodeColDaste = ui::namedLineEdit(this, s(u"CodeColDaste"));
    CodeMoeenDaste = ui::namedLineEdit(this, s(u"CodeMoeenDaste"));
    CodeTafsiliDaste = ui::namedLineEdit(this, s(u"CodeTafsiliDaste"));
    MarkazDaste = ui::namedLineEdit(this, s(u"MarkazDaste"));
    cmdCol = ui::namedButton(this, s(u"cmdCol"), s(u"..."));
    cmdMoeen = ui::namedButton(this, s(u"cmdMoeen"), s(u"..."));
    cmdTafsili = ui::namedButton(this, s(u"cmdTafsili"), s(u"..."));
    cmdMarkaz = ui::namedButton(this, s(u"cmdMarkaz"), s(u"..."));
    g->addWidget(new QLabel(txt::kLblCategoryDesc), 2, 0);
    g->addWidget(DescDaste, 2, 1);
    g->addWidget(new QLabel(txt::kLblOverhead), 3, 0);
    g->addWidget(NoeHazineh, 3, 1);
    const QList<std::tuple<QString, QLineEdit *, QPushButton *>> codes{{txt::kLblCol, CodeColDaste, cmdCol},
                                                                       {txt::kLblMoeen, CodeMoeenDaste, cmdMoeen},
                                                                       {txt::kLblTafsili, CodeTafsiliDaste, cmdTafsili},
                                                                       {txt::kLblMarkaz, MarkazDaste, cmdMarkaz}};
    int row = 2;
    for (const auto &[label, box, button] : codes) {
        g->addWidget(new QLabel(label), row, 2);
        g->addWidget(box, row, 3);
        g->addWidget(button, row++, 4);
        ui::setNumberInput(box);
    }
    tlbDesc = ui::named(new ui::RecordToolbar(ui::RecordToolbar::standardButtons(), this), "tlbDesc");
    cmdCoding = ui::namedButton(this, s(u"cmdCoding"), txt::kCmdCoding);
    g->addWidget(cmdCoding, row, 0);
    g->addWidget(tlbDesc, row, 3, 1, 3, Qt::AlignRight);

    auto *keys = new FieldKeys(this);
    keys->onEnter(DescDaste, NoeHazineh);
    keys->onEnter(NoeHazineh, CodeColDaste);
    keys->listOnly(NoeHazineh);
    keys->onEnter(CodeColDaste, CodeMoeenDaste);
    keys->onEnter(CodeMoeenDaste, CodeTafsiliDaste);
    keys->onEnter(CodeTafsiliDaste, MarkazDaste);
    keys->onEnter(MarkazDaste, DescDaste);

    connect(cmdCol, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { pickCode(kPickCol); }); });
    connect(cmdMoeen, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { pickCode(kPickMoeen); }); });
    connect(cmdTafsili, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { pickCode(kPickTafsili); }); });
    connect(cmdMarkaz, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { pickCode(kPickMarkaz); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeFrame(); });
    connect(GridDaste, &QTableWidget::cellClicked, this, [this](int r) { ui::guarded(ui::kBlankLabel, [&] { showGridRow(r); }); });
    connect(cmdCoding, &QPushButton::clicked, this, [this] {
        ui::guarded(ui::kBlankLabel, [&] {
            runScreenModal(s(u"FrmAccCode"), m_session, this);
        });
    });
    cmdCoding->setEnabled(ui::ScreenRegistry::instance().has(s(u"FrmAccCode")));
    wireRecord();
}

void CategoryFrame::wireRecord()
{
    m_record = new ui::RecordController(ui::kBlankLabel, this);
    m_record->bindToolbar(tlbDesc);
    m_record->setUndoQuestion(txt::kAskUndo);
    m_record->setDeleteQuestion(txt::kAskDeleteCategory);
    m_record->addFields({DescDaste, NoeHazineh, CodeColDaste, CodeMoeenDaste, CodeTafsiliDaste, MarkazDaste, cmdCol, cmdMoeen,
                         cmdTafsili, cmdMarkaz});
    ui::RecordController::Handlers h;
    h.startNew = [this] {
        m_enteringNew = true;
        clearFields();
        DescDaste->setFocus();
    };
    // The code picker belongs to another area; its buttons wait for it.
    h.stateChanged = [this](ui::RecordState) {
        if (!accountCodePickerAvailable())
            for (QPushButton *b : {cmdCol, cmdMoeen, cmdTafsili, cmdMarkaz})
                b->setEnabled(false);
    };
    h.startEdit = [this] {
        m_enteringNew = false;
        return m_current != 0;
    };
    h.save = [this] {
        const ExpenseCategory c = typed();
        if (c.description.isEmpty()) {
            ui::Messages::warning(txt::kCategoryDescMissing);
            DescDaste->setFocus();
            return false;
        }
        ExpenseCategories categories(m_session);
        if (m_enteringNew)
            m_current = categories.add(c);
        else
            categories.update(m_current, c);
        reload();
        fill();
        if (const auto saved = categories.byId(m_current))
            showCategory(*saved);
        return true;
    };
    h.reload = [this] {
        if (m_enteringNew)
            reload();
        if (m_list.isEmpty()) {
            GridDaste->hide();
            clearFields();
            return false;
        }
        if (m_enteringNew)
            m_current = m_list.first().id;
        fill();
        if (const auto c = ExpenseCategories(m_session).byId(m_current))
            showCategory(*c);
        return true;
    };
    h.remove = [this] {
        ExpenseCategories(m_session).remove(m_current);
        if (!reload()) {
            GridDaste->hide();
            clearFields();
            m_current = 0;
            return false;
        }
        m_current = m_list.first().id;
        showCategory(m_list.first());
        fill();
        return true;
    };
    m_record->setHandlers(std::move(h));
}

void CategoryFrame::open()
{
    show();
    if (!reload()) {
        GridDaste->hide();
        clearFields();
        m_current = 0;
        m_record->browse(false);
        return;
    }
    m_current = m_list.first().id;
    showCategory(m_list.first());
    fill();
    m_record->browse(true);
}

void CategoryFrame::closeFrame()
{
    // An unsaved category is dropped without a question.
    m_record->dropEntry(!m_list.isEmpty());
    hide();
    emit closed();
}

bool CategoryFrame::reload()
{
    m_list = ExpenseCategories(m_session).all();
    return !m_list.isEmpty();
}

void CategoryFrame::fill()
{
    fillCategoryGrid(GridDaste, m_list);
    GridDaste->show();
}

void CategoryFrame::clearFields()
{
    for (QLineEdit *e : {DescDaste, CodeColDaste, CodeMoeenDaste, CodeTafsiliDaste, MarkazDaste})
        e->clear();
    NoeHazineh->setCurrentIndex(0);
}

void CategoryFrame::showCategory(const ExpenseCategory &c)
{
    clearFields();
    DescDaste->setText(c.description);
    NoeHazineh->setCurrentIndex(std::max(0, NoeHazineh->findText(c.kind)));
    CodeColDaste->setText(c.col);
    CodeMoeenDaste->setText(c.moeen);
    CodeTafsiliDaste->setText(c.tafsili);
    MarkazDaste->setText(c.markaz);
}

ExpenseCategory CategoryFrame::typed() const
{
    return {m_current, DescDaste->text(), NoeHazineh->currentText(), CodeColDaste->text(), CodeMoeenDaste->text(),
            CodeTafsiliDaste->text(), MarkazDaste->text()};
}

void CategoryFrame::showGridRow(int row)
{
    if (m_record->isEntering() || row < 0 || row >= m_list.size())
        return;
    const qint64 id = GridDaste->item(row, 0) ? GridDaste->item(row, 0)->text().toLongLong() : 0;
    for (const ExpenseCategory &c : m_list) {
        if (c.id == id) {
            m_current = id;
            showCategory(c);
            return;
        }
    }
}

void CategoryFrame::pickCode(int request)
{
    QLineEdit *target = request == kPickCol ? CodeColDaste : request == kPickMoeen ? CodeMoeenDaste
                                                           : request == kPickTafsili ? CodeTafsiliDaste : MarkazDaste;
    const CodeBox box = request == kPickCol ? CodeBox::Col : request == kPickMoeen ? CodeBox::Moeen
                                                           : request == kPickTafsili ? CodeBox::Tafsili : CodeBox::Other;
    pickAccountCodeInto(m_session, window(), request, box, target, CodeColDaste, CodeMoeenDaste);
}

} // namespace tarvelo::cash
