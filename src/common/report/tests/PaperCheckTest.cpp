// The paper check reads a page as a person does: each case below is a page a
// person rejects (or accepts), and the check must say the same.
#include "common/core/Fields.h"
#include "common/report/Engine.h"
#include "common/report/Format.h"
#include "common/report/PaperCheck.h"
#include "common/testing/Paper.h"

#include <QFontMetricsF>

#include <cmath>
#include <gtest/gtest.h>

using namespace tarvelo::report;

namespace {

// Names as people type them: Persian with Latin words, a dish led by its number.
const QString kMixedName = QStringLiteral("رستوران سنتي Golden Saffron باغ فيروزه ايراني");
const QString kMixedDish = QStringLiteral("02 پيتزا مخلوط Margherita Special با پنير ويژ");

// What the cases' places are measured from: inside the printable area.
constexpr double kInside = 300;

Item text(const char *control, QRectF rect, const QString &value, double points = 8, bool rightToLeft = false)
{
    Item item;
    item.control = QString::fromLatin1(control);
    item.section = QStringLiteral("S");
    item.rect = rect.translated(kInside, kInside);
    item.text = value;
    item.font = FontSpec::body(points);
    item.wordWrap = false;
    item.rightToLeft = rightToLeft;
    return item;
}

// The items on one page read as paper: the one fault starting with `fault`,
// or none for an empty one.
void expectOneFault(const QVector<Item> &items, const char *fault)
{
    Document d;
    d.pages << Page{QSizeF(5000 + 2 * kInside, 5000 + 2 * kInside), items};
    const QStringList faults = readPaper(d);
    if (!*fault) {
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        return;
    }
    ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults.first().startsWith(QString::fromLatin1(fault))) << faults.first().toStdString();
}

TEST(PaperCheck, NamesWhatAPersonCannotReadAndPassesWhatReads)
{
    const double line = QFontMetricsF(makeFont(FontSpec::body(8))).lineSpacing();
    const QString address = QStringLiteral("خيابان اول - 021-44556677");
    // A price filling its box, the quantity's box to its left as the large roll draws them.
    const double price = std::ceil(neededRect(FontSpec::body(8), 1e6, QStringLiteral("1,500,000"), false).width()) + 4;
    struct Case {
        const char *name;
        QVector<Item> items;
        const char *fault; // the start of the one fault expected; empty: none
    };
    const Case cases[] = {
        {"a quantity and a price a figure gap apart",
         {text("q", {1000 - kFigureGap - 400, 0, 400, line}, QStringLiteral("1")), text("p", {1000, 0, price, line}, QStringLiteral("1,500,000"))},
         ""},
        {"a quantity touching a price",
         {text("q", {600, 0, 400, line}, QStringLiteral("1")), text("p", {1000, 0, price, line}, QStringLiteral("1,500,000"))},
         "figures read as one"},
        {"a text past the paper's edge", {text("a", {4700, 0, 900, line}, QStringLiteral("تلفن"))}, "off the paper"},
        {"an amount at 4.5 pt", {text("a", {0, 0, 3000, line}, QStringLiteral("17,672,000"), 4.5)}, "too small"},
        {"a one-line text in a box lower than its letters",
         {text("a", {0, 0, 3000, line * 0.45}, QStringLiteral("ياسمن پريزاد"))}, "cut"},
        {"a telephone joined to a Persian address", {text("a", {0, 0, 4000, line}, address)}, "reads reversed"},
        {"a telephone in its own run, from the right",
         {text("a", {0, 0, 4000, line}, QStringLiteral("خيابان اول - ") + ltrRun(QStringLiteral("021-44556677")), 8, true)}, ""},
        {"the same, set left to right: the telephone is read first",
         {text("a", {0, 0, 4000, line}, QStringLiteral("خيابان اول - ") + ltrRun(QStringLiteral("021-44556677")))}, "words out of order"},
        {"a date and an amount in a right-to-left line",
         {text("a", {0, 0, 4000, line}, QStringLiteral("تاريخ 1403/03/15 مبلغ 1,500,000"), 8, true)}, ""},
        // Persian with Latin words or a leading dish number, set left to right, reads in the wrong order.
        {"a restaurant name with Latin words set left to right", {text("a", {0, 0, 4800, line}, kMixedName)}, "words out of order"},
        {"a restaurant name with Latin words set from the right", {text("a", {0, 0, 4800, line}, kMixedName, 8, true)}, ""},
        {"a dish number first, set left to right", {text("a", {0, 0, 4800, line}, kMixedDish)}, "words out of order"},
        {"a dish number first, set from the right", {text("a", {0, 0, 4800, line}, kMixedDish, 8, true)}, ""},
        {"a dish wrapped onto three lines, from the right",
         {[&] {
             Item wrapped = text("a", {0, 0, 1500, 4 * line}, kMixedDish, 8, true);
             wrapped.wordWrap = true;
             return wrapped;
         }()},
         ""},
        {"a Latin name alone", {text("a", {0, 0, 4800, line}, QStringLiteral("Golden Saffron Margherita Special"))}, ""},
        {"a figure and a Latin word together inside Persian, from the right",
         {text("a", {0, 0, 4800, line}, QStringLiteral("پيتزا 12 Margherita با پنير"), 8, true)}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectOneFault(c.items, c.fault);
    }
}

Item rule(const char *control, QLineF at)
{
    Item item;
    item.kind = Item::Kind::Line;
    item.control = QString::fromLatin1(control);
    item.section = QStringLiteral("S");
    item.line = at.translated(kInside, kInside);
    item.rect = QRectF(item.line.p1(), item.line.p2()).normalized();
    return item;
}

Item filledBox(const char *control, QRectF rect, QColor ground)
{
    Item item;
    item.kind = Item::Kind::Box;
    item.control = QString::fromLatin1(control);
    item.section = QStringLiteral("S");
    item.rect = rect.translated(kInside, kInside);
    item.opaque = true;
    item.backColor = ground;
    return item;
}

// What a person cannot see or reads run together: a rule through the
// letters, a box over them, ink the colour of its ground, a telephone typed
// with blanks after Persian words, a quantity against the name beside it.
TEST(PaperCheck, SeesWhatIsHiddenAndWhatRunsTogether)
{
    const double line = QFontMetricsF(makeFont(FontSpec::body(8))).lineSpacing();
    const QRectF payable(1000, 1000, 2000, line);
    const double middle = payable.center().y();
    Item white = text("pay", payable, QStringLiteral("17,672,000"));
    white.foreColor = Qt::white;
    QRectF letters;
    for (const QRectF &r : glyphRects(white))
        letters = letters.united(r);
    // A ground from just left of the figure's middle to past its right end.
    const QRectF halfGround = QRectF(letters.center().x() - 60, letters.top() - 40, letters.width(), letters.height() + 80).translated(-kInside, -kInside);
    // A ground without a frame: a text box filled black, printing nothing itself.
    Item blackGround = text("ground", halfGround, QString());
    blackGround.opaque = true;
    blackGround.backColor = Qt::black;
    Item onBlack = white;
    onBlack.opaque = true;
    onBlack.backColor = Qt::black;
    // A name filling its box, as a wrapped name's first line does.
    const QString dish = QStringLiteral("چلوكباب با زرشك");
    const Item name = text("name", {1000, 3000, std::ceil(neededRect(FontSpec::body(8), 1e6, dish, false).width()) + 2, line}, dish);
    // A caption filling its box.
    const QString vat = QStringLiteral("ارزش افزوده:");
    const QRectF taxBox(3000, 4000, std::ceil(neededRect(FontSpec::body(8), 1e6, vat, false).width()) + 2, line);
    const Item tax = text("cap", taxBox, vat, 8, true);
    // A logo.
    const auto picture = [](const QRectF &rect) {
        Item item;
        item.kind = Item::Kind::Picture;
        item.control = QStringLiteral("logo");
        item.section = QStringLiteral("S");
        item.rect = rect.translated(kInside, kInside);
        auto image = std::make_shared<QImage>(20, 20, QImage::Format_RGB32);
        image->fill(Qt::darkBlue);
        item.image = image;
        return item;
    };
    struct Case {
        const char *name;
        QVector<Item> items;
        const char *fault; // the start of the one fault expected; empty: none
    };
    const Case cases[] = {
        {"a rule through the payable", {text("pay", payable, QStringLiteral("17,672,000")), rule("rule", {0, middle, 4000, middle})},
         "ruled through by rule"},
        {"a rule above the payable", {text("pay", payable, QStringLiteral("17,672,000")), rule("rule", {0, 990, 4000, 990})}, ""},
        {"a rule drawn first, under the letters, is still through them",
         {rule("rule", {0, middle, 4000, middle}), text("pay", payable, QStringLiteral("17,672,000"))}, "ruled through by rule"},
        {"a frame's side through the payable",
         {text("pay", payable, QStringLiteral("17,672,000")), [&] {
              Item frame = filledBox("frame", {2700, 500, 2000, 1500}, Qt::white); // its left side through the right-aligned figure
              frame.opaque = false;
              return frame;
          }()},
         "ruled through by frame"},
        {"a filled box painted over the payable",
         {text("pay", payable, QStringLiteral("17,672,000")), filledBox("box", payable.adjusted(-20, -20, 20, 20), Qt::white)},
         "hidden under box"},
        {"a grey ground painted under the payable",
         {filledBox("box", payable.adjusted(-20, -20, 20, 20), QColor(0xE0, 0xE0, 0xE0)), text("pay", payable, QStringLiteral("17,672,000"))}, ""},
        {"white ink on the paper", {white}, "cannot be seen"},
        {"white ink on its black ground", {onBlack}, ""},
        {"white ink on a black box under it", {filledBox("box", payable.adjusted(-40, -40, 40, 40), Qt::black), white}, ""},
        // "72,000" on its box and "17,6" on the paper: the middle is on black.
        {"white ink half off the black ground under it", {blackGround, white}, "cannot be seen"},
        {"a telephone typed with blanks after Persian words",
         {text("tel", {0, 0, 4000, line}, QStringLiteral("خيابان اول - 021 44556677"))}, "reads reversed"},
        {"the same telephone in its own run",
         {text("tel", {0, 0, 4000, line}, QStringLiteral("خيابان اول - ") + ltrRun(QStringLiteral("021 44556677")), 8, true)}, ""},
        {"a date and a time after Persian words", {text("at", {0, 0, 4000, line}, QStringLiteral("تاريخ 1403/03/15 12:30"), 8, true)}, ""},
        {"a quantity against the name beside it", {name, text("qty", {600, 3000, 400, line}, QStringLiteral("1"))}, "a figure reads into its word"},
        {"a quantity a blank from the name", {name, text("qty", {1000 - kFigureGap - 400, 3000, 400, line}, QStringLiteral("1"))}, ""},
        {"a caption's colon against its value",
         {text("cap", {2000, 3000, 1000, line}, QStringLiteral(":تعداد")), text("qty", {1600, 3000, 400, line}, QStringLiteral("12"))}, ""},
        // A caption filling its box, the charge's box ending where it starts.
        {"a charge pressed against its caption's colon",
         {tax, text("vat", {1000, 4000, taxBox.left() - 1000, line}, QStringLiteral("146666663"))}, "a figure crowds its caption"},
        {"a charge a figure gap from its caption's colon",
         {tax, text("vat", {1000, 4000, taxBox.left() - kFigureGap - 1000, line}, QStringLiteral("146666663"))}, ""},
        {"a picture drawn over a name", {name, picture(QRectF(1100, 2900, 500, 500))}, "a picture covers it (logo)"},
        {"a picture drawn first, a name over it", {picture(QRectF(1100, 2900, 500, 500)), name}, "a picture covers it (logo)"},
        {"a picture beside a name", {name, picture(QRectF(name.rect.right() - kInside + 200, 2900, 500, 500))}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectOneFault(c.items, c.fault);
    }
}

// A figure at the longest value its box takes stands whole and a figure gap
// from its neighbour: painted in its box nothing of it is cut away (a
// trailing minus broken onto a line of its own is), a blank narrower than the
// figure gap runs two figures together, and a PDF reader reads each as a
// word of its own.
TEST(PaperCheck, FiguresStandWholeAndAFigureGapApart)
{
    const double line = QFontMetricsF(makeFont(FontSpec::body(8))).lineSpacing();
    const QString owed = QStringLiteral("1,500,000-");
    const double owedWidth = neededRect(FontSpec::body(8), 1e6, owed, false).width();
    const auto wrapped = [&](double width) {
        Item item = text("owed", {1000, 2000, width, 800}, owed);
        item.wordWrap = true;
        return item;
    };
    const QString price = QStringLiteral("999,999,999");
    const double priceWidth = std::ceil(neededRect(FontSpec::body(8), 1e6, price, false).width()) + 4;
    const double blank = QFontMetricsF(makeFont(FontSpec::body(8))).horizontalAdvance(u' ');
    ASSERT_LT(blank + 5, kFigureGap);
    const auto row = [&](double gap) {
        return QVector<Item>{text("qty", {1000 - gap - 700, 0, 700, line}, QStringLiteral("999.999")),
                             text("price", {1000, 0, priceWidth, line}, price)};
    };
    struct Case {
        const char *name;
        QVector<Item> items;
        const char *fault;
    };
    const Case cases[] = {
        {"an amount owed in a box that holds it", {wrapped(owedWidth + 20)}, ""},
        {"an amount owed whose minus breaks onto a line of its own", {wrapped(owedWidth * 0.9)}, "a figure cut by its box"},
        {"a quantity a figure gap from the price", row(kFigureGap), ""},
        {"a quantity more than a blank but less than a figure gap from the price", row(blank + 5), "figures read as one"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectOneFault(c.items, c.fault);
    }

    // What a PDF reader reads: a quantity set against the price beside it in
    // one face is one word, "1999,999,999"; a figure gap apart, two.
    const auto pdf = [&](double gap) {
        Document d;
        d.pages << Page{QSizeF(5000 + 2 * kInside, 5000 + 2 * kInside),
                        {text("qty", {1000 - gap - 400, 0, 400, line}, QStringLiteral("1")), text("price", {1000, 0, priceWidth, line}, price)}};
        return tarvelo::fixture::figuresNotReadBack(d);
    };
    const QStringList together = pdf(-(priceWidth - neededRect(FontSpec::body(8), 1e6, price, false).width()));
    ASSERT_EQ(together.size(), 2) << together.join(u'\n').toStdString();
    EXPECT_TRUE(together.first().startsWith(QStringLiteral("a figure not read back whole from the PDF (read \"1999,999,999\")")))
        << together.first().toStdString();
    EXPECT_TRUE(pdf(kFigureGap).isEmpty()) << pdf(kFigureGap).join(u'\n').toStdString();
}

// A caption naming a charge reads with that charge beside it, wherever the
// design puts the pair; a word two designs use for different totals lets the
// value be either.
TEST(PaperCheck, ACaptionNamingAChargeReadsWithThatCharge)
{
    const double line = QFontMetricsF(makeFont(FontSpec::body(8))).lineSpacing();
    PaperRules rules;
    rules.named = {{{QStringLiteral("حمل")}, 250000},
                   {{QStringLiteral("بسته بندي")}, 120000},
                   {{QStringLiteral("مبلغ کل")}, 15000000},
                   {{QStringLiteral("مبلغ کل"), QStringLiteral("قابل پرداخت")}, 17672000}};
    struct Case {
        const char *name;
        QVector<Item> items;
        int faults;
    };
    const auto row = [&](const char *caption, const char *value, double top = 0) {
        return QVector<Item>{text("cap", {3000, top, 1000, line}, QString::fromUtf8(caption)),
                             text("val", {1500, top, 1400, line}, QString::fromUtf8(value))};
    };
    const Case cases[] = {
        {"delivery beside its amount", row(":حمل", "250,000"), 0},
        {"delivery beside the packaging", row(":حمل", "120,000"), 1},
        {"packaging in Arabic letters beside its amount", row("بسته بندي", "120,000"), 0},
        {"a total word beside either total", row(":مبلغ كل", "17,672,000") + row(":مبلغ کل", "15,000,000", 1000), 0},
        {"a total word beside neither", row(":مبلغ کل", "250,000"), 1},
        {"a caption no charge is named by", row("صندوق", "17,672,000"), 0},
        {"a heading with no figure beside it", {text("cap", {3000, 0, 1000, line}, QStringLiteral("مبلغ کل"))}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Document d;
        d.pages << Page{QSizeF(5000, 5000), c.items};
        EXPECT_EQ(readPaper(d, rules).size(), c.faults) << readPaper(d, rules).join(u'\n').toStdString();
    }
}

// A caption reads with the value beside it; a figure between the two, or a
// value on another line, is read as the caption's.
TEST(PaperCheck, EachCaptionStandsBesideItsOwnValue)
{
    const double line = QFontMetricsF(makeFont(FontSpec::body(8))).lineSpacing();
    const QRectF caption(3000, 0, 1000, line);
    const QString tax = QStringLiteral("ارزش افزوده:");
    const Item tight = text("cap", {3000, 0, std::ceil(neededRect(FontSpec::body(8), 1e6, tax, false).width()) + 2, line}, tax, 8, true);
    struct Case {
        const char *name;
        QVector<Item> items;
        int faults;
    };
    const Case cases[] = {
        {"beside", {text("cap", caption, QStringLiteral("سرويس")), text("val", {1500, 0, 1400, line}, QStringLiteral("50,000"))}, 0},
        {"another figure between",
         {text("cap", caption, QStringLiteral("سرويس")), text("tax", {2000, 0, 900, line}, QStringLiteral("60,000")),
          text("val", {0, 0, 1400, line}, QStringLiteral("50,000"))},
         1},
        {"the value a row lower",
         {text("cap", caption, QStringLiteral("سرويس")), text("val", {1500, line + 40, 1400, line}, QStringLiteral("50,000"))}, 1},
        {"no value", {text("cap", caption, QStringLiteral("سرويس"))}, 1},
        // A caption filling its box, its colon against a nine-digit tax: one word to a reader.
        {"a colon against the value", {tight, text("val", {1000, 0, 3000 - 1000, line}, QStringLiteral("146,666,663"))}, 1},
        {"a colon a figure gap from the value",
         {tight, text("val", {1000, 0, 3000 - kFigureGap - 1000, line}, QStringLiteral("146,666,663"))}, 0},
    };
    PaperRules rules;
    rules.captions = {{QStringLiteral("cap"), QStringLiteral("val")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Document d;
        d.pages << Page{QSizeF(5000, 5000), c.items};
        EXPECT_EQ(readPaper(d, rules).size(), c.faults) << readPaper(d, rules).join(u'\n').toStdString();
    }
}

// The printed lines add up to the printed total, a column counting each of its
// printings and a minus part taking off.
TEST(PaperCheck, PrintedPartsAddUpToThePrintedTotal)
{
    Document d;
    d.pages << Page{QSizeF(9000, 9000),
                    {text("line", {0, 0, 2000, 300}, QStringLiteral("1,500,000")), text("line", {0, 400, 2000, 300}, QStringLiteral("۲٬۵۰۰٬۰۰۰")),
                     text("disc", {0, 800, 2000, 300}, QStringLiteral("300,000")), text("tax", {0, 1200, 2000, 300}, QStringLiteral("-")),
                     text("total", {0, 1600, 2000, 300}, QStringLiteral("3,700,000"))}};
    PaperRules rules;
    rules.sums = {{QStringLiteral("total"), {QStringLiteral("line"), QStringLiteral("-disc")}}};
    EXPECT_TRUE(readPaper(d, rules).isEmpty()) << readPaper(d, rules).join(u'\n').toStdString();
    rules.sums = {{QStringLiteral("total"), {QStringLiteral("line")}}};
    ASSERT_EQ(readPaper(d, rules).size(), 1);
    EXPECT_TRUE(readPaper(d, rules).first().contains(QStringLiteral("4000000")));
    rules.sums = {{QStringLiteral("total"), {QStringLiteral("line"), QStringLiteral("-disc"), QStringLiteral("service")}}};
    EXPECT_TRUE(readPaper(d, rules).first().startsWith(QStringLiteral("part of total not printed")));
    EXPECT_EQ(printedAmount(QStringLiteral("(6,475,000)")), -6475000);
    EXPECT_EQ(printedAmount(QStringLiteral("−6,475,000,000")), -6475000000.0);
    EXPECT_TRUE(isFigure(QStringLiteral("1403/03/15")));
    EXPECT_FALSE(isFigure(QStringLiteral("12 نفر")));
}

class Row : public Report {
public:
    Row(std::shared_ptr<DataSource> rows) : m_rows(std::move(rows)) { setRoll(4000); }
    void dataInitialize() override { setData(m_rows); }

private:
    std::shared_ptr<DataSource> m_rows;
};

// The engine sets a one-line text smaller until its letters, descenders
// included, stand inside a low box, and no smaller than what reads; a name
// that wraps grows its row, and the row's framed cells grow with it.
TEST(PaperCheck, TheEngineKeepsLettersInTheirBoxAndRowsWhole)
{
    const QString name = QStringLiteral("ياسمن پريزاد");
    auto rows = std::make_shared<MemorySource>(QStringList{QStringLiteral("N"), QStringLiteral("A")},
                                               QVector<QVariantList>{{name, 1500000}});
    Row low(rows);
    const double letters = QFontMetricsF(makeFont(FontSpec::body(10))).height();
    Section &d = low.detail(900);
    d.field(QStringLiteral("txtLow"), QStringLiteral("N"), {0, 2000, 0, int(letters * 0.8)}).setFont(FontSpec::body(10));
    d.field(QStringLiteral("txtTiny"), QStringLiteral("N"), {2000, 4000, 0, 40}).setFont(FontSpec::body(10));
    d.field(QStringLiteral("txtWide"), QStringLiteral("A"), {0, 300, 500, 300}, QStringLiteral("#,##0")).setWordWrap(false);
    const Document doc = run(low);
    const Item *shrunk = doc.item(QStringLiteral("txtLow"));
    ASSERT_NE(shrunk, nullptr);
    EXPECT_LT(shrunk->font.pointSize, 10);
    EXPECT_GE(shrunk->font.pointSize, kSmallestPointSize);
    EXPECT_TRUE(textFits(*shrunk));
    // A box too low for the text at a readable size grows, and what lay below moves down.
    const Item *tiny = doc.item(QStringLiteral("txtTiny"));
    ASSERT_NE(tiny, nullptr);
    EXPECT_GE(tiny->font.pointSize, kSmallestPointSize);
    EXPECT_GT(tiny->rect.height(), 40);
    EXPECT_TRUE(textFits(*tiny));
    const Item *wide = doc.item(QStringLiteral("txtWide"));
    ASSERT_NE(wide, nullptr);
    EXPECT_GE(wide->rect.top(), 500 + tiny->rect.height() - 40);
    // An amount no readable size fits stops there, and the check says it is cut.
    EXPECT_EQ(wide->font.pointSize, kSmallestPointSize);
    const QStringList faults = readPaper(doc);
    ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults.first().startsWith(QStringLiteral("cut: Detail/txtWide")));

    Row grid(std::make_shared<MemorySource>(QStringList{QStringLiteral("N"), QStringLiteral("A")},
                                            QVector<QVariantList>{{QStringLiteral("چلوكباب برگ مخصوص با گوجه و ريحان تازه"), 1500000}}));
    Section &g = grid.detail(300);
    // Cells a little lower than their band, as the A5 invoices draw them.
    g.field(QStringLiteral("txtName"), QStringLiteral("N"), {2000, 4000, 0, 270}).setCanGrow().setBorder();
    g.field(QStringLiteral("txtAmount"), QStringLiteral("A"), {0, 2000, 0, 270}, QStringLiteral("#,##0")).setBorder().setCanGrow();
    const Document table = run(grid);
    const Item *wrapped = table.item(QStringLiteral("txtName"));
    ASSERT_NE(wrapped, nullptr);
    ASSERT_GT(wrapped->rect.height(), 270);
    EXPECT_EQ(wrapped->font.pointSize, 8); // wrapped, not shrunk
    EXPECT_EQ(table.item(QStringLiteral("txtAmount"))->rect.bottom(), wrapped->rect.bottom());
}

// Every text holding a Persian letter is laid out from the right, whatever
// its control says: a mixed name and a dish led by its number read as typed,
// a caption drawn with its colon first shows it at its left, beside the
// value; a figure keeps its direction, alignment and digits.
TEST(PaperCheck, TheEngineSetsPersianTextsFromTheRight)
{
    auto rows = std::make_shared<MemorySource>(QStringList{QStringLiteral("N"), QStringLiteral("A")},
                                               QVector<QVariantList>{{kMixedDish, -1500000}});
    Row r(rows);
    Section &d = r.detail(1200);
    d.label(QStringLiteral("lblName"), {0, 4000, 0, 300}, kMixedName);
    d.label(QStringLiteral("lblCaption"), {2500, 4000, 400, 300}, QStringLiteral(":شماره "));
    d.field(QStringLiteral("txtDish"), QStringLiteral("N"), {0, 4000, 800, 300});
    d.field(QStringLiteral("txtAmount"), QStringLiteral("A"), {0, 2400, 400, 300}, QStringLiteral("#,##0")).setAlign(Align::Left);
    const Document doc = run(r);
    for (const char *control : {"lblName", "lblCaption", "txtDish"})
        EXPECT_TRUE(doc.item(QString::fromLatin1(control))->rightToLeft) << control;
    EXPECT_EQ(doc.text(QStringLiteral("lblCaption")), QStringLiteral("شماره:"));
    const Item *amount = doc.item(QStringLiteral("txtAmount"));
    EXPECT_FALSE(amount->rightToLeft);
    EXPECT_EQ(amount->align, Align::Left);
    EXPECT_EQ(amount->text, formatValue(-1500000, QStringLiteral("#,##0")));
    // The word stands at the box's right edge as it does alone: the colon is at its left.
    const auto rightEdge = [](const Item &item) {
        double right = 0;
        for (const QRectF &glyph : glyphRects(item))
            right = std::max(right, glyph.right());
        return right;
    };
    Item word = *doc.item(QStringLiteral("lblCaption"));
    word.text = QStringLiteral("شماره");
    EXPECT_NEAR(rightEdge(*doc.item(QStringLiteral("lblCaption"))), rightEdge(word), 1);
    const QStringList faults = readPaper(doc);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace

namespace {

// Ink a printer cannot print is named: 5 mm at each edge of a sheet, a roll's
// sides beyond its printable width. The letters count, not their box.
TEST(PaperCheck, InkOutsideThePrintableAreaIsNamed)
{
    const double line = QFontMetricsF(makeFont(FontSpec::body(8))).lineSpacing();
    auto at = [line](QRectF rect, const QString &value, Align align = Align::Right) {
        Item item;
        item.control = QStringLiteral("t");
        item.section = QStringLiteral("S");
        item.rect = QRectF(rect.topLeft(), QSizeF(rect.width(), line));
        item.text = value;
        item.font = FontSpec::body(8);
        item.wordWrap = false;
        item.align = align;
        return item;
    };
    auto rule = [](QPointF from, QPointF to) {
        Item item;
        item.kind = Item::Kind::Line;
        item.control = QStringLiteral("l");
        item.section = QStringLiteral("S");
        item.line = QLineF(from, to);
        return item;
    };
    const QSizeF a4(11906, 16838);
    const QString company = QStringLiteral("رستوران نمونه");
    struct Case {
        const char *name;
        QSizeF page;
        bool roll;
        Item item;
        bool fault;
    };
    const Case cases[] = {
        {"a header 1.2 mm from the top", a4, false, at({4000, 70, 3000, 0}, company), true},
        {"a header 5 mm in", a4, false, at({4000, 300, 3000, 0}, company), false},
        {"a column 1.3 mm from the right edge", a4, false, at({10000, 5000, 1830, 0}, QStringLiteral("1,234")), true},
        {"a box from the edge with its letters well inside", a4, false, at({0, 5000, 6000, 0}, company), false},
        {"a footer 0.9 mm above the bottom", a4, false, at({4000, 16838 - 51 - line, 3000, 0}, company), true},
        {"a frame on the left edge", a4, false, rule({20, 300}, {20, 9000}), true},
        {"a rule 5 mm in", a4, false, rule({300, 300}, {11600, 300}), false},
        {"ink across an 80 mm roll", QSizeF(print::kRoll80Twips, 3000), true, at({0, 0, 4535, 0}, company, Align::Center), false},
        {"a caption at an 80 mm roll's edge", QSizeF(print::kRoll80Twips, 3000), true, at({0, 0, 2000, 0}, company, Align::Left), true},
        {"a figure at an 80 mm roll's right edge", QSizeF(print::kRoll80Twips, 3000), true,
         at({3400, 0, 1135, 0}, QStringLiteral("17,672,000")), true},
        {"an invoice roll page with no right margin", QSizeF(3898, 3000), true, at({2800, 0, 1098, 0}, QStringLiteral("17,672,000")), false},
        {"an invoice roll page starting at the roll's edge", QSizeF(3898, 3000), true, at({0, 0, 1500, 0}, QStringLiteral("17,672,000"), Align::Left), true},
        {"a 58 mm roll 4.5 mm in", QSizeF(print::kRoll58Twips, 3000), true, at({255, 0, 1500, 0}, company, Align::Left), true},
        {"a 58 mm roll 5 mm in", QSizeF(print::kRoll58Twips, 3000), true, at({290, 0, 1500, 0}, company, Align::Left), false},
        {"a 58 mm roll's whole length", QSizeF(print::kRoll58Twips, 3000), true, at({1000, 0, 1500, 0}, company), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Document d;
        Page page{c.page, {c.item}};
        page.roll = c.roll;
        d.pages << page;
        const QStringList faults = readPaper(d).filter(QStringLiteral("printable area"));
        EXPECT_EQ(faults.size(), c.fault ? 1 : 0) << faults.join(u'\n').toStdString();
    }
}

} // namespace

namespace {

// Words a person reads apart stand a figure gap from each other, whatever
// they are: a name filling its box against the caption beside it reads as
// one word with it; a name written into a sentence's blank stands between
// the sentence's words. A PDF reader reads each word of a name, a caption
// and a code back whole.
TEST(PaperCheck, WordsStandAFigureGapApartAndReadBackWhole)
{
    const double line = QFontMetricsF(makeFont(FontSpec::body(8))).lineSpacing();
    const QString name = QStringLiteral("رستوران سنتي شمشاد");
    const double nameWidth = std::ceil(neededRect(FontSpec::body(8), 1e6, name, false).width()) + 2;
    const auto pair = [&](double gap) {
        return QVector<Item>{text("name", {2000, 0, nameWidth, line}, name, 8, true),
                             text("cap", {2000 - gap - 900, 0, 900, line}, QStringLiteral("سرويس:"), 8, true)};
    };
    const QString said = QStringLiteral("اينجانب") + QString(30, u' ') + QStringLiteral("بعنوان متقاضي");
    const QFontMetricsF m(makeFont(FontSpec::body(8)));
    const double sentenceWidth = std::ceil(neededRect(FontSpec::body(8), 1e6, said, false).width()) + 2;
    const double lead = m.horizontalAdvance(QStringLiteral("اينجانب")), blank = m.horizontalAdvance(QString(30, u' '));
    const QRectF sentence(500, 1000, sentenceWidth, line);
    // The name in the blank, a figure gap inside it at each side.
    const QString party = QStringLiteral("علي");
    const double partyWidth = std::ceil(neededRect(FontSpec::body(8), 1e6, party, false).width()) + 2;
    const QRectF inBlank(sentence.right() - lead - kFigureGap - partyWidth, 1000, partyWidth, line);
    struct Case {
        const char *name;
        QVector<Item> items;
        const char *fault;
    };
    const Case cases[] = {
        {"a name a figure gap from the caption beside it", pair(kFigureGap), ""},
        {"a name against the caption beside it", pair(10), "words read as one"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectOneFault(c.items, c.fault);
    }
    // Designs that write a name into a sentence's blank are read by their letters.
    ASSERT_GT(blank, partyWidth + 2 * kFigureGap);
    Document filled;
    filled.pages << Page{QSizeF(5000 + 2 * kInside, 5000 + 2 * kInside),
                         {text("said", sentence, said, 8, true), text("party", inBlank, party, 8, true)}};
    EXPECT_TRUE(readPaper(filled, {Spacing::Glyphs}).isEmpty()) << readPaper(filled, {Spacing::Glyphs}).join(u'\n').toStdString();

    // What a PDF reader reads: a name run into the amount beside it is no word of its own.
    const QString amount = QStringLiteral("99,000,000,000");
    const double amountWidth = std::ceil(neededRect(FontSpec::body(8), 1e6, amount, false).width()) + 2;
    const auto pdf = [&](double gap) {
        Document d;
        d.pages << Page{QSizeF(5000 + 2 * kInside, 5000 + 2 * kInside),
                        {text("name", {2000, 0, nameWidth, line}, name, 8, true),
                         text("amount", {2000 - gap - amountWidth, 0, amountWidth, line}, amount)}};
        return tarvelo::fixture::figuresNotReadBack(d);
    };
    const QStringList together = pdf(-4);
    EXPECT_TRUE(std::any_of(together.cbegin(), together.cend(),
                            [](const QString &f) { return f.startsWith(QStringLiteral("a word not read back whole from the PDF")); }))
        << together.join(u'\n').toStdString();
    EXPECT_TRUE(pdf(kFigureGap).isEmpty()) << pdf(kFigureGap).join(u'\n').toStdString();
}

// Paper prints a name whole: one its one-line box cannot hold is set
// smaller, takes a second line where its box has room for one, and only
// what no readable size holds grows its row; a line kept from wrapping
// wraps too before it prints cut, and the paper check names a name cut to
// its first words. A frame drawn around rows grows by every row that grows
// in it, and a framed caption a growth above moved down keeps its height.
TEST(PaperCheck, ANameOnPaperPrintsWholeAndFramesGrowWithTheirRows)
{
    const QString forty = QStringLiteral("Golden Food كيان پارس تهران شعبه غرب شمالي");
    const QString name = tarvelo::fields::longestWords(255);
    auto rows = std::make_shared<MemorySource>(QStringList{QStringLiteral("F"), QStringLiteral("N")},
                                               QVector<QVariantList>{{forty, name}});
    Row given(rows);
    Section &h = given.detail(2400);
    h.field(QStringLiteral("txtSmaller"), QStringLiteral("F"), {0, 2600, 0, 300});   // a smaller face on its line
    h.field(QStringLiteral("txtTwoLines"), QStringLiteral("F"), {0, 2200, 400, 700}); // room for a second line
    h.field(QStringLiteral("txtTitle"), QStringLiteral("N"), {0, 3000, 1200, 300}).setWordWrap(false).setFontSize(12);
    h.label(QStringLiteral("lblBelow"), {0, 3000, 1600, 300}, QStringLiteral("زير عنوان"));
    const Document doc = run(given);
    for (const char *control : {"txtSmaller", "txtTwoLines", "txtTitle"}) {
        SCOPED_TRACE(control);
        const Item *it = doc.item(QString::fromLatin1(control));
        ASSERT_NE(it, nullptr);
        EXPECT_EQ(it->text, QString::fromLatin1(control) == QLatin1String("txtTitle") ? name : forty) << "printed whole";
        EXPECT_TRUE(textFits(*it));
        EXPECT_GE(it->font.pointSize, kSmallestPointSize);
    }
    const Item *smaller = doc.item(QStringLiteral("txtSmaller")), *two = doc.item(QStringLiteral("txtTwoLines"));
    EXPECT_EQ(smaller->rect.height(), 300) << "a smaller face before its row grows";
    EXPECT_LT(smaller->font.pointSize, 8);
    EXPECT_EQ(two->font.pointSize, 8) << "a second line in its box before a smaller face";
    EXPECT_EQ(two->rect.height(), 700);
    const Item *title = doc.item(QStringLiteral("txtTitle")), *below = doc.item(QStringLiteral("lblBelow"));
    EXPECT_GT(title->rect.height(), 300) << "no readable size holds it on one line";
    EXPECT_GE(below->rect.top(), title->rect.bottom()) << "the line under it moved down";
    EXPECT_TRUE(readPaper(doc).isEmpty()) << readPaper(doc).join(u'\n').toStdString();

    Document cut;
    cut.pages << Page{QSizeF(5000 + 2 * kInside, 5000 + 2 * kInside),
                      {text("lblMoshtari", {0, 0, 4000, 300}, QStringLiteral("Golden Food كيان پارس تهران") + QChar(0x2026))}};
    const QStringList faults = readPaper(cut);
    EXPECT_TRUE(std::any_of(faults.cbegin(), faults.cend(), [](const QString &f) { return f.startsWith(QStringLiteral("cut to its first words")); }))
        << faults.join(u'\n').toStdString();

    Row framed(rows);
    Section &f = framed.detail(1650);
    f.box(QStringLiteral("frame"), {50, 3950, 20, 980});
    f.field(QStringLiteral("txtFirst"), QStringLiteral("N"), {100, 3900, 100, 300});
    f.field(QStringLiteral("txtSecond"), QStringLiteral("N"), {100, 3900, 500, 300});
    f.label(QStringLiteral("lblUpper"), {100, 2000, 1050, 300}, QStringLiteral("ايجاد كننده")).setBorder();
    f.label(QStringLiteral("lblLower"), {100, 2000, 1350, 300}, QStringLiteral("آخرين ويرايشگر")).setBorder();
    const Document grown = run(framed);
    const Item *frame = grown.item(QStringLiteral("frame"));
    const Item *second = grown.item(QStringLiteral("txtSecond"));
    ASSERT_TRUE(frame && second);
    EXPECT_GT(second->rect.height(), 300);
    EXPECT_GE(frame->rect.bottom(), second->rect.bottom() + 100) << "the frame holds both grown rows";
    EXPECT_EQ(grown.item(QStringLiteral("lblUpper"))->rect.height(), 300);
    EXPECT_TRUE(readPaper(grown).isEmpty()) << readPaper(grown).join(u'\n').toStdString();
}

} // namespace

namespace {

// A design wider than its paper is scaled onto it as a whole; where its
// words break is where they break on the paper, so each wrapped name still
// fits the box it prints in, whatever it wraps to.
class WideSheet : public Report {
public:
    WideSheet()
    {
        setPage(QPageSize::A4, QPageLayout::Landscape);
        setMargins(400, 567, 400, 567);
        Section &d = detail(600);
        d.field(QStringLiteral("txtName"), QStringLiteral("N"), {14031, 16299, 0, 600}).setBorder();
        d.field(QStringLiteral("txtNote"), QStringLiteral("N"), {0, 14000, 0, 600}).setBorder();
    }
    void dataInitialize() override
    {
        QVector<QVariantList> rows;
        for (int from = 0; from < 40; ++from)
            rows << QVariantList{tarvelo::fields::longestWords(255, from)};
        setData(std::make_shared<MemorySource>(QStringList{QStringLiteral("N")}, rows));
    }
};

TEST(PaperCheck, AScaledDesignsNamesFitTheBoxesTheyPrintIn)
{
    WideSheet sheet;
    const Document d = run(sheet);
    int names = 0;
    for (const Page &page : d.pages)
        for (const Item &item : page.items)
            if (item.control == QLatin1String("txtName")) {
                ++names;
                EXPECT_TRUE(textFits(item)) << item.text.toStdString();
            }
    EXPECT_EQ(names, 40);
}

} // namespace
