/*
 * A modal dialog lists goods from GoodsCatalogue, narrows them as the user types and hands the
 * chosen one back. Clicks on the two order buttons and changes of the text both end in fill(),
 * which reloads the grid. A double click or Enter ends in pickCurrent(), which reads the current
 * row, writes it into the asking form by request code, keeps it in m_picked and closes the dialog.
 * The grid's hidden state is shared between these steps: hidden means there is nothing to pick.
 * pickGoods() runs the whole round and returns the result.
 */
#include "app/definitions/GoodsPicker.h"
#include "common/ui/StoredChoice.h"
#include "app/definitions/DefinitionTexts.h"
#include "common/session/Session.h"
#include "common/ui/Screens.h"
#include "common/ui/Grid.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo::app::definitions {

namespace {

QVector<ui::GridColumn> goodsColumns()
{
    // The unit column has no heading but must stay in the list, because pickCurrent() reads the
    // unit from the grid by this name. The code has to remain at index 1, the cell fill() and
    // eventFilter() make current.
    return {{QStringLiteral("idKala"), {}, 0},
            {QStringLiteral("txtCodeKala"), text::kHeadGoodsCode, 1000},
            {QStringLiteral("txtNameKala"), text::kHeadGoodsName, 3200},
            {QStringLiteral("cmbVahedAsli"), {}, 0}};
}

// Goes by the widget's real class, so callers need not know whether a form uses a line edit, a
// combo box or a label. A null widget fails all three casts, so a control the form does not have
// is skipped without an error.
void setControlText(QWidget *w, const QString &value)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(value);
    else if (auto *c = qobject_cast<QComboBox *>(w))
        ui::showStored(c, value);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(value);
}

} // namespace

// The session is kept by reference and the asker as a plain pointer, so both must outlive the
// dialog. The signals are connected before the first load at the end.
frmCode::frmCode(const Session &session, int request, QWidget *asker, QWidget *parent)
    : QDialog(parent), m_session(session), m_request(request), m_asker(asker)
{
    setObjectName(QStringLiteral("frmCode"));
    // No caption of its own: the program's title, as its message boxes show.
    setWindowTitle(ui::Messages::title());
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);
    auto *v = new QVBoxLayout(this);
    Toolbar8 = new QToolBar(this);
    Toolbar8->setObjectName(QStringLiteral("Toolbar8"));
    QAction *exit = Toolbar8->addAction(text::kExit);
    exit->setObjectName(QStringLiteral("Exit"));
    // Leaving this way never touches m_picked, so the caller gets an empty result.
    connect(exit, &QAction::triggered, this, &QDialog::reject);
    v->addWidget(Toolbar8);
    auto *h = new QHBoxLayout;
    optDesk = new QRadioButton(text::kHeadGoodsName, this);
    optDesk->setObjectName(QStringLiteral("optDesk"));
    optCode = new QRadioButton(text::kHeadGoodsCode, this);
    optCode->setObjectName(QStringLiteral("optCode"));
    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    // What is searched for: part of a name, or a code typed or read off a label.
    ui::wordsBox(txtCode);
    h->addWidget(optDesk);
    h->addWidget(optCode);
    h->addWidget(txtCode);
    v->addLayout(h);
    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    // Hidden while it is filled, and while no good is found: its room stays,
    // so the picker opens at the size its goods are shown in.
    ui::keepRoomWhenHidden(Grid);
    v->addWidget(Grid);
    // The filter sees the key presses of both widgets before they do; eventFilter() relies on that
    // to move between them and to catch Enter in the grid.
    txtCode->installEventFilter(this);
    Grid->installEventFilter(this);

    // textChanged also fires when the program changes the text, which sortBy() makes use of. The
    // button checked at that moment decides whether the text is read as a code or as part of a
    // name.
    connect(txtCode, &QLineEdit::textChanged, this, [this](const QString &t) {
        ui::guarded(QStringLiteral(" FillterData "), [&] { fill(GoodsCatalogue(m_session.main()).filtered(t, optCode->isChecked())); });
    });
    // The clicked signal comes only from the user: setChecked() in the load below does not raise
    // it, so the opening list is read once and no sort runs twice.
    connect(optCode, &QRadioButton::clicked, this, [this] { ui::guarded(QStringLiteral(" optCode_Click "), [this] { sortBy(true); }); });
    connect(optDesk, &QRadioButton::clicked, this, [this] { ui::guarded(QStringLiteral(" optDesk_Click "), [this] { sortBy(false); }); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { pickCurrent(); });

    ui::guarded(QStringLiteral(" Form_Load "), [this] {
        optDesk->setChecked(true);
        const auto rows = GoodsCatalogue(m_session.main()).active(false);
        // An empty list is still passed to fill(), which then leaves the grid hidden.
        if (rows.isEmpty())
            ui::Messages::refuse(text::kNoGoods);
        fill(rows);
    });
}

void frmCode::fill(const QVector<QSqlRecord> &rows)
{
    // Hiding comes first so that an early return on no rows leaves the grid hidden, the state
    // pickCurrent() checks before it reads a row.
    Grid->hide();
    ui::setupGrid(Grid, goodsColumns());
    ui::fillGrid(Grid, goodsColumns(), rows);
    // Both columns in view, however long the names, up to the screen's width.
    ui::keepColumnsInView(Grid);
    if (rows.isEmpty())
        return;
    // The first row becomes current at once, so Enter in the grid picks the top match without any
    // arrow key. Column 1 is the code; column 0 holds the record's id.
    Grid->setCurrentCell(0, 1);
    Grid->show();
}

// The clicked button is already checked when this runs, so the filter set off by clearing the box
// uses the new order too. With a box that was already empty no signal follows, and the active
// goods filled here stay listed.
void frmCode::sortBy(bool byCode)
{
    const auto rows = GoodsCatalogue(m_session.main()).active(byCode);
    if (rows.isEmpty())
        ui::Messages::refuse(text::kNoGoods);
    fill(rows);
    // Emptying a box that held text is itself a change: the filter then lists all goods.
    txtCode->clear();
    txtCode->setFocus();
}

void frmCode::pickCurrent()
{
    ui::guarded(QStringLiteral(" Grid_DblClick "), [this] {
        const int row = Grid->currentRow();
        // The current row is -1 when no cell is current, and a hidden grid offers nothing to pick;
        // in both cases the dialog stays open.
        if (Grid->isHidden() || row < 0 || row >= Grid->rowCount())
            return;
        PickedGoods g;
        g.code = ui::gridValue(Grid, row, QStringLiteral("txtCodeKala")).toLongLong();
        g.name = ui::gridValue(Grid, row, QStringLiteral("txtNameKala")).toString();
        g.unit = ui::gridValue(Grid, row, QStringLiteral("cmbVahedAsli")).toString();
        // The asker's controls are filled while the dialog is still open, and m_picked is set
        // before accept() ends exec(), so pickGoods() finds it ready. If the writing throws,
        // neither of the next two steps is reached.
        writeToAsker(g);
        m_picked = g;
        accept();
    });
}

void frmCode::writeToAsker(const PickedGoods &g)
{
    if (!m_asker)
        return;
    const QString code = QString::number(g.code);
    // The search goes through all levels below the asker and gives null for an unknown name, which
    // setControlText() ignores.
    auto child = [this](const char *name) { return m_asker->findChild<QWidget *>(QString::fromLatin1(name)); };
    switch (m_request) {
    case 104:
        // The grid is written only if it has a current row; the edit box after this block gets the
        // code either way.
        if (auto *grid = m_asker->findChild<QTableWidget *>(QStringLiteral("GridSanad")); grid && grid->currentRow() >= 0) {
            const int r = grid->currentRow();
            const QString values[] = {code, g.name, g.unit};
            for (int i = 0; i < 3; ++i) {
                // Code, name and unit go to columns 3, 4 and 5. A grid of five columns takes code
                // and name, then stops at i = 2, since 5 <= 3 + 2.
                if (grid->columnCount() <= 3 + i)
                    break;
                // A cell that was never filled has no item, and item() returns null for it; the
                // grid owns the one set here.
                if (!grid->item(r, 3 + i))
                    grid->setItem(r, 3 + i, new QTableWidgetItem);
                grid->item(r, 3 + i)->setText(values[i]);
            }
        }
        setControlText(child("txtEditSanad"), code);
        break;
    case 105:
        setControlText(child("txtRepCodeKala"), code);
        setControlText(child("lblRepKala"), g.name);
        break;
    case 107:
    case 110:
        setControlText(child("CodeKalaInAnbar"), code);
        break;
    case 108:
        setControlText(child("txtCodeB"), code);
        setControlText(child("DescCodeB"), g.name);
        break;
    case 109:
        setControlText(child("txtCodeNew"), code);
        setControlText(child("DescCodeNew"), g.name);
        break;
    default: // 106 answers through picked(); others write nowhere
        break;
    }
}

// Positions are measured inside the asker's window and added to that window's place on the screen.
// A null point means no place is laid down: there is no asker, the control is not found, or the
// request has no case here, as with 108 to 110.
QPoint frmCode::placeFor() const
{
    if (!m_asker)
        return {};
    const QWidget *win = m_asker->window();
    const QPoint origin = win->geometry().topLeft();
    auto geo = [this](const char *name) -> std::optional<QRect> {
        const QWidget *w = m_asker->findChild<QWidget *>(QString::fromLatin1(name));
        if (!w)
            return std::nullopt;
        return QRect(w->mapTo(m_asker->window(), QPoint(0, 0)), w->size());
    };
    // 535 twips of the old layout, about the height of a grid heading row and a caption.
    constexpr int kBelow = 36;
    switch (m_request) {
    case 104:
        // With the window at (100, 50), the edit box's left at 500 and the grid's top at 200, the
        // picker goes to (100 + 500 - 209, 50 + 200 + 36) = (391, 286).
        if (auto e = geo("txtEditSanad"), g = geo("GridSanad"); e && g)
            return origin + QPoint(e->left() - 209, g->top() + kBelow);
        break;
    case 105:
        if (auto l = geo("lblRepKala"))
            return origin + QPoint(l->left() + l->width(), l->top() + kBelow);
        break;
    case 106:
        if (auto n = geo("NameMadeh"))
            return origin + n->topLeft();
        break;
    case 107:
        if (auto b = geo("cmdCodeAnbar"))
            return origin + b->topLeft();
        break;
    default:
        break;
    }
    return {};
}

void frmCode::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QPoint p = placeFor();
    // A null point, which is (0, 0), leaves the dialog where it was put by default.
    if (!p.isNull())
        move(p);
    txtCode->setFocus();
}

void frmCode::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; only the gain moves
    // the focus, so typing can go on after a message box closes.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        txtCode->setFocus();
}

bool frmCode::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == txtCode && (key == Qt::Key_F6 || key == Qt::Key_Up)) {
        if (Grid->isVisible() || !Grid->isHidden()) {
            Grid->setFocus();
            if (Grid->rowCount() > 0)
                Grid->setCurrentCell(0, 1);
        }
        // The key is consumed even when the grid is hidden, so the focus then simply stays in the
        // box.
        return true;
    }
    if (watched == Grid) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pickCurrent();
            return true;
        }
        // Only the grid's Escape is handled here; pressed in the text box it passes on, and
        // QDialog closes itself on it.
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (key == Qt::Key_F6) {
            txtCode->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The result of exec() need not be checked, because m_picked is set only by a pick. It is returned
// by value, so it outlives the local dialog. Without an asker the dialog has no parent, writes to
// no form, and the pick is found only in the return value.
std::optional<PickedGoods> pickGoods(const Session &session, int request, QWidget *asker)
{
    frmCode picker(session, request, asker, asker ? asker->window() : nullptr);
    picker.exec();
    return picker.picked();
}

} // namespace tarvelo::app::definitions
