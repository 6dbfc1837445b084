// The order screens that apply a customer's debts and credits, as the
// walk over the entries drives them: a new order on the main, simple and
// dining-hall forms, an edit on the takeaway form.
#include "common/text/Literal.h"
#include "common/ui/ScreenRegistry.h"
#include "main/tests/entries/EntryWalk.h"
#include "orders/main/FrmSefareshEsayBig.h"
#include "orders/simple/FrmSefareshEsay.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest/QTest>

// Named for this file alone: the test sources are compiled in batches.
namespace order_entry_screens {

using namespace tarvelo;
using tests::entries::EntryScreen;

void focus(QWidget *w, QEvent::Type type)
{
    QFocusEvent e(type);
    QApplication::sendEvent(w, &e);
}

// One of the order forms over the main form's widgets, opened as its
// command opens it; `edits`: each order is saved first and entered again
// through Edit.
class OrderForm : public EntryScreen {
public:
    OrderForm(Session &session, const char *form, int kind, bool edits) : m_edits(edits)
    {
        QWidget *w = ui::ScreenRegistry::instance().create(QString::fromLatin1(form), session, nullptr, kind);
        m_form.reset(qobject_cast<orders::FrmSefareshEsayBig *>(w));
        if (!m_form) {
            delete w;
            throw std::runtime_error(std::string("no order form ") + form);
        }
        // Saved invoices print nowhere here.
        m_form->findChild<QCheckBox *>(QStringLiteral("chkNoPrint"))->setChecked(true);
    }

    void begin(const QString &code, const QVector<qint32> &dishes) override
    {
        m_form->newOrder();
        // The serving place the simple form asks before its save, as the cashier chooses it.
        if (auto *place = m_form->findChild<QComboBox *>(QStringLiteral("cmbSabtServ")); place && place->currentText().trimmed().isEmpty())
            place->setEditText(place->count() > 0 ? place->itemText(0) : QStringLiteral("سالن"));
        for (qint32 d : dishes)
            dish(d);
        customer(code);
        if (!m_edits)
            return;
        if (!save())
            throw std::runtime_error("the order to edit was not saved");
        m_form->loadInvoice(saved());
        m_form->editInvoice();
        if (!m_form->isEntering())
            throw std::runtime_error("the saved order did not open for its edit");
    }
    void customer(const QString &code) override
    {
        auto *box = m_form->findChild<QComboBox *>(QStringLiteral("cmbSabtCode"));
        focus(box->lineEdit(), QEvent::FocusIn);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), code);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        focus(box->lineEdit(), QEvent::FocusOut);
    }
    void dish(qint32 code) override
    {
        if (!m_form->addItemToOrder(code))
            throw std::runtime_error("dish " + std::to_string(code) + " was refused");
    }
    void removeLastLine() override
    {
        int last = -1;
        for (int row = 0; row < m_form->draft().lines().size(); ++row)
            if (!m_form->draft().lines()[row].isEmpty())
                last = row;
        m_form->findChild<QTableWidget *>(QStringLiteral("GridMaster"))->setCurrentCell(last, 0);
        m_form->runKey(Qt::Key_F8);
    }
    void type(const char *name, const QString &text) override
    {
        auto *box = m_form->findChild<QLineEdit *>(QString::fromLatin1(name));
        focus(box, QEvent::FocusIn);
        box->selectAll();
        QTest::keyClicks(box, text);
        focus(box, QEvent::FocusOut);
    }
    bool save() override
    {
        m_form->runKey(Qt::Key_F4);
        return !m_form->isEntering();
    }
    qint64 saved() const override { return m_form->shownInvoice() ? m_form->shownInvoice()->record.header.id : 0; }

private:
    std::unique_ptr<orders::FrmSefareshEsayBig> m_form;
    bool m_edits;
};

std::function<std::unique_ptr<EntryScreen>(Session &)> orderForm(const char *form, int kind, bool edits)
{
    return [form, kind, edits](Session &s) -> std::unique_ptr<EntryScreen> { return std::make_unique<OrderForm>(s, form, kind, edits); };
}

const tests::entries::EntryDrivers orderEntryDrivers{
    {"orders.OrderStore.insert", "a new order on the main form", orderForm("FrmSefareshEsayBig", 1, false)},
    {"orders.OrderStore.insert", "a new order on the simple form",
     orderForm("FrmSefareshEsay", orders::FrmSefareshEsay::kGridKind, false)},
    {"open.OpenOrderScreen", "a new order on the dining hall form", orderForm("FrmSefareshEsayBigSalon", 1, false)},
    {"orders.OrderStore.update", "an edit on the takeaway form", orderForm("FrmSefareshEsayBigBiron", 1, true)},
};

} // namespace order_entry_screens
