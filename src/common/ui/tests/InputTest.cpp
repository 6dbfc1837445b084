#include "common/ui/Grid.h"
#include "common/ui/InputFilters.h"

#include <QLineEdit>
#include <QSqlField>
#include <QTableWidget>
#include <QTest>
#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tarvelo::ui;

TEST(InputFilters, AcceptOnlyTheirCharactersAndStoreAsciiDigits)
{
    struct Case {
        void (*setup)(QLineEdit *);
        QString typed;
        QString stored;
    };
    const Case cases[] = {
        {setNumberInput, QStringLiteral("12a3"), QStringLiteral("123")},
        {setNumberInput, QStringLiteral("۱۲۳"), QStringLiteral("123")},
        {setNumberInput, QStringLiteral("١٢٣"), QStringLiteral("123")},
        {setNumberInput, QStringLiteral("1.5"), QStringLiteral("15")},
        {setQuantityInput, QStringLiteral("1.5"), QStringLiteral("1.5")},
        {setQuantityInput, QStringLiteral("۲.۵/"), QStringLiteral("2.5")},
        {setDateInput, QStringLiteral("۱۴۰۳/۰۱/۰۵"), QStringLiteral("1403/01/05")},
        {setDateInput, QStringLiteral("1403-01-05"), QStringLiteral("14030105")},
    };
    for (const Case &c : cases) {
        QLineEdit box;
        c.setup(&box);
        // Typed one character at a time, as a keyboard or scanner does.
        for (const QChar ch : c.typed)
            box.insert(QString(ch));
        EXPECT_EQ(box.text(), c.stored) << c.typed.toStdString();
    }
}

TEST(InputFilters, EnterMovesToTheNextFieldAndEnteringSelectsAll)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *first = new QLineEdit(QStringLiteral("abc"));
    auto *second = new QLineEdit(QStringLiteral("xyz"));
    layout->addWidget(first);
    layout->addWidget(second);
    enterMovesNext(&form);
    selectAllOnFocus(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_EQ(second->selectedText(), QStringLiteral("xyz"));
}

TEST(Grid, HeadingsWidthsInTwipsAndStoredValues)
{
    QTableWidget grid;
    const QVector<GridColumn> columns = {{QStringLiteral("Code"), QStringLiteral("كد"), 1440},
                                         {QStringLiteral("Name"), QStringLiteral("نام"), 2880},
                                         {QStringLiteral("Hidden"), QStringLiteral("x"), 0}};
    setupGrid(&grid, columns);
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), QStringLiteral("نام"));
    EXPECT_EQ(grid.columnWidth(1), 2 * grid.columnWidth(0));
    EXPECT_TRUE(grid.isColumnHidden(2));

    QSqlRecord rec;
    rec.append(QSqlField(QStringLiteral("Code"), QMetaType(QMetaType::Int)));
    rec.append(QSqlField(QStringLiteral("Name"), QMetaType(QMetaType::QString)));
    rec.append(QSqlField(QStringLiteral("Hidden"), QMetaType(QMetaType::QString)));
    rec.setValue(0, 7);
    rec.setValue(1, QStringLiteral("چلو"));
    rec.setValue(2, QStringLiteral("h"));
    fillGrid(&grid, columns, {rec, rec});
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.item(0, 1)->text(), QStringLiteral("چلو"));
    EXPECT_EQ(gridValue(&grid, 1, QStringLiteral("code")).toInt(), 7);
    EXPECT_FALSE(gridValue(&grid, 5, QStringLiteral("Code")).isValid());
}
