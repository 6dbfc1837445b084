// The order form's invoice list: the invoice its settle and payment buttons
// act on is the invoice the list highlights, however the highlight moved,
// and a pick the form refuses (an order open there) puts the highlight back
// on the invoice the form shows.
#include "common/testing/Typing.h"
#include "orders/core/OrderTexts.h"
#include "orders/main/FrmSefareshEsayBig.h"
#include "orders/main/InvoiceListPanel.h"
#include "orders/tests/FormInput.h"
#include "orders/tests/OrderFormFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::formtest;

namespace {

class InvoiceListRowsTest : public formtest::OrderFormFixture {
protected:
    void SetUp() override
    {
        openAsOrderTaker(QStringLiteral("سفارش گير"));
        addDish(1, QStringLiteral("كباب"), 228900);
    }
    // Stored owing: what the list shows as unsettled.
    qint64 saveOwing(FrmSefareshEsayBig &f)
    {
        f.newOrder();
        EXPECT_TRUE(f.addItemToOrder(1));
        EXPECT_TRUE(f.addItemToOrder(1));
        f.saveOrder();
        return f.shownInvoice() ? f.shownInvoice()->record.header.id : 0;
    }
    bool settled(qint64 id) const
    {
        return mainDb().scalar(QStringLiteral("SELECT ChkTasvieh FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toInt() != 0;
    }
    static int rowOf(const InvoiceListPanel &list, qint64 id)
    {
        for (int r = 0; r < list.rows().size(); ++r)
            if (list.rows()[r].id == id)
                return r;
        return -1;
    }
    static qint64 highlighted(const InvoiceListPanel &list)
    {
        const int r = list.GridViewFactor->currentRow();
        return r >= 0 && r < list.rows().size() ? list.rows()[r].id : 0;
    }
};

TEST_F(InvoiceListRowsTest, TheInvoiceSettledIsTheInvoiceHighlighted)
{
    FrmSefareshEsayBig f(session, 1);
    f.show();
    QVector<qint64> ids;
    for (int n = 0; n < 4; ++n)
        ids << saveOwing(f);
    child<QTabWidget>(&f, "SSTab1")->setCurrentIndex(2);
    InvoiceListPanel &list = *f.invoiceList();
    ASSERT_EQ(list.rows().size(), 4);
    auto *grid = list.GridViewFactor;
    const qint64 first = ids[0], fourth = ids[3];

    // A line typed on invoice 1: a click on invoice 4 is refused, and the
    // highlight goes back on invoice 1, the one the form holds.
    fixture::clickRow(grid, rowOf(list, first));
    ASSERT_EQ(f.shownInvoice()->record.header.id, first);
    f.editInvoice();
    ASSERT_TRUE(f.addItemToOrder(1));
    messages.clear();
    fixture::clickRow(grid, rowOf(list, fourth));
    EXPECT_EQ(messages.lastText(), orders::texts::kRecordOpen);
    EXPECT_EQ(f.shownInvoice()->record.header.id, first);
    EXPECT_EQ(highlighted(list), first);
    // Nor does a key move the highlight off it.
    QTest::keyClick(grid, Qt::Key_End);
    QApplication::processEvents();
    EXPECT_EQ(highlighted(list), first);

    // Given up, the form shows invoice 1 again; F10 settles it, the one
    // highlighted, and invoice 4 stays owing.
    messages.answerNext(true);
    f.undo();
    ASSERT_EQ(f.shownInvoice()->record.header.id, first);
    EXPECT_EQ(highlighted(list), first);
    f.runKey(Qt::Key_F10);
    EXPECT_TRUE(settled(first)) << messages.lastText().toStdString();
    EXPECT_FALSE(settled(fourth));

    // A row reached by the keys is the one settled: the form shows it.
    list.optAll->setChecked(true);
    fixture::clickRow(grid, rowOf(list, fourth));
    ASSERT_LT(grid->currentRow() + 1, list.rows().size());
    const qint64 below = list.rows()[grid->currentRow() + 1].id;
    ASSERT_FALSE(settled(below));
    QTest::keyClick(grid, Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(highlighted(list), below);
    EXPECT_EQ(f.shownInvoice()->record.header.id, below);
    f.runKey(Qt::Key_F10);
    EXPECT_TRUE(settled(below)) << messages.lastText().toStdString();
    EXPECT_FALSE(settled(fourth));
}

} // namespace
