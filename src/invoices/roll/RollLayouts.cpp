/*
 * Fills five roll invoices and two kitchen tickets, each from a design declared in its
 * constructor. The constructor sets up the paper and the controls; dataInitialize then writes the
 * session's, the order's and the lines' data into them. An invoice stops with an exception when
 * its order is not stored, while a ticket cancels itself quietly. The fills differ in which
 * control takes which charge, and the frameless, 6 cm and credit invoices pass charges without a
 * box to addChargeRows.
 */
#include "invoices/roll/RollLayouts.h"
#include "customers/core/reader/CustomerByCode.h"
#include "invoices/fill/RollTexts.h"
#include "invoices/roll/Designs.h"

#include "app/settings/PrintRoutes.h"
#include "common/core/AppError.h"

namespace tarvelo::invoices {

namespace {

const QColor kMessageBack(0xE0, 0xE0, 0xE0);

QString rollField(const QSqlRecord &r, const char *column) { return fill::plain(r, QString::fromLatin1(column)); }

// A footer message on its designed background when it holds text.
void message(report::Control &label, const QString &text)
{
    label.text = text;
    // Without text the label keeps the background its design gave it, so an empty message leaves
    // no grey block on the paper.
    if (!text.isEmpty())
        label.setOpaque(kMessageBack);
}

} // namespace

// Call this after the design has declared the band: the hook writes into txtName and looks up both
// hidden fields by name, so all three must be in the band by the time a line is formatted.
void nameWithNote(report::Section &detail)
{
    detail.onFormat = [](report::Section &band) {
        const QString name = band.find(QStringLiteral("txtNameRaw"))->value.toString();
        const QString note = band.find(QStringLiteral("txtNote"))->value.toString(); // a null note is empty
        // "Soup" with the note "no salt" prints as "Soup no salt"; without a note no trailing
        // space is added.
        band.find(QStringLiteral("txtName"))->text = note.isEmpty() ? name : name + QLatin1Char(' ') + note;
    };
    // Hidden fields carry the line's name and note to the format hook.
    detail.field(QStringLiteral("txtNameRaw"), QStringLiteral("NameGhaza"), {0, 0, 0, 0}).setVisible(false);
    detail.field(QStringLiteral("txtNote"), QStringLiteral("DescSefareshSub"), {0, 0, 0, 0}).setVisible(false);
}

// --- adjustable --------------------------------------------------------------

RptFactorHot8Big1::RptFactorHot8Big1(const Session &session, const app::settings::PrintContext &context)
    : InvoiceLayout(session, context)
{
    setRoll(3898);
    setCaption(QStringLiteral("RptFactorHot8Big1"));
    reportHeader(435);
    pageHeader(360);
    // The blocks print once around the lines, outermost first.
    const QStringList heads{QStringLiteral("GroupMojadad"), QStringLiteral("GroupNumber"), QStringLiteral("GroupAddress"),
                            QStringLiteral("GroupDescFact"), QStringLiteral("GroupHeader1"), QStringLiteral("GroupHeader2"),
                            QStringLiteral("GroupHeader3"), QStringLiteral("GroupHeader4"), QStringLiteral("GroupHeader5")};
    const QStringList feet{QStringLiteral("GroupFooter1"), QStringLiteral("GroupBarCode"), QStringLiteral("GroupAddressRes"),
                           QStringLiteral("GroupDesc2"), QStringLiteral("GroupDesc1"), QStringLiteral("GroupServ"),
                           QStringLiteral("GroupMiz"), QStringLiteral("GroupCur"), QStringLiteral("GroupCurJoze")};
    // Head and foot are paired by position, so both lists need the same length, and the order
    // counts in each. The first pair is the outermost: after the lines the footers come out from
    // GroupCurJoze, the last in its list, back to GroupFooter1.
    for (int i = 0; i < heads.size(); ++i)
        group(heads[i], 0, feet[i], 0);
    detail(425);
    pageFooter(0);
    reportFooter(315);
    designs::declareAdjustable(*this);
}

// The stored route shapes this layout, so it is loaded before the order. Sections can be hidden by
// a route flag, by a missing text or by the barcode switch, and no later step shows a section
// again that a route flag has hidden; a new step should keep to that.
void RptFactorHot8Big1::dataInitialize()
{
    put(QStringLiteral("lblName"), session().restaurantName);
    if (!job().printedFromSave) {
        put(QStringLiteral("lblMojadad"), kReprint);
        section(QStringLiteral("GroupMojadad")).visible = true;
    }
    // Printer, margins, fonts and hide flags all come from this stored route, so useRoutePrinter
    // is not called here. An id with no route ends the fill with an error that carries the id.
    const std::optional<app::settings::PrintRoute> route = app::settings::PrintRoutes::find(db(), context().routeId);
    if (!route)
        throw AppError(errors::NoCurrentRecord, QStringLiteral("Res_Printer %1").arg(context().routeId));
    setPrinterName(route->printerName);
    setLeftMargin(route->leftMargin);
    setTopMargin(route->topMargin);

    // Pairs a flag of the route with the section it removes. A flag that is off leaves the section
    // as the design declared it rather than turning it on.
    const std::pair<bool app::settings::PrintRoute::*, const char *> hides[] = {
        {&app::settings::PrintRoute::hideDesc1, "GroupDesc1"},       {&app::settings::PrintRoute::hideDesc2, "GroupDesc2"},
        {&app::settings::PrintRoute::hideNumber, "GroupNumber"},     {&app::settings::PrintRoute::hideAddress, "GroupAddressRes"},
        {&app::settings::PrintRoute::hideDescFactor, "GroupDescFact"}, {&app::settings::PrintRoute::hideName, "ReportHeader"},
        {&app::settings::PrintRoute::hideAmounts, "GroupCurJoze"},   {&app::settings::PrintRoute::hideTable, "GroupMiz"},
        {&app::settings::PrintRoute::hideUser, "GroupServ"}};
    for (const auto &[flag, name] : hides)
        if ((*route).*flag)
            section(QString::fromLatin1(name)).visible = false;
    put(QStringLiteral("lblDescName"), route->lineUnderName);
    section(QStringLiteral("PageHeader")).visible = !route->lineUnderName.isEmpty();

    // `less` comes off the stored size: a title font of 14 gives lblDescName 12, so the title size
    // has to stay above 2.
    const auto font = [](const app::settings::FontSpec &f, double less = 0) {
        return report::FontSpec::fromRoute(f.name, f.size - less, f.style);
    };
    control(QStringLiteral("lblName")).font = font(route->titleFont);
    control(QStringLiteral("lblDescName")).font = font(route->titleFont, 2);
    for (const char *c : {"lblDesc", "lblSh01", "lblSh02", "lblAddress2", "lblAddress1", "lblMize", "lblMoshtari"})
        control(QString::fromLatin1(c)).font = font(route->textFont);
    for (const char *c : {"txtName", "txtTedad", "txtCurVahed", "txtCurCol"})
        control(QString::fromLatin1(c)).font = font(route->itemFont);

    const QSqlRecord o = requireOrder();
    putOrderIdentity(o);
    put(QStringLiteral("lblNumFactor"), rollField(o, "NumberSefaresh"));
    put(QStringLiteral("lblAddress1"), fill::customerAddress(o, true));
    put(QStringLiteral("lblDateZ"), rollField(o, "DateSefaresh"));
    put(QStringLiteral("lblKarbar"), session().userName);
    putAmount(QStringLiteral("lblTotal"), o, "CurSefaresh");
    putAmount(QStringLiteral("lblTakhfif"), o, "CurTakhfif");
    putAmount(QStringLiteral("lblHamle"), o, "CurHamle");
    // Formatted once for the two payable boxes. A null CurTotal counts as 0 here, unlike in the
    // column form of putAmount, which leaves the control's value empty.
    const QString payable = fill::grouped(o.value(QStringLiteral("CurTotal")).toDouble());
    putAmount(QStringLiteral("lblCol"), payable, o.value(QStringLiteral("CurTotal")).toDouble());
    putAmount(QStringLiteral("lblCol1"), payable, o.value(QStringLiteral("CurTotal")).toDouble());
    putAmount(QStringLiteral("lblMaliyat"), o, "3Maliyat");
    putAmount(QStringLiteral("CurServies"), o, "CurServies");
    put(QStringLiteral("lblDesc"), rollField(o, "DescSefaresh"));
    if (control(QStringLiteral("lblDesc")).text.isEmpty())
        section(QStringLiteral("GroupDescFact")).visible = false;
    put(QStringLiteral("lblMahal"), context().workGroupName);
    // lblNafar carries the other charges in this design, while ticket two puts TedadNafarServise
    // under the same name, so lines of one fill cannot simply be copied into another.
    putAmount(QStringLiteral("lblNafar"), o, "CurSayer");
    putAmount(QStringLiteral("lblBaste"), o, "CurPakage");
    fill::loadLogo(control(QStringLiteral("imgArm")));
    // Takes the lines of the whole order: unlike the frameless invoice, this one is not thinned to
    // the route's print group.
    setLines(fill::orderLines(db(), job().orderId));

    if (std::optional<QSqlRecord> shop = fill::shopRow(db())) {
        put(QStringLiteral("lblSh01"), rollField(*shop, "Payam1"));
        put(QStringLiteral("lblSh02"), fill::secondMessage(db(), switches(), SecondMessage::SayingOrVerse, rollField(*shop, "Payam2")));
        put(QStringLiteral("lblAddress2"), fill::shopAddress(*shop));
    }
    section(QStringLiteral("GroupBarCode")).visible = switches().courierBarcode;
    // Reads back lblNumFact, which putOrderIdentity filled, so it has to stay after that call. The
    // text is set even when the barcode section is hidden.
    put(QStringLiteral("Barcode1"), control(QStringLiteral("lblNumFact")).text);
}

// --- frameless and 6 cm ---------------------------------------------------------

RptFactorHotNB::RptFactorHotNB(const Session &session, const app::settings::PrintContext &context)
    : InvoiceLayout(session, context)
{
    setRoll(3898);
    designs::declareFrameless(*this);
}

void RptFactorHotNB::dataInitialize()
{
    putTitle(fill::title(session().restaurantName, job().printedFromSave));
    useRoutePrinter();
    const QSqlRecord o = requireOrder();
    putOrderIdentity(o);
    put(QStringLiteral("lblAddress1"), fill::customerAddress(o, false));
    put(QStringLiteral("lblKarbar"), session().cashBox);
    putAmount(QStringLiteral("lblTotal"), o, "CurSefaresh");
    putAmount(QStringLiteral("lblTakhfif"), o, "CurTakhfif");
    putAmount(QStringLiteral("lblHamle"), o, "CurHamle");
    putAmount(QStringLiteral("lblCol"), o, "CurTotal");
    putAmount(QStringLiteral("lblMaliyat"), o, "3Maliyat");
    putAmount(QStringLiteral("lblSayer"), o, "CurSayer");
    putAmount(QStringLiteral("lblBaste"), o, "CurPakage");
    put(QStringLiteral("lblMahal"), context().workGroupName);
    put(QStringLiteral("lblNafar"), QString());
    put(QStringLiteral("Label31"), QString());
    // The design has no service box: the charge gets a row above the payable.
    addChargeRows(section(QStringLiteral("ReportFooter")), 1417, 71, 2126, o, {QStringLiteral("CurServies")}, 638);
    fill::loadLogo(control(QStringLiteral("imgArm")));
    // With a print group the rows are only that group's part of the order, while the amounts still
    // come from the record of the whole order.
    setLines(routeLines());
    if (std::optional<QSqlRecord> shop = fill::shopRow(db())) {
        message(control(QStringLiteral("lblSh01")), rollField(*shop, "Payam1"));
        message(control(QStringLiteral("lblSh02")),
                fill::secondMessage(db(), switches(), SecondMessage::SayingOneLine, rollField(*shop, "Payam2")));
        put(QStringLiteral("lblAddress2"), fill::shopAddress(*shop));
    }
}

RptFactorHot6::RptFactorHot6(const Session &session, const app::settings::PrintContext &context)
    : InvoiceLayout(session, context)
{
    setRoll(2409);
    designs::declareSixCm(*this);
}

// With all three extra charges present the footer grows by 852: rows of 284 start at 1205, 1489
// and 1773, each with the amount from 71 to 1063 and the caption from 1063 to 1701. What stood at
// 1205 or lower ends up under them, so moving the payable in the design means changing that top as
// well.
void RptFactorHot6::dataInitialize()
{
    putTitle(fill::title(session().restaurantName, job().printedFromSave));
    useRoutePrinter();
    const QSqlRecord o = requireOrder();
    putOrderIdentity(o);
    put(QStringLiteral("lblAddress1"), fill::customerAddress(o, true));
    put(QStringLiteral("lblKarbar"), session().cashBox);
    putAmount(QStringLiteral("lblTotal"), o, "CurSefaresh");
    putAmount(QStringLiteral("lblTakhfif"), o, "CurTakhfif");
    // lblHamle shows the service charge in this design. CurHamle is therefore in the list of added
    // rows and CurServies is not; changing one without the other would drop a charge or print it
    // twice.
    putAmount(QStringLiteral("lblHamle"), o, "CurServies");
    putAmount(QStringLiteral("lblCol"), o, "CurTotal");
    putAmount(QStringLiteral("lblMaliyat"), o, "3Maliyat");
    put(QStringLiteral("lblMahal"), context().workGroupName);
    // The narrow design has boxes for the service and the tax only: the other
    // parts of the payable get rows above it.
    addChargeRows(section(QStringLiteral("ReportFooter")), 1205, 71, 1701, o,
                  {QStringLiteral("CurHamle"), QStringLiteral("CurSayer"), QStringLiteral("CurPakage")}, 638, 284);
    fill::loadLogo(control(QStringLiteral("imgArm")));
    setLines(fill::orderLines(db(), job().orderId));
    // The 6 cm footer joins address and phone even when one is empty.
    if (std::optional<QSqlRecord> shop = fill::shopRow(db()))
        put(QStringLiteral("lblAddress2"), rollField(*shop, "txtAddress") + kPhone + rollField(*shop, "TelAdd"));
}

// --- credit ----------------------------------------------------------------------

RptFactorHot1::RptFactorHot1(const Session &session, const app::settings::PrintContext &context)
    : InvoiceLayout(session, context)
{
    setRoll(3827);
    designs::declareCredit(*this);
}

// The footer can gain up to five rows. With all five charges set, 1770 is added at 850, the
// discount first and CurPakage last; the caption takes the row from 1701 to 2622 and the amount
// from 71 to 1701. CurSayer is not among them because it has its own box, lblSayer.
void RptFactorHot1::dataInitialize()
{
    put(QStringLiteral("lblName"), fill::title(session().restaurantName, job().printedFromSave));
    useRoutePrinter();
    const QSqlRecord o = requireOrder();
    putOrderIdentity(o);
    put(QStringLiteral("lblAddress1"), fill::customerAddress(o, true));
    put(QStringLiteral("lblKarbar"), session().cashBox);
    putAmount(QStringLiteral("lblTotal"), o, "CurSefaresh");
    putAmount(QStringLiteral("lblTakhfif"), o, "CurTakhfif");
    putAmount(QStringLiteral("lblHamle"), o, "CurHamle");
    putAmount(QStringLiteral("lblCol"), o, "CurTotal");
    putAmount(QStringLiteral("lblMaliyat"), o, "3Maliyat");
    put(QStringLiteral("lblDesc"), rollField(o, "DescSefaresh"));
    put(QStringLiteral("lblMahal"), context().workGroupName);
    putAmount(QStringLiteral("lblSayer"), o, "CurSayer");
    putAmount(QStringLiteral("lblBaste"), o, "CurPakage");
    // The design hides every part but the items and the other charges: those
    // the order holds get rows above the payable, so the paper adds up.
    addChargeRows(section(QStringLiteral("ReportFooter")), 850, 71, 2622, o,
                  {QStringLiteral("CurTakhfif"), QStringLiteral("CurServies"), QStringLiteral("3Maliyat"),
                   QStringLiteral("CurHamle"), QStringLiteral("CurPakage")},
                  921);
    setLines(fill::orderLines(db(), job().orderId));
    if (std::optional<QSqlRecord> shop = fill::shopRow(db())) {
        put(QStringLiteral("lblSh01"), rollField(*shop, "Payam1"));
        message(control(QStringLiteral("lblSh02")),
                fill::secondMessage(db(), switches(), SecondMessage::SayingOneLine, rollField(*shop, "Payam2")));
        put(QStringLiteral("lblAddress2"), fill::shopAddress(*shop));
    }
    // When the lookup gives nothing, Label44 keeps the text of its design; a remaining credit of 0
    // is still a result and is written.
    if (switches().checkCredit) {
        const qint64 customer = qint64(o.value(QStringLiteral("CodeMoshtari")).toDouble());
        if (std::optional<double> left = fill::creditLeft(db(), customer, session().fiscalYear.toInt()))
            put(QStringLiteral("Label44"), fill::grouped(*left));
    }
}

// --- office ----------------------------------------------------------------------

RptFactorHot8Big2::RptFactorHot8Big2(const Session &session, const app::settings::PrintContext &context)
    : InvoiceLayout(session, context)
{
    setRoll(3898);
    designs::declareOffice(*this);
}

void RptFactorHot8Big2::dataInitialize()
{
    put(QStringLiteral("lblName"), fill::title(session().restaurantName, job().printedFromSave));
    useRoutePrinter();
    const QSqlRecord o = requireOrder();
    putOrderIdentity(o);
    // Staff title, employer and number come from the customer's record. When no customer has the
    // order's code the three boxes are emptied and the fill goes on.
    const auto customer = customers::customerByCode(db(), o.value(QStringLiteral("CodeMoshtari")).toDouble());
    put(QStringLiteral("lblOnvan"), customer ? customer->staffTitle : QString());
    put(QStringLiteral("lblMostakhdem"), customer ? customer->staffEmployer : QString());
    put(QStringLiteral("lblKarmandi"), customer ? customer->staffNumber : QString());
    put(QStringLiteral("lblAddress1"), fill::customerAddress(o, true));
    put(QStringLiteral("lblKarbar"), session().cashBox);
    putAmount(QStringLiteral("lblTotal"), o, "CurSefaresh");
    putAmount(QStringLiteral("lblTakhfif"), o, "CurTakhfif");
    putAmount(QStringLiteral("lblHamle"), o, "CurHamle");
    putAmount(QStringLiteral("lblCol"), o, "CurTotal");
    putAmount(QStringLiteral("lblMaliyat"), o, "3Maliyat");
    putAmount(QStringLiteral("CurServies"), o, "CurServies");
    put(QStringLiteral("lblDesc"), rollField(o, "DescSefaresh"));
    put(QStringLiteral("lblMahal"), context().workGroupName);
    putAmount(QStringLiteral("lblNafar"), o, "CurSayer");
    putAmount(QStringLiteral("lblBaste"), o, "CurPakage");
    fill::loadLogo(control(QStringLiteral("imgArm")));
    setLines(fill::orderLines(db(), job().orderId));
    if (std::optional<QSqlRecord> shop = fill::shopRow(db())) {
        message(control(QStringLiteral("lblSh01")), rollField(*shop, "Payam1"));
        // Payam2 is taken straight from the shop's row here; this invoice does not go through
        // secondMessage, so the switches have no say in it.
        message(control(QStringLiteral("lblSh02")), rollField(*shop, "Payam2"));
        put(QStringLiteral("lblAddress2"), fill::shopAddress(*shop));
    }
    // Sets the height outright instead of subtracting, so room made in this footer beforehand
    // would be lost; a call to addChargeRows added to this fill has to allow for that.
    if (!switches().courierBarcode)
        section(QStringLiteral("ReportFooter")).height = 3645; // cuts the rule and the barcode away
    put(QStringLiteral("Barcode1"), control(QStringLiteral("lblNumFact")).text);
}

// --- kitchen tickets two and three ----------------------------------------------------

RptFactorHotNoCurNB::RptFactorHotNoCurNB(const Session &session, const app::settings::PrintContext &context)
    : InvoiceLayout(session, context)
{
    setRoll(3827);
    designs::declareTicketTwo(*this);
    // The hook works on the Detail band that the design declares, so this has to follow
    // declareTicketTwo.
    nameWithNote(section(QStringLiteral("Detail")));
}

// Can end in two places without printing: no stored order, or no lines left after ticketLines.
// Both cancel and return at once, so code placed after them can count on an order and at least one
// line.
void RptFactorHotNoCurNB::dataInitialize()
{
    putTitle(fill::title(session().restaurantName, job().printedFromSave));
    useRoutePrinter();
    // A ticket for an order that is not stored prints nothing, silently.
    const std::optional<QSqlRecord> found = fill::order(db(), job().orderId);
    if (!found) {
        cancel();
        return;
    }
    const QSqlRecord &o = *found;
    putOrderIdentity(o);
    put(QStringLiteral("lblAddress1"), fill::customerAddress(o, false));
    put(QStringLiteral("lblKarbar"), session().cashBox);
    put(QStringLiteral("lblDesc"), rollField(o, "DescSefaresh"));
    put(QStringLiteral("lblMahal"), context().workGroupName);
    put(QStringLiteral("lblNafar"), rollField(o, "TedadNafarServise"));
    if (switches().showInterests) {
        const auto buyer = customers::customerByCode(db(), o.value(QStringLiteral("CodeMoshtari")).toDouble());
        put(QStringLiteral("lblAlagheh"), buyer ? buyer->interests : QString());
    }
    // Set both ways, so whatever visibility the design gave the header does not matter: it shows
    // on a correction and on no other ticket.
    section(QStringLiteral("ReportHeader")).visible = job().correction;
    const QVector<QVariantMap> lines = ticketLines();
    if (lines.isEmpty()) {
        cancel(); // no dish for this station: no ticket, no message
        return;
    }
    setLines(lines);
}

RptFactorHotNoCurS::RptFactorHotNoCurS(const Session &session, const app::settings::PrintContext &context)
    : InvoiceLayout(session, context)
{
    setRoll(3827);
    designs::declareTicketThree(*this);
    nameWithNote(section(QStringLiteral("Detail")));
}

// Follows the same path as ticket two but fills fewer boxes: number, time and date are put one by
// one, and the table, customer and address are not written.
void RptFactorHotNoCurS::dataInitialize()
{
    put(QStringLiteral("lblName"), fill::title(session().restaurantName, job().printedFromSave));
    useRoutePrinter();
    // Hides the box only; the total is still written into it further down, which does not bring it
    // back into view.
    if (switches().kitchenNoAmounts)
        control(QStringLiteral("lblCol")).visible = false;
    const std::optional<QSqlRecord> found = fill::order(db(), job().orderId);
    if (!found) {
        cancel();
        return;
    }
    const QSqlRecord &o = *found;
    put(QStringLiteral("lblNumFact"), rollField(o, "NumberSefaresh"));
    put(QStringLiteral("lblTime"), fill::hoursMinutes(o.value(QStringLiteral("TimeSabtSefaresh"))));
    put(QStringLiteral("lblDate"), rollField(o, "DateSefaresh"));
    put(QStringLiteral("lblKarbar"), session().cashBox);
    put(QStringLiteral("lblCol"), fill::grouped(o.value(QStringLiteral("CurTotal")).toDouble()));
    put(QStringLiteral("lblMahal"), context().workGroupName);
    section(QStringLiteral("ReportHeader")).visible = job().correction;
    const QVector<QVariantMap> lines = ticketLines();
    // Tested before setLines, so a print group with none of the order's dishes gets no ticket with
    // an empty body.
    if (lines.isEmpty()) {
        cancel();
        return;
    }
    setLines(lines);
}

} // namespace tarvelo::invoices
