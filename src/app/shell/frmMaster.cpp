/*
 * Builds the main window in its constructor, then fills it in load. Menus and list bar come from
 * the same command table, and a click in either ends in m_runner, which also calls back into the
 * window to choose a background or leave the program. The widgets must exist before load runs,
 * since it writes to the status panels, the note rows and the picture label. Closing the window
 * goes through OrderlyExit, which can refuse it.
 */
#include "app/shell/frmMaster.h"
#include "common/ui/FileDialog.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/MainWindowService.h"
#include "app/shell/ModeGlobals.h"
#include "app/shell/OrderlyExit.h"
#include "app/shell/ScreenPresenter.h"
#include "app/shell/ShellTexts.h"
#include "app/shell/Workstation.h"
#include "common/core/Clock.h"
#include "common/core/DataFolder.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBox>
#include <QVBoxLayout>

namespace tarvelo::app::shell {

namespace {
// A list-bar item's picture: the first letter of its caption on a disc of
// its group's colour, so that items differ at a glance (no picture files ship).
QIcon captionIcon(const QString &caption, int group)
{
    QPixmap pixmap(64, 64);
    // A new pixmap's content is undefined, so it is cleared before the disc is drawn; the corners
    // stay transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Hues step by 47 degrees per group and wrap at 360: group 1 gets 47, group 8 gets 376 - 360 =
    // 16. Neighbouring groups therefore get clearly different colours.
    p.setBrush(QColor::fromHsv((group * 47) % 360, 140, 200));
    p.drawEllipse(pixmap.rect().adjusted(2, 2, -2, -2));
    QFont f = p.font();
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    const QString letter = caption.trimmed().left(1);
    p.drawText(pixmap.rect(), Qt::AlignCenter, letter);
    return QIcon(pixmap);
}
} // namespace

frmMaster::frmMaster(Session &session, QWidget *parent) : QMainWindow(parent), m_session(session), m_runner(session)
{
    setObjectName(QStringLiteral("frmMaster"));
    setLayoutDirection(Qt::RightToLeft);
    // Closing deletes the window, so it must be created with new, and pointers to it or its
    // widgets end with an accepted close.
    setAttribute(Qt::WA_DeleteOnClose);
    m_runner.onBackgroundPicture = [this] { chooseBackground(); };
    // A full exit started by a command passes Ask::No, whereas closing the window passes Ask::Yes.
    m_runner.onFullExit = [this] { OrderlyExit::run(m_session, OrderlyExit::Ask::No); };

    auto *central = new QWidget(this);
    auto *row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    SSListBar1 = new QToolBox(central);
    SSListBar1->setObjectName(QStringLiteral("SSListBar1"));
    SSListBar1->setFixedWidth(220);
    auto *area = new QWidget(central);
    area->setObjectName(QStringLiteral("picBack"));
    imgBack1 = new QLabel(area);
    imgBack1->setObjectName(QStringLiteral("imgBack1"));
    // The label scales its pixmap to its own size, and the Ignored policy below keeps the
    // picture's size from dictating the layout. Without it a large picture would force the window
    // to grow.
    imgBack1->setScaledContents(true);
    // The picture fills the area at any window size, from the first showing on.
    imgBack1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *fill = new QVBoxLayout(area);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(imgBack1);
    // The board is a child of the area but is not added to its layout, so it floats over the
    // picture at the geometry set in buildNotesBoard.
    fraTablo = new QGroupBox(texts::kNotesBoard, area);
    row->addWidget(SSListBar1);
    row->addWidget(area, 1);
    setCentralWidget(central);

    for (int i = 0; i < 7; ++i) {
        panels[size_t(i)] = new QLabel(this);
        panels[size_t(i)]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        // Only the first panel has a stretch factor, so it takes the spare width and the other six
        // keep to their text.
        statusBar()->addWidget(panels[size_t(i)], i == 0 ? 1 : 0);
    }
    // The first panel names the open database: a path or a URL reads left to right.
    panels[0]->setLayoutDirection(Qt::LeftToRight);
    panels[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buildMenus();
    buildListBar();
    buildNotesBoard();
    // Shown maximised; this is the size it returns to, and fits 1024×768.
    resize(1000, 700);

    clock.setInterval(1000);
    connect(&clock, &QTimer::timeout, this,
            [this] { panels[5]->setText(Clock::current().now().time().toString(QStringLiteral("HH:mm"))); });
    clock.start();
    // The first timeout comes a second after the start; this fills the panel until then.
    panels[5]->setText(Clock::current().now().time().toString(QStringLiteral("HH:mm")));
    ui::guarded(QStringLiteral(" Form_Load "), [this] { load(); });
}

void frmMaster::buildMenus()
{
    QMap<QString, QMenu *> menus;
    for (const MenuPlace &p : menuPlaces()) {
        const int slash = p.id.indexOf(QLatin1Char('/'));
        // An id without a slash is a top-level menu; an id such as a/b becomes submenu b of menu
        // a. The parent is looked up among the menus built so far, so menuPlaces must list it
        // before its children. The map keeps the full id, which is what a command's place refers
        // to.
        QMenu *m = slash < 0 ? menuBar()->addMenu(p.caption) : menus.value(p.id.left(slash))->addMenu(p.caption);
        m->setObjectName(p.id.mid(slash + 1));
        menus.insert(p.id, m);
    }
    for (const Command *c : commandsAt(Surface::Menu)) {
        QMenu *m = menus.value(c->place);
        // The separator goes above the command that carries the flag.
        if (c->separator)
            m->addSeparator();
        QAction *a = m->addAction(c->caption);
        // The object name is the link back to the command: refreshAvailability and menuAction both
        // find the action by it.
        a->setObjectName(c->id);
        if (!c->shortcut.isEmpty())
            a->setShortcut(QKeySequence(c->shortcut));
        // The main window's keys; other screens keep their own (F1 in the notes screen).
        a->setShortcutContext(Qt::WindowShortcut);
        // The lambda keeps the pointer to the command, so the command table must live as long as
        // this window.
        connect(a, &QAction::triggered, this, [this, c] { m_runner.run(*c, this); });
    }
}

void frmMaster::buildListBar()
{
    for (const ListGroup &g : listGroups()) {
        auto *list = new QListWidget(SSListBar1);
        list->setObjectName(QStringLiteral("SSListBar1_Group%1").arg(g.number));
        list->setIconSize(QSize(32, 32));
        // A long caption wraps onto a second line instead of running under a scroll bar.
        list->setWordWrap(true);
        list->setResizeMode(QListView::Adjust);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (const Command *c : commandsAt(Surface::ListBar, g.number)) {
            auto *item = new QListWidgetItem(captionIcon(c->caption, g.number.toInt()), c->caption, list);
            // The id travels with the item, because the caption is only display text; the click
            // handler and refreshAvailability read it from this role.
            item->setData(Qt::UserRole, c->id);
            item->setToolTip(c->caption);
        }
        // The handler compares the clicked item's key exactly with the command keys.
        connect(list, &QListWidget::itemClicked, this,
                [this](QListWidgetItem *item) { m_runner.run(Surface::ListBar, item->data(Qt::UserRole).toString(), this); });
        SSListBar1->addItem(list, g.caption);
    }
    SSListBar1->setCurrentIndex(1);
    // Runs after both the menus and the list bar are built, as it walks over both.
    refreshAvailability();
}

void frmMaster::refreshAvailability()
{
    for (QAction *a : findChildren<QAction *>()) {
        // Actions whose name matches no menu command are left as they are.
        if (const Command *c = findCommand(Surface::Menu, a->objectName()))
            a->setEnabled(CommandRunner::isAvailable(*c));
    }
    for (int g = 0; g < SSListBar1->count(); ++g) {
        auto *list = qobject_cast<QListWidget *>(SSListBar1->widget(g));
        for (int i = 0; list && i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            const Command *c = findCommand(Surface::ListBar, item->data(Qt::UserRole).toString());
            // Unlike a menu action, an item whose id matches no command is disabled.
            const bool on = c && CommandRunner::isAvailable(*c);
            item->setFlags(on ? (item->flags() | Qt::ItemIsEnabled) : (item->flags() & ~Qt::ItemIsEnabled));
        }
    }
}

QAction *frmMaster::menuAction(const QString &id) const
{
    for (QAction *a : findChildren<QAction *>())
        if (a->objectName() == id)
            return a;
    return nullptr;
}

void frmMaster::buildNotesBoard()
{
    fraTablo->setObjectName(QStringLiteral("fraTablo"));
    auto *v = new QVBoxLayout(fraTablo);
    cmdClose = new QPushButton(QStringLiteral("X"), fraTablo);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setFixedWidth(24);
    v->addWidget(cmdClose, 0, Qt::AlignLeft);
    for (int i = 0; i < 8; ++i) {
        // A spacer label goes above the sixth row and another above the seventh, setting the sixth
        // row apart from its neighbours.
        if (i == 5 || i == 6) {
            auto *spacer = new QLabel(fraTablo);
            spacer->setObjectName(i == 5 ? QStringLiteral("SSPanel28") : QStringLiteral("SSPanel30"));
            v->addWidget(spacer);
        }
        auto *l = new QLabel(fraTablo);
        l->setObjectName(QStringLiteral("lbl0%1").arg(i + 1));
        l->setCursor(Qt::PointingHandCursor);
        // QLabel has no clicked signal, so eventFilter watches the rows for a mouse release.
        l->installEventFilter(this);
        noteRows[size_t(i)] = l;
        v->addWidget(l);
    }
    fraTablo->setGeometry(20, 20, 320, 300);
    fraTablo->hide();
    connect(cmdClose, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { fraTablo->hide(); }); });
}

bool frmMaster::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (QLabel *l : noteRows) {
            if (watched == l) {
                ui::guarded(ui::kBlankLabel, [this] { openNotes(); });
                // The release is consumed here; events for other objects, and other events of the
                // rows, go on to the base class.
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMaster::openNotes()
{
    // Every title opens the notes screen on its own first note.
    ModeGlobals::set(QStringLiteral("AghsatFormMode"), 2);
    ScreenPresenter::current().open(QStringLiteral("FrmAghsat"), m_session, {{QStringLiteral("AghsatFormMode"), 2}}, Show::Modal, {}, this);
}

// Fills the finished window in order: title, status panels, startup work, notes board, messages
// and last the background. The startup messages come after the board is filled, and the picture is
// laid out only once they have been shown.
void frmMaster::load()
{
    setWindowTitle(texts::kProgramCaption + QStringLiteral(" - ") + texts::kVersion);
    SSListBar1->setCurrentIndex(1);
    const QStringList p = MainWindowService::statusPanels(m_session);
    for (int i = 0; i < 7; ++i)
        if (i != 5)
            panels[size_t(i)]->setText(p.value(i));
    panels[1]->setToolTip(p.value(1));
    const StartupReport report = MainWindowService::start(m_session);
    const QStringList notes = MainWindowService::noteTitles(m_session);
    // Counts on at most eight titles, one for each label in noteRows; with none the board stays
    // hidden.
    for (int i = 0; i < notes.size(); ++i)
        noteRows[size_t(i)]->setText(notes.at(i));
    fraTablo->setVisible(!notes.isEmpty());
    for (const QString &m : report.messages)
        ui::Messages::refuse(m);
    if (m_session.connections.has(db::Role::Path))
        if (const auto row = PathStore::read(m_session.database(db::Role::Path)))
            if (!DataFolder::isDatabaseFile(row->photoPath))
                m_background = row->photoPath;
    layoutBackground();
}

void frmMaster::layoutBackground()
{
    // A missing or unreadable picture simply shows none.
    imgBack1->setPixmap(ui::pictureFile(m_background));
    // The board shares its parent with the picture label and has to lie above it to be seen and
    // clicked.
    fraTablo->raise();
}

void frmMaster::chooseBackground()
{
    const auto chosen = FileDialogs::current().openFile(this, QString(), DataFolder::path(), QStringLiteral("Image File (*.jpg)"));
    // A database typed into the dialog is never read, shown nor remembered.
    if (chosen && ui::refuseDatabaseFile(*chosen))
        return;
    // A cancelled dialog arrives here as an empty optional, together with the present picture, and
    // the result becomes the new background either way.
    m_background = BackgroundPicture::choose(m_session, m_background, chosen);
    layoutBackground();
}

void frmMaster::closeEvent(QCloseEvent *event)
{
    // A close that arrives while an exit is already running is accepted without asking again.
    // Otherwise the result of run decides, and a false result keeps the window open.
    if (OrderlyExit::inProgress() || OrderlyExit::run(m_session, OrderlyExit::Ask::Yes, this))
        event->accept();
    else
        event->ignore();
}

} // namespace tarvelo::app::shell
