#include "customers/sms/FrmSmsView.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/ui/Screens.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "customers/sms/SmsQueue.h"
#include "customers/sms/SmsTexts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::customers {

namespace st = txt::sms;

namespace {

template <class W>
W *namedViewControl(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Read by name, so the sender's own columns may sit anywhere in its table.
QVector<ui::GridColumn> smsColumns()
{
    return {{QStringLiteral("IdSmsSend"), {}, 0},          {QStringLiteral("NumberSMS"), st::kHeadNumber, 1200},
            {QStringLiteral("DescSMS"), st::kHeadText, 5500}, {QStringLiteral("DateSend"), st::kHeadDate, 1000},
            {QStringLiteral("TimeSend"), st::kHeadQueued, 1000}, {QStringLiteral("SendTime"), st::kHeadSent, 1000},
            {QStringLiteral("SoftWareName"), st::kHeadSource, 1400}, {QStringLiteral("UserForSMS"), st::kHeadUser, 1300}};
}

} // namespace

FrmSmsView::FrmSmsView(const Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("FrmSmsView"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(st::kViewerCaption);
    auto *v = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *state = new QGroupBox(st::kSendState, this);
    auto *sl = new QHBoxLayout(state);
    optSmsAll = namedViewControl(new QRadioButton(st::kAll, state), "optSmsAll");
    optSmsYes = namedViewControl(new QRadioButton(st::kSent, state), "optSmsYes");
    optSmsNo = namedViewControl(new QRadioButton(st::kNotSent, state), "optSmsNo");
    optSmsNo->setChecked(true);
    for (QRadioButton *o : {optSmsAll, optSmsYes, optSmsNo})
        sl->addWidget(o);
    top->addWidget(state);
    top->addWidget(new QLabel(st::kSendDate, this));
    txtDate = namedViewControl(new QLineEdit(this), "txtDate");
    calendar::dateBox(txtDate);
    txtDate->installEventFilter(this);
    top->addWidget(txtDate);
    CmdDel = namedViewControl(new QPushButton(st::kDelete, this), "CmdDel");
    CmdDel->setToolTip(st::kDeleteTip);
    top->addWidget(CmdDel);
    v->addLayout(top);
    GridSms = namedViewControl(new QTableWidget(this), "GridSms");
    ui::setupGrid(GridSms, smsColumns());
    v->addWidget(GridSms, 1);

    for (QRadioButton *o : {optSmsAll, optSmsYes, optSmsNo})
        connect(o, &QRadioButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { fillSmsGrid(); }); });
    connect(CmdDel, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { removeCurrent(); }); });
    ui::guarded(ui::kBlankLabel, [this] { fillSmsGrid(); });
    // Its boxes leave no room beside them for a refusal's sign.
    ui::addStatusStrip(this);
}

bool FrmSmsView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtDate && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::guarded(ui::kBlankLabel, [this] { fillSmsGrid(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmSmsView::fillSmsGrid()
{
    const SmsQueue::Filter filter = optSmsYes->isChecked() ? SmsQueue::Filter::Sent
                                    : optSmsNo->isChecked() ? SmsQueue::Filter::NotSent
                                                            : SmsQueue::Filter::All;
    m_rows = SmsQueue(SmsQueue::database(m_session)).list(filter, txtDate->text());
    ui::fillGrid(GridSms, smsColumns(), m_rows);
}

void FrmSmsView::removeCurrent()
{
    const int row = GridSms->currentRow();
    const QVariant id = ui::gridValue(GridSms, row, QStringLiteral("IdSmsSend"));
    if (!id.isValid() || id.isNull() || row < 0 || row >= m_rows.size())
        return;
    try {
        // The message as the list showed it.
        SmsQueue(SmsQueue::database(m_session)).remove(id.toLongLong(), SmsQueue::listedVersion(m_rows.at(row)));
    } catch (const UserRefusal &) {
        fillSmsGrid();
        throw;
    }
    fillSmsGrid();
}

} // namespace tarvelo::customers
