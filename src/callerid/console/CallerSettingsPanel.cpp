#include "callerid/console/CallerSettingsPanel.h"
#include "common/ui/StoredChoice.h"

#include "callerid/core/CallerIdTexts.h"
#include "callerid/core/ConsoleTexts.h"
#include "common/ui/Picks.h"
#include "common/ui/record/RecordController.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvelo::callerid {

namespace ct = console_texts;

namespace {

// A whole number typed into a settings box (a digit count, a port, a speed),
// as its box reads it: what its Long column holds; an empty box is 0.
reader::Field settingField(const QString &name) { return figures::field(figures::Kind::Long, name, false); }

reader::Reading readSetting(const QString &text, const QString &name) { return reader::amount(text, settingField(name)); }

// What the box holds as a number for showing columns or a call desk before
// any save; a refused text counts as 0 here and is refused at the save.
int settingValue(const QString &text, const QString &name)
{
    const reader::Reading r = readSetting(text, name);
    return r.ok() ? int(r.value) : 0;
}

using ct::kDeviceOnePort;
using ct::kDeviceTwoPort;
using ct::kSpeedBox;

// A box whose text changes only by choosing an entry (typed keys are refused),
// yet shows whatever text a stored row brings.
QComboBox *choiceBox(QWidget *parent, const QString &name, const QStringList &entries, const QString &text)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    ui::wordsBox(box); // shows the entry chosen
    box->lineEdit()->setReadOnly(true);
    box->addItems(entries);
    ui::showStored(box, text);
    return box;
}

const QStringList kSpeeds = {QStringLiteral("300"),   QStringLiteral("600"),    QStringLiteral("1200"),
                             QStringLiteral("1800"),  QStringLiteral("2400"),   QStringLiteral("4800"),
                             QStringLiteral("7200"),  QStringLiteral("9600"),   QStringLiteral("14400"),
                             QStringLiteral("19200"), QStringLiteral("38400"),  QStringLiteral("57600"),
                             QStringLiteral("115200"), QStringLiteral("230400"), QStringLiteral("460800"),
                             QStringLiteral("921600")};

} // namespace

CallerSettingsPanel::CallerSettingsPanel(db::Database callerId, Variant variant, QWidget *parent)
    : QWidget(parent), m_db(std::move(callerId)), m_variant(variant)
{
    setObjectName(QStringLiteral("CallerSettingsPanel"));
    const bool library = variant == Variant::Library;
    chkAutoRecNew = ui::namedCheckBox(this, QStringLiteral("chkAutoRecNew"), ct::kCaptionAutoRecNew);
    chkSaveCall = ui::namedCheckBox(this, QStringLiteral("chkSaveCall"), ct::kCaptionSaveCall);
    chkAshkhas = ui::namedCheckBox(this, QStringLiteral("chkAshkhas"), ct::kCaptionLinkCustomers);
    chkEndTamas = ui::namedCheckBox(this, QStringLiteral("chkEndTamas"), ct::kCaptionLastCall);
    chkAddress = ui::namedCheckBox(this, QStringLiteral("chkAddress"), ct::kCaptionAddress);
    chkCaller2 = ui::namedCheckBox(this, QStringLiteral("chkCaller2"), ct::kCaptionTwoDevices);
    txtTelLong = choiceBox(this, QStringLiteral("txtTelLong"),
                           {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                            QStringLiteral("8"), QStringLiteral("9")},
                           QStringLiteral("8"));
    cmbCompanyCallerID = library ? choiceBox(this, QStringLiteral("cmbCompanyCallerID"), {texts::kMakerLibraryPanel},
                                             texts::kMakerLibraryPanelKeheh)
                                 : choiceBox(this, QStringLiteral("cmbCompanyCallerID"),
                                             {texts::kMakerCaspian, texts::kMakerSegal, texts::kMakerLibrary},
                                             texts::kMakerCaspian);
    BPS = new QComboBox(this);
    BPS->setObjectName(QStringLiteral("BPS"));
    BPS->setEditable(true);
    ui::amountBox(BPS->lineEdit(), settingField(kSpeedBox));
    BPS->addItems(kSpeeds);
    ui::showStored(BPS, {});
    QStringList hostKinds = {ct::kHostRestaurant, ct::kHostStore};
    if (library)
        hostKinds << ct::kHostCourier << ct::kHostLaundry;
    cmbSoft = choiceBox(this, QStringLiteral("cmbSoft"), hostKinds, QString());
    Text1 = ui::namedLineEdit(this, QStringLiteral("Text1"));
    Text2 = ui::namedLineEdit(this, QStringLiteral("Text2"));
    Text3 = ui::namedLineEdit(this, QStringLiteral("Text3"));
    Text4 = ui::namedLineEdit(this, QStringLiteral("Text4"));
    Text5 = ui::namedLineEdit(this, QStringLiteral("Text5"));
    txtPath = ui::namedLineEdit(this, QStringLiteral("txtPath"));
    // The country's and the city's codes are kept as typed ("021"); the
    // digit count and the ports are whole numbers, so a reader's code never
    // reaches them.
    ui::codeBox(Text1, ct::kCaptionCountry);
    ui::codeBox(Text2, ct::kCaptionCity);
    ui::amountBox(Text3, settingField(ct::kCaptionLocalDigits));
    ui::amountBox(Text4, settingField(kDeviceOnePort));
    ui::amountBox(Text5, settingField(kDeviceTwoPort));
    ui::wordsBox(txtPath, 255);
    Text1->setText(QStringLiteral("98"));
    Text2->setText(library ? QStringLiteral("021") : QStringLiteral("21"));
    Text3->setText(QStringLiteral("8"));
    Text4->setText(QStringLiteral("1"));
    Text5->setText(QStringLiteral("2"));
    cmdPath = ui::namedButton(this, QStringLiteral("cmdPath"), QStringLiteral("..."));
    cmdEdit = ui::namedButton(this, QStringLiteral("cmdEdit"), ct::kEdit);
    cmdSabt = ui::namedButton(this, QStringLiteral("cmdSabt"), ct::kSave);
    cmdUndo = ui::namedButton(this, QStringLiteral("cmdUndo"), ct::kUndo);

    auto *form = new QFormLayout;
    form->addRow(ct::kCaptionTelLong, txtTelLong);
    form->addRow(ct::kCaptionMaker, cmbCompanyCallerID);
    form->addRow(ct::kCaptionCountry, Text1);
    form->addRow(ct::kCaptionCity, Text2);
    form->addRow(ct::kCaptionLocalDigits, Text3);
    form->addRow(kDeviceOnePort, Text4);
    form->addRow(kDeviceTwoPort, Text5);
    form->addRow(kSpeedBox, BPS);
    form->addRow(ct::kCaptionHostKind, cmbSoft);
    auto *path = new QHBoxLayout;
    path->addWidget(txtPath);
    path->addWidget(cmdPath);
    form->addRow(ct::kCaptionPath, path);
    auto *layout = new QGridLayout(this);
    int row = 0;
    for (QCheckBox *c : {chkAutoRecNew, chkSaveCall, chkAshkhas, chkEndTamas, chkAddress, chkCaller2})
        layout->addWidget(c, row++, 0);
    layout->addLayout(form, row++, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdEdit);
    buttons->addWidget(cmdSabt);
    buttons->addWidget(cmdUndo);
    layout->addLayout(buttons, row, 0);

    // Hidden boxes are still filled, cleared, locked and written.
    const auto hideRow = [form](QWidget *w) { form->setRowVisible(w, false); };
    hideRow(Text3);
    if (library) {
        hideRow(Text4);
        hideRow(Text5);
        hideRow(BPS);
    }

    if (!library) {
        // A maker or host kind picked from its list, not a box left on the
        // stored one: leaving it keeps the stored speed and path.
        ui::onPicked(cmbCompanyCallerID, [this] {
            BPS->setEnabled(true);
            const QString maker = cmbCompanyCallerID->currentText();
            if (maker == texts::kMakerCaspian)
                BPS->setCurrentText(QStringLiteral("115200"));
            else if (maker == texts::kMakerSegal)
                BPS->setCurrentText(QStringLiteral("1200"));
        });
        ui::onPicked(cmbSoft, [this] { txtPath->clear(); });
    }
    connect(chkAddress, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            chkAshkhas->setChecked(true);
        emit displayOptionsChanged();
    });
    connect(chkAshkhas, &QCheckBox::toggled, this, &CallerSettingsPanel::displayOptionsChanged);
    connect(chkEndTamas, &QCheckBox::toggled, this, &CallerSettingsPanel::displayOptionsChanged);
    connect(cmdEdit, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdEdit_Click "), [this] { edit(); }); });
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdSabt_Click "), [this] { save(); }); });
    connect(cmdUndo, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdUndo_Click "), [this] { undo(); }); });
    connect(cmdPath, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdPath_Click "), [this] {
            if (cmbSoft->currentText().isEmpty()) {
                ui::Messages::warning(ct::kChooseHostKind);
                return;
            }
            emit pathRequested();
        });
    });
    setButtons(true);
}

bool CallerSettingsPanel::loadStored()
{
    m_stored = CallerIdSettings::load(m_db);
    if (!m_stored) {
        m_newMode = true;
        setLocked(false);
        setButtons(false);
        return false;
    }
    m_newMode = false;
    fill(*m_stored);
    setLocked(true);
    setButtons(true);
    return true;
}

void CallerSettingsPanel::fill(const CallerIdSettings &s)
{
    chkAutoRecNew->setChecked(s.autoRecordNew);
    chkSaveCall->setChecked(s.saveCalls);
    ui::showStored(txtTelLong, QString::number(s.telLong));
    ui::showStored(cmbCompanyCallerID, s.maker);
    Text1->setText(s.countryCode);
    Text2->setText(s.cityCode);
    Text3->setText(QString::number(s.localDigits));
    Text4->setText(QString::number(s.port1));
    Text5->setText(QString::number(s.port2));
    ui::showStored(BPS, s.bps > 0 ? QString::number(s.bps) : QString());
    chkAddress->setChecked(s.showAddress);
    chkEndTamas->setChecked(s.showLastCall);
    chkAshkhas->setChecked(s.linkCustomers);
    chkCaller2->setChecked(s.twoDevices);
    txtPath->setText(s.hostPath);
    ui::showStored(cmbSoft, s.hostKind);
}

void CallerSettingsPanel::clear()
{
    chkAutoRecNew->setChecked(false);
    chkSaveCall->setChecked(false);
    chkCaller2->setChecked(false);
    for (QComboBox *b : {txtTelLong, cmbCompanyCallerID, BPS})
        ui::showStored(b, {});
    for (QLineEdit *e : {Text1, Text2, Text3, Text4})
        e->clear();
    chkAddress->setChecked(false);
    chkEndTamas->setChecked(false);
    chkAshkhas->setChecked(false);
}

void CallerSettingsPanel::setLocked(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{chkAutoRecNew, chkSaveCall, txtTelLong, cmbCompanyCallerID, Text1,
                                                       Text2, Text3, Text4, Text5, BPS, chkAddress, chkEndTamas,
                                                       chkAshkhas, chkCaller2, cmbSoft, txtPath, cmdPath})
        w->setEnabled(!locked);
}

void CallerSettingsPanel::setButtons(bool viewing)
{
    cmdEdit->setEnabled(viewing);
    cmdSabt->setEnabled(!viewing);
    cmdUndo->setEnabled(!viewing);
}

CallerIdSettings CallerSettingsPanel::values() const
{
    CallerIdSettings s = m_stored.value_or(CallerIdSettings{});
    s.cashBoxCode = 0;
    s.haveCallerId = false;
    s.telLong = settingValue(txtTelLong->currentText(), ct::kCaptionTelLong);
    s.autoRecordNew = chkAutoRecNew->isChecked();
    s.saveCalls = chkSaveCall->isChecked();
    s.maker = cmbCompanyCallerID->currentText();
    // Codes are kept as typed, so "021" keeps its zero.
    s.countryCode = Text1->text().trimmed();
    s.cityCode = Text2->text().trimmed();
    // An update takes the local digits from the city-number box; a first
    // save from the hidden box.
    s.localDigits = m_stored ? s.telLong : settingValue(Text3->text(), ct::kCaptionLocalDigits);
    s.port1 = settingValue(Text4->text(), kDeviceOnePort);
    s.port2 = settingValue(Text5->text(), kDeviceTwoPort);
    s.bps = settingValue(BPS->currentText(), kSpeedBox);
    s.linkCustomers = chkAshkhas->isChecked();
    s.showLastCall = chkEndTamas->isChecked();
    s.showAddress = chkAddress->isChecked();
    s.twoDevices = chkCaller2->isChecked();
    s.hostKind = cmbSoft->currentText();
    s.hostPath = txtPath->text();
    return s;
}

void CallerSettingsPanel::edit()
{
    m_newMode = false;
    setButtons(false);
    setLocked(false);
}

bool CallerSettingsPanel::save()
{
    if (txtTelLong->currentText().trimmed().isEmpty()) {
        ui::Messages::warning(ct::kNoTelLong);
        txtTelLong->setFocus();
        return false;
    }
    if (cmbCompanyCallerID->currentText().isEmpty()) {
        ui::Messages::warning(ct::kNoMaker);
        cmbCompanyCallerID->setFocus();
        return false;
    }
    // The number boxes as typed: the write reads them, so a typo is said
    // there, naming its box, never stored as the digits before it.
    CallerIdSettings s = values();
    const TypedNumbers typed{txtTelLong->currentText(), m_stored ? txtTelLong->currentText() : Text3->text(), Text4->text(), Text5->text(),
                             BPS->currentText()};
    // Another workstation's settings, as stored now, and their version.
    ui::RecordController::writeShown([&] { s.save(m_db, typed); }, [&] { loadStored(); });
    loadStored();
    emit saved(*m_stored);
    return true;
}

void CallerSettingsPanel::undo()
{
    if (!ui::Messages::question(ct::kUndoQuestion))
        return;
    m_stored = CallerIdSettings::load(m_db);
    clear();
    setButtons(true);
    m_newMode = false;
    if (m_stored)
        fill(*m_stored);
    setLocked(true);
}

} // namespace tarvelo::callerid
