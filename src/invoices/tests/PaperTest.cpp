// Reads the paper of every registered invoice layout filled as a busy order
// is: every text whole on the paper and in its box, figures apart, nothing too
// small to read, the lines adding up to the items amount and the printed
// parts to the printed payable. A failure names the layout and the box.
#include "RollInvoiceFixture.h"

#include "common/core/Money.h"
#include "common/report/Document.h"
#include "common/report/Output.h"
#include "common/report/PaperCheck.h"
#include "common/testing/Paper.h"
#include "common/testing/PdfCopyOut.h"
#include "common/core/Figures.h"
#include "common/testing/Longest.h"
#include "app/settings/RestaurantName.h"
#include "common/text/AmountWords.h"
#include "common/text/Literal.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QSet>

#include <cmath>

using namespace tarvelo;
using namespace tarvelo::invoices;
using namespace tarvelo::invoices::testing;

namespace {

// What a layout prints of the payable: the items amount, the discount, the
// charges and the payable itself. Rows a layout adds for charges its design has
// no box for are named "lblCharge" and the column; the discount's is a minus.
struct PaperParts {
    const char *layout;
    const char *items;    // empty: the layout prints only the payable
    const char *discount;
    const char *payable;  // empty: the layout prints no amount
    QStringList charges;
};

const QStringList kLargeCharges{QStringLiteral("CurServies"), QStringLiteral("lblNafar"), QStringLiteral("lblMaliyat"),
                                QStringLiteral("lblHamle"), QStringLiteral("lblBaste")};
const QStringList kBasicCharges{QStringLiteral("lblServies"), QStringLiteral("lblSayer"), QStringLiteral("lblMaliyat"),
                                QStringLiteral("lblHamle"), QStringLiteral("lblBaste")};
const QStringList kA5Charges{QStringLiteral("lblService"), QStringLiteral("lblHamle"), QStringLiteral("lblPakage"),
                             QStringLiteral("lblMaliyat")};

const PaperParts kParts[] = {
    {"RptFactorHot", "lblTotal", "lblTakhfif", "lblCol", kBasicCharges},
    {"RptFactorHot2", "lblTotal", "lblTakhfif", "lblCol", kBasicCharges},
    {"RptFactorHotWCode", "lblTotal", "lblTakhfif", "lblCol", kBasicCharges},
    {"RptFactorHot8Big", "lblTotal", "lblTakhfif", "lblCol", kLargeCharges},
    {"RptFactorHot8BigE", "lblTotal", "lblTakhfif", "lblCol", kLargeCharges},
    {"RptFactorHot8BigSade", "lblTotal", "lblTakhfif", "lblCol", {}},
    {"RptFactorHot8Big1", "lblTotal", "lblTakhfif", "lblCol", kLargeCharges},
    {"RptFactorHot8Big2", "lblTotal", "lblTakhfif", "lblCol", kLargeCharges},
    {"RptFactorHotNB", "lblTotal", "lblTakhfif", "lblCol",
     {QStringLiteral("lblSayer"), QStringLiteral("lblMaliyat"), QStringLiteral("lblHamle"), QStringLiteral("lblBaste")}},
    {"RptFactorHot6", "lblTotal", "lblTakhfif", "lblCol", {QStringLiteral("lblHamle"), QStringLiteral("lblMaliyat")}},
    {"RptFactorHot1", "lblTotal", "", "lblCol", {QStringLiteral("lblSayer")}},
    {"RptFactorHotNoCur", "", "", "lblCol", {}},
    {"RptFactorHotNoCurNB", "", "", "", {}},
    {"RptFactorHotNoCurS", "", "", "lblCol", {}},
    {"RptFacTahFish", "", "", "lblCol", {}},
    {"RptFactorA5V", "lblSefaresh", "lblTakhfif", "lblCol", kA5Charges + QStringList{QStringLiteral("lblDelivery")}},
    {"RptFactorA5VS", "lblSefaresh", "lblTakhfif", "lblCol", kA5Charges + QStringList{QStringLiteral("lblSayer")}},
    {"RptFactorA5V1", "lblSefaresh", "lblTakhfif", "lblCol", kA5Charges + QStringList{QStringLiteral("lblSayer")}},
    {"RptFactorA6", "lblTotal", "lblTakhfif", "lblCol", {}},
    {"RptFactorA5H", "lblSefaresh", "lblTakhfif", "lblCol",
     {QStringLiteral("lblService"), QStringLiteral("lblHamle"), QStringLiteral("lblPakage"), QStringLiteral("lblSayer"),
      QStringLiteral("lblMaliyat")}},
    {"RptFactorA5H", "lblSefaresh1", "lblTakhfif1", "lblCol1",
     {QStringLiteral("lblService1"), QStringLiteral("lblHamle1"), QStringLiteral("lblPakage1"), QStringLiteral("lblSayer1"),
      QStringLiteral("lblMaliyat1")}},
    {"RptFactorA5VF", "lblTotal", "lblTakhfif", "lblCol", {}},
    {"RptFactorA5VFS", "lblTotal", "lblTakhfif", "lblCol", {}},
};

// `count` letters of Persian words, as a name or address a user types,
// starting `from` letters into the words (another first word, another break).
QString letters(int count, int from = 0)
{
    QString words = lit(u"چلوكباب برگ مخصوص با گوجه و ريحان تازه نان سنگك داغ ويژه سرآشپز زرشك ");
    words = words.mid(from % words.size()) + words.left(from % words.size());
    QString out;
    while (out.size() < count)
        out += words;
    out.truncate(count);
    return out.trimmed().leftJustified(count, lit(u"ه").at(0));
}

// An order as a person checks its paper: every charge non-zero, no two of
// them (nor any with the discount) cancelling, 40 lines that add up to the
// items amount, one of them a quantity of 1 at 1,500,000.
struct Fixture {
    const char *name;
    double payable, discount, service, other, tax, delivery, packaging;
    double unit;      // of the 38 lines of one
    double dozenUnit; // of the line of twelve
    double items() const { return payable + discount - service - other - tax - delivery - packaging; }
};

// Every charge, the payable and the unit prices as long as their boxes and
// write services take them (the shared table of largest values), each
// charge a rial apart from the next so that none stands for another.
Fixture longestCharges()
{
    using figures::Kind;
    const double charge = figures::longestValue(Kind::Charge), price = figures::longestValue(Kind::Price);
    return {"every charge at its longest", figures::longestValue(Kind::Total), charge, charge - 1, charge - 2, charge - 3, charge - 4,
            charge - 5, price, price};
}

const std::vector<Fixture> &fixtures()
{
    static const std::vector<Fixture> all{
        {"payable 17,672,000", 17672000, 345000, 1234000, 56000, 1467000, 250000, 120000, 150000, 700000},
        {"payable 999,999,999", 999999999, 12345000, 23450000, 3210000, 67890000, 4560000, 1230000, 1500000, 68000000},
        longestCharges(),
    };
    return all;
}

// What the captions call each charge of the fixture.
QVector<report::PaperRules::Named> named(const Fixture &f)
{
    return {{{lit(u"مبلغ کل"), lit(u"مبلغ سفارش")}, f.items()}, {{lit(u"تخفيف")}, f.discount},
            {{lit(u"سرويس")}, f.service},                   {{lit(u"ساير")}, f.other},
            {{lit(u"ماليات"), lit(u"ارزش افزوده")}, f.tax},   {{lit(u"حمل")}, f.delivery},
            {{lit(u"بسته بندي")}, f.packaging},              {{lit(u"قابل پرداخت"), lit(u"پرداختي"), lit(u"مبلغ کل")}, f.payable}};
}

// Names as people type them: Persian with Latin words, a dish led by its number.
const QString kRestaurantName = QStringLiteral("رستوران سنتي Golden Saffron باغ فيروزه ايراني");
const QString kMixedDish = QStringLiteral("02 پيتزا مخلوط Margherita Special با پنير ويژ");

class PaperTest : public RollInvoiceTest {
protected:
    void fill(const Fixture &f)
    {
        const QString name = letters(60);
        // The restaurant's name as one is really called: 45 letters, Latin words among them.
        session.restaurantName = kRestaurantName;
        mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET NumberSefaresh = ?, CodeMoshtari = ?, NameMoshtari = ?, "
                                     "AddressMoshtari = ?, txtMobile = ?, NumberMiz = ?, DescSefaresh = ?, "
                                     "CurSefaresh = ?, CurTakhfif = ?, CurServies = ?, CurHamle = ?, CurSayer = ?, "
                                     "CurPakage = ?, \"3Maliyat\" = ?, CurTotal = ?, CurDaryafti = 0, CurBaghi = ? "
                                     "WHERE IdSefaresh = ?"),
                      {9999999, customer, name, name, QStringLiteral("0912 999 9999"), QStringLiteral("999"), name,
                       f.items(), f.discount, f.service, f.delivery, f.other, f.packaging, f.tax, f.payable, f.payable, orderId});
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {orderId});
        // 38 lines of one, one of 12, and the rest of the items amount in one line.
        const double rest = f.items() - 38 * f.unit - 12 * f.dozenUnit;
        // Names of every length and first word, so that each wraps at another word.
        for (int row = 1; row <= 38; ++row)
            line(orderId, row, 101, letters(18 + 2 * row, (&f == fixtures().data() ? 3 : 5) * row), 1, f.unit, name.left(20));
        line(orderId, 39, 102, kMixedDish, 12, f.dozenUnit, QString());
        // A rest above the largest unit price is whole lines at that price, then what is left.
        const double most = figures::largest(figures::Kind::Price), times = std::floor(rest / most);
        if (times >= 1)
            line(orderId, 41, 201, name.left(30), times, most, QString());
        line(orderId, 40, 201, name, 1, rest - times * most, QString());
        // Telephones as people type them, with blanks.
        mainDb().exec(QStringLiteral("UPDATE Res_Address SET txtAddress = ?, TelAdd = ?, Payam1 = ?, Payam2 = ?"),
                      {name, QStringLiteral("021 88001122"), name, name});
        setSwitch("chk04", true);       // courier barcode
        setSwitch("chkAccTaraf", true); // the balance line of a book-account customer
        setSwitch("chk16", true);       // the credit invoice's credit left
    }
};

TEST_F(PaperTest, EveryLayoutReadsWholeAndAddsUp)
{
    QStringList checked;
    for (const Fixture &f : fixtures()) {
        SCOPED_TRACE(f.name);
        fill(f);
        for (const PaperParts &p : kParts) {
            const QString layout = QString::fromLatin1(p.layout);
            SCOPED_TRACE(p.layout);
            checked << layout;
            const report::Document d = run(layout, contextFor(layout));
            ASSERT_FALSE(d.cancelled);
            // The paper itself, when TARVELO_PAPER_PDF names a folder: what a developer rasterises and reads.
            if (const QString folder = qEnvironmentVariable("TARVELO_PAPER_PDF"); !folder.isEmpty())
                report::writePdf(d, QStringLiteral("%1/%2_%3.pdf").arg(folder, layout).arg(&f - fixtures().data() + 1));

            report::PaperRules rules;
            // The large designs set each charge beside its own caption.
            if (kLargeCharges == p.charges)
                rules.captions = {{QStringLiteral("Label41"), QStringLiteral("CurServies")}, {QStringLiteral("Label28"), QStringLiteral("lblTotal")},
                                  {QStringLiteral("Label31"), QStringLiteral("lblNafar")},   {QStringLiteral("Label30"), QStringLiteral("lblTakhfif")},
                                  {QStringLiteral("Label39"), QStringLiteral("lblMaliyat")}, {QStringLiteral("Label37"), QStringLiteral("lblHamle")}};
            if (kLargeCharges == p.charges) {
                // ... and each caption's value is its own charge: no two charges here are equal.
                const std::pair<const char *, double> own[] = {{"CurServies", f.service}, {"lblNafar", f.other}, {"lblMaliyat", f.tax},
                                                               {"lblHamle", f.delivery}, {"lblBaste", f.packaging}, {"lblTakhfif", f.discount}};
                for (const auto &[control, amount] : own)
                    EXPECT_EQ(report::printedAmount(d.text(QString::fromLatin1(control))), amount) << control;
            }
            // Every layout: a caption naming a charge reads with that charge.
            rules.named = named(f);
            if (*p.items && d.printed(QStringLiteral("txtCurCol")))
                rules.sums << report::PaperRules::Sum{QString::fromLatin1(p.items), {QStringLiteral("txtCurCol")}};
            if (*p.items) {
                // The printed parts add up to the printed payable; rows a
                // layout adds for charges its design has no box for are
                // named "lblCharge" and the column, the discount's a minus.
                QStringList parts{QString::fromLatin1(p.items)};
                if (*p.discount)
                    parts << u'-' + QString::fromLatin1(p.discount);
                parts << p.charges;
                QSet<QString> added;
                for (const report::Page &page : d.pages)
                    for (const report::Item &item : page.items)
                        if (item.control.startsWith(QLatin1String("lblCharge")) && !added.contains(item.control)) {
                            added << item.control;
                            parts << (item.control == QLatin1String("lblChargeCurTakhfif") ? u'-' + item.control : item.control);
                        }
                rules.sums << report::PaperRules::Sum{QString::fromLatin1(p.payable), parts};
            }
            for (const QString &fault : report::readPaper(d, rules))
                ADD_FAILURE() << layout.toStdString() << ": " << fault.toStdString();
            // A line whose name wrapped stays one row: its framed cells end together.
            QMap<int, double> rowBottom;
            for (const report::Page &page : d.pages)
                for (const report::Item &item : page.items)
                    if (item.section == QLatin1String("Detail") && item.border && item.kind == report::Item::Kind::Text) {
                        const double bottom = rowBottom.value(item.band, item.rect.bottom());
                        EXPECT_EQ(item.rect.bottom(), bottom) << layout.toStdString() << ": ragged row at " << item.control.toStdString();
                        rowBottom[item.band] = bottom;
                    }

            if (!*p.payable)
                continue;
            const report::Item *payable = d.item(QString::fromLatin1(p.payable));
            ASSERT_NE(payable, nullptr) << "no payable " << p.payable;
            EXPECT_EQ(report::printedAmount(payable->text), f.payable) << "payable printed as " << payable->text.toStdString();
        }
    }
    // Every registered layout is read.
    for (const QString &layout : invoiceLayouts())
        EXPECT_TRUE(checked.contains(layout)) << layout.toStdString() << " has no paper check";
}

// Every layout's PDF is a sound file with its fonts in it, and what a reader
// copies out of it holds every text printed as it was typed: the
// restaurant's name, the customer's, the dishes, the figures and the amount
// in words, in the letters and digits they were typed in (Arabic ي and ك
// within words, the zero-width non-joiner of "نه‌هزار"), no contextual
// letter form nor ligature standing for its letters; for each order of the
// fixtures.
TEST_F(PaperTest, EveryLayoutsPdfIsSoundAndCopiesOutItsWords)
{
    // The second order's amount in words joins "نه" and "هزار" with the non-joiner.
    ASSERT_TRUE(text::amountInWordsWithRial(fixtures()[1].payable).contains(lit(u"نه\u200Cهزار")));
    QTemporaryDir dir;
    static const QRegularExpression forms(QStringLiteral("[\\x{FB50}-\\x{FDFF}\\x{FE70}-\\x{FEFF}]"));
    for (const Fixture &f : fixtures()) {
        SCOPED_TRACE(f.name);
        fill(f);
        QSet<QString> done;
        for (const PaperParts &p : kParts) {
            const QString layout = QString::fromLatin1(p.layout);
            if (done.contains(layout))
                continue;
            done << layout;
            SCOPED_TRACE(p.layout);
            const report::Document d = run(layout, contextFor(layout));
            const QString file = dir.filePath(QStringLiteral("%1_%2.pdf").arg(layout).arg(&f - fixtures().data()));
            report::writePdf(d, file);
            QString text, copyFault;
            for (const QString &fault : fixture::pdfFaults(d, file, &text, &copyFault))
                ADD_FAILURE() << fault.toStdString();
            ASSERT_TRUE(copyFault.isEmpty()) << copyFault.toStdString();
            EXPECT_FALSE(text.contains(forms)) << "contextual letter forms copied out:\n" << text.toStdString();
            if (d.printed(QStringLiteral("lblName"))) {
                EXPECT_TRUE(text.contains(QStringLiteral("رستوران سنتي"))) << text.toStdString();
                EXPECT_TRUE(text.contains(QStringLiteral("Golden Saffron"))) << text.toStdString();
            }
            if (*p.payable) {
                const QString payable = d.text(QString::fromLatin1(p.payable)).trimmed();
                EXPECT_TRUE(text.contains(payable)) << payable.toStdString() << " not in\n" << text.toStdString();
            }
            if (d.printed(QStringLiteral("lblStrCur"))) {
                // The amount in words as words are written, whatever the layout printed.
                const QString words = text::amountInWordsWithRial(f.payable);
                EXPECT_TRUE(text.contains(words)) << words.toStdString() << " not in\n" << text.toStdString();
            }
        }
    }
}

} // namespace

namespace {

// The customer keeps the paper: a name as a firm is called, 42 letters of
// Latin and Persian words, prints whole on the sheets whose head has one
// line for it (set smaller, on a second line where no readable size holds
// it), as on every other layout.
TEST_F(PaperTest, ACustomersLongNamePrintsWholeOnEveryLayout)
{
    fill(fixtures()[0]);
    const QString name = QStringLiteral("Golden Food كيان پارس تهران شعبه غرب شمالي");
    ASSERT_EQ(name.size(), 42);
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET NameMoshtari = ?"), {name});
    for (const QString &layout : invoiceLayouts()) {
        SCOPED_TRACE(layout.toStdString());
        const report::Document d = run(layout, contextFor(layout));
        ASSERT_FALSE(d.cancelled);
        if (layout == QLatin1String("RptFactorA6"))
            EXPECT_EQ(d.text(QStringLiteral("lblMoshtari")), name);
        for (const report::Page &page : d.pages)
            for (const report::Item &item : page.items)
                if (item.kind == report::Item::Kind::Text && item.text.contains(QStringLiteral("Golden Food")))
                    EXPECT_TRUE(item.text.contains(name)) << item.control.toStdString() << ": " << item.text.toStdString();
        for (const QString &fault : report::readPaper(d))
            ADD_FAILURE() << fault.toStdString();
    }
}

// Layouts broken as a person would reject them: each is read as paper and
// the check names the fault; the layout as designed passes.
TEST_F(PaperTest, TheCheckRejectsWhatAPersonCannotRead)
{
    fill(fixtures()[0]);
    struct Case {
        const char *name;
        const char *layout;
        std::function<void(report::Report &)> breakIt;
        std::function<void(report::Document &)> breakPaper; // a fill that printed it otherwise
        const char *fault;
    };
    const auto place = [](report::Report &r, const char *control) { return r.findControl(QString::fromLatin1(control))->place; };
    const Case cases[] = {
        {"a rule through the payable", "RptFactorHot8Big1",
         [&](report::Report &r) {
             const report::Place at = place(r, "lblCol");
             const double y = at.top + at.height / 2.0;
             r.section(QStringLiteral("GroupCur")).line(QStringLiteral("lineBroken"), {double(at.left), y}, {double(at.right), y});
         },
         {}, "ruled through by lineBroken"},
        {"a filled box over the payable", "RptFactorHot8Big1",
         [&](report::Report &r) { r.section(QStringLiteral("GroupCur")).box(QStringLiteral("boxBroken"), place(r, "lblCol")).setOpaque(Qt::white); },
         {}, "hidden under boxBroken"},
        {"the white payable without its black ground", "RptFactorHotNoCur",
         [](report::Report &r) { r.findControl(QStringLiteral("lblCol"))->opaque = false; }, {}, "cannot be seen"},
        {"the tax pressed against its caption's colon", "RptFactorHot8Big1",
         [&](report::Report &r) { r.findControl(QStringLiteral("lblMaliyat"))->place.right = place(r, "Label39").left; }, {},
         "a figure crowds its caption"},
        {"the logo over the invoice number", "RptFactorHot6",
         [&](report::Report &r) { r.findControl(QStringLiteral("imgArm"))->place = place(r, "lblNumFact"); }, {}, "a picture covers it (imgArm)"},
        {"the delivery and packaging amounts swapped", "RptFactorHotNB",
         [&](report::Report &r) { std::swap(r.findControl(QStringLiteral("lblHamle"))->place, r.findControl(QStringLiteral("lblBaste"))->place); },
         {}, "caption beside another value"},
        {"a telephone with blanks joined without its mark", "RptFactorHot6", {},
         [](report::Document &d) {
             for (report::Page &page : d.pages)
                 for (report::Item &item : page.items)
                     if (item.control == QLatin1String("lblAddress2"))
                         item.text = lit(u"خيابان اول تلفن: ") + QStringLiteral("021 88001122");
         },
         "reads reversed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString layout = QString::fromLatin1(c.layout);
        const app::settings::PrintContext context = contextFor(layout);
        report::PaperRules rules;
        rules.named = named(fixtures()[0]);
        std::unique_ptr<report::Report> r = app::settings::LayoutRegistry::find(layout)(context);
        const QStringList designed = report::readPaper(report::run(*r), rules);
        EXPECT_TRUE(designed.isEmpty()) << designed.join(u'\n').toStdString();
        r = app::settings::LayoutRegistry::find(layout)(context);
        if (c.breakIt)
            c.breakIt(*r);
        report::Document d = report::run(*r);
        if (c.breakPaper)
            c.breakPaper(d);
        const QStringList faults = report::readPaper(d, rules);
        EXPECT_TRUE(std::any_of(faults.cbegin(), faults.cend(), [&](const QString &f) { return f.startsWith(QString::fromLatin1(c.fault)); }))
            << faults.join(u'\n').toStdString();
    }
}

} // namespace

namespace {

// A kitchen ticket prints the order's lines of its station, each once, in
// line order, with its quantity: none left out, none added, on every ticket
// design and with the whole order on a route without a group.
TEST_F(PaperTest, KitchenTicketsPrintTheOrdersLinesOfTheirStation)
{
    fill(fixtures()[0]);
    const auto wanted = [&](const QString &group) {
        report::PaperRules::Lines lines{QStringLiteral("txtName"), QStringLiteral("txtTedad"), {}};
        for (const QSqlRecord &r : mainDb().rows(QStringLiteral("SELECT s.NameGhaza, s.TedadSefaresh FROM Res_tblSefareshSub s "
                                                                "JOIN Res_tblGhaza g ON g.CodeGhaza = s.R_CodeGhaza "
                                                                "WHERE s.R_Sefaresh = ? AND (? = 1 OR g.VahedGhaza = ?) ORDER BY s.RadifSefaresh"),
                                                 {orderId, group.isEmpty() ? 1 : 0, group}))
            lines.lines << qMakePair(r.value(0).toString(), r.value(1).toDouble());
        return lines;
    };
    const auto routeOf = [&](const QString &group) {
        app::settings::PrintContext c = context();
        c.byPrintGroup = !group.isEmpty();
        c.printGroup = group;
        return c;
    };
    for (const char *ticket : {"RptFactorHotNoCur", "RptFactorHotNoCurNB", "RptFactorHotNoCurS"})
        for (const QString &group : {QString(), lit(u"آشپزخانه"), lit(u"بار")}) {
            SCOPED_TRACE(std::string(ticket) + " " + group.toStdString());
            report::PaperRules rules;
            rules.lines = {wanted(group)};
            ASSERT_FALSE(rules.lines.first().lines.isEmpty());
            for (const QString &fault : report::readPaper(run(QString::fromLatin1(ticket), routeOf(group)), rules))
                ADD_FAILURE() << fault.toStdString();
        }

    // A ticket whose detail drops a line is caught, naming the line.
    std::unique_ptr<report::Report> r = app::settings::LayoutRegistry::find(QStringLiteral("RptFactorHotNoCurNB"))(routeOf(lit(u"آشپزخانه")));
    report::Section &detail = r->section(QStringLiteral("Detail"));
    const auto format = detail.onFormat;
    detail.onFormat = [format](report::Section &band) {
        format(band);
        band.visible = band.find(QStringLiteral("txtTedad"))->value.toDouble() != 12; // the dozen's line goes missing
    };
    report::PaperRules rules;
    rules.lines = {wanted(lit(u"آشپزخانه"))};
    const QStringList faults = report::readPaper(report::run(*r), rules);
    ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults.first().startsWith(QStringLiteral("a line left out: "))) << faults.first().toStdString();
    EXPECT_TRUE(faults.first().endsWith(QStringLiteral(" x 12"))) << faults.first().toStdString();
}

} // namespace

namespace {

using figures::longestValue;

// The same order with every figure column at the longest value its box and
// its write service let through: each line's quantity, unit price and
// amount, every charge, the payable, the receipt and the customer's balance
// and credit left. They add up to nothing; the paper must hold each whole.
class LongestFiguresPaperTest : public PaperTest {
protected:
    void fillLongest()
    {
        fill(fixtures()[0]);
        using figures::Kind;
        const double total = longestValue(Kind::Total), charge = longestValue(Kind::Charge);
        // The order's number as long as the Long column that holds it, its
        // customer's as long as the register's code box takes.
        const qint64 customer = fields::longestNumber(fields::Kind::CustomerCode);
        mainDb().exec(QStringLiteral("UPDATE Res_tblMoshtari SET NumberEshterak = ? WHERE NumberEshterak = ?"), {customer, this->customer});
        mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET CurSefaresh = ?, CurTakhfif = ?, CurServies = ?, CurHamle = ?, "
                                     "CurSayer = ?, CurPakage = ?, \"3Maliyat\" = ?, CurTotal = ?, CurDaryafti = ?, CurBaghi = ?, "
                                     "NumberSefaresh = ?, CodeMoshtari = ? WHERE IdSefaresh = ?"),
                      {total, charge, charge, charge, charge, charge, charge, total, longestValue(Kind::Receipt), total,
                       qint64(longestValue(Kind::Long)), customer, orderId});
        mainDb().exec(QStringLiteral("UPDATE Res_tblSefareshSub SET TedadSefaresh = ?, MablaghVahesd = ?, MablaghCol = ? WHERE R_Sefaresh = ?"),
                      {longestValue(Kind::LineQuantity), longestValue(Kind::Price), total, orderId});
        // Every text at its longest too: the restaurant's, the cash box's,
        // the user's and the work group's names, the customer's name,
        // address, telephone and table, the note, each dish and its note,
        // the shop's address, telephone and sayings, the date and the hour.
        session.restaurantName = fields::longestWords(app::settings::kLongestRestaurantName);
        session.cashBox = fixture::longestWords(QStringLiteral("Res_tblSandogh"), QStringLiteral("NameSandogh"), 5, db::Role::Security);
        session.userName = fixture::longestWords(QStringLiteral("UserMaster"), QStringLiteral("UserNameSecu"), 9, db::Role::Security);
        workGroup = fixture::longestWords(QStringLiteral("Res_GroupWork"), QStringLiteral("GroupName"), 13);
        fixture::wordsAtTheirLongest(mainDb(), QStringLiteral("Res_tblSefaresh"), {QStringLiteral("NameMoshtari"), QStringLiteral("AddressMoshtari"),
                                                                                  QStringLiteral("DescSefaresh")},
                                     QStringLiteral("IdSefaresh = ?"), {orderId});
        mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET txtMobile = ?, NumberMiz = ?, DateSefaresh = ?, TimeSabtSefaresh = ? WHERE IdSefaresh = ?"),
                      {fields::longestText(fields::Kind::Telephone), fields::longestText(fields::Kind::Code),
                       fields::longestText(fields::Kind::Date), fields::longestText(fields::Kind::Clock), orderId});
        // The first lines' names and notes as long as their columns; the rest as a busy order's.
        mainDb().exec(QStringLiteral("UPDATE Res_tblSefareshSub SET NameGhaza = ?, DescSefareshSub = ? WHERE R_Sefaresh = ? AND RadifSefaresh <= 2"),
                      {fixture::longestWords(QStringLiteral("Res_tblSefareshSub"), QStringLiteral("NameGhaza"), 21),
                       fixture::longestWords(QStringLiteral("Res_tblSefareshSub"), QStringLiteral("DescSefareshSub"), 33), orderId});
        fixture::wordsAtTheirLongest(mainDb(), QStringLiteral("Res_Address"), {QStringLiteral("txtAddress"), QStringLiteral("Payam1"),
                                                                              QStringLiteral("Payam2")});
        mainDb().exec(QStringLiteral("UPDATE Res_Address SET TelAdd = ?"), {fields::longestText(fields::Kind::Telephone)});
        fixture::wordsAtTheirLongest(mainDb(), QStringLiteral("Res_tblMoshtari"),
                                     {QStringLiteral("LastName"), QStringLiteral("Fax"), QStringLiteral("Email"), QStringLiteral("site"),
                                      QStringLiteral("Alaghemandi")},
                                     QStringLiteral("NumberEshterak = ?"), {customer});
        // The customer's balance at its longest: a credit of the largest balance.
        const double owed = mainDb().scalar(QStringLiteral("SELECT SUM(CurBaghi) FROM Res_tblSefaresh WHERE CodeMoshtari = ?"), {customer}).toDouble();
        mainDb().insert(QStringLiteral("Res_tblVariz"), {{QStringLiteral("txtDateVariz"), QStringLiteral("1403/02/01")},
                                                         {QStringLiteral("txtCurVariz"), owed - longestValue(Kind::Balance)},
                                                         {QStringLiteral("txtCodeTaraf"), customer},
                                                         {QStringLiteral("DelItem"), 0}});
        // The credit left at its longest, below zero.
        const double received = mainDb().scalar(QStringLiteral("SELECT SUM(CurDaryafti) FROM Res_tblSefaresh WHERE CodeMoshtari = ?"), {customer}).toDouble();
        mainDb().insert(QStringLiteral("Res_tblEtebar"), {{QStringLiteral("R_CodeMoshtari"), customer}, {QStringLiteral("SaleMali"), 1403},
                                                          {QStringLiteral("CurVariz"), received + longestValue(Kind::Balance)}});
    }

    // The routes an invoice layout prints along: the whole order, one
    // station's lines, a reprint, and a correction of changed lines.
    struct Route {
        const char *name;
        app::settings::PrintContext context;
    };
    QString workGroup;
    app::settings::PrintContext longestContextFor(const QString &layout, bool printedFromSave = true)
    {
        app::settings::PrintContext c = contextFor(layout, printedFromSave);
        if (!workGroup.isEmpty())
            c.workGroupName = workGroup;
        return c;
    }
    QVector<Route> routesOf(const QString &layout)
    {
        QVector<Route> routes{{"the whole order", longestContextFor(layout)}};
        app::settings::PrintContext station = longestContextFor(layout);
        station.byPrintGroup = true;
        station.printGroup = lit(u"آشپزخانه");
        routes.append({"a station's lines", station});
        routes.append({"a reprint", longestContextFor(layout, false)});
        app::settings::PrintContext correction = longestContextFor(layout);
        InvoiceJob job = InvoiceJob::from(correction);
        job.correction = true;
        for (const QSqlRecord &r : mainDb().rows(QStringLiteral("SELECT * FROM Res_tblSefareshSub WHERE R_Sefaresh = ? ORDER BY RadifSefaresh"), {orderId})) {
            QVariantMap line;
            for (int i = 0; i < r.count(); ++i)
                line.insert(r.fieldName(i), r.value(i));
            line.insert(QStringLiteral("DescSefareshSub"), lit(u"(تعداد قبلي 1)"));
            job.correctionLines << line;
        }
        correction.job = job.toMap();
        routes.append({"a correction", correction});
        return routes;
    }
};

TEST_F(LongestFiguresPaperTest, EveryLayoutOnEveryRouteHoldsEachFigureWholeAndApart)
{
    fillLongest();
    QStringList checked;
    for (const QString &layout : invoiceLayouts()) {
        SCOPED_TRACE(layout.toStdString());
        for (const Route &route : routesOf(layout)) {
            SCOPED_TRACE(route.name);
            const report::Document d = run(layout, route.context);
            if (d.cancelled)
                continue;
            if (const QString folder = qEnvironmentVariable("TARVELO_PAPER_PDF"); !folder.isEmpty())
                report::writePdf(d, QStringLiteral("%1/%2_longest_%3.pdf").arg(folder, layout).arg(route.name));
            fixture::expectFiguresWholeOnPaper(d);
            // The order's number and its customer's print as stored wherever the layout prints them.
            int numbers = 0;
            for (const report::Page &page : d.pages)
                for (const report::Item &item : page.items)
                    if (item.kind == report::Item::Kind::Text
                        && (item.control.startsWith(QLatin1String("lblNumFact")) || item.control.startsWith(QLatin1String("lblCodeM")))) {
                        EXPECT_EQ(item.text, item.control.startsWith(QLatin1String("lblNumFact"))
                                                 ? fields::longestText(fields::Kind::Number)
                                                 : fields::longestText(fields::Kind::CustomerCode))
                            << item.control.toStdString();
                        ++numbers;
                    }
            EXPECT_GT(numbers, 0) << "prints no order number";
            checked << layout;
        }
    }
    for (const QString &layout : invoiceLayouts())
        EXPECT_TRUE(checked.contains(layout)) << layout.toStdString() << " printed on no route";
}

} // namespace
