/*
 * Shows the login window: four input boxes beside one animation picked at random. The constructor
 * builds the widgets and load fills them from LoginService; each showing then resets the year and
 * the focus through activate. The event filter makes Enter walk from box to box and finally press
 * the OK button, so keyboard and mouse both end in cmdOk_Click. That method passes the typed
 * values to LoginService::login and acts on the outcome: it accepts the dialog, ends the program,
 * opens the path dialog or returns to the box at fault.
 */
#include "app/shell/frmPassword.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "app/shell/ShellTexts.h"
#include "app/shell/frmPathData.h"
#include "common/core/DataFolder.h"
#include "common/core/ProgramExit.h"
#include "common/core/Twips.h"
#include "common/db/DbError.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/animated/ucAniGIF.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvelo::app::shell {

namespace {
struct Place {
    int left, top, width, height; // twips
};
// Where each of the six pictures stands when it is the one chosen.
constexpr Place kPlaces[6] = {
    {660, 720, 3630, 3630}, {60, 720, 4365, 3585}, {1020, 720, 2565, 3540},
    {840, 720, 2835, 3600}, {60, 1200, 4380, 2580}, {1080, 660, 2955, 3615},
};
} // namespace

// The upper bound of bounded is exclusive, so 7 gives 1 to 6.
int frmPassword::chooseAnimation(QRandomGenerator &random) { return int(random.bounded(1, 7)); }

frmPassword::frmPassword(Session &session, const QString &mainPath, QWidget *parent)
    : QDialog(parent), m_session(session), m_mainPath(mainPath)
{
    setObjectName(QStringLiteral("frmPassword"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(texts::kProgramCaption);

    auto *root = new QHBoxLayout(this);
    auto *pictures = new QWidget(this);
    pictures->setObjectName(QStringLiteral("fraPictures"));
    // Large enough for every entry of kPlaces: the widest reaches 60 + 4380 = 4440 twips and the
    // lowest 720 + 3630 = 4350. At 1440 twips to the inch, 4500 is 300 pixels at 96 dpi.
    pictures->setMinimumSize(twipsToPixels(4500, logicalDpiX()), twipsToPixels(4900, logicalDpiY()));
    Image1 = new QLabel(pictures);
    Image1->setObjectName(QStringLiteral("Image1"));
    for (int i = 0; i < 6; ++i) {
        animations[size_t(i)] = new ui::ucAniGIF(pictures);
        animations[size_t(i)]->setObjectName(QStringLiteral("ucAniGIF%1").arg(i + 1));
        animations[size_t(i)]->hide();
    }
    auto *form = new QFormLayout;
    cmbSalMali = new QComboBox(this);
    cmbSalMali->setObjectName(QStringLiteral("cmbSalMali"));
    // Must come before lineEdit is used, since a combo box that isn't editable has none and
    // returns null.
    cmbSalMali->setEditable(true);
    ui::codeBox(cmbSalMali->lineEdit()); // digits only
    cmbSandoq = new QComboBox(this);
    cmbSandoq->setObjectName(QStringLiteral("cmbSandoq"));
    ui::chooseFromListOnly(cmbSandoq);
    txtUserName = new QComboBox(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    ui::wordsBox(txtUserName, db::textLength(db::Role::Security, QStringLiteral("UserMaster"), QStringLiteral("UserNameSecu")));
    ui::selectAllOnFocus(txtUserName);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    ui::secretBox(txtPassword);
    form->addRow(texts::kLblYear, cmbSalMali);
    form->addRow(texts::kLblCashBox, cmbSandoq);
    form->addRow(texts::kLblUser, txtUserName);
    form->addRow(texts::kLblPassword, txtPassword);
    cmdOk = new QPushButton(texts::kCmdOk, this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // QDialog makes its push buttons auto-default, so Enter could press one from any box; turning
    // that off leaves Enter to eventFilter.
    cmdOk->setAutoDefault(false);
    cmdExit = new QPushButton(texts::kCmdExit, this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setAutoDefault(false);
    cmdOk->setCursor(Qt::PointingHandCursor);
    cmdExit->setCursor(Qt::PointingHandCursor);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdExit);
    form->addRow(buttons);
    // The fields stand in the middle of their half and grow with it, beside the pictures.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto *fields = new QVBoxLayout;
    fields->addStretch(1);
    fields->addLayout(form);
    fields->addStretch(1);
    root->addLayout(fields, 1);
    root->addWidget(pictures);
    for (QWidget *w : {static_cast<QWidget *>(cmbSalMali), static_cast<QWidget *>(cmbSandoq),
                       static_cast<QWidget *>(txtUserName), static_cast<QWidget *>(txtPassword)}) {
        w->installEventFilter(this);
        w->setMinimumWidth(200); // a user name or a cash box reads whole
    }
    // In an editable combo box the inner line edit receives the mouse and key events, so it needs
    // the filter as well as the box itself.
    txtUserName->lineEdit()->installEventFilter(this);
    cmbSalMali->lineEdit()->installEventFilter(this);

    connect(cmdOk, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdOk_Click "), [this] { cmdOk_Click(); }); });
    // Leaves the whole program, not just this dialog.
    connect(cmdExit, &QPushButton::clicked, this, [] { ProgramExit::request(0); });
    ui::guarded(QStringLiteral(" Form_Load "), [this] { load(); });
}

// Takes a number from 1 to 6; both the array and kPlaces are read at number - 1. The twips are
// converted with the horizontal and vertical dpi separately, so the place holds on screens where
// they differ.
void frmPassword::showAnimation(int number)
{
    m_animation = number;
    ui::ucAniGIF *a = animations[size_t(number - 1)];
    const Place &p = kPlaces[number - 1];
    a->setStretch(2); // fill the given size
    const bool loaded = a->LoadAnimatedGIF_File(DataFolder::path() + QStringLiteral("/Pictures/login%1.gif").arg(number));
    a->setGeometry(twipsToPixels(p.left, logicalDpiX()), twipsToPixels(p.top, logicalDpiY()),
                   twipsToPixels(p.width, logicalDpiX()), twipsToPixels(p.height, logicalDpiY()));
    a->show();
    // A data folder without the pictures: the window is the fields alone,
    // not the fields beside an empty half.
    if (QWidget *frame = findChild<QWidget *>(QStringLiteral("fraPictures")))
        frame->setVisible(loaded);
}

void frmPassword::load()
{
    // Comes before the lists are read, so a picture is chosen even when the security database
    // fails and the method returns early.
    showAnimation(chooseAnimation(*QRandomGenerator::global()));
    LoginLists lists;
    try {
        lists = LoginService::lists(m_session);
    } catch (const db::DbError &) {
        // The security database could not be opened or read: nobody can log in.
        ui::Messages::refuse(texts::kSecurityProblem);
        return;
    }
    txtUserName->addItems(lists.users);
    cmbSandoq->addItems(lists.cashBoxes);
    cmbSalMali->addItems(lists.years);
    m_highestYear = lists.highestYear;
    QString user, box;
    LoginService::rememberedInto(m_session, &user, &box);
    txtUserName->setEditText(user);
    if (!box.isEmpty()) {
        const int i = cmbSandoq->findText(box);
        // The remembered cash box is selected only if it is still in the list; otherwise the
        // default selection stays. The remembered user name is put in the box without such a
        // check.
        if (i >= 0)
            cmbSandoq->setCurrentIndex(i);
    }
    activate();
}

// Runs at the end of load and again at each showing, so the year box goes back to the highest year
// each time. With a user name already filled in, only the password is left to type and gets the
// focus.
void frmPassword::activate()
{
    cmbSalMali->setEditText(QString::number(m_highestYear));
    if (!txtUserName->currentText().isEmpty())
        txtPassword->setFocus();
    else
        txtUserName->setFocus();
}

void frmPassword::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Repeated after the base class has handled the showing, so the focus is set once the window
    // is being displayed.
    activate();
}

bool frmPassword::eventFilter(QObject *watched, QEvent *event)
{
    // A touch or click anywhere on the user box opens its list, not only on the arrow.
    if (event->type() == QEvent::MouseButtonRelease && watched == txtUserName->lineEdit() && !txtUserName->view()->isVisible()) {
        txtUserName->showPopup();
        // Returning false lets the line edit handle the release too, so the cursor still lands
        // where the user clicked.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // A key event may be delivered to the box itself, its focus proxy or a child such as the inner
    // line edit; all three count as being in the box.
    const auto isIn = [&](QWidget *w) { return watched == w || (w->focusProxy() && watched == w->focusProxy()) || w->isAncestorOf(qobject_cast<QWidget *>(watched)); };
    if (!enter)
        return QDialog::eventFilter(watched, event);
    if (isIn(cmbSalMali)) {
        // A disabled box can't take the focus, so Enter skips ahead and tries to log in at once.
        if (cmbSandoq->isEnabled())
            cmbSandoq->setFocus();
        else
            cmdOk->click();
    } else if (isIn(cmbSandoq)) {
        if (txtUserName->isEnabled())
            txtUserName->setFocus();
        else
            cmdOk->click();
    } else if (isIn(txtUserName)) {
        txtPassword->setFocus();
    } else if (watched == txtPassword) {
        cmdOk->click();
    } else {
        return QDialog::eventFilter(watched, event);
    }
    // The handled Enter stops here, so neither the box nor the dialog reacts to it a second time.
    return true;
}

void frmPassword::cmdOk_Click()
{
    const LoginAttempt a{cmbSalMali->currentText(), cmbSandoq->currentText(), txtUserName->currentText(), txtPassword->text()};
    const LoginOutcome o = LoginService::login(m_session, m_mainPath, a);
    if (o.ok) {
        if (o.upgradePending)
            ui::Messages::info(texts::kUpgradePending);
        emit loggedIn(); // the next window opens before this one goes
        accept();
        return;
    }
    ui::Messages::refuse(o.message);
    // The outcome is tested from the most final to the mildest: end the program, then choose
    // another main database, then just move the focus. The message has been shown before any of
    // them.
    if (o.endProgram) {
        ProgramExit::request(0);
        return;
    }
    if (o.mainDbFailed) {
        // The dialog is modal over the login, which stays open behind it and is still there if the
        // user closes it without choosing.
        frmPathData path(m_session, this);
        path.exec();
        return;
    }
    // The outcome gives the box by object name, so the names set in the constructor are part of
    // the contract with LoginService; an unknown name leaves the focus alone.
    if (QWidget *focus = findChild<QWidget *>(o.focus))
        focus->setFocus();
}

} // namespace tarvelo::app::shell
