#include "app/shell/ScreenPresenter.h"
#include "app/shell/ShellTexts.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>

namespace tarvelo::app::shell {
namespace {
ScreenPresenter g_realPresenter;
ScreenPresenter *g_currentPresenter = &g_realPresenter;
} // namespace

ScreenPresenter::ScreenPresenter(const ui::ScreenRegistry *registry) : m_registry(registry) {}

const ui::ScreenRegistry &ScreenPresenter::registry() const
{
    return m_registry ? *m_registry : ui::ScreenRegistry::instance();
}

bool ScreenPresenter::has(const QString &form) const { return registry().has(form); }

QWidget *ScreenPresenter::open(const QString &form, Session &session, const QVariantMap &mode, Show show,
                               const QVector<QPair<QString, Touch>> &touches, QWidget *parent)
{
    if (QWidget *already = findOpen(form)) {
        if (already->property(ui::kRunsWhileHidden).toBool())
            already->show(); // a screen working hidden comes back as it is
        already->raise();
        already->activateWindow();
        return already;
    }
    QWidget *screen = registry().create(form, session, parent, modeArgument(mode));
    if (!screen) {
        // No area of this build provides the screen: say so rather than do
        // nothing. A screen that is there but declined to open (its user has
        // no order settings, say) has told the user why itself.
        if (!registry().has(form))
            ui::Messages::info(texts::kScreenMissing);
        return nullptr;
    }
    if (screen->objectName().isEmpty())
        screen->setObjectName(form);
    if (!screen->isWindow()) {
        screen->setWindowFlag(Qt::Window, true);
        ui::fitToDesktop(screen);
    }
    for (const auto &t : touches) {
        auto *button = screen->findChild<QAbstractButton *>(t.first);
        if (!button)
            continue;
        if (t.second == Touch::Check)
            button->setChecked(true);
        else
            button->setEnabled(false);
    }
    present(screen, form, mode, show);
    return screen;
}

QVariant modeArgument(const QVariantMap &mode)
{
    if (mode.isEmpty())
        return {};
    if (mode.size() == 1)
        return mode.first();
    return mode;
}

QWidget *ScreenPresenter::findOpen(const QString &form) const { return ui::findOpenScreen(form); }

void ScreenPresenter::present(QWidget *screen, const QString &, const QVariantMap &, Show show)
{
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // In front of the main window whose menu or list bar opened it, also once
    // that click has been handled and once a modal loop has shown it.
    const auto toFront = [screen] {
        screen->raise();
        screen->activateWindow();
    };
    QTimer::singleShot(0, screen, toFront);
    if (show != Show::Modal) {
        screen->show();
        toFront();
        return;
    }
    screen->setWindowModality(Qt::ApplicationModal);
    if (auto *dialog = qobject_cast<QDialog *>(screen)) {
        dialog->exec();
        return;
    }
    // A modal screen built as a plain widget: wait until it is closed.
    QPointer<QWidget> guard(screen);
    QEventLoop loop;
    QObject::connect(screen, &QObject::destroyed, &loop, &QEventLoop::quit);
    screen->show();
    toFront();
    if (guard)
        loop.exec();
}

ScreenPresenter &ScreenPresenter::current() { return *g_currentPresenter; }
void ScreenPresenter::setCurrent(ScreenPresenter *presenter) { g_currentPresenter = presenter ? presenter : &g_realPresenter; }

RecordingPresenter::RecordingPresenter(const ui::ScreenRegistry *registry)
    : ScreenPresenter(registry), m_previous(&ScreenPresenter::current())
{
    ScreenPresenter::setCurrent(this);
}

RecordingPresenter::~RecordingPresenter()
{
    clear();
    ScreenPresenter::setCurrent(m_previous == this ? nullptr : m_previous);
}

QStringList RecordingPresenter::forms() const
{
    QStringList out;
    for (const Opened &o : m_opened)
        out << o.form;
    return out;
}

void RecordingPresenter::clear()
{
    for (Opened &o : m_opened)
        delete o.screen.data();
    m_opened.clear();
}

QWidget *RecordingPresenter::findOpen(const QString &form) const
{
    for (const Opened &o : m_opened)
        if (o.form == form && o.screen && o.show == Show::Modeless)
            return o.screen;
    return nullptr;
}

void RecordingPresenter::present(QWidget *screen, const QString &form, const QVariantMap &mode, Show show)
{
    m_opened.append({form, mode, show, screen});
}

} // namespace tarvelo::app::shell
