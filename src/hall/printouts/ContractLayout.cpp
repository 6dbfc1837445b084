/*
 * Draws the parts that the contract printouts share and fills them for one print. A layout's
 * constructor calls the helpers, which put controls with fixed names into its sections;
 * dataInitialize later reads the database, finds the controls by those names and sets their texts.
 * The names are therefore the link between drawing and filling, and a text whose control the
 * layout did not draw is skipped. The menu grid's section, top and step are remembered so that it
 * can take more rows before the menu lines are written into it.
 */
#include "hall/printouts/ContractLayout.h"

#include "common/report/Format.h"
#include "common/db/Database.h"
#include "common/text/Literal.h"

#include <algorithm>
#include <vector>

namespace tarvelo::hall {

using report::Align;
using report::Control;
using report::FontSpec;
using report::Section;

namespace {
// A caption's width on the page, roughly, at the body size.
int captionWidth(const QString &text) { return int(text.size()) * 95 + 120; }

// Pads to two digits: 7 gives "07", 17 gives "17". The grid cells and the fill both build their
// names with it, so the two must keep the same form.
QString twoDigits(int i) { return i < 10 ? lit(u"0") + QString::number(i) : QString::number(i); }
} // namespace

// Holds the database by reference, so it must outlive the layout. A derived constructor draws only
// after this one has stored the print and the style.
ContractLayout::ContractLayout(const db::Database &db, QString restaurant, ContractPrint print, FrameStyle style)
    : m_db(db), m_restaurant(std::move(restaurant)), m_print(std::move(print)), m_style(style)
{
    setCaption(lit(u"گزارش از قراردادهاي تالار"));
}

void ContractLayout::pageA4()
{
    setPage(QPageSize::A4);
    setMargins(200, 1080, 100, 1080);
}

// Works in two passes: the first adds up the known widths and counts the blanks without one, the
// second lays the pieces out from the right edge leftwards. With the default band of 142 to 11197,
// a ten-letter caption takes 1070 and a single blank without a width gets the other 9985. Only the
// blanks take `height`; captions stay 355 high.
void ContractLayout::line(Section &s, int top, std::initializer_list<Piece> pieces, int height, int left, int right)
{
    int fixedWidth = 0;
    int shared = 0;
    for (const Piece &p : pieces) {
        if (p.width > 0)
            fixedWidth += p.width;
        else if (p.name.isEmpty())
            fixedWidth += captionWidth(p.text);
        else
            ++shared;
    }
    // The test on `shared` avoids a division by zero. The floor of 600 holds even when the
    // captions leave less, and then the clamp to `left` below cuts the last pieces short instead
    // of letting them leave the band.
    const int share = shared ? std::max(600, (right - left - fixedWidth) / shared) : 0;
    int edge = right;
    int index = 0;
    for (const Piece &p : pieces) {
        const int width = p.width > 0 ? p.width : p.name.isEmpty() ? captionWidth(p.text) : share;
        const int from = std::max(left, edge - width);
        if (p.name.isEmpty())
            s.label(s.name + lit(u"Text") + QString::number(top) + lit(u"_") + QString::number(++index), {from, edge, top, 355}, p.text);
        else // a blank filled: a long name wraps a figure gap from the words after it
            s.label(p.name, {std::min(from + report::kFigureGap, edge), edge, top, height}).setCanGrow();
        edge = from;
    }
}

Control &ContractLayout::title(Section &s, const char *name, int top, const QString &text, double size, int height)
{
    // A title keeps to its line: a long hall name is set smaller, and only
    // what no readable size holds takes a second line, the lines under it
    // moving down.
    return s.label(QString::fromLatin1(name), {kLeft, kRight, top, height}, text)
        .setFont(FontSpec::title(size))
        .setAlign(Align::Center)
        .setWordWrap(false);
}

void ContractLayout::logo(Section &s, int top, int width, int height)
{
    s.picture(lit(u"imgArm"), {kRight - width, kRight, top, height});
}

// The column edges repeat those of the fields in servicesDetail, so a change to one needs the same
// change in the other. The detail band is made here too; a layout calls this or servicesDetail,
// not both.
void ContractLayout::servicesTable(Section &header, int top, const QString &nameHeading)
{
    const QString headings[] = {lit(u"رديف"), nameHeading, lit(u"تعداد"), lit(u"قيمت واحد"), lit(u"قيمت كل")};
    const int lefts[] = {10417, 4535, 3756, 2268, 71};
    const int rights[] = {11268, 10417, 4535, 3756, 2268};
    for (int i = 0; i < 5; ++i)
        header.label(lit(u"Label") + QString::number(84 + i), {lefts[i], rights[i], top, 355}, headings[i])
            .setBorder()
            .setAlign(Align::Center)
            .setOpaque(QColor(224, 224, 224));
    servicesDetail();
}

// The field names are columns of the Tal_QararKh query that dataInitialize binds.
Section &ContractLayout::servicesDetail()
{
    Section &d = detail(360);
    // The row number counts the printed lines, whatever their identities.
    d.expression(lit(u"Field9"), [](const report::RowView &row) { return row.index() + 1; }, {10417, 11268, 0, 354})
        .setBorder()
        .setAlign(Align::Center);
    d.field(lit(u"Field11"), lit(u"NameKhQarSub"), {4535, 10417, 0, 354}).setBorder().setCanGrow();
    d.field(lit(u"Field15"), lit(u"TedadKhQar"), {3756, 4535, 0, 354}, report::kQuantityFormat).setBorder().setAlign(Align::Center);
    d.field(lit(u"Field17"), lit(u"MablaqKhQar"), {2268, 3756, 0, 354}, lit(u"#,##0")).setBorder().setAlign(Align::Center);
    d.field(lit(u"Field19"), lit(u"MablaqKhColQar"), {71, 2268, 0, 354}, lit(u"#,##0")).setBorder().setAlign(Align::Center);
    return d;
}

void ContractLayout::servicesTotal(Section &s, int top, int left, int right)
{
    s.summary(lit(u"Field20"), lit(u"MablaqKhColQar"), report::Summary::Sum, report::SummaryScope::Report, {left, right, top, 355}, lit(u"#,##0"))
        .setBorder()
        .setAlign(Align::Center);
}

// Each value takes the name given, and its caption that name plus "Caption", which callers use to
// find the pair again. With the default left of 71 the value spans 71 to 2268 and the caption 2268
// to 4471, the same columns as servicesTotalRow and remainderRow.
void ContractLayout::amounts(Section &s, int top, std::initializer_list<std::pair<QString, const char *>> rows, int step, int left)
{
    int y = top;
    for (const auto &[caption, control] : rows) {
        s.label(QString::fromLatin1(control), {left, left + 2197, y, 355}).setBorder().setAlign(Align::Center);
        s.label(QString::fromLatin1(control) + lit(u"Caption"), {left + 2197, left + 4400, y, 355}, caption).setBorder();
        y += step;
    }
}

// Draws sixteen cells, each 2799 wide. Cell 6 is in row 1, column 1: it spans 5670 to 8469, one
// step below the top, and is named lblMenu06.
void ContractLayout::menuGrid(Section &s, int top, int step)
{
    markMenuGrid(s, top, step);
    const int width = (kRight - kLeft) / 4;
    for (int i = 1; i <= 16; ++i) {
        const int row = (i - 1) / 4;
        const int column = (i - 1) % 4; // from the right
        const int right = kRight - column * width;
        s.label(lit(u"lblMenu") + twoDigits(i), {right - width, right, top + row * step, 567}).setBorder();
    }
}

// Keeps a pointer to a section it does not own. The fill takes it that four rows already stand at
// this top and step.
void ContractLayout::markMenuGrid(Section &s, int top, int step)
{
    m_menuSection = &s;
    m_menuTop = top;
    m_menuStep = step;
}

void ContractLayout::growMenuGrid(int lines)
{
    // Past sixteen lines the grid takes more rows of four rather than drop lines.
    if (!m_menuSection || lines <= 16)
        return;
    // Rounds up to whole rows: 18 lines need one more row, cells 17 to 20, and 21 lines need two.
    const int extraRows = (lines - 16 + 3) / 4;
    // What stands under the fourth row moves down before the new cells are added; done afterwards,
    // the move would shift the new cells as well.
    const int below = m_menuTop + 4 * m_menuStep;
    for (const auto &c : m_menuSection->controls())
        if (c->place.top >= below)
            c->place.top += extraRows * m_menuStep;
    const int width = (kRight - kLeft) / 4;
    for (int i = 17; i <= 16 + extraRows * 4; ++i) {
        const int row = (i - 1) / 4;
        const int right = kRight - ((i - 1) % 4) * width;
        m_menuSection->label(lit(u"lblMenu") + twoDigits(i), {right - width, right, m_menuTop + row * m_menuStep, 567}).setBorder();
    }
    m_menuSection->height += extraRows * m_menuStep;
}

void ContractLayout::numberedTerms(Section &s, int top, const QStringList &terms, int step, int height)
{
    int y = top;
    for (int i = 0; i < terms.size(); ++i) {
        s.label(lit(u"lblTermNo") + QString::number(i + 1), {kRight - 284, kRight, y, 355}, lit(u"-") + QString::number(i + 1));
        s.label(lit(u"lblTerm") + QString::number(i + 1), {kLeft, kRight - 284, y, height}, terms[i]).setCanGrow();
        y += step;
    }
}

// Shares the band equally from the right, 3732 each for three titles. An empty title still takes
// its share, and an empty list draws nothing, the floor of 1 keeping the division valid.
void ContractLayout::signatureTitles(Section &s, int top, const QStringList &titles)
{
    const int width = (kRight - kLeft) / int(std::max<qsizetype>(1, titles.size()));
    for (int i = 0; i < titles.size(); ++i) {
        const int right = kRight - i * width;
        s.label(lit(u"lblSign") + QString::number(i + 1), {right - width, right, top, 355}, titles[i]).setAlign(Align::Center);
    }
}

void ContractLayout::greeting(Section &s)
{
    s.label(lit(u"Label56"), {kLeft, kRight, 0, 355}, lit(u"بسمه تعالي")).setAlign(Align::Center);
    line(s, 71, {fixed(lit(u"تاريخ تنظيم قرارداد")), filled("lblDate", 1275)}, 355, kLeft, 3260);
}

void ContractLayout::addressLine(Section &s, int top)
{
    line(s, top, {fixed(lit(u"از طرف ديگر به نشاني")), filled("Label63"), fixed(lit(u"تلفن")), filled("Label64", 1560)}, 567);
}

void ContractLayout::ceremonyTimeLine(Section &s, int top)
{
    line(s, top, {fixed(lit(u"زمان اجراي قرارداد روز")), filled("Label68", 1560), fixed(lit(u"مورخ")), filled("Label70", 1276), fixed(lit(u"از ساعت")),
                  filled("Label72", 920), fixed(lit(u"تا ساعت")), filled("Label74", 1276)});
}

void ContractLayout::guestCountLine(Section &s, int top, const QString &closing)
{
    line(s, top, {fixed(lit(u"مجلس فوق جهت تعداد")), filled("Label80", 990), fixed(lit(u"نفر مهمان و مراسم ")), filled("Label82", 3900), fixed(closing)});
}

// Starts at 4819, to the right of the amounts columns, which end at 4471.
void ContractLayout::receivedLine(Section &s, int top)
{
    line(s, top, {fixed(lit(u"مبلغ")), filled("Label95", 1984), fixed(lit(u"ريال دريافت شد"))}, 355, 4819, kRight - 71);
}

void ContractLayout::servicesTotalRow(Section &s, int top, const char *captionName)
{
    servicesTotal(s, top, 71, 2268);
    s.label(QString::fromLatin1(captionName), {2268, 4471, top, 355}, lit(u"مبلغ كل خدمات")).setBorder();
}

void ContractLayout::remainderRow(Section &s, int top, int height, const char *captionName)
{
    s.label(lit(u"Field26"), {71, 2268, top, height}).setBorder().setAlign(Align::Center);
    s.label(QString::fromLatin1(captionName), {2268, 4471, top, height}, lit(u"مبلغ باقيمانده")).setBorder();
}

// The height changes only the frame, as the lines keep their places. It must reach past the last
// one, which ends at 3969; a taller frame leaves room for lines the caller adds.
void ContractLayout::partiesBox(Section &rh, int height)
{
    rh.box(lit(u"Shape1"), {kLeft, kRight, 1488, height});
    line(rh, 1488, {fixed(lit(u"اين قرارداد في مابين مديريت")), filled("lblTalar")});
    line(rh, 1843, {fixed(lit(u"به نشاني و تلفن")), filled("Label114")});
    line(rh, 2339, {fixed(lit(u"از يك طرف و ميزبان خانم/آقاي")), filled("lblTarafe")});
    addressLine(rh, 2693);
    line(rh, 3260, {fixed(lit(u"در خصوص برگزاري مراسم با مشخصات زير منعقد و برگزار مي گردد"))});
    ceremonyTimeLine(rh, 3614);
}

void ContractLayout::threeNumberHeader(Section &rh, const QString &secondCaption, const QString &servicesHeading)
{
    logo(rh, 0, 2764, 1346);
    greeting(rh);
    // The name stands between the numbers at the left and the logo, centred on the page.
    title(rh, "lblName", 425, QString(), 14.5, 496).place = {3118 + 71, kRight + kLeft - 3118 - 71, 425, 496};
    line(rh, 425, {fixed(lit(u"شماره قرارداد")), filled("Label57", 1275)}, 355, kLeft, 3118);
    line(rh, 780, {fixed(secondCaption), filled("Label111", 1275)}, 355, kLeft, 3118);
    title(rh, "Label44", 921, lit(u"قرارداد برگزاري مراسم"), 11);
    line(rh, 1134, {fixed(lit(u"شماره  سند")), filled("Label152", 1275)}, 355, kLeft, 3118);
    partiesBox(rh, 3756);
    line(rh, 4039, {fixed(lit(u"مكان قرارداد"))});
    line(rh, 4394, {filled("lblTalar1", 3330), filled("Label77", 3330), fixed(lit(u"مي باشد"))});
    guestCountLine(rh, 4819, lit(u"منعقد گرديده است"));
    servicesTable(rh, 5315, servicesHeading);
}

// The order matters: sources first, then the common texts, the menu, the layout's own texts and
// finally the rows. A missing signature row only adds a warning, and the fill goes on.
void ContractLayout::dataInitialize()
{
    m_sources = ContractSources::read(m_db, m_print);
    if (m_style.signatureCheck && !m_sources.signatureSet)
        m_warnings << lit(u"تنظيمات مربوط به تعيين امضاهاي زير گزارش انجام نشده است");
    if (Control *picture = findControl(lit(u"imgArm"))) {
        // A logo prints over no word of the name: a name beside it keeps
        // clear of it, still centred on the page.
        if (picture->loadDataFolderPicture(lit(u"logo.bmp")))
            if (Control *name = findControl(lit(u"lblName"));
                name && name->place.top < picture->place.bottom() && picture->place.top < name->place.bottom()
                && name->place.right > picture->place.left - report::kFigureGap) {
                // The same amount comes off both sides, which keeps the centre where it was. A
                // name across the whole band beside a logo 2764 wide loses 2764 plus the gap on
                // each side.
                const int clear = name->place.right - picture->place.left + report::kFigureGap;
                // Skipped when nothing would be left between the two new edges.
                if (name->place.right - name->place.left > 2 * clear) {
                    name->place.right -= clear;
                    name->place.left += clear;
                }
            }
    }
    const auto texts = contractFrameTexts(m_print, m_sources, m_restaurant, m_style);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        if (Control *c = findControl(it.key()))
            c->text = it.value();
    growMenuGrid(int(m_sources.menuLines.size()));
    for (int i = 0; i < m_sources.menuLines.size(); ++i)
        if (Control *c = findControl(lit(u"lblMenu") + twoDigits(i + 1)))
            c->text = m_sources.menuLines[i];
    // Runs after the common texts, so a layout can replace them.
    fillMore();
    // The second sort key settles the order of lines with equal codes. A layout without service
    // lines gets an empty row set in place of the query.
    if (m_services)
        setQuery(m_db, lit(u"SELECT * FROM Tal_QararKh WHERE R_Qar = ? ORDER BY CodeKhQar, IDQarKh"), {m_print.contractId});
    else
        setRows({});
}

} // namespace tarvelo::hall
