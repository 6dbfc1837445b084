#include "orders/main/OrderLineEntry.h"
#include "orders/main/OrderHeaderPanel.h"
#include "orders/main/OrderLinesPanel.h"
#include "orders/main/OrderTotalsPanel.h"

#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NumberBoxes.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace tarvelo::orders {

bool OrderLineEntry::addItem(qint32 code)
{
    bool added = false;
    ui::guarded(ui::kBlankLabel, [&] {
        if (!m_parts.entering())
            openOrder();
        restartTyping();
        // Looked up before the line is touched: a code that names no item
        // leaves the order as it was.
        const MenuItemRow *item = m_parts.menu.item(code);
        if (!item) {
            ui::Messages::info(texts::kWrongCode);
            return;
        }
        const int row = m_parts.draft.addItem(*item);
        showLines();
        openQuantityEditor(row);
        recalculate();
        added = true;
    });
    return added;
}

void OrderLineEntry::showLines()
{
    m_parts.lines->showLines(m_parts.draft.lines());
}

void OrderLineEntry::openQuantityEditor(int row)
{
    m_parts.lines->openQuantityEditor(row, m_parts.draft.lines()[row]);
    m_typing.open(m_parts.draft.lines()[row].quantity, m_parts.lines->txtGrid->text());
    quantityOpened();
}

bool OrderLineEntry::quantityEdited(const QString &text, bool done)
{
    OrderLinesPanel &lines = *m_parts.lines;
    if (!lines.editingQuantity() || lines.currentRow() < 0 || lines.currentRow() >= m_parts.draft.lines().size())
        return true;
    // The line takes what reads as a quantity as it is typed; a refusal
    // (at once for "-1", when the box is left for a scan's digits) brings
    // back the quantity the line had before the text was begun.
    const LineQuantityTyping::Step step = m_typing.typed(text, done);
    if (step.quantity) {
        m_parts.draft.setQuantity(lines.currentRow(), *step.quantity);
        recalculate();
    }
    if (step.refusal.isEmpty())
        return true;
    lines.txtGrid->setText(plainNumber(m_typing.former()));
    ui::Messages::refuse(step.refusal);
    return false;
}

bool OrderLineEntry::quantityBoxStands()
{
    QLineEdit *box = m_parts.lines->txtGrid;
    return box->isHidden() || quantityEdited(box->text(), true);
}

void OrderLineEntry::gridPressed(int row, int column)
{
    if (!m_parts.entering() || row < 0)
        return;
    m_parts.lines->setCurrentRow(row);
    if (column == OrderLinesPanel::ColNote) {
        m_parts.lines->openNoteEditor(row, m_parts.draft.lines()[row].note);
        return;
    }
    openQuantityEditor(row);
}

void OrderLineEntry::removeCurrentLine()
{
    if (!m_parts.entering()) {
        ui::Messages::warning(texts::kNotEditing);
        return;
    }
    OrderLinesPanel &lines = *m_parts.lines;
    const int row = lines.currentRow() >= 0 ? lines.currentRow() : lines.GridMaster->currentRow();
    lines.txtGrid->hide();
    if (row >= 0) {
        m_parts.draft.removeLine(row);
        lines.setCurrentRow(-1);
        showLines();
    }
    recalculate();
}

void OrderLineEntry::noteEdited(const QString &text)
{
    m_parts.draft.setNote(m_parts.lines->currentRow(), text);
    showLines();
}

const MenuSnapshot &OrderLineEntry::menuForRecalc()
{
    if (m_parts.draft.policy().menuAtRecalc == MenuAtRecalc::WindowCopy)
        return m_parts.menu.snapshot();
    QVector<qint32> codes;
    for (const OrderLine &l : m_parts.draft.lines())
        if (!l.isEmpty())
            codes << l.code;
    m_currentDishes = m_parts.menu.currentRows(codes);
    return m_currentDishes;
}

void OrderLineEntry::recalculate()
{
    if (m_parts.recalculating)
        return;
    m_parts.recalculating = true;
    ui::guarded(ui::kBlankLabel, [this] {
        OrderDraft &draft = m_parts.draft;
        // An item another workstation added since the menu was read.
        for (const OrderLine &l : draft.lines())
            if (!l.isEmpty() && !m_parts.menu.snapshot().find(l.code))
                m_parts.menu.item(l.code);
        draft.pricing.subscriptionCode = m_parts.header->cmbSabtCode->currentText();
        draft.pricing.specialPriceBase = m_parts.header->chkCurV->isChecked();
        m_parts.totals->readTyped(draft.typed);
        const TotalsResult &r = draft.recalculate(menuForRecalc());
        showLines();
        m_parts.totals->showAmounts(r.amounts, draft.settings.applyTax);
        // An entry the boxes no longer carry whole is off the order, and said.
        QStringList off;
        for (const EntryTakenOff &e : draft.entriesTakenOff())
            off << entryOffNotice(e);
        if (!off.isEmpty())
            ui::Messages::info(off.join(QLatin1Char('\n')));
        if (const auto notice = discountNotice(r))
            ui::Messages::refuse(*notice);
    });
    m_parts.recalculating = false;
}

void OrderLineEntry::percentChanged(bool discount)
{
    if (m_parts.recalculating)
        return;
    OrderTotalsPanel &t = *m_parts.totals;
    // The percent applies to its own base inside the totals; without lines
    // there is nothing to take a percent of.
    if (discount && !m_parts.draft.hasItems()) {
        t.txtSabtTakhfif->setText(lit(u"0"));
        return;
    }
    if (!discount && !m_parts.draft.hasItems())
        return;
    // The percent writes its amount: cleared to 0 it writes 0, and only
    // then does a typed amount stand. A percent its box refuses ("123", past
    // 100) is said when the box is left; the totals meanwhile go back to
    // what they were before it was begun.
    if (t.percentReadsZero(discount ? t.txtTakhfif : t.txtSayerAdd))
        (discount ? t.txtSabtTakhfif : t.CurSayer)->setText(lit(u"0"));
    recalculate();
}

void OrderLineEntry::dropTaxOnce()
{
    // Drops this order's tax until the next change; the user's setting
    // decides again from then on.
    m_parts.totals->lblMaliyat->setText(QString());
    if (!m_parts.userApplyTax)
        return;
    m_parts.draft.settings.applyTax = false;
    recalculate();
    m_parts.totals->lblMaliyat->setText(QString());
    m_parts.draft.settings.applyTax = m_parts.userApplyTax;
}

} // namespace tarvelo::orders
