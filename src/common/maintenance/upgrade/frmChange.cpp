#include "common/maintenance/upgrade/frmChange.h"
#include "common/ui/NumberBoxes.h"
#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "common/maintenance/Texts.h"
#include "common/maintenance/upgrade/SchemaUpgrade.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvelo::maintenance {

namespace {
// The year whose upgrade set is applied, as its box and the upgrade read it.
reader::Field upgradeYearField()
{
    reader::Field year{QStringLiteral("سال مالي")};
    year.most = 9999;
    return year;
}

void showInfo(const QString &text, const QString &title)
{
    ui::Messages::current().show(ui::Messages::Kind::Information, text, title);
}

SchemaUpgrade service(Session &s)
{
    return SchemaUpgrade(s.connections, {s.userName, defaultCustomerPin()});
}

} // namespace

frmChange::frmChange(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("frmChange"));
    // No caption of its own: the program's title, as its message boxes show.
    setWindowTitle(ui::Messages::title());
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *tab89 = new QWidget;
    auto *tab90 = new QWidget;
    auto *tab91 = new QWidget;
    SSTab1->addTab(tab89, texts::TabYear89);
    SSTab1->addTab(tab90, texts::TabYear90);
    SSTab1->addTab(tab91, texts::TabDatabaseChanges);
    auto *l89 = new QVBoxLayout(tab89);
    auto *l90 = new QVBoxLayout(tab90);
    auto *l91 = new QVBoxLayout(tab91);

    // One exclusive group across the three tabs; none is chosen at first.
    optionGroup = new QButtonGroup(this);
    optionGroup->setExclusive(true);
    const QStringList names = SchemaUpgrade::singleChangeOptions();
    for (int i = 0; i < names.size(); ++i) {
        auto *o = new QRadioButton(texts::SingleChangeCaptions[i]);
        o->setObjectName(names[i]);
        optionGroup->addButton(o, i + 1);
        options.insert(names[i], o);
        if (i < 3)
            l91->addWidget(o);
        else if (i < 3 + 16)
            l89->addWidget(o);
        else
            l90->addWidget(o);
    }

    // The single changes of both year tabs run from one button, so it sits
    // under the tabs, shown while either of them is open.
    cmdNewYear = new QPushButton(texts::ApplyChanges);
    cmdNewYear->setObjectName(QStringLiteral("cmdNewYear"));
    l89->addStretch(1);
    l90->addStretch(1);

    cmbYear = new QComboBox;
    cmbYear->setObjectName(QStringLiteral("cmbYear"));
    cmbYear->setEditable(true);
    ui::amountBox(cmbYear->lineEdit(), upgradeYearField());
    cmbYear->addItems({QStringLiteral("1394"), QStringLiteral("1395")});
    cmbYear->setEditText(QStringLiteral("1394"));
    cmdNewChange = new QPushButton(texts::ApplyChanges);
    cmdNewChange->setObjectName(QStringLiteral("cmdNewChange"));
    l91->addWidget(cmbYear);
    l91->addWidget(cmdNewChange);
    for (const QString &w : {texts::Warning, texts::Warning1, texts::Warning2, texts::Warning3}) {
        auto *label = new QLabel(w);
        label->setWordWrap(true);
        l91->addWidget(label);
    }
    // The warnings read as one block under the button, not spread down the tab.
    l91->addStretch(1);
    SSTab1->setCurrentIndex(2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addWidget(cmdNewYear);
    const auto showYearButton = [this](int tab) { cmdNewYear->setVisible(tab == 0 || tab == 1); };
    connect(SSTab1, &QTabWidget::currentChanged, this, showYearButton);
    showYearButton(SSTab1->currentIndex());

    connect(cmdNewYear, &QPushButton::clicked, this, [this] { cmdNewYear_Click(); });
    connect(cmdNewChange, &QPushButton::clicked, this, [this] { cmdNewChange_Click(); });
}

void frmChange::cmdNewYear_Click()
{
    ui::guarded(QStringLiteral(" cmdNewYear_Click "), [this] {
        const int number = optionGroup->checkedId();
        if (number <= 0)
            return; // nothing chosen, nothing run
        if (!ui::Messages::question(texts::BackupTaken, false))
            return;
        const SchemaUpgrade::StepOutcome out = service(m_session).runStep(number);
        switch (out.outcome) {
        case SchemaUpgrade::Outcome::Applied:
            showInfo(texts::ChangesDone, texts::MessageTitle);
            break;
        case SchemaUpgrade::Outcome::AlreadyApplied:
            showInfo(texts::AlreadyApplied, texts::MessageTitle);
            break;
        case SchemaUpgrade::Outcome::Failed:
            ui::Messages::error(out.errorNumber, QStringLiteral(" 1 "), out.error);
            break;
        }
    });
}

void frmChange::cmdNewChange_Click()
{
    ui::guarded(QStringLiteral("  "), [this] {
        const int year = int(reader::amount(cmbYear->currentText(), upgradeYearField()).orRefuse());
        if (SchemaUpgrade::yearSetSteps(year).isEmpty())
            return;
        if (!ui::Messages::question(texts::BackupTaken, false))
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        SchemaUpgrade upgrade = service(m_session);
        QVector<SchemaUpgrade::StepOutcome> outcomes = upgrade.runYearSet(year);
        // Steps of other areas that logins left waiting run with the set.
        outcomes += upgrade.runPending();
        QApplication::restoreOverrideCursor();
        bool failed = false;
        bool changed = false;
        QStringList findings;
        for (const SchemaUpgrade::StepOutcome &o : outcomes) {
            changed = changed || o.outcome == SchemaUpgrade::Outcome::Applied;
            findings += o.findings;
            if (o.outcome != SchemaUpgrade::Outcome::Failed)
                continue;
            failed = true;
            ui::Messages::error(o.errorNumber, QStringLiteral(" %1/%2 ").arg(year).arg(o.number % 100), o.error);
        }
        // Success only for a set that changed something; a database already
        // at this shape is told so, as a single change is.
        if (!failed)
            ui::Messages::info(changed ? texts::ChangesDone : texts::AlreadyApplied);
        // Rows that already named nothing stay; the user is told which.
        if (!findings.isEmpty())
            ui::Messages::info(texts::RowsNamingNothing + QLatin1Char('\n') + findings.join(QLatin1Char('\n')));
    });
}

} // namespace tarvelo::maintenance
