// The designed sections and controls of the roll layouts whose places are
// drawn to the twip: restaurant name, reprint band, amount grids, footers.
// Places are left edge to right edge, then top and height, in twips.
#include "invoices/roll/Designs.h"

namespace tarvelo::invoices::designs {

namespace {

// The section of that name, made when the layout has none yet (a name
// starting with "Group" must be declared as a group beforehand).
report::Section &section(report::Report &r, const QString &name, int height)
{
    // A section that is already there is reused: its height is replaced, while its controls and
    // its visibility stay as they were. The groups can therefore be declared first and get their
    // places here, without a second section of the same name.
    if (report::Section *s = r.findSection(name)) {
        s->height = height;
        return *s;
    }
    // The names are compared whole and with case, so a spelling such as "pageheader" would match
    // none of these tests and fall through to the last line.
    if (name == QLatin1String("ReportHeader"))
        return r.reportHeader(height);
    if (name == QLatin1String("PageHeader"))
        return r.pageHeader(height);
    if (name == QLatin1String("Detail"))
        return r.detail(height);
    if (name == QLatin1String("PageFooter"))
        return r.pageFooter(height);
    // Whatever matched nothing above ends here, "ReportFooter" itself as well as a misspelt or
    // undeclared name. Such a name is not refused: "GroupMiz" without its group declared
    // beforehand would become a report footer section 465 twips high, apart from the group it was
    // meant for.
    return r.reportFooter(height, name);
}

} // namespace

// Fills a design 3898 twips wide, about 6.9 cm at 567 twips to the centimetre, cut into many small
// bands so that one block can be hidden or resized without moving the places in the others. The
// pointer s moves on with each section() call, so a control belongs to the section named last
// above it. Labels declared without a text start empty and get their value after this call.
void declareAdjustable(report::Report &r)
{
    report::Section *s = nullptr;
    s = &section(r, QStringLiteral("ReportHeader"), 435);
    s->label(QStringLiteral("lblName"), {0, 3898, 0, 425});
    s = &section(r, QStringLiteral("PageHeader"), 360);
    s->label(QStringLiteral("lblDescName"), {0, 3898, 0, 354});
    s = &section(r, QStringLiteral("GroupMojadad"), 360);
    // The band is hidden, not the label in it, so this one flag brings the reprint notice out.
    // Hiding only the label would leave the band's 360 twips blank on the paper.
    s->visible = false;
    s->label(QStringLiteral("lblMojadad"), {0, 3898, 0, 354}, QStringLiteral("چاپ مجدد"));
    s = &section(r, QStringLiteral("GroupNumber"), 1395);
    // The logo stands between the two text columns, clear of the left one that ends at 1134 and
    // touching the right one at 2835. The rows beside it add up to the same depth: 71 + 354 = 425,
    // 425 + 567 = 992, 992 + 354 = 1346, inside the band's 1395.
    s->picture(QStringLiteral("imgArm"), {1205, 2835, 0, 1346});
    s->label(QStringLiteral("Label16"), {2835, 3898, 71, 354}, QStringLiteral(":شماره فاكتور"));
    s->label(QStringLiteral("lblNumFact"), {2835, 3898, 425, 567});
    s->label(QStringLiteral("Label32"), {71, 1134, 71, 354}, QStringLiteral(":كد اشتراك"));
    s->label(QStringLiteral("lblCodeMoshtari"), {71, 1134, 425, 567});
    s->label(QStringLiteral("lblTime"), {2835, 3898, 992, 354});
    s->label(QStringLiteral("lblDate"), {71, 1134, 992, 354});
    s = &section(r, QStringLiteral("GroupAddress"), 870);
    // The colon is stored before the word. In a left to right run this sets it at the caption's
    // left end, next to the value, which stands to the left of its caption. Stored after the word
    // it would land on the far side.
    s->label(QStringLiteral("Label19"), {3047, 3898, 71, 354}, QStringLiteral(":مشتري"));
    s->label(QStringLiteral("lblMoshtari"), {71, 3047, 71, 354});
    s->label(QStringLiteral("lblAddress1"), {71, 3898, 425, 425});
    s = &section(r, QStringLiteral("GroupDescFact"), 420);
    s->label(QStringLiteral("lblDesc"), {71, 3898, 0, 425});
    s = &section(r, QStringLiteral("GroupHeader1"), 480);
    // Spelled here with the Arabic kaf, while declareFrameless, declareSixCm and others use the
    // Persian one for the same words. The two look alike but do not compare equal, so a text
    // search for one spelling misses the other.
    s->label(QStringLiteral("Label6"), {2055, 3898, 71, 354}, QStringLiteral("نام كالا"));
    // This head starts without a text, as the unit price under it is hidden. The item name in the
    // detail takes over its width, starting a figure gap after 1705 instead of at 2055.
    s->label(QStringLiteral("Label33"), {1735, 2055, 71, 354});
    s->label(QStringLiteral("Label34"), {1135, 1735, 71, 354}, QStringLiteral("تعداد"));
    s->label(QStringLiteral("Label35"), {71, 1135, 71, 354}, QStringLiteral("قيمت"));
    s = &section(r, QStringLiteral("Detail"), 425);
    // The longest quantity and line amount (999.999, 99,999,999,999) each
    // whole at 7 points, a figure gap apart.
    s->field(QStringLiteral("txtName"), QStringLiteral("NameGhaza"), {1705 + report::kFigureGap, 3898, 0, 425}).setCanGrow();
    // The pattern groups thousands, drops decimals and still prints a zero: 1250000 gives
    // 1,250,000 and 0 gives 0.
    s->field(QStringLiteral("txtCurCol"), QStringLiteral("MablaghCol"), {71, 1105, 0, 425}, QStringLiteral("#,##0"));
    s->field(QStringLiteral("txtTedad"), QStringLiteral("TedadSefaresh"), {1105 + report::kFigureGap, 1705, 0, 425});
    // Hidden because its box, 425 to 1134, lies over the line amount at 71 to 1105. Turning it
    // visible needs a place of its own first, or the two figures print on top of each other.
    s->field(QStringLiteral("txtCurVahed"), QStringLiteral("MablaghVahesd"), {425, 1134, 0, 425}, QStringLiteral("#,##0")).setVisible(false);
    s = &section(r, QStringLiteral("GroupCurJoze"), 1500);
    // A line takes two points, each as across then down, unlike the boxes with their left, right,
    // top and height. This one is level, 71 twips below the top of the band.
    s->line(QStringLiteral("Line3"), {71, 71}, {3898, 71});
    // The grid has two halves, each with values to the left of their captions: 71 to about 2130
    // and 2126 to 3898. The right half steps down by a row of 354 or 355 twips, 142, 496, 850,
    // 1205, and its last row ends at 1205 + 283 = 1488, inside 1500. A further row needs a higher
    // band.
    s->label(QStringLiteral("CurServies"), {2126, 3118, 142, 354});
    s->label(QStringLiteral("Label41"), {3118, 3898, 142, 354}, QStringLiteral("سرويس"));
    s->label(QStringLiteral("lblTotal"), {75, 1485, 135, 360});
    s->label(QStringLiteral("Label28"), {1485, 2130, 135, 360}, QStringLiteral(":مبلغ کل"));
    // Here lblNafar stands beside a caption for other charges, while declareFrameless and
    // declareTicketTwo caption it as a number of persons. Code that fills it has to know which
    // design it is working on.
    s->label(QStringLiteral("lblNafar"), {2126, 3118, 496, 354});
    s->label(QStringLiteral("Label31"), {3118, 3898, 496, 354}, QStringLiteral("ساير"));
    s->label(QStringLiteral("lblTakhfif"), {75, 1485, 495, 360});
    s->label(QStringLiteral("Label30"), {1485, 2130, 495, 360}, QStringLiteral(":تخفيف"));
    // The largest tax keeps a figure gap from its caption's colon.
    s->label(QStringLiteral("lblMaliyat"), {2126, 3118 - report::kFigureGap, 850, 355});
    s->label(QStringLiteral("Label39"), {3118, 3898, 850, 355}, QStringLiteral(":ارزش افزوده"));
    s->label(QStringLiteral("lblHamle"), {71, 1488, 850, 355});
    s->label(QStringLiteral("Label37"), {1488, 2126, 850, 355}, QStringLiteral(":حمل"));
    s->label(QStringLiteral("lblBaste"), {2126, 3118, 1205, 283});
    s->label(QStringLiteral("Label42"), {3118, 3898, 1205, 283}, QStringLiteral("بسته بندي"));
    s = &section(r, QStringLiteral("GroupCur"), 495);
    s->label(QStringLiteral("Label15"), {1913, 3898, 71, 425}, QStringLiteral("قابل پرداخت"));
    s->label(QStringLiteral("lblCol"), {71, 1843, 71, 354});
    s = &section(r, QStringLiteral("GroupMiz"), 465);
    s->label(QStringLiteral("Label17"), {3047, 3898, 71, 354}, QStringLiteral(":ميز"));
    s->label(QStringLiteral("lblMize"), {71, 3047, 71, 354});
    s = &section(r, QStringLiteral("GroupServ"), 465);
    s->label(QStringLiteral("lblMahal"), {1913, 3898, 71, 354}, QStringLiteral("محل سرو"));
    // The cash box's name a blank from the work group's.
    s->label(QStringLiteral("lblKarbar"), {71, 1913 - report::kFigureGap, 71, 354});
    s = &section(r, QStringLiteral("GroupDesc1"), 405);
    // Within its band: a saying that wraps grows the band, never over the next one.
    s->label(QStringLiteral("lblSh01"), {0, 3898, 0, 405});
    s = &section(r, QStringLiteral("GroupDesc2"), 435);
    s->label(QStringLiteral("lblSh02"), {0, 3898, 0, 425});
    s = &section(r, QStringLiteral("GroupAddressRes"), 435);
    s->label(QStringLiteral("lblAddress2"), {0, 3898, 0, 425});
    s = &section(r, QStringLiteral("GroupBarCode"), 1605);
    s->line(QStringLiteral("Line2"), {0, 0}, {3898, 0}); // over the caption beside it, not through it
    s->barcode(QStringLiteral("Barcode1"), {71, 2764, 213, 637});
    // This stub repeats the captions of the invoice number and of the amount payable, but its
    // values are controls of their own, lblNumFactor and lblCol1. Setting lblNumFact and lblCol
    // further up does not fill them.
    s->label(QStringLiteral("Label43"), {2835, 3898, 0, 354}, QStringLiteral(":شماره فاكتور"));
    s->label(QStringLiteral("lblNumFactor"), {2835, 3898, 354, 709});
    s->label(QStringLiteral("Label44"), {1630, 2835, 1063, 567}, QStringLiteral("قابل پرداخت"));
    s->label(QStringLiteral("lblCol1"), {142, 1559, 1063, 496});
    s->label(QStringLiteral("lblDateZ"), {2835, 3898, 1134, 354});
    // Only the height matters here: at 0 the band takes no paper, and no control is placed in it.
    s = &section(r, QStringLiteral("GroupFooter1"), 0);
    // No control is placed in this section, so what it adds is 315 twips, a little over half a
    // centimetre, of blank paper at the end.
    s = &section(r, QStringLiteral("ReportFooter"), 315);
}

// Uses the three standard sections alone, so unlike declareAdjustable it needs no groups declared
// beforehand. A block cannot be dropped here by hiding its band: hiding a label leaves its place
// blank, and the rows around it keep their fixed tops.
void declareFrameless(report::Report &r)
{
    report::Section *s = nullptr;
    s = &section(r, QStringLiteral("PageHeader"), 1875);
    s->label(QStringLiteral("Label19"), {3189, 3898, 992, 284}, QStringLiteral(":مشتري"));
    s->label(QStringLiteral("lblMoshtari"), {1984 + report::kFigureGap, 3189, 992, 284}); // a long name wraps a blank from the address
    // The hidden logo shares the right end of the name's row, 3331 to 3898. Showing it means
    // narrowing lblName, which runs the full width to 3898.
    s->picture(QStringLiteral("imgArm"), {3331, 3898, 0, 567}).setVisible(false);
    s->label(QStringLiteral("lblName"), {71, 3898, 0, 496});
    // The address is a tall box at the left, from 567 down to 1488, beside the rows for number,
    // table, customer and code. That is why the customer and code boxes start a figure gap after
    // 1984: the address ends there.
    s->label(QStringLiteral("lblAddress1"), {71, 1984, 567, 921});
    s->label(QStringLiteral("lblNumFact"), {2409, 3189, 567, 213});
    s->label(QStringLiteral("lblMize"), {2409, 3189, 780, 212});
    s->label(QStringLiteral("lblTime"), {71, 850, 283, 284});
    s->label(QStringLiteral("lblDate"), {71, 850, 0, 283});
    // One head spans the full width because the item name has a row to itself in the detail. The
    // three figures under the name carry no heads.
    s->label(QStringLiteral("Label6"), {71, 3898, 1559, 284}, QStringLiteral("نام کالا"));
    s->label(QStringLiteral("Label16"), {3189, 3898, 567, 213}, QStringLiteral(":شماره"));
    s->label(QStringLiteral("Label17"), {3189, 3898, 780, 212}, QStringLiteral(":ميز"));
    s->label(QStringLiteral("lblCodeMoshtari"), {1984 + report::kFigureGap, 3260 - report::kFigureGap, 1276, 283});
    s->label(QStringLiteral("Label22"), {3260, 3898, 1276, 283}, QStringLiteral(":كد"));
    // An item takes two rows: the name from 0 to 425, then amount, unit price and quantity side by
    // side from 425 to 780, within the 795 of the section. The name may thus use the whole width
    // without touching a figure.
    s = &section(r, QStringLiteral("Detail"), 795);
    s->field(QStringLiteral("txtCurCol"), QStringLiteral("MablaghCol"), {71, 1843, 425, 355}, QStringLiteral("#,##0"));
    s->field(QStringLiteral("txtName"), QStringLiteral("NameGhaza"), {71, 3898, 0, 425});
    s->field(QStringLiteral("txtTedad"), QStringLiteral("TedadSefaresh"), {3189, 3898, 425, 355});
    s->field(QStringLiteral("txtCurVahed"), QStringLiteral("MablaghVahesd"), {1843, 3189, 425, 355}, QStringLiteral("#,##0"));
    s = &section(r, QStringLiteral("ReportFooter"), 3750);
    s->label(QStringLiteral("lblMahal"), {2835 + report::kFigureGap, 3898, 1417, 355}, QStringLiteral("محل سرو")); // a blank from the caption
    s->label(QStringLiteral("Label15"), {1488, 2835, 1417, 355}, QStringLiteral(":قابل پرداخت"));
    s->label(QStringLiteral("lblKarbar"), {2835, 3898, 354, 355});
    s->label(QStringLiteral("lblCol"), {71, 1488, 1417, 355});
    // In the two top rows the right side holds columns with the caption above its value: the cash
    // box from 2835 and the number of persons from 2126 to 2835. From 709 down to 1417 the same
    // width goes back to values at the left of their captions, so the column edges change from
    // 2835 to 3260.
    s->label(QStringLiteral("Label20"), {2835, 3898, 0, 354}, QStringLiteral("صندوق"));
    s->label(QStringLiteral("lblAddress2"), {71, 3898, 1772, 637});
    s->label(QStringLiteral("lblTotal"), {71, 1488, 0, 354});
    s->label(QStringLiteral("Label28"), {1488, 2126, 0, 354}, QStringLiteral(":مبلغ کل"));
    s->label(QStringLiteral("lblTakhfif"), {71, 1488, 354, 355});
    s->label(QStringLiteral("Label30"), {1488, 2126, 354, 355}, QStringLiteral(":تخفيف"));
    // The closing rule lies below the last text, which ends at 3047 + 567 = 3614, and leaves 65
    // twips of the section under it. Making a text above it taller means moving this line and the
    // section height as well.
    s->line(QStringLiteral("Line2"), {0, 3685}, {3898, 3685});
    s->label(QStringLiteral("Label31"), {2126, 2835, 0, 354}, QStringLiteral("تعداد نفرات"));
    s->label(QStringLiteral("lblNafar"), {2126, 2835, 354, 355});
    s->label(QStringLiteral("lblSh01"), {71, 3898, 2409, 638});
    s->label(QStringLiteral("lblSh02"), {71, 3898, 3047, 567});
    s->label(QStringLiteral("lblHamle"), {71, 1488, 709, 354});
    s->label(QStringLiteral("Label33"), {1488, 2126, 709, 354}, QStringLiteral(":حمل"));
    s->label(QStringLiteral("lblMaliyat"), {2126, 3260, 709, 354});
    s->label(QStringLiteral("Label39"), {3260, 3898, 709, 354}, QStringLiteral(":ماليات"));
    s->label(QStringLiteral("lblSayer"), {71, 1488, 1063, 354});
    s->label(QStringLiteral("Label41"), {1488, 2126, 1063, 354}, QStringLiteral(":ساير"));
    s->label(QStringLiteral("Label42"), {3260, 3898, 1063, 354}, QStringLiteral("بسته بندي"));
    s->label(QStringLiteral("lblBaste"), {2126, 3260, 1063, 354});
}

// The narrowest design, with its right edge at 2409 twips, about 4.2 cm. The header rows follow
// each other without slack: code 567 to 850, customer to 1133, address to 1559, heads to 1771,
// which is also the section's height. Any row made taller pushes all those below it and the
// height.
void declareSixCm(report::Report &r)
{
    report::Section *s = nullptr;
    s = &section(r, QStringLiteral("PageHeader"), 1771);
    // The code has its row with its caption, room for its fifteen digits;
    // the customer's name the row below, where a long one wraps.
    s->label(QStringLiteral("Label19"), {1913, 2409, 850, 283}, QStringLiteral(":مشتري"));
    s->label(QStringLiteral("lblMoshtari"), {0, 1913 - report::kFigureGap, 850, 283});
    // The logo beside the name, above the number's row: it covers no text.
    s->picture(QStringLiteral("imgArm"), {1913, 2409, 0, 283});
    s->label(QStringLiteral("lblName"), {71, 1913, 0, 354});
    s->label(QStringLiteral("lblAddress1"), {0, 2409, 1133, 426});
    s->label(QStringLiteral("lblNumFact"), {1000, 1913, 283, 284}); // room for a seven-digit number
    // The table number and its caption Label17 are hidden because their boxes lie on the name and
    // the logo in the top row. They stay declared, so a lookup by name still finds them.
    s->label(QStringLiteral("lblMize"), {1134, 1843, 0, 213}).setVisible(false);
    s->label(QStringLiteral("lblTime"), {71, 921, 213, 212});
    s->label(QStringLiteral("lblDate"), {71, 921, 0, 213});
    s->label(QStringLiteral("lblCode"), {2126, 2409, 567, 283}, QStringLiteral("کد"));
    // The heads break at 990 and 1520, the detail columns at 960 and 1490. Each figure column thus
    // ends 30 twips short of its head, and a change to one set of edges should be carried to the
    // other.
    s->label(QStringLiteral("Label6"), {1520, 2409, 1559, 212}, QStringLiteral("نام کالا"));
    s->label(QStringLiteral("Label7"), {990, 1520, 1559, 212}, QStringLiteral("تعداد"));
    s->label(QStringLiteral("Label9"), {71, 990, 1559, 212}, QStringLiteral("مبلغ کل"));
    s->label(QStringLiteral("Label16"), {1913, 2409, 283, 284}, QStringLiteral(":شماره"));
    s->label(QStringLiteral("Label17"), {1843, 2339, 0, 213}, QStringLiteral(":ميز")).setVisible(false);
    s->label(QStringLiteral("lblCodeMoshtari"), {800, 2126 - report::kFigureGap, 567, 283});
    s = &section(r, QStringLiteral("Detail"), 360);
    // The longest line amount and quantity (99,999,999,999, 999.999) each
    // whole at 6 points on the narrow roll, a figure gap apart.
    s->field(QStringLiteral("txtCurCol"), QStringLiteral("MablaghCol"), {71, 960, 0, 354}, QStringLiteral("#,##0"));
    s->field(QStringLiteral("txtName"), QStringLiteral("NameGhaza"), {1490 + report::kFigureGap, 2409, 0, 354}).setCanGrow(); // a long name wraps, a blank from the quantity
    s->field(QStringLiteral("txtTedad"), QStringLiteral("TedadSefaresh"), {960 + report::kFigureGap, 1490, 0, 354});
    s = &section(r, QStringLiteral("ReportFooter"), 2205);
    // The cash box's and the work group's names wrap a blank from the captions at their left.
    s->label(QStringLiteral("lblMahal"), {1701 + report::kFigureGap, 2409, 638, 283}, QStringLiteral("محل سرو"));
    s->label(QStringLiteral("lblKarbar"), {1701 + report::kFigureGap, 2409, 354, 284});
    // The amount payable is written before the other sums but prints below them: the tops decide
    // the place, not the order of the calls. From the top the rows are 71, 354, 638, 921 and 1205.
    s->label(QStringLiteral("lblCol"), {71, 1063, 1205, 283});
    s->label(QStringLiteral("Label15"), {1063, 1701, 1205, 283}, QStringLiteral(":پرداختي"));
    s->line(QStringLiteral("Line1"), {71, 0}, {2409, 0});
    s->label(QStringLiteral("Label20"), {1701, 2409, 71, 283}, QStringLiteral("صندوق"));
    s->label(QStringLiteral("lblAddress2"), {71, 2409, 1559, 567});
    s->label(QStringLiteral("lblTotal"), {71, 1063, 71, 283});
    s->label(QStringLiteral("Label28"), {1063, 1701, 71, 283}, QStringLiteral(":مبلغ کل"));
    s->label(QStringLiteral("lblTakhfif"), {71, 1063, 354, 284});
    s->label(QStringLiteral("Label30"), {1063, 1701, 354, 284}, QStringLiteral(":تخفيف"));
    s->line(QStringLiteral("Line2"), {71, 2126}, {2409, 2126});
    s->label(QStringLiteral("lblHamle"), {71, 1063, 638, 283});
    // The caption beside lblHamle reads as service in this design, where the others that declare
    // this control caption it as carriage.
    s->label(QStringLiteral("Label32"), {1063, 1701, 638, 283}, QStringLiteral(":سرويس"));
    s->label(QStringLiteral("lblMaliyat"), {71, 1063, 921, 284});
    s->label(QStringLiteral("Label34"), {1063, 1701, 921, 284}, QStringLiteral(":ماليات"));
}

// The heading goes into the report header, which prints once at the start, and not into a page
// header as in declareFrameless. What is not wanted on this slip is still declared but hidden, so
// code that looks controls up by name finds them here too.
void declareCredit(report::Report &r)
{
    report::Section *s = nullptr;
    s = &section(r, QStringLiteral("ReportHeader"), 2565);
    s->label(QStringLiteral("Label19"), {3260, 3827, 1630, 425}, QStringLiteral(":مشتري"));
    s->label(QStringLiteral("lblMoshtari"), {71, 3260, 1630, 567});
    s->picture(QStringLiteral("imgArm"), {2835, 3969, 0, 1134}).setVisible(false);
    s->label(QStringLiteral("lblName"), {71, 3827, 0, 496});
    // This box and those of lblMize, Label17 and lblDesc, all at 1205, lie inside the area of the
    // visible hour label, 142 to 1701 across and 992 to 1417 down. They are placeholders: showing
    // one needs a new place for it.
    s->label(QStringLiteral("lblAddress1"), {142, 354, 1205, 425}).setVisible(false);
    s->label(QStringLiteral("lblNumFact"), {2268, 3260, 567, 567});
    s->label(QStringLiteral("lblMize"), {1205, 1559, 1205, 425}).setVisible(false);
    s->label(QStringLiteral("lblTime"), {142, 1701, 992, 425});
    s->label(QStringLiteral("lblDate"), {142, 2197, 496, 496}); // under the title, however it wraps
    s->label(QStringLiteral("lblCode"), {3118, 3402, 2197, 283}).setVisible(false);
    s->label(QStringLiteral("Label6"), {1772, 3827, 2268, 283}, QStringLiteral("نام کالا"));
    s->label(QStringLiteral("Label7"), {1134, 1772, 2268, 283}, QStringLiteral("تعداد"));
    s->label(QStringLiteral("Label9"), {71, 1134, 2268, 283}, QStringLiteral("مبلغ کل"));
    s->label(QStringLiteral("Label16"), {3260, 3827, 567, 567}, QStringLiteral(":شماره"));
    s->label(QStringLiteral("Label17"), {142, 780, 1205, 283}, QStringLiteral(":ميز")).setVisible(false);
    s->label(QStringLiteral("Label32"), {3260, 3827, 1134, 496}, QStringLiteral("اشتراک"));
    // The code's fifteen digits a figure gap from its caption and from the hour.
    s->label(QStringLiteral("lblCodeMoshtari"), {1701 + report::kFigureGap, 3260 - report::kFigureGap, 1134, 496});
    s->label(QStringLiteral("lblDesc"), {567, 780, 1205, 425}).setVisible(false);
    s = &section(r, QStringLiteral("Detail"), 585);
    s->field(QStringLiteral("txtCurCol"), QStringLiteral("MablaghCol"), {71, 1134, 0, 567}, QStringLiteral("#,##0"));
    s->field(QStringLiteral("txtName"), QStringLiteral("NameGhaza"), {1772 + report::kFigureGap, 3827, 0, 567}); // a blank from the quantity when it wraps
    s->field(QStringLiteral("txtTedad"), QStringLiteral("TedadSefaresh"), {1134 + report::kFigureGap, 1772, 0, 567}); // a blank from the amount
    // The item code is bound to its column but hidden, and its box lies within the name column,
    // which spans 1772 to 3827.
    s->field(QStringLiteral("txtCode"), QStringLiteral("R_CodeGhaza"), {2622, 2906, 71, 354}).setVisible(false);
    s = &section(r, QStringLiteral("PageFooter"), 0);
    // Both the section and the controls in it are hidden, and the boxes are empty as well. To
    // print one of them takes four changes: a section height, the section's flag, a real box and
    // the control's own flag.
    s->visible = false;
    s->label(QStringLiteral("lblAddress2"), {0, 0, 0, 0}).setVisible(false);
    s->label(QStringLiteral("lblSh01"), {0, 0, 0, 0}).setVisible(false);
    s->label(QStringLiteral("lblMahal"), {0, 0, 0, 0}, QStringLiteral("محل سرو")).setVisible(false);
    s->label(QStringLiteral("lblKarbar"), {0, 0, 0, 0}).setVisible(false);
    s->label(QStringLiteral("Label20"), {0, 0, 0, 0}, QStringLiteral("صندوق")).setVisible(false);
    s->label(QStringLiteral("Label31"), {0, 0, 0, 0}, QStringLiteral("تعداد")).setVisible(false);
    s->label(QStringLiteral("lblNafar"), {0, 0, 0, 0}).setVisible(false);
    s->label(QStringLiteral("lblMaliyat"), {0, 0, 0, 0}).setVisible(false);
    s->label(QStringLiteral("Label39"), {0, 0, 0, 0}, QStringLiteral(":ماليات")).setVisible(false);
    s->label(QStringLiteral("Label42"), {0, 0, 0, 0}, QStringLiteral("بسته بندي")).setVisible(false);
    s->label(QStringLiteral("lblBaste"), {0, 0, 0, 0}).setVisible(false);
    s->label(QStringLiteral("lblTakhfif"), {0, 0, 0, 0}).setVisible(false);
    s->label(QStringLiteral("Label30"), {0, 0, 0, 0}, QStringLiteral(":تخفيف")).setVisible(false);
    s->label(QStringLiteral("lblHamle"), {0, 0, 0, 0}).setVisible(false);
    s->label(QStringLiteral("Label34"), {0, 0, 0, 0}, QStringLiteral(":حمل")).setVisible(false);
    s = &section(r, QStringLiteral("ReportFooter"), 3285);
    s->label(QStringLiteral("Label15"), {1701, 2622, 850, 567}, QStringLiteral(":قابل پرداخت"));
    // The payable amount has a row 567 high against 354 for the sums above it, from 850 to 1417,
    // which leaves room for larger figures.
    s->label(QStringLiteral("lblCol"), {71, 1701, 850, 567});
    s->line(QStringLiteral("Line1"), {71, 0}, {3827, 0});
    s->label(QStringLiteral("lblTotal"), {71, 1701, 142, 354});
    s->label(QStringLiteral("Label28"), {1701, 2622, 142, 354}, QStringLiteral(":مبلغ کل"));
    s->line(QStringLiteral("Line2"), {0, 2906}, {3827, 2906});
    s->label(QStringLiteral("lblSh02"), {0, 3827, 2197, 638});
    s->label(QStringLiteral("lblSayer"), {71, 1701, 496, 354});
    s->label(QStringLiteral("Label41"), {1701, 2622, 496, 354}, QStringLiteral(":ساير"));
    s->label(QStringLiteral("Label43"), {2197, 3827, 1559, 567}, QStringLiteral(":اعتبار باقيمانده"));
    // Despite its name this is not a caption but the empty value box for the remaining credit, to
    // the left of Label43. In declareAdjustable Label44 is a fixed caption, so the numbered labels
    // cannot be treated alike across the designs.
    s->label(QStringLiteral("Label44"), {71, 2197, 1559, 567});
}

// Adds three rows about the employee, lblOnvan, lblMostakhdem and lblKarmandi, between the
// customer and the address. From the customer on, the rows step by 425 or 426: 2622, 3047, 3472,
// 3898, 4323. The header is 5595 deep because the heads come last, ending at 5173 + 355 = 5528.
void declareOffice(report::Report &r)
{
    report::Section *s = nullptr;
    s = &section(r, QStringLiteral("PageHeader"), 5595);
    s->label(QStringLiteral("lblName"), {0, 3898, 0, 780});
    s->picture(QStringLiteral("imgArm"), {1205, 2835, 780, 1346});
    s->label(QStringLiteral("Label16"), {2835, 3898, 850, 354}, QStringLiteral(":شماره فاكتور"));
    s->label(QStringLiteral("lblNumFact"), {2835, 3898, 1205, 850});
    s->label(QStringLiteral("Label32"), {71, 1134, 850, 354}, QStringLiteral(":كد اشتراك"));
    s->label(QStringLiteral("lblCodeMoshtari"), {71, 1134, 1205, 850});
    s->label(QStringLiteral("lblTime"), {2835, 3898, 2197, 354});
    s->label(QStringLiteral("Label17"), {2409, 2835, 2197, 354}, QStringLiteral(":ميز"));
    s->label(QStringLiteral("lblMize"), {1134, 2409, 2197, 354});
    s->label(QStringLiteral("lblDate"), {71, 1134, 2197, 354});
    s->label(QStringLiteral("Label19"), {3047, 3898, 2622, 354}, QStringLiteral(":مشتري"));
    s->label(QStringLiteral("lblMoshtari"), {71, 3047, 2622, 354});
    s->label(QStringLiteral("Label43"), {2268, 3898, 3047, 355}, QStringLiteral(":عنوان اداره كارمند"));
    s->label(QStringLiteral("lblOnvan"), {71, 2268, 3047, 355});
    s->label(QStringLiteral("Label45"), {2268, 3898, 3472, 355}, QStringLiteral(":شماره مستخدم"));
    s->label(QStringLiteral("lblMostakhdem"), {71, 2268, 3472, 355});
    // The second 3898 is the top of the row, and matches the right edge before it by chance. When
    // the paper width changes, only the first one follows it.
    s->label(QStringLiteral("Label47"), {2268, 3898, 3898, 354}, QStringLiteral(":شماره كارمندي"));
    s->label(QStringLiteral("lblKarmandi"), {71, 2268, 3898, 354});
    s->label(QStringLiteral("lblAddress1"), {71, 3898, 4323, 779});
    // Hidden because its box, 4606 to 5031, lies inside the address box, which runs from 4323 to
    // 5102.
    s->label(QStringLiteral("lblDesc"), {71, 2339, 4606, 425}).setVisible(false);
    s->label(QStringLiteral("Label6"), {2620, 3898, 5173, 355}, QStringLiteral("نام كالا"));
    // Unlike in declareAdjustable, the unit price is visible here and this head has its text, so
    // the item name gets a narrower column starting after 2590.
    s->label(QStringLiteral("Label33"), {1735, 2620, 5173, 355}, QStringLiteral("في"));
    s->label(QStringLiteral("Label34"), {1135, 1735, 5173, 355}, QStringLiteral("تعداد"));
    s->label(QStringLiteral("Label35"), {71, 1135, 5173, 355}, QStringLiteral("قيمت"));
    s = &section(r, QStringLiteral("Detail"), 585);
    s->field(QStringLiteral("txtName"), QStringLiteral("NameGhaza"), {2590 + report::kFigureGap, 3898, 0, 567});
    // Each figure keeps a blank from its neighbour at whatever size it is
    // set; the longest of each stands whole at 7 points.
    s->field(QStringLiteral("txtCurVahed"), QStringLiteral("MablaghVahesd"), {1705 + report::kFigureGap, 2590, 0, 567}, QStringLiteral("#,##0"));
    s->field(QStringLiteral("txtTedad"), QStringLiteral("TedadSefaresh"), {1105 + report::kFigureGap, 1705, 0, 567});
    s->field(QStringLiteral("txtCurCol"), QStringLiteral("MablaghCol"), {71, 1105, 0, 567}, QStringLiteral("#,##0"));
    s = &section(r, QStringLiteral("ReportFooter"), 4440);
    // The rows down to 850 use the same places as the amount grid in declareAdjustable. Below them
    // the packing differs, with its caption at 1205 above its value at 1559, which leaves 1630 to
    // 2835 free for the caption of the amount payable.
    s->line(QStringLiteral("Line3"), {71, 71}, {3898, 71});
    s->label(QStringLiteral("CurServies"), {2126, 3118, 142, 354});
    s->label(QStringLiteral("Label41"), {3118, 3898, 142, 354}, QStringLiteral("سرويس"));
    s->label(QStringLiteral("lblTotal"), {75, 1485, 135, 360});
    s->label(QStringLiteral("Label28"), {1485, 2130, 135, 360}, QStringLiteral(":مبلغ کل"));
    s->label(QStringLiteral("lblNafar"), {2126, 3118, 496, 354});
    s->label(QStringLiteral("Label31"), {3118, 3898, 496, 354}, QStringLiteral("ساير"));
    s->label(QStringLiteral("lblTakhfif"), {75, 1485, 495, 360});
    s->label(QStringLiteral("Label30"), {1485, 2130, 495, 360}, QStringLiteral(":تخفيف"));
    // The largest tax keeps a figure gap from its caption's colon.
    s->label(QStringLiteral("lblMaliyat"), {2126, 3118 - report::kFigureGap, 850, 355});
    s->label(QStringLiteral("Label39"), {3118, 3898, 850, 355}, QStringLiteral(":ارزش افزوده"));
    s->label(QStringLiteral("lblHamle"), {71, 1488, 850, 355});
    s->label(QStringLiteral("Label37"), {1488, 2126, 850, 355}, QStringLiteral(":حمل"));
    s->label(QStringLiteral("Label42"), {2835, 3898, 1205, 354}, QStringLiteral("بسته بندي"));
    s->label(QStringLiteral("lblBaste"), {2835, 3898, 1559, 354});
    s->label(QStringLiteral("Label15"), {1630, 2835, 1346, 567}, QStringLiteral("قابل پرداخت"));
    s->label(QStringLiteral("lblCol"), {142, 1559, 1346, 497});
    s->label(QStringLiteral("lblSh01"), {71, 3898, 1913, 567});
    // This label and lblKarbar together cover the right end of lblSh01, from 1913 to 2480. Hidden,
    // they leave that row to the saying.
    s->label(QStringLiteral("lblMahal"), {2835, 3898, 1913, 284}, QStringLiteral("محل سرو")).setVisible(false);
    s->label(QStringLiteral("lblKarbar"), {2835, 3898, 2197, 283}).setVisible(false);
    s->label(QStringLiteral("lblSh02"), {71, 3898, 2480, 496});
    s->label(QStringLiteral("lblAddress2"), {71, 3898, 2976, 638});
    s->line(QStringLiteral("Line2"), {0, 3685}, {3898, 3685});
    // The barcode comes after the closing rule at 3685 and ends at 3827 + 567 = 4394, inside the
    // 4440 of the section. The first 3827 is its right edge, the second its top.
    s->barcode(QStringLiteral("Barcode1"), {142, 3827, 3827, 567});
}

// A slip of names and quantities: it declares no price, line amount or total. That leaves the name
// column nearly the full width, from a figure gap after 709 to 3827.
void declareTicketTwo(report::Report &r)
{
    report::Section *s = nullptr;
    s = &section(r, QStringLiteral("ReportHeader"), 825);
    s->label(QStringLiteral("Label25"), {0, 3827, 71, 709}, QStringLiteral("فاكتور اصلاحي"));
    s->label(QStringLiteral("Label23"), {638, 1276, 1276, 283}, QStringLiteral(":نفرات"));
    s = &section(r, QStringLiteral("PageHeader"), 2070);
    s->label(QStringLiteral("lblName"), {71, 3827, 0, 354});
    s->label(QStringLiteral("lblDate"), {71, 1134, 0, 283});
    s->label(QStringLiteral("lblTime"), {71, 992, 283, 355});
    s->label(QStringLiteral("Label16"), {3189, 3827, 354, 355}, QStringLiteral(":شماره"));
    s->label(QStringLiteral("lblNumFact"), {2197, 3189, 354, 355});
    s->label(QStringLiteral("Label17"), {3189, 3827, 709, 283}, QStringLiteral(":ميز"));
    // The table's name may run left as far as 1205, stopping short of the date and time, which
    // share the left end of the rows beside it.
    s->label(QStringLiteral("lblMize"), {1205, 3189, 709, 283});
    s->label(QStringLiteral("Label22"), {2976, 3827, 992, 354}, QStringLiteral(":كداشتراك"));
    s->label(QStringLiteral("lblCodeMoshtari"), {1630, 2976, 992, 354});
    s->label(QStringLiteral("Label24"), {638, 1276, 992, 284}, QStringLiteral(":نفرات"));
    // The number starts 71 twips above its caption and ends 70 below it, 921 to 1346 against 992
    // to 1276, so larger digits stay level with the caption.
    s->label(QStringLiteral("lblNafar"), {71, 638, 921, 425});
    s->label(QStringLiteral("Label19"), {2976, 3827, 1346, 355}, QStringLiteral(":مشتري"));
    s->label(QStringLiteral("lblMoshtari"), {71, 2976, 1346, 355});
    s->label(QStringLiteral("Label6"), {709, 3827, 1772, 283}, QStringLiteral("نام "));
    s->label(QStringLiteral("Label7"), {71, 709, 1772, 283}, QStringLiteral("تعداد"));
    s->label(QStringLiteral("lblCode"), {2551, 2906, 1772, 283}, QStringLiteral("کد")).setVisible(false);
    s = &section(r, QStringLiteral("Detail"), 840);
    s->field(QStringLiteral("txtName"), QStringLiteral("NameGhaza"), {709 + report::kFigureGap, 3827, 0, 780}); // a blank from the quantity when it wraps
    s->field(QStringLiteral("txtTedad"), QStringLiteral("TedadSefaresh"), {71, 709, 0, 780});
    s->field(QStringLiteral("txtCode"), QStringLiteral("R_CodeGhaza"), {2268, 2622, 0, 780}).setVisible(false);
    s = &section(r, QStringLiteral("PageFooter"), 0);
    s = &section(r, QStringLiteral("ReportFooter"), 2955);
    s->line(QStringLiteral("Line3"), {71, 0}, {3827, 0});
    s->label(QStringLiteral("Label20"), {2268, 3827, 142, 354}, QStringLiteral("صندوق"));
    // The description is a tall box, 142 to 1701, to the left of the cash box and the serving
    // place. It stops at 2197 and they start at 2268, so a long description wraps downwards beside
    // them.
    s->label(QStringLiteral("lblDesc"), {71, 2197, 142, 1559});
    s->label(QStringLiteral("lblKarbar"), {2268, 3827, 496, 354});
    s->label(QStringLiteral("lblMahal"), {2268, 3827, 992, 354}, QStringLiteral("محل سرو"));
    s->label(QStringLiteral("lblAddress1"), {71, 3827, 1701, 283}).setVisible(false);
    s->label(QStringLiteral("lblAlagheh"), {71, 3827, 2055, 780});
    s->line(QStringLiteral("Line2"), {0, 2906}, {3827, 2906});
}

// Much like declareTicketTwo, with the serving place moved up into the header and one sum, lblCol,
// in the footer. There are no line amounts, so that total stands without figures leading up to it.
void declareTicketThree(report::Report &r)
{
    report::Section *s = nullptr;
    s = &section(r, QStringLiteral("ReportHeader"), 765);
    s->label(QStringLiteral("Label25"), {0, 3827, 0, 709}, QStringLiteral("فاكتور اصلاحي"));
    s = &section(r, QStringLiteral("PageHeader"), 1890);
    s->label(QStringLiteral("lblName"), {71, 3827, 0, 567});
    s->label(QStringLiteral("Label16"), {2480, 3827, 567, 567}, QStringLiteral(": شماره فاكتور"));
    s->label(QStringLiteral("lblNumFact"), {1134, 2480, 567, 567});
    s->label(QStringLiteral("lblDate"), {71, 1063, 567, 283});
    s->label(QStringLiteral("lblTime"), {71, 1063, 850, 284});
    s->label(QStringLiteral("lblMahal"), {71, 3827, 1134, 425}, QStringLiteral("محل سرو"));
    s->label(QStringLiteral("Label6"), {709, 3827, 1559, 284}, QStringLiteral("نام کالا"));
    s->label(QStringLiteral("Label7"), {71, 709, 1559, 284}, QStringLiteral("تعداد"));
    s = &section(r, QStringLiteral("Detail"), 585);
    // In this design txtName is a plain label with no data column named here, while the other
    // designs bind it to NameGhaza as a field.
    s->label(QStringLiteral("txtName"), {709 + report::kFigureGap, 3827, 0, 567}); // a blank from the quantity when it wraps
    s->field(QStringLiteral("txtTedad"), QStringLiteral("TedadSefaresh"), {71, 709, 0, 567});
    s->field(QStringLiteral("txtCode"), QStringLiteral("R_CodeGhaza"), {2693, 3047, 0, 567}).setVisible(false);
    s = &section(r, QStringLiteral("PageFooter"), 870);
    // The section keeps its full height of 870 but prints nothing while this flag is off. The
    // label in it is hidden on its own too, so both flags have to be turned on to bring it out.
    s->visible = false;
    s->label(QStringLiteral("lblAlagheh"), {71, 3827, 71, 779}).setVisible(false);
    s = &section(r, QStringLiteral("ReportFooter"), 1425);
    s->label(QStringLiteral("lblCol"), {71, 2197, 71, 638});
    s->label(QStringLiteral("Label20"), {2268, 3827, 142, 354}, QStringLiteral("صندوق"));
    s->label(QStringLiteral("lblKarbar"), {2268, 3827, 780, 496});
    // Shares its row with lblKarbar, both from 780 to 1276. The 71 twips between 2197 and 2268
    // keep the two names apart.
    s->label(QStringLiteral("lblServ"), {71, 2197, 780, 496});
    s->line(QStringLiteral("Line2"), {71, 1346}, {3827, 1346});
}

} // namespace tarvelo::invoices::designs
