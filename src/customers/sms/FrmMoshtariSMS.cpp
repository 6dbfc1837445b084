#include "customers/sms/FrmMoshtariSMS.h"
#include "common/core/AppError.h"
#include "common/ui/Screens.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "customers/sms/LapsedCustomers.h"
#include "customers/sms/SmsQueue.h"
#include "customers/sms/SmsTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::customers {

namespace st = txt::sms;

namespace {

QVector<ui::GridColumn> lapsedColumns()
{
    return {{QStringLiteral("CodeMoshtarek"), st::kHeadCode, 1000},
            {QStringLiteral("FirstName"), st::kHeadFirst, 2500},
            {QStringLiteral("LastName"), st::kHeadLast, 3500},
            {QStringLiteral("Mobeil"), st::kHeadMobile2, 1800}};
}

template <class W>
W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

FrmMoshtariSMS::FrmMoshtariSMS(const Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("FrmMoshtariSMS"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(st::kLapsedCaption);
    auto *v = new QVBoxLayout(this);
    auto *days = new QHBoxLayout;
    txtDay = named(new QLineEdit(this), "txtDay");
    ui::amountBox(txtDay, LapsedCustomers::daysField());
    days->addWidget(new QLabel(st::kDaysBefore, this));
    days->addWidget(txtDay);
    days->addWidget(new QLabel(st::kDaysAfter, this), 1);
    cmdView = named(new QPushButton(st::kShowList, this), "cmdView");
    days->addWidget(cmdView);
    v->addLayout(days);
    GridView = named(new QTableWidget(this), "GridView");
    ui::setupGrid(GridView, lapsedColumns());
    v->addWidget(GridView, 1);
    txtDesc = named(new QPlainTextEdit(this), "txtDesc");
    ui::wordsBox(txtDesc);
    v->addWidget(txtDesc);
    cmdSendGroup = named(new QPushButton(st::kSendGroup2, this), "cmdSendGroup");
    v->addWidget(cmdSendGroup);

    // The no-service settings give the starting days and text.
    txtDay->setText(QString::number(qint64(session.settings.number(QStringLiteral("txtDayNoService")))));
    txtDesc->setPlainText(session.settings.text(QStringLiteral("txtPayamNoSrvice")));
    connect(cmdView, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { showList(); }); });
    connect(cmdSendGroup, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { sendGroup(); }); });
    // Its boxes leave no room beside them for a refusal's sign.
    ui::addStatusStrip(this);
}

void FrmMoshtariSMS::showList()
{
    ui::readBox(txtDay); // a text that is no number of days is refused in its box
    const auto rows = LapsedCustomers(m_session.main(), m_session.scratch()).find(m_session.workingDate, txtDay->text());
    if (rows.isEmpty()) {
        ui::Messages::warning(st::kNoRecords); // the previous list stays
        return;
    }
    ui::fillGrid(GridView, lapsedColumns(), rows);
}

void FrmMoshtariSMS::sendGroup()
{
    QStringList mobiles;
    for (int r = 0; r < GridView->rowCount(); ++r)
        mobiles << ui::gridValue(GridView, r, QStringLiteral("Mobeil")).toString();
    if (mobiles.isEmpty())
        return; // no list shown: nothing to queue
    try {
        LapsedCustomers::send(SmsQueue::database(m_session), mobiles, txtDesc->toPlainText(), m_session.userName,
                              m_session.workingDate);
    } catch (const UserRefusal &r) {
        ui::Messages::refuse(r.text());
    }
}

} // namespace tarvelo::customers
