// Every screen the program registers, opened over rows of real-length
// values (the walk's screens over figures at their longest, ScreenWalk.h):
// whatever a screen shows on opening (its grids on every page, its labels
// and boxes) shows each figure whole, never in exponent form. Every printout
// over rows of 12,345,678 or 500,000 in each amount, each name as long as
// its column takes, Persian with Latin words, reads whole on paper.
#include "app/shell/Commands.h"
#include "app/shell/ScreenPresenter.h"
#include "app/settings/ReportLayoutPrinter.h"
#include "invoices/Layouts.h"
#include "invoices/fill/InvoiceJob.h"
#include "common/db/Schema.h"
#include "common/report/Engine.h"
#include "common/report/Output.h"
#include "common/report/PaperCheck.h"
#include "common/report/PreviewWindow.h"
#include "common/testing/PdfCopyOut.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"
#include "common/ui/InputFilters.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/ScreenWalk.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QAbstractButton>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>

using namespace tarvelo;

namespace {

// A figure shown as Qt's default text shows a double: "5e+05", "1.23457e+07".
const QRegularExpression &exponent()
{
    static const QRegularExpression e(QStringLiteral("\\d[eE][+-]?\\d"));
    return e;
}

class LongValuesWalkTest : public tests::ProgramScreensTest {
protected:
    void SetUp() override
    {
        ProgramScreensTest::SetUp();
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/01/05");
        session.restaurantName = tests::longName().left(45);
        for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId}) {
            tests::fillEveryTable(database(role), role, 12345678, 1);
            tests::fillEveryTable(database(role), role, 500000, 2);
        }
    }

public:
    // Every figure `w` shows now in exponent form, named by where it is.
    static QStringList exponents(QWidget *w, const QString &name)
    {
        QStringList out;
        for (QAbstractItemView *view : w->findChildren<QAbstractItemView *>()) {
            const QAbstractItemModel *m = view->model();
            if (!m)
                continue;
            for (int r = 0; r < std::min(m->rowCount(), 50); ++r)
                for (int c = 0; c < m->columnCount(); ++c) {
                    const QString text = m->data(m->index(r, c)).toString();
                    if (text.contains(exponent()))
                        out << QStringLiteral("%1: %2 row %3 column %4 shows \"%5\"").arg(name, view->objectName()).arg(r).arg(c).arg(text);
                }
        }
        for (QLabel *l : w->findChildren<QLabel *>())
            if (l->text().contains(exponent()))
                out << QStringLiteral("%1: %2 shows \"%3\"").arg(name, l->objectName(), l->text());
        for (QLineEdit *e : w->findChildren<QLineEdit *>())
            if (e->text().contains(exponent()))
                out << QStringLiteral("%1: %2 holds \"%3\"").arg(name, e->objectName(), e->text());
        return out;
    }
};

// The longest text a figure box takes: the largest value its reader is
// bounded to (every kind at its largest), or for an amount of no bound
// 999,999,999; a date; else nothing to try (a
// code or count whose reader sets no bound).
QString longestFigure(const QLineEdit *e)
{
    if (const reader::Field *field = ui::readerField(e)) {
        static const QStringList amountWords{QStringLiteral("مبلغ"), QStringLiteral("قيمت"), QStringLiteral("هزينه"),
                                             QStringLiteral("بها"), QStringLiteral("كرايه")};
        const bool bounded = field->most < reader::Field{}.most;
        const bool amount = std::any_of(amountWords.cbegin(), amountWords.cend(), [&](const QString &w) { return field->name.contains(w); });
        if (!bounded && !amount)
            return {};
        // The longest value the field takes: with places, the largest whole
        // part below its bound followed by nines ("99.99" of a percent).
        const double most = bounded ? field->most : 999999999.0;
        if (field->decimals == 0)
            return formatAmount(most);
        return formatAmount(std::floor(most - std::pow(10.0, -field->decimals))) + QLatin1Char('.')
            + QString(field->decimals, QLatin1Char('9'));
    }
    if (ui::isReadingBox(e) && e->objectName().contains(QLatin1String("date"), Qt::CaseInsensitive))
        return QStringLiteral("1403/12/29");
    return {};
}

// The figure boxes of `w` too narrow for their longest figure.
QStringList narrowBoxes(QWidget *w, const QString &name)
{
    QStringList out;
    for (QLineEdit *e : w->findChildren<QLineEdit *>()) {
        if (!e->isVisibleTo(w) || e->width() <= 0 || qobject_cast<QComboBox *>(e->parentWidget()))
            continue;
        const QString text = longestFigure(e);
        if (text.isEmpty())
            continue;
        const int room = e->width() - 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) - 4;
        if (e->fontMetrics().horizontalAdvance(text) > room)
            out << QStringLiteral("%1: %2 is %3 px wide for \"%4\"")
                       .arg(name, e->objectName().isEmpty() && e->parentWidget() ? e->parentWidget()->objectName() + QStringLiteral("/box") : e->objectName())
                       .arg(e->width())
                       .arg(text);
    }
    return out;
}

// The least a grid's columns can come to: every column that holds nothing
// but figures at its width, every other one its heading and the first word
// of its longest name.
int leastLength(const QTableView *grid)
{
    static const QRegularExpression figure(QStringLiteral("^[-+]?[0-9\u06F0-\u06F9,./:%\\s]+$"));
    const QAbstractItemModel *m = grid->model();
    const QHeaderView *head = grid->horizontalHeader();
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    QFont bold = head->font();
    bold.setBold(true);
    int least = 0;
    for (int c = 0; c < m->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        bool figures = false;
        int words = 0;
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString text = m->index(r, c).data().toString().simplified();
            if (text.isEmpty())
                continue;
            if (figure.match(text).hasMatch())
                figures = true;
            else
                words = std::max(words, QFontMetrics(grid->font()).horizontalAdvance(text.section(u' ', 0, 0) + QChar(0x2026)) + margin);
        }
        int heading = 0;
        for (const QString &line : m->headerData(c, Qt::Horizontal).toString().split(u'\n'))
            heading = std::max(heading, QFontMetrics(bold).horizontalAdvance(line) + 2 * head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head));
        least += figures && words == 0 ? grid->columnWidth(c) : std::min(grid->columnWidth(c), std::max(words, heading));
    }
    return least;
}

// The grids of `w` in view whose columns run past their own width where
// their figures alone would leave room: a list a user would have to scroll
// sideways to read.
QStringList sidewaysGrids(QWidget *w, const QString &name)
{
    QStringList out;
    for (QTableView *grid : w->findChildren<QTableView *>()) {
        if (!grid->isVisibleTo(w) || !grid->model() || grid->model()->rowCount() == 0 || grid->viewport()->width() <= 0)
            continue;
        const int needed = grid->horizontalHeader()->length();
        if (needed > grid->viewport()->width() + 1 && leastLength(grid) <= grid->viewport()->width())
            out << QStringLiteral("%1: %2 needs %3 px in %4").arg(name, grid->objectName()).arg(needed).arg(grid->viewport()->width());
    }
    return out;
}

// Every screen over rows whose figures stand at the longest value of their
// kind (the walk's screens over them, ScreenWalk.h), each page of it in turn:
// no figure in exponent form, no figure box too narrow for its longest
// figure, no list wider than its room.
class FiguresWhole : public tests::walk::Check {
public:
    void visit(tests::walk::Visit &v) override
    {
        QPointer<QWidget> w = v.screen();
        if (!w)
            return;
        v.count("opened");
        const QString &name = v.name;
        v.faults(LongValuesWalkTest::exponents(w, name));
        narrow << narrowBoxes(w, name);
        sideways << sidewaysGrids(w, name);
        for (QTabWidget *tabs : w->findChildren<QTabWidget *>()) {
            for (int i = 0; w && i < tabs->count(); ++i) {
                if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                v.acted();
                QApplication::processEvents();
                if (w) {
                    v.faults(LongValuesWalkTest::exponents(w, name + QStringLiteral(" page ") + tabs->tabText(i)));
                    narrow << narrowBoxes(w, name + QStringLiteral(" page ") + tabs->tabText(i));
                    sideways << sidewaysGrids(w, name + QStringLiteral(" page ") + tabs->tabText(i));
                }
            }
        }
    }
    void end(tests::walk::Desk &) override
    {
        narrow.removeDuplicates();
        EXPECT_TRUE(narrow.isEmpty()) << narrow.join(QLatin1Char('\n')).toStdString();
        sideways.removeDuplicates();
        EXPECT_TRUE(sideways.isEmpty()) << sideways.join(QLatin1Char('\n')).toStdString();
    }
    void whole(const tests::walk::Totals &t) const override
    {
        EXPECT_GT(t.of("opened"), 100);
        std::cout << t.of("opened") << " screens opened over rows at the longest figures" << std::endl;
    }

private:
    QStringList narrow, sideways;
};

const tests::walk::Registration<FiguresWhole> figuresWholeWalk{"FiguresWhole", tests::walk::Ground::Longest, 20};

// Every printout the program registers, laid out over the rows of the
// fixture with 999,999,999 in every amount and forty rows in every table:
// a preview a screen is, whatever a screen's own print buttons preview or
// print, pressed over what it lists on opening, and every invoice layout
// along an order's routes. Each named by its screen or layout and title.
struct Printout {
    QString name;
    report::Document document;
};

QVector<Printout> everyPrintout(Session &session, const std::function<const db::Database &(db::Role)> &database)
{
    for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId})
        for (int row = 3; row < 40; ++row)
            tests::fillEveryTable(database(role), role, 999999999, row);
    // A count is a real count and a postal code or telephone is digits: a
    // hall of 1,500 guests, not 999,999,999 of them, nor a name as its code.
    for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId})
        for (const db::Table &table : db::SchemaRegistry::instance().tables(role))
            for (const db::Column &c : table.columns) {
                const QString lower = c.name.toLower();
                QVariant real;
                if (c.type == db::ColumnType::Double && lower.startsWith(QLatin1String("tedad")))
                    real = 1500;
                else if (c.type == db::ColumnType::Text && (lower.contains(QLatin1String("posti")) || lower.startsWith(QLatin1String("tel"))))
                    real = QStringLiteral("1234567890").left(c.length > 0 ? c.length : 10);
                if (real.isValid())
                    database(role).exec(QStringLiteral("UPDATE %1 SET %2 = ?").arg(table.name, c.name), {real});
            }
    app::shell::RecordingPresenter presenter;
    tests::ModalCloser closer; // a window a screen opens of its own is closed again
    QVector<Printout> out;
    for (const auto &[form, mode] : tests::everyOpening()) {
        std::unique_ptr<QWidget> owned;
        try {
            owned.reset(ui::ScreenRegistry::instance().create(form, session, nullptr, mode));
        } catch (const std::exception &) {
            continue;
        }
        if (!owned)
            continue;
        const QString name = form + QLatin1Char(' ') + mode.toString();
        QVector<report::Document> documents;
        if (auto *preview = qobject_cast<report::PreviewWindow *>(owned.get())) {
            documents << preview->document();
        } else {
            // A screen's own print buttons, pressed over what it lists on opening.
            report::RecordingViewer viewer;
            report::PrintRecorder printer;
            owned->setAttribute(Qt::WA_DeleteOnClose, false);
            tests::openedByTest(owned.get());
            QPointer<QWidget> w = owned.get();
            ui::fitToDesktop(w);
            w->show();
            QApplication::processEvents();
            QList<QPointer<QAbstractButton>> buttons;
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
                buttons << b;
            for (const QPointer<QAbstractButton> &b : buttons) {
                if (!b)
                    continue;
                const bool print = (b->objectName().contains(QLatin1String("Print"), Qt::CaseInsensitive)
                                    && !b->objectName().contains(QLatin1String("SetPrinter"), Qt::CaseInsensitive))
                                   || b->text().contains(QStringLiteral("چاپ"));
                if (w && print && b->isVisibleTo(w) && b->isEnabled())
                    b->click();
                QApplication::processEvents();
                if (!w)
                    break;
            }
            documents << viewer.shown;
            for (const auto &p : printer.printed)
                documents << p.document;
            if (w)
                w->hide();
        }
        for (const report::Document &d : documents)
            out << Printout{name + QStringLiteral(": ") + (d.title.isEmpty() ? QString() : d.title + QStringLiteral(": ")), d};
    }
    closer.stop();
    // Every invoice layout as an order's print routes print it: the whole
    // order, one station's lines and a reprint.
    const qint64 order = database(db::Role::Main).scalar(QStringLiteral("SELECT MIN(IdSefaresh) FROM Res_tblSefaresh")).toLongLong();
    const QString station = database(db::Role::Main).scalar(QStringLiteral("SELECT MIN(VahedGhaza) FROM Res_tblGhaza")).toString();
    // The adjustable layout reads its looks from its route.
    const qint64 routeId = database(db::Role::Main).scalar(QStringLiteral("SELECT MIN(IdPrint) FROM Res_Printer")).toLongLong();
    for (const QString &layout : invoices::invoiceLayouts())
        for (const int route : {0, 1, 2}) {
            app::settings::PrintContext context;
            context.routeId = routeId;
            context.printerName = QStringLiteral("Roll");
            context.workGroupName = tests::longName().left(20);
            context.byPrintGroup = route == 1;
            context.printGroup = route == 1 ? station : QString();
            invoices::InvoiceJob job;
            job.orderId = order;
            job.printedFromSave = route != 2;
            job.printSource = 2;
            context.job = job.toMap();
            const std::unique_ptr<report::Report> r = app::settings::LayoutRegistry::find(layout)(context);
            const report::Document d = report::run(*r);
            if (!d.cancelled)
                out << Printout{layout + QStringLiteral(" route %1: ").arg(route), d};
        }
    return out;
}

// Every printout reads on paper whole, an amount never cut, nothing printed
// over anything else.
TEST_F(LongValuesWalkTest, EveryPrintoutReadsWholeOnPaper)
{
    QStringList faults;
    int read = 0;
    for (const Printout &p : everyPrintout(session, [this](db::Role role) -> const db::Database & { return database(role); })) {
        ++read;
        for (const QString &fault : report::readPaper(p.document, {report::Spacing::Glyphs}))
            faults << p.name + fault;
    }
    faults.removeDuplicates();
    EXPECT_GT(read, 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    std::cout << read << " printouts read" << std::endl;
}

// Every printout written to a PDF file is a sound file with its fonts in it,
// and a reader copies out of it every text it printed as it was typed: the
// names with their Arabic ي and ك and the non-joiner of "بين‌المللي", the
// figures and the amounts in words.
TEST_F(LongValuesWalkTest, EveryPrintoutsPdfCopiesOutWhatItPrinted)
{
    // Names as people type them: the non-joiner where Persian writes one.
    const QString spaced = QStringLiteral("بين المللي"), joined = QStringLiteral("بين\u200Cالمللي");
    ASSERT_TRUE(tests::longName().contains(spaced));
    session.restaurantName.replace(spaced, joined);
    for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId})
        for (const db::Table &table : db::SchemaRegistry::instance().tables(role))
            for (const db::Column &c : table.columns)
                if (c.type == db::ColumnType::Text || c.type == db::ColumnType::Memo)
                    database(role).exec(QStringLiteral("UPDATE %1 SET %2 = REPLACE(%2, ?, ?)").arg(table.name, c.name), {spaced, joined});
    QTemporaryDir dir;
    QStringList faults;
    int written = 0;
    bool joiner = false;
    for (const Printout &p : everyPrintout(session, [this](db::Role role) -> const db::Database & { return database(role); })) {
        const QString file = dir.filePath(QStringLiteral("%1.pdf").arg(written++));
        report::writePdf(p.document, file);
        QString copied, copyFault;
        for (const QString &fault : fixture::pdfFaults(p.document, file, &copied, &copyFault))
            faults << p.name + fault;
        joiner = joiner || copied.contains(joined);
    }
    EXPECT_GT(written, 10);
    EXPECT_TRUE(joiner) << "no printout printed a name with the non-joiner";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    std::cout << written << " printouts written and read back" << std::endl;
}

} // namespace
