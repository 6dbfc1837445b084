/*
 * Opens the databases the program needs at its start while a splash is showing, then hands over
 * after a delay. Opening runs in a loop that ends in success or when the user gives up, with
 * askToTryAgain deciding after each database error. On success a one-shot timer emits handOver;
 * otherwise the splash hides, marks itself stopped and requests the program's exit.
 */
#include "app/shell/FrmStart.h"
#include "app/shell/ShellTexts.h"
#include "app/shell/Workstation.h"
#include "app/shell/frmPathData.h"
#include "common/core/AppError.h"
#include "common/core/DataFolder.h"
#include "common/core/ProgramExit.h"
#include "common/db/DbError.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

#include <QLabel>
#include <QVBoxLayout>

#include <optional>

namespace tarvelo::app::shell {

namespace {
QLabel *panel(QWidget *parent, const char *name, const QString &text, int pointSize)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setPointSize(pointSize);
    l->setFont(f);
    return l;
}
} // namespace

// Yes returns true at once, without the path form. After No the answer depends on whether the form
// changed the stored path, found by comparing the value read before with the one read after.
bool askToTryAgain(Session &session, const db::DbError &e, const QString &where, QWidget *parent)
{
    const QString problem = startProblem(e, where);
    // Without the workstation's own path table there is no path to change.
    if (!session.connections.has(db::Role::Path)) {
        ui::Messages::refuse(problem);
        return false;
    }
    if (ui::Messages::question(problem + QStringLiteral("\n\n") + texts::kStartRetry, true))
        return true;
    // Reads the table afresh at each call and gives no value when there is no row. A first path
    // entered in the form thus counts as a change, while a missing row afterwards counts as
    // stopping.
    const auto pathOf = [&] {
        const auto row = PathStore::read(session.database(db::Role::Path));
        return row ? std::optional<QString>(row->path) : std::nullopt;
    };
    const std::optional<QString> before = pathOf();
    frmPathData path(session, parent);
    path.exec();
    // The form said to start the program again: this start goes no further.
    if (ProgramExit::requested())
        return false;
    const std::optional<QString> after = pathOf();
    // The form closed with the path unchanged: the user chose to stop.
    return after && after != before;
}

FrmStart::FrmStart(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("FrmStart"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlags(Qt::SplashScreen);
    setWindowTitle(texts::kProgramCaption);
    auto *layout = new QVBoxLayout(this);
    SSPanel2 = panel(this, "SSPanel2", texts::kSplashTitle, 12);
    SSPanel4 = panel(this, "SSPanel4", QStringLiteral(" رستوران "), 20);
    SSPanel5 = panel(this, "SSPanel5", QString(), 11);
    Label1 = panel(this, "Label1", QString(), 10);
    SSPanel7 = panel(this, "SSPanel7", QString(), 10);
    SSPanel3 = panel(this, "SSPanel3", QString(), 9);
    for (QLabel *l : {SSPanel2, SSPanel4, SSPanel5, Label1, SSPanel7, SSPanel3})
        layout->addWidget(l);
    resize(520, 320);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    // Single shot, so one start of the timer emits handOver once.
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [this] { ui::guarded(QStringLiteral(" Timer1_Timer "), [this] { emit handOver(); }); });
    // The load names no routine in its error box.
    ui::guarded(ui::kBlankLabel, [this] { load(); });
}

bool FrmStart::openDatabases()
{
    // Every retry begins again with the path table, since the path form may have changed where the
    // security database lies.
    for (;;) {
        // Names the database being opened, for the error message: the path table first, then the
        // security database once its location is known.
        QString where = DataFolder::file(db::defaultFileName(db::Role::Path));
        try {
            m_state = Splash::openPath(m_session);
            if (!m_state.hasPathRow) {
                frmPathData path(m_session, this);
                path.exec();
            }
            where = locationOf(db::Role::Security, m_state.mainPath);
            Splash::openSecurity(m_session, m_state.mainPath);
            // Inside the try as well, so a database error here is also put to the user, under the
            // security database's location.
            ensureFirstYear(m_session);
            return true;
        } catch (const db::DbError &e) {
            // Other kinds of exception are not caught here; they leave the loop and reach the
            // guard around load() in the constructor.
            if (!askToTryAgain(m_session, e, where, this))
                return false;
        }
    }
}

void FrmStart::load()
{
    // The failure branch returns before the timer starts, so a stopped splash does not hand over
    // to the login.
    if (!openDatabases()) {
        // Nothing to work on: the program ends once its loop runs, rather
        // than leaving a splash that nothing closes.
        m_stopped = true;
        hide();
        QTimer::singleShot(0, [] { ProgramExit::request(1); });
        return;
    }
    Timer1.setInterval(Splash::handOverMilliseconds());
    Timer1.start();
    // Read after the databases are open; the labels that carry the name stay empty or keep their
    // first text until then.
    const QString name = m_session.restaurantName;
    SSPanel3->setText(texts::kVersion);
    Label1->setText(name);
    SSPanel7->setText(texts::kProgramCaption);
    SSPanel5->setText(texts::kSplashTitle + QStringLiteral(" - ") + name);
    SSPanel4->setText(name + QLatin1Char(' '));
}

} // namespace tarvelo::app::shell
