#include "customers/sms/FrmSms.h"
#include "common/ui/StoredChoice.h"
#include "common/db/Schema.h"
#include "common/calendar/DateCheck.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/record/RecordController.h"
#include "common/db/DbTexts.h"
#include "common/core/AppError.h"
#include "common/report/FileDialogs.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/Guard.h"
#include "common/ui/Grid.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "customers/sms/GroupSms.h"
#include "customers/sms/SmsSettings.h"
#include "customers/sms/SmsQueue.h"
#include "customers/sms/SmsTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace tarvelo::customers {

namespace st = txt::sms;
using Kind = SmsSettingField::Kind;

namespace {

template <class W>
W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

} // namespace

FrmSms::FrmSms(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("FrmSms"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(st::kSettingsCaption);
    // Settings on the right, group sending beside them: one above the other
    // is twice a 768-pixel screen. The long settings scroll in their own column.
    auto *v = new QHBoxLayout(this);
    auto *settingsScroll = new QScrollArea(this);
    settingsScroll->setWidgetResizable(true);
    settingsScroll->setFrameShape(QFrame::NoFrame);

    auto *settings = new QGroupBox(st::kSettingsFrame, this);
    auto *f = new QFormLayout(settings);
    for (const SmsSettingField &field : smsSettingFields()) {
        QWidget *w = nullptr;
        switch (field.kind) {
        case Kind::Switch:
            w = new QCheckBox(field.caption, settings);
            f->addRow(w);
            break;
        case Kind::Message: {
            auto *e = new QPlainTextEdit(settings);
            // What its column holds, never cut: a key or a paste past it is refused.
            e->setAccessibleName(st::kMessageText);
            ui::wordsBox(e, db::textLength(db::Role::Main, QStringLiteral("tbl_SetSMS"), field.column));
            e->setMaximumHeight(60);
            w = e;
            f->addRow(field.column == QLatin1String("txtEzam") ? QString() : field.caption, w);
            break;
        }
        case Kind::Days: {
            auto *e = new QLineEdit(settings);
            ui::amountBox(e, SmsSettings::daysField());
            w = e;
            auto *row = new QHBoxLayout;
            row->addWidget(new QLabel(st::kNoServiceBefore, settings));
            row->addWidget(e);
            row->addWidget(new QLabel(st::kNoServiceAfter, settings));
            f->addRow(row);
            break;
        }
        case Kind::Hour: {
            // An hour "HH:MM", read as the save reads it.
            auto *e = new QLineEdit(settings);
            ui::timeBox(e, field.caption);
            w = e;
            f->addRow(field.caption, w);
            break;
        }
        case Kind::System: {
            auto *c = new QComboBox(settings);
            ui::wordsBox(c, 255);
            c->addItems({st::kSystemPanel, st::kSystemGsm});
            w = c;
            f->addRow(field.caption, w);
            break;
        }
        case Kind::Path: {
            auto *e = new QLineEdit(settings);
            ui::wordsBox(e, 255);
            w = e;
            cmdPath = named(new QPushButton(QStringLiteral("..."), settings), QStringLiteral("cmdPath"));
            auto *row = new QHBoxLayout;
            row->addWidget(e, 1);
            row->addWidget(cmdPath);
            f->addRow(field.caption, row);
            break;
        }
        case Kind::Secret: {
            auto *e = new QLineEdit(settings);
            ui::secretBox(e);
            w = e;
            f->addRow(field.caption, w);
            break;
        }
        case Kind::Text: {
            auto *e = new QLineEdit(settings);
            ui::wordsBox(e, 255);
            w = e;
            f->addRow(field.caption, w);
            break;
        }
        }
        m_fields.insert(field.column, named(w, field.column));
    }
    auto *buttons = new QHBoxLayout;
    cmdEdit = named(new QPushButton(st::kEdit, settings), QStringLiteral("cmdEdit"));
    cmdSabt = named(new QPushButton(st::kSave, settings), QStringLiteral("cmdSabt"));
    buttons->addWidget(cmdEdit);
    buttons->addWidget(cmdSabt);
    f->addRow(buttons);
    settingsScroll->setWidget(settings);
    v->addWidget(settingsScroll, 1);

    auto *group = new QGroupBox(st::kGroupFrame, this);
    auto *g = new QVBoxLayout(group);
    auto *sources = new QVBoxLayout; // one under another: the column is half the screen
    chkMoshtarek = named(new QCheckBox(st::kByCustomers, group), QStringLiteral("chkMoshtarek"));
    chkPersonel = named(new QCheckBox(st::kByBuyers, group), QStringLiteral("chkPersonel"));
    chkList = named(new QCheckBox(st::kByList, group), QStringLiteral("chkList"));
    for (QCheckBox *c : {chkMoshtarek, chkPersonel, chkList})
        sources->addWidget(c);
    g->addLayout(sources);
    auto *date = new QHBoxLayout;
    lblSms = named(new QLabel(st::kBuyDate, group), QStringLiteral("lblSms"));
    txtDateSms = named(new QLineEdit(group), QStringLiteral("txtDateSms"));
    // The day the buyers bought on: a reader's code never reaches it.
    calendar::dateBox(txtDateSms, st::kBuyDate);
    cmdDate = named(new QPushButton(st::kApply, group), QStringLiteral("cmdDate"));
    txtNumberM = named(new ui::CodeEdit(QString(), group), QStringLiteral("txtNumberM"));
    txtNumberM->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{lblSms, txtDateSms, cmdDate, txtNumberM})
        date->addWidget(w);
    g->addLayout(date);
    g->addWidget(new QLabel(st::kNumberList, group));
    GridNumber = named(new QTableWidget(0, 2, group), QStringLiteral("GridNumber"));
    ui::keepRowsInView(GridNumber);
    GridNumber->setHorizontalHeaderLabels({st::kHeadRow, st::kHeadMobile});
    GridNumber->verticalHeader()->hide();
    GridNumber->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->addWidget(GridNumber, 1);
    g->addWidget(new QLabel(st::kMessageText, group));
    txtPayamGroup = named(new QPlainTextEdit(group), QStringLiteral("txtPayamGroup"));
    ui::wordsBox(txtPayamGroup);
    g->addWidget(txtPayamGroup);
    cmdSendGroup = named(new QPushButton(st::kSendGroup, group), QStringLiteral("cmdSendGroup"));
    g->addWidget(cmdSendGroup);
    v->addWidget(group, 1);
    txtNumberM->installEventFilter(this);

    const QString blank = ui::kBlankLabel;
    connect(cmdEdit, &QPushButton::clicked, this, [this] { enableSettings(true); });
    // Settings being edited are dropped only once the user says so.
    ui::guardByUndo(this, {{[this] { return cmdSabt->isEnabled(); }}});
    connect(cmdSabt, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { save(); }); });
    connect(cmdPath, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { choosePath(); }); });
    connect(chkMoshtarek, &QCheckBox::clicked, this, [this, blank](bool on) {
        if (!on)
            return showNumbers({});
        chkPersonel->setChecked(false);
        chkList->setChecked(false);
        txtNumberM->hide();
        ui::guarded(blank, [this] { loadCustomers(); });
    });
    connect(chkPersonel, &QCheckBox::clicked, this, [this, blank](bool on) {
        if (!on)
            return showNumbers({});
        chkMoshtarek->setChecked(false);
        chkList->setChecked(false);
        txtNumberM->hide();
        if (txtDateSms->text().isEmpty())
            txtDateSms->setText(m_session.workingDate);
        ui::guarded(blank, [this] { loadBuyers(); });
    });
    connect(cmdDate, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { loadBuyers(); }); });
    connect(chkList, &QCheckBox::clicked, this, [this] {
        txtNumberM->show();
        txtNumberM->setFocus();
        showNumbers({});
    });
    connect(cmdSendGroup, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { sendGroup(); }); });

    showNumbers({});
    ui::guarded(blank, [this] { showRow(); });
    enableSettings(false);
    resize(1000, 700); // both columns readable on a 1024x768 screen
}

void FrmSms::showRow()
{
    const SmsSettings settings(m_session.main());
    settings.loadOrCreate();
    // Its version first: the save checks the row as stored then against it.
    m_loaded = settings.stampOf();
    const QSqlRecord row = settings.loadOrCreate();
    for (const SmsSettingField &f : smsSettingFields()) {
        QWidget *w = m_fields.value(f.column);
        const QVariant v = row.value(f.column);
        // A null column keeps the screen's own default.
        const QVariant shown = v.isNull() && f.kind != Kind::Switch ? f.newRowValue : v;
        if (auto *c = qobject_cast<QCheckBox *>(w))
            c->setChecked(v.toInt() != 0);
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(shown.toString());
        else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            p->setPlainText(shown.toString());
        else if (auto *b = qobject_cast<QComboBox *>(w))
            ui::showStored(b, shown.toString());
    }
}

void FrmSms::enableSettings(bool on)
{
    for (QWidget *w : std::as_const(m_fields))
        w->setEnabled(on);
    cmdPath->setEnabled(on);
    cmdEdit->setEnabled(!on);
    cmdSabt->setEnabled(on);
}

QVariantMap FrmSms::typedValues() const
{
    QVariantMap values;
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) {
        if (auto *c = qobject_cast<QCheckBox *>(it.value()))
            values.insert(it.key(), c->isChecked());
        else if (auto *e = qobject_cast<QLineEdit *>(it.value()))
            values.insert(it.key(), e->text());
        else if (auto *p = qobject_cast<QPlainTextEdit *>(it.value()))
            values.insert(it.key(), p->toPlainText());
        else if (auto *b = qobject_cast<QComboBox *>(it.value()))
            values.insert(it.key(), b->currentText());
    }
    return values;
}

void FrmSms::save()
{
    if (!m_loaded)
        return;
    try {
        ui::RecordController::writeShown([&] { SmsSettings(m_session.main()).save(typedValues(), *m_loaded, m_session.settings); },
                                         [&] {
                                             // Another workstation's settings, as stored now.
                                             showRow();
                                             enableSettings(false);
                                         });
    } catch (const UserRefusal &r) {
        ui::Messages::refuse(r.text());
        return;
    }
    m_loaded = SmsSettings(m_session.main()).stampOf(); // the row as this save left it
    enableSettings(false);
}

void FrmSms::choosePath()
{
    auto *box = qobject_cast<QLineEdit *>(m_fields.value(QStringLiteral("AddressDataBase")));
    const QString chosen = report::FileDialogs::current().openFileName(
        this, QString(), QCoreApplication::applicationDirPath(),
        QStringLiteral("SMS database (Sms.db)"));
    box->setText(SmsSettings::chosenPath(box->text(), chosen));
}

void FrmSms::showNumbers(const QStringList &numbers)
{
    // The list always has one data row, blank when there is no number.
    const QStringList rows = numbers.isEmpty() ? QStringList{QString()} : numbers;
    GridNumber->setRowCount(0);
    GridNumber->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        GridNumber->setItem(r, 0, new QTableWidgetItem(rows[r].isEmpty() ? QString() : QString::number(r + 1)));
        GridNumber->setItem(r, 1, new QTableWidgetItem(rows[r]));
    }
}

QStringList FrmSms::numbers() const
{
    QStringList out;
    for (int r = 0; r < GridNumber->rowCount(); ++r)
        if (auto *item = GridNumber->item(r, 1); item && !item->text().isEmpty())
            out << item->text();
    return out;
}

void FrmSms::loadCustomers()
{
    showNumbers({});
    const QStringList found = GroupSms(m_session.main()).customerMobiles();
    if (found.isEmpty())
        ui::Messages::info(st::kNoMobileFound);
    showNumbers(found);
}

void FrmSms::loadBuyers()
{
    showNumbers({});
    const QStringList found = GroupSms(m_session.main()).buyersOf(calendar::readDateBox(txtDateSms, false));
    if (found.isEmpty())
        ui::Messages::info(st::kNoMobileFound);
    showNumbers(found);
}

void FrmSms::typedNumber()
{
    const QString number = txtNumberM->text();
    if (!GroupSms::isMobile(number)) {
        ui::Messages::info(st::kBadMobile);
        return;
    }
    showNumbers(numbers() << number);
    txtNumberM->clear();
}

void FrmSms::sendGroup()
{
    const QStringList list = numbers();
    const QString text = txtPayamGroup->toPlainText();
    try {
        GroupSms::checkSend(list, text);
    } catch (const UserRefusal &r) {
        ui::Messages::refuse(r.text());
        return;
    }
    if (!ui::Messages::question(st::kSendQuestion, false))
        return;
    GroupSms::send(SmsQueue::database(m_session), list, text, m_session.userName, m_session.workingDate);
    ui::Messages::info(st::kGroupSent);
}

bool FrmSms::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtNumberM && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::guarded(ui::kBlankLabel, [this] { typedNumber(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvelo::customers
