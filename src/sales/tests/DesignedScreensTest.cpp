#include "common/testing/Typing.h"
#include "common/report/FileDialogs.h"
#include "common/report/Output.h"
#include "common/text/Literal.h"
#include "sales/core/SalesTexts.h"
#include "sales/designed/DesignedScreens.h"
#include "sales/tests/SalesFixture.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QHeaderView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <QTest>

using namespace tarvelo;
using namespace tarvelo::sales;
using namespace tarvelo::sales::testing;

namespace {

class DesignedScreensTest : public SalesTest {
protected:
    static int rowOf(QTableWidget *g, const QString &field)
    {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 1) && g->item(r, 1)->text() == field)
                return r;
        return -1;
    }
    static void tick(QTableWidget *g, int row, int column) { g->item(row, column)->setCheckState(Qt::Checked); }
};

TEST_F(DesignedScreensTest, AnEmptyRegisterSaysSoAndTheListDoesNotStay)
{
    frmViewRepPoya list(mainDb(), QString());
    EXPECT_TRUE(list.isEmptyList());
    EXPECT_EQ(messages.lastText(), txt::kNoDesignedReport);
}

// The design grid shows every field and heading whole, with the width,
// format and sum columns beside them, for each dataset.
TEST_F(DesignedScreensTest, TheDesignGridShowsEveryColumnWholeForEachDataset)
{
    frmCrateReport editor(mainDb(), QStringLiteral("R"));
    editor.show();
    QTableWidget *g = editor.GridColumns;
    for (int d = 0; d < editor.cmbDataset->count(); ++d) {
        editor.cmbDataset->setCurrentIndex(d);
        QApplication::processEvents();
        const QString dataset = editor.cmbDataset->currentText();
        ASSERT_GT(g->rowCount(), 0) << dataset.toStdString();
        EXPECT_LE(g->horizontalHeader()->length(), g->viewport()->width()) << dataset.toStdString();
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c : {1, 2})
                EXPECT_GE(g->columnWidth(c), g->fontMetrics().horizontalAdvance(g->item(r, c)->text()))
                    << dataset.toStdString() << " " << g->item(r, c)->text().toStdString();
    }
    EXPECT_LE(editor.width(), 1024);
}

TEST_F(DesignedScreensTest, TheEditorBuildsADocumentThatIsSavedListedViewedAndDeletedAlone)
{
    report::RecordingViewer viewer;
    frmCrateReport editor(mainDb(), QStringLiteral("R"));
    editor.txtTitle->setText(lit(u"فروش"));
    editor.cmbDataset->setCurrentText(QStringLiteral("orders"));
    const int number = rowOf(editor.GridColumns, QStringLiteral("NumberSefaresh"));
    const int total = rowOf(editor.GridColumns, QStringLiteral("CurTotal"));
    ASSERT_GE(number, 0);
    tick(editor.GridColumns, number, 0);
    tick(editor.GridColumns, total, 0);
    tick(editor.GridColumns, total, 5);
    editor.GridConditions->setItem(0, 0, new QTableWidgetItem(QStringLiteral("DateSefaresh")));
    editor.GridConditions->setItem(0, 1, new QTableWidgetItem(QStringLiteral("=")));
    editor.GridConditions->setItem(0, 2, new QTableWidgetItem(QStringLiteral(":day")));
    editor.cmbSort->setCurrentText(QStringLiteral("NumberSefaresh"));

    // Live preview: the parameter is asked on the preview tab.
    editor.SSTab1->setCurrentIndex(1);
    ASSERT_EQ(editor.GridParams->rowCount(), 1);
    editor.GridParams->setItem(0, 1, new QTableWidgetItem(QStringLiteral("1403/02/02")));
    editor.preview();
    ASSERT_EQ(viewer.shown.size(), 1);
    EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("txtNumberSefaresh")), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("sumCurTotal")), QStringList{QStringLiteral("115,000")});

    // A field typed by hand that the dataset lacks is refused with the reason.
    editor.GridConditions->setItem(1, 0, new QTableWidgetItem(QStringLiteral("PasswordSecu")));
    editor.GridConditions->setItem(1, 1, new QTableWidgetItem(QStringLiteral("=")));
    editor.GridConditions->setItem(1, 2, new QTableWidgetItem(QStringLiteral("x")));
    editor.cmdSaveDesign->click();
    EXPECT_TRUE(messages.lastText().startsWith(txt::kDesignInvalid));
    editor.GridConditions->setItem(1, 0, new QTableWidgetItem(QString()));

    editor.SSTab1->setCurrentIndex(2);
    editor.txtNameFarsi->setText(lit(u"اول"));
    editor.cmdSaveDesign->click();
    editor.txtNameFarsi->setText(lit(u"دوم"));
    editor.cmdSaveDesign->click();
    ASSERT_EQ(editor.GridRepPoya->rowCount(), 2);

    frmViewRepPoya list(mainDb(), QStringLiteral("R"));
    ASSERT_EQ(list.GridRepPoya->rowCount(), 2);
    fixture::clickRow(list.GridRepPoya, 1, 0);
    ASSERT_EQ(list.GridParams->rowCount(), 1);
    list.GridParams->setItem(0, 1, new QTableWidgetItem(QStringLiteral("1403/02/01")));
    list.cmdView->click();
    ASSERT_EQ(viewer.shown.size(), 2);
    EXPECT_EQ(viewer.shown[1].texts(QStringLiteral("txtNumberSefaresh")), QStringList{QStringLiteral("1")});

    // Delete acts on the chosen row only, after the question.
    fixture::clickRow(editor.GridRepPoya, 1, 0);
    messages.answerNext(true);
    editor.CmdDel->click();
    const auto left = DesignedReportRegister(mainDb()).list();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first().farsiName, lit(u"اول"));
}

// The designer reads in Persian, and a design file is registered as the
// open dialog chose it: the path box takes no typing.
// The designer ("ساخت گزارشات پويا") asks before Escape or its close box
// drops a typed title and the fields ticked; Cancel keeps them. A design
// saved, or one as it opened, goes without a question.
TEST_F(DesignedScreensTest, EscapeOrTheCloseBoxAsksBeforeDroppingATypedDesign)
{
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "the close box");
        frmCrateReport editor(mainDb(), QStringLiteral("R"));
        editor.show();
        const auto leave = [&] {
            if (escape)
                QTest::keyClick(editor.txtTitle, Qt::Key_Escape);
            else
                editor.close();
        };
        messages.clear();
        leave();
        EXPECT_FALSE(editor.isVisible()) << "nothing typed";
        EXPECT_EQ(messages.questions(), 0);
        editor.show();
        editor.txtTitle->setFocus();
        fixture::typeKeys(editor.txtTitle, QStringLiteral("فروش روزانه هر صندوق"));
        tick(editor.GridColumns, 0, 0);
        messages.answerNext(false);
        leave();
        EXPECT_EQ(messages.questions(), 1);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(editor.txtTitle->text(), QStringLiteral("فروش روزانه هر صندوق"));
        EXPECT_EQ(editor.GridColumns->item(0, 0)->checkState(), Qt::Checked);
        messages.answerNext(true);
        leave();
        EXPECT_FALSE(editor.isVisible());
    }
}

TEST_F(DesignedScreensTest, TheDesignerSpeaksPersianAndRegistersTheChosenFile)
{
    frmCrateReport editor(mainDb(), QStringLiteral("R"));
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (QLabel *l : editor.findChildren<QLabel *>())
        EXPECT_FALSE(l->text().contains(latin)) << l->text().toStdString();
    for (QTableWidget *g : {editor.GridColumns, editor.GridConditions})
        for (int c = 0; c < g->columnCount(); ++c)
            if (g->horizontalHeaderItem(c))
                EXPECT_FALSE(g->horizontalHeaderItem(c)->text().contains(latin)) << g->horizontalHeaderItem(c)->text().toStdString();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("daily.json"));
    frmCrateReport source(mainDb(), QStringLiteral("R"));
    tick(source.GridColumns, rowOf(source.GridColumns, QStringLiteral("NumberSefaresh")), 0);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(source.document().toJson());
    f.close();

    editor.SSTab1->setCurrentIndex(2);
    EXPECT_TRUE(editor.txtPathAndName->isReadOnly());
    report::ScriptedFileDialogs dialogs;
    dialogs.answerNext(file);
    editor.cmdAdd->click();
    EXPECT_EQ(editor.txtPathAndName->text(), file);
    editor.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), txt::kDesignNeedsName);
    editor.txtNameFarsi->setText(lit(u"روزانه"));
    editor.cmdSabt->click();
    ASSERT_EQ(editor.GridRepPoya->rowCount(), 1);
    EXPECT_TRUE(editor.txtPathAndName->text().isEmpty());
    ASSERT_EQ(DesignedReportRegister(mainDb()).list().size(), 1);
    EXPECT_EQ(DesignedReportRegister(mainDb()).list().first().source, file);
}


// A width typed into the design grid is read as the other number boxes are:
// Persian digits count, and a width that is no number is refused naming
// its field instead of being saved as something else.
TEST_F(DesignedScreensTest, ATypedColumnWidthIsStoredAsShownOrRefused)
{
    const struct {
        const char16_t *typed;
        int stored; // 0: refused
    } cases[] = {{u"۲۰۰۰", 2000}, {u" 1800 ", 1800}, {u"12abc", 0}, {u"abc", 0}, {u"0.5", 0}, {u"-100", 0}, {u"", 0}};
    int saved = 0;
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        frmCrateReport editor(mainDb(), QStringLiteral("R"));
        editor.txtTitle->setText(lit(u"فروش"));
        editor.cmbDataset->setCurrentText(QStringLiteral("orders"));
        const int number = rowOf(editor.GridColumns, QStringLiteral("NumberSefaresh"));
        ASSERT_GE(number, 0);
        tick(editor.GridColumns, number, 0);
        editor.GridColumns->item(number, 3)->setText(typed);
        editor.SSTab1->setCurrentIndex(2);
        editor.txtNameFarsi->setText(QStringLiteral("w%1").arg(saved));
        editor.cmdSaveDesign->click();
        const auto list = DesignedReportRegister(mainDb()).list();
        if (c.stored == 0) {
            EXPECT_EQ(list.size(), saved) << typed.toStdString();
            EXPECT_TRUE(messages.lastText().startsWith(txt::kDesignInvalid)) << typed.toStdString();
            EXPECT_TRUE(messages.lastText().contains(QStringLiteral("NumberSefaresh"))) << typed.toStdString();
            continue;
        }
        ASSERT_EQ(list.size(), ++saved) << typed.toStdString();
        const DesignedReport r = DesignedReportRegister(mainDb()).load(list.last().id);
        ASSERT_EQ(r.columns.size(), 1);
        EXPECT_EQ(r.columns[0].width, c.stored) << typed.toStdString();
    }
}

} // namespace
