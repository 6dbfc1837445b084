#include "orders/main/OrderCommandBar.h"

#include "app/settings/FrmSetting.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/Touch.h"
#include "orders/core/OrderFormStartup.h"
#include "orders/core/OrderTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvelo::orders {

OrderCommandBar::OrderCommandBar(Session &session, QObject *boxWatcher, QWidget *parent)
    : QWidget(parent)
{
    auto *bar = new QGridLayout(this);
    bar->setContentsMargins(0, 0, 0, 0);
    // Five to a row: beside the tabs, whose invoice list shows its longest
    // figures whole, the bar has less than half of a 1024-pixel screen.
    constexpr int kAcross = 5;
    int cell = 0;
    const auto place = [&](QWidget *w) {
        bar->addWidget(w, cell / kAcross, cell % kAcross);
        ++cell;
    };
    const auto button = [&](QPushButton *&b, const QString &name, const QString &caption) {
        b = ui::namedButton(this, name, caption);
        place(b);
    };
    button(cmdNew, QStringLiteral("cmdNew"), texts::kCapNew);
    button(cmdEdit, QStringLiteral("cmdEdit"), texts::kCapEdit);
    button(cmdSabt, QStringLiteral("cmdSabt"), texts::kCapSave);
    button(cmdUndo, QStringLiteral("cmdUndo"), texts::kCapUndo);
    button(cmdDel, QStringLiteral("cmdDel"), texts::kCapDelete);
    button(cmdTasviyeh, QStringLiteral("cmdTasviyeh"), texts::kCapSettle);
    button(cmdEslahi, QStringLiteral("cmdEslahi"), texts::kCapCorrection);
    button(cmdPrint, QStringLiteral("cmdPrint"), texts::kCapPrint);

    lblSabtNumSefaresh = ui::namedLabel(this, QStringLiteral("lblSabtNumSefaresh"), QString());
    lblDate = ui::namedLabel(this, QStringLiteral("lblDate"), session.workingDate);
    txtVarNumRecSefaresh = ui::namedLineEdit(this, QStringLiteral("txtVarNumRecSefaresh"));
    txtVarNumRecSefaresh->hide();
    // The shown invoice's record number.
    ui::columnCodeBox(txtVarNumRecSefaresh, db::Role::Main, QStringLiteral("Res_tblSefaresh"), QStringLiteral("IdSefaresh"));
    // The work group is picked from its list or by a work-group button; no
    // typed character reaches it, and its function keys act on the form.
    cmbSetPrinterPaper = new QComboBox(this);
    cmbSetPrinterPaper->setObjectName(QStringLiteral("cmbSetPrinterPaper"));
    ui::keepChoicesNarrow(cmbSetPrinterPaper);
    ui::wordsBox(cmbSetPrinterPaper);
    cmbSetPrinterPaper->lineEdit()->setReadOnly(true);
    cmbSetPrinterPaper->installEventFilter(boxWatcher);
    cmbSetPrinterPaper->lineEdit()->installEventFilter(boxWatcher);
    chkNoPrint = ui::namedCheckBox(this, QStringLiteral("chkNoPrint"), texts::kCapNoPrint);
    chkSaveCur = ui::namedCheckBox(this, QStringLiteral("chkSaveCur"), texts::kCapKeepPercents);
    cmdNewForm = ui::namedButton(this, QStringLiteral("cmdNewForm"), texts::kCapNewForm);
    cmdNewForm->setToolTip(texts::kTipNewForm);
    cmdNewForm->hide();
    cmdOSK = ui::namedButton(this, QStringLiteral("cmdOSK"), texts::kCapOsk);
    cmdOSK->setToolTip(texts::kTipOsk);
    connect(cmdOSK, &QPushButton::clicked, this, [] {
        ui::guarded(ui::kBlankLabel, [] {
            QString program;
            if (!OrderFormStartup::startOnScreenKeyboard(&program))
                ui::Messages::warning(texts::kOskNotStarted.arg(program));
        });
    });
    auto *cmdSetting = ui::namedButton(this, QStringLiteral("cmdSetting"), texts::kCapSetting);
    connect(cmdSetting, &QPushButton::clicked, this, [this, &session] {
        ui::guarded(ui::kBlankLabel, [this, &session] {
            // The settings form keeps its own access check; nothing here is re-read.
            if (!app::settings::FrmSetting::mayOpen(session, app::settings::FrmSetting::SoftwareMode))
                return;
            app::settings::FrmSetting f(session, app::settings::FrmSetting::SoftwareMode, window());
            f.exec();
        });
    });
    cmdSetting->setEnabled(app::settings::FrmSetting::mayOpen(session, app::settings::FrmSetting::SoftwareMode));
    // The invoice's number and date share a cell; the two long captions
    // stand under one another at the rows' end.
    auto *numberAndDate = new QHBoxLayout;
    numberAndDate->addWidget(lblSabtNumSefaresh);
    numberAndDate->addWidget(lblDate);
    bar->addLayout(numberAndDate, 1, 3);
    ++cell;
    for (QWidget *w : std::initializer_list<QWidget *>{chkNoPrint, cmbSetPrinterPaper, cmdOSK, cmdSetting, cmdNewForm, chkSaveCur})
        place(w);
    const int nextRow = (cell + kAcross - 1) / kAcross;
    // The work groups share a row of their own: a long group name wraps on
    // its button and widens neither the bar nor the form.
    auto *groups = new QHBoxLayout;
    for (int i = 0; i < int(cmdGroup.size()); ++i) {
        cmdGroup[i] = ui::namedButton(this, QStringLiteral("cmdGroup%1").arg(i + 1), QString());
        cmdGroup[i]->setFocusPolicy(Qt::NoFocus);
        cmdGroup[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        cmdGroup[i]->setMinimumWidth(ui::kTouchTarget);
        cmdGroup[i]->setFixedHeight(cmdNew->sizeHint().height());
        connect(cmdGroup[i], &QPushButton::clicked, this, [this, i] {
            ui::guarded(ui::kBlankLabel, [this, i] {
                if (workGroupPressed)
                    workGroupPressed(i + 1);
            });
        });
        groups->addWidget(cmdGroup[i]);
    }
    bar->addLayout(groups, nextRow, 0, 1, kAcross);
}

void OrderCommandBar::showWorkGroups(const QStringList &groups)
{
    for (int i = 0; i < int(cmdGroup.size()); ++i) {
        m_workGroups[i] = i < groups.size() ? groups[i] : QString();
        cmdGroup[i]->setText(ui::touchCaption(cmdGroup[i], m_workGroups[i]));
    }
}

QString OrderCommandBar::workGroup(int slot) const { return slot >= 1 && slot <= int(m_workGroups.size()) ? m_workGroups[slot - 1] : QString(); }

} // namespace tarvelo::orders
