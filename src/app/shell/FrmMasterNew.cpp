#include "app/shell/FrmMasterNew.h"
#include "app/shell/MainWindowService.h"
#include "app/shell/OrderlyExit.h"
#include "app/shell/ShellTexts.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

namespace tarvelo::app::shell {

namespace {
// Picture/label pairs; the command run by a click (empty: none). The food
// menu's picture has no command, only its label.
struct Pair {
    const char *picture;
    const char *label;
    const char *command;
    bool pictureRuns;
};
constexpr Pair kPairs[] = {
    {"imgSalon", "lblSalon", "Salon", true},     {"imgBiron", "lblBiron", "Biron", true},
    {"imgMenu", "lblMenu", "Menu", false},       {"imgSetting", "lblSetting", "Setting", true},
    {"imgBackup", "lblBackup", "", false},       {"imgPeyk", "lblPeyk", "", false},
    {"imgRep", "lblRep", "", false},             {"imgRezerv", "lblRezerv", "", false},
};
// Touch targets: a finger, not a mouse pointer.
constexpr int kTargetSize = 128;

// The picture drawn at the full size of its cell: an icon gives no larger
// picture than it holds, so a small one is scaled up.
QPixmap targetPicture(const QIcon &icon)
{
    const QPixmap p = icon.pixmap(kTargetSize, kTargetSize);
    if (p.isNull() || (p.width() >= kTargetSize && p.height() >= kTargetSize))
        return p;
    return p.scaled(kTargetSize, kTargetSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
} // namespace

FrmMasterNew::FrmMasterNew(Session &session, bool standalone, QWidget *parent)
    : QWidget(parent), m_session(session), m_runner(session), m_standalone(standalone)
{
    setObjectName(QStringLiteral("FrmMasterNew"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::Window, true);
    setWindowTitle(texts::kMasterNewCaption);
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(kTargetSize / 4);
    int i = 0;
    for (const Pair &p : kPairs) {
        const Command *c = findCommand(Surface::Graphic, QString::fromLatin1(p.label).mid(3));
        auto *img = new QLabel(this);
        img->setObjectName(QLatin1String(p.picture));
        img->setPixmap(targetPicture(style()->standardIcon(QStyle::SP_DesktopIcon)));
        img->setAlignment(Qt::AlignCenter);
        img->setMinimumSize(kTargetSize, kTargetSize);
        auto *lbl = new QLabel(c ? c->caption : QString(), this);
        lbl->setObjectName(QLatin1String(p.label));
        lbl->setAlignment(Qt::AlignCenter);
        QFont big = lbl->font();
        big.setPointSizeF(big.pointSizeF() * 1.6);
        lbl->setFont(big);
        lbl->setMinimumHeight(kTargetSize / 2);
        // A caption longer than its cell wraps rather than running into the next.
        lbl->setWordWrap(true);
        lbl->setMinimumWidth(kTargetSize);
        for (QLabel *w : {img, lbl}) {
            w->setCursor(Qt::PointingHandCursor); // every picture and label shows the hand
            w->installEventFilter(this);
            // A button without a command is shown greyed rather than inviting a touch.
            w->setEnabled(*p.command != '\0');
        }
        grid->addWidget(img, (i / 4) * 2, i % 4);
        grid->addWidget(lbl, (i / 4) * 2 + 1, i % 4);
        ++i;
    }
    cmdExit = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QString(), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setCursor(Qt::PointingHandCursor);
    cmdExit->setIconSize(QSize(kTargetSize / 2, kTargetSize / 2));
    cmdExit->setMinimumSize(kTargetSize / 2 + 16, kTargetSize / 2 + 16);
    grid->addWidget(cmdExit, 4, 0);
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { ui::guarded(ui::kBlankLabel, [this] { OrderlyExit::run(m_session, OrderlyExit::Ask::No); }); });
    m_runner.onFullExit = [this] { OrderlyExit::run(m_session, OrderlyExit::Ask::No); };

    if (m_standalone) {
        ui::guarded(QStringLiteral(" Form_Load "), [this] {
            for (const QString &m : MainWindowService::start(m_session).messages)
                ui::Messages::refuse(m);
        });
    }
}

QLabel *FrmMasterNew::picture(const QString &name) const { return findChild<QLabel *>(name); }

bool FrmMasterNew::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (const Pair &p : kPairs) {
            const bool label = watched->objectName() == QLatin1String(p.label);
            const bool pic = watched->objectName() == QLatin1String(p.picture);
            if (!label && !pic)
                continue;
            if (*p.command && (label || p.pictureRuns))
                m_runner.run(Surface::Graphic, QLatin1String(p.command), this);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmMasterNew::closeEvent(QCloseEvent *event)
{
    // In place of the main window its close box ends the program, in order.
    if (!m_standalone || OrderlyExit::inProgress() || OrderlyExit::run(m_session, OrderlyExit::Ask::No, this))
        event->accept();
    else
        event->ignore();
}

} // namespace tarvelo::app::shell
