#include "orders/simple/FrmSefareshEsay.h"

#include "app/settings/PrintRoutes.h"
#include "common/text/Literal.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "orders/core/OrderChoiceLists.h"
#include "orders/main/TouchMenuPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tarvelo::orders {

namespace {

const QString kCapServingPlace = QStringLiteral("محل سرو");
const QString kCodeFirst = QStringLiteral("كد اشتراك را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
const QString kServingPlaceFirst = QStringLiteral("محل سرو را تعيين نموده و سپس اطلاعات را ثبت نمائيد");

// The touch panel offers this many category buttons.
constexpr int kTouchCategories = 10;

// The main form's own numbers for its touch and grid layouts.
int baseKind(int simpleKind)
{
    return simpleKind == FrmSefareshEsay::kTouchKind ? 2 : 4;
}

ScreenPolicy simplePolicy()
{
    ScreenPolicy p = ScreenPolicy::simple();
    // The simple form has a table but no count of persons.
    p.tableAndPersons = true;
    // An outdated scratch database is reported; it is neither deleted nor
    // is the program ended (the schema's migrations bring it up to date).
    p.endProgramOnOutdatedScratch = false;
    return p;
}

} // namespace

FrmSefareshEsay::FrmSefareshEsay(Session &session, int orderFormKind, QWidget *parent)
    : FrmSefareshEsayBig(session, baseKind(orderFormKind), simplePolicy(), parent)
    , m_touch(orderFormKind == kTouchKind)
{
    setObjectName(lit(u"FrmSefareshEsay"));
    if (!isReady())
        return;
    buildServingPlace();
    for (int k = kTouchCategories; k < int(touchMenu()->cmdDaste.size()); ++k)
        touchMenu()->cmdDaste[k]->hide();
    // A further window beside this one would be the main form, not this one.
    cmdNewForm->hide();
    TedadNafarServise->hide();
    SSTab1->setCurrentIndex(m_touch ? 1 : 0);
    setEntryLocked(m_controller.entryLocked());
}

void FrmSefareshEsay::buildServingPlace()
{
    QWidget *frame = m_headerGrid->parentWidget();
    cmbSabtServ = new QComboBox(frame);
    cmbSabtServ->setObjectName(lit(u"cmbSabtServ"));
    ui::wordsBox(cmbSabtServ, 255);
    ui::keepChoicesNarrow(cmbSabtServ);
    cmbSabtServ->addItems(OrderChoiceLists(m_session.main()).servingPlaces());
    cmbSabtServ->setCurrentIndex(-1);
    // The form's keys reach the form from it: F4 saves, it opens no list.
    cmbSabtServ->installEventFilter(m_keypad);
    cmbSabtServ->lineEdit()->installEventFilter(m_keypad);
    m_entryFields << cmbSabtServ;
    const int row = m_headerGrid->rowCount();
    m_headerGrid->addWidget(new QLabel(kCapServingPlace, frame), row, 0);
    m_headerGrid->addWidget(cmbSabtServ, row, 1);
}

OrderHeader FrmSefareshEsay::headerFromBoxes() const
{
    OrderHeader h = FrmSefareshEsayBig::headerFromBoxes();
    h.servingPlace = cmbSabtServ->currentText();
    h.persons = 0;
    return h;
}

void FrmSefareshEsay::invoiceShown(const StoredOrder &order)
{
    // The serving place stays for the next order; a loaded invoice shows its own.
    cmbSabtServ->setEditText(order.record.header.servingPlace);
}

FormCommand FrmSefareshEsay::commandForKey(int qtKey) const
{
    if (qtKey == Qt::Key_F11)
        return FormCommand::CallerId;
    return FrmSefareshEsayBig::commandForKey(qtKey);
}

QHash<QString, QString> FrmSefareshEsay::printLayouts() const
{
    return app::settings::layoutsFor(app::settings::PrintScreen::Simple);
}

bool FrmSefareshEsay::headerRefused()
{
    if (cmbSabtCode->currentText().trimmed().isEmpty()) {
        ui::Messages::warning(kCodeFirst);
        cmbSabtCode->setFocus();
        return true;
    }
    if (cmbSabtServ->currentText().trimmed().isEmpty()) {
        ui::Messages::warning(kServingPlaceFirst);
        cmbSabtServ->setFocus();
        return true;
    }
    return false;
}

} // namespace tarvelo::orders
