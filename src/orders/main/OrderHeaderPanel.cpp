#include "orders/main/OrderHeaderPanel.h"

#include "app/settings/Phrases.h"
#include "common/ui/Picks.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "orders/core/OrderChoiceLists.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace tarvelo::orders {

namespace {

// Shows and hides a header caption with its box, so a screen that hides a
// box it does not use leaves no caption standing alone.
class CaptionFollowsBox : public QObject {
public:
    CaptionFollowsBox(QLabel *caption, QWidget *box)
        : QObject(caption)
        , m_caption(caption)
    {
        caption->setBuddy(box);
        box->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::HideToParent)
            m_caption->hide();
        else if (event->type() == QEvent::ShowToParent)
            m_caption->show();
        return false;
    }

private:
    QLabel *m_caption;
};

} // namespace

OrderHeaderPanel::OrderHeaderPanel(Session &session, QObject *boxWatcher, bool tableAndPersons, QWidget *parent)
    : QFrame(parent)
{
    grid = new QGridLayout(this);
    // The form's column gives the margins: the header's own would widen it
    // past its half of a 1024-pixel screen beside the tabs.
    grid->setContentsMargins(0, 0, 0, 0);
    auto combo = [&](const QString &name, bool editable) {
        auto *c = new QComboBox(this);
        c->setObjectName(name);
        c->setEditable(editable);
        c->installEventFilter(boxWatcher);
        // A long table or note widens the form no further: it stays inside the screen.
        ui::keepChoicesNarrow(c);
        return c;
    };
    cmbSabtCode = combo(QStringLiteral("cmbSabtCode"), true);
    // A customer's code, typed or read off the customer's card.
    ui::columnCodeBox(cmbSabtCode->lineEdit(), db::Role::Main, QStringLiteral("Res_tblSefaresh"), QStringLiteral("CodeMoshtari"), QStringLiteral("كد اشتراك"));
    cmbSabtCode->lineEdit()->installEventFilter(boxWatcher);
    cmbSabtName = combo(QStringLiteral("cmbSabtName"), true);
    ui::wordsBox(cmbSabtName, 255);
    cmbSabtNumMiz = combo(QStringLiteral("cmbSabtNumMiz"), false);
    ui::guarded(ui::kBlankLabel, [&] {
        cmbSabtNumMiz->addItems(OrderChoiceLists(session.main()).tableDescriptions());
    });
    cmbZamanSefaresh = combo(QStringLiteral("cmbZamanSefaresh"), false);
    cmbZamanSefaresh->addItems({texts::kMealBreakfast, texts::kMealLunch, texts::kMealAfternoon, texts::kMealDinner,
                                texts::kMealIftar, texts::kMealSahar});
    cmbPager = combo(QStringLiteral("cmbPager"), true);
    ui::wordsBox(cmbPager);
    cmbPager->addItems({texts::kMealBreakfast, texts::kMealLunch, texts::kMealAfternoon, texts::kMealDinner});
    TedadNafarServise = combo(QStringLiteral("TedadNafarServise"), true);
    for (int i = 1; i <= 20; ++i)
        TedadNafarServise->addItem(QString::number(i));
    ui::amountBox(TedadNafarServise->lineEdit(), personsField());
    txtAddress = ui::namedLineEdit(this, QStringLiteral("txtAddress"));
    ui::wordsBox(txtAddress, 255);
    txtAddress->installEventFilter(boxWatcher);
    DescSefaresh = combo(QStringLiteral("DescSefaresh"), true);
    ui::wordsBox(DescSefaresh, 255);
    ui::guarded(ui::kBlankLabel, [&] {
        for (const app::settings::Phrase &p : app::settings::Phrases::list(session.main(), app::settings::phraseLists::OrderNotes))
            DescSefaresh->addItem(p.word);
    });
    chkCurV = ui::namedCheckBox(this, QStringLiteral("chkCurV"), texts::kCapSpecialPrice);

    auto add = [&](const QString &caption, QWidget *w) {
        auto *label = new QLabel(caption, this);
        new CaptionFollowsBox(label, w);
        grid->addWidget(label, m_boxes / 2, (m_boxes % 2) * 2);
        grid->addWidget(w, m_boxes / 2, (m_boxes % 2) * 2 + 1);
        ++m_boxes;
    };
    add(QStringLiteral("كد اشتراك"), cmbSabtCode);
    add(texts::kCapCustomer, cmbSabtName);
    if (tableAndPersons)
        add(texts::kCapTable, cmbSabtNumMiz);
    add(texts::kCapMeal, cmbZamanSefaresh);
    add(texts::kCapPager, cmbPager);
    if (tableAndPersons)
        add(texts::kCapPersons, TedadNafarServise);
    else {
        cmbSabtNumMiz->hide();
        TedadNafarServise->hide();
    }
    add(texts::kCapAddress, txtAddress);
    add(texts::kHeadNote, DescSefaresh);
}

QList<QWidget *> OrderHeaderPanel::entryFields() const
{
    return {cmbSabtCode, cmbSabtName, cmbSabtNumMiz, cmbZamanSefaresh, cmbPager, TedadNafarServise, txtAddress, DescSefaresh};
}

void OrderHeaderPanel::addLastLine(QWidget *buttons, QWidget *besidePriceSwitch)
{
    const int last = (m_boxes + 1) / 2;
    if (besidePriceSwitch) {
        // The price switch is narrower than the boxes above it: the toggle
        // takes that room rather than widening the buttons' half, which would
        // push the form past a 1024-pixel screen.
        auto *pricing = new QHBoxLayout;
        pricing->setContentsMargins(0, 0, 0, 0);
        pricing->addWidget(chkCurV);
        pricing->addWidget(besidePriceSwitch);
        pricing->addStretch();
        grid->addLayout(pricing, last, 0, 1, 2);
    } else {
        grid->addWidget(chkCurV, last, 0, 1, 2);
    }
    grid->addWidget(buttons, last, 2, 1, 2);
}

void OrderHeaderPanel::clear()
{
    for (QComboBox *c : {cmbSabtCode, cmbSabtName, cmbPager, TedadNafarServise, DescSefaresh})
        c->setEditText(QString());
    ui::forgetShown(cmbSabtCode);
    cmbSabtNumMiz->setCurrentIndex(-1);
    cmbZamanSefaresh->setCurrentIndex(-1);
    txtAddress->clear();
}

} // namespace tarvelo::orders
