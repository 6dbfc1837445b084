// Every screen the program registers, opened as the program opens it, with a
// record being entered (New) or edited (its first record picked, Edit
// pressed) and something typed into a box of the record: left by Escape, by
// the close box and by its return button. A screen that goes away without a
// question has dropped what was typed, a fault; one that asks is answered as
// the user who changes his mind does. Once the window is gone, no edit lock
// it took is left behind for the other workstations. The walk prints which
// screens it left how.
#include "accounting/core/VoucherLocks.h"
#include "app/shell/ScreenPresenter.h"
#include "common/testing/Typing.h"
#include "common/ui/record/RecordController.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/ScreenKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolBar>

#include <iostream>
#include <map>
#include <memory>
#include <set>

using namespace tarvelo;

namespace {

enum class Way { Escape, CloseBox, ReturnButton };

QString wayName(Way way)
{
    switch (way) {
    case Way::Escape: return QStringLiteral("Escape");
    case Way::CloseBox: return QStringLiteral("the close box");
    case Way::ReturnButton: return QStringLiteral("the return button");
    }
    return {};
}

// The boxes of a record: text boxes shown and locked while nothing is entered.
QList<QPointer<QLineEdit>> lockedBoxes(QWidget *screen)
{
    QList<QPointer<QLineEdit>> out;
    for (QLineEdit *e : screen->findChildren<QLineEdit *>())
        if (e->isVisibleTo(screen) && (!e->isEnabled() || e->isReadOnly()))
            out << e;
    return out;
}

// Screens that open with a record already being entered: every text box
// they show open is a box of that record.
const std::set<QString> &openedEntering()
{
    static const std::set<QString> forms{QStringLiteral("frmSanad")}; // a new voucher
    return forms;
}

// Order screens whose order begins with its first dish: a customer or table
// typed into an order with no line yet is no order, and closing drops it
// without a question, as their Parts say; with a line, every way out asks.
// Each with the test that proves the question once a line is there.
const std::map<QString, const char *> &ordersBeginWithALine()
{
    static const std::map<QString, const char *> forms{
        {QStringLiteral("FrmSefareshEsay"), "FrmSefareshEsayTest.ClosingAnOrderBeingEnteredAsksFirst"},
        {QStringLiteral("FrmSefareshEsayBig"), "FrmSefareshEsayBigSaveTest.ClosingOneWindowLeavesTheOtherWithItsInvoice"},
        {QStringLiteral("FrmSefareshEsayBigBiron"), "FrmSefareshEsayBigSalonTest's and FrmSefareshEsayBigSaveTest's closing tests (the same form)"},
        {QStringLiteral("FrmSefareshEsayBigSalon"), "DiningHallFormTest.ClosingAnOrderBeingEnteredAsksFirst"},
        {QStringLiteral("frmTablet600New"), "TabletScreenTest.ClosingWithALineEnteredAsksFirst"},
        {QStringLiteral("frmSefaresh"), "FrmSefareshTest.ClosingAnOrderWithLinesAsksFirst, FrmSefareshTest.ClosingWithALineOnlyInTheEditorAsksFirst"},
    };
    return forms;
}

QList<QPointer<QLineEdit>> openBoxes(QWidget *screen)
{
    QList<QPointer<QLineEdit>> out;
    for (QLineEdit *e : screen->findChildren<QLineEdit *>())
        if (e->isVisibleTo(screen) && e->isEnabled() && !e->isReadOnly())
            out << e;
    return out;
}

// The screen's return button: an action keyed Exit, or a button named or
// captioned so ("بازگشت", "خروج").
bool pressReturn(QWidget *screen)
{
    for (QToolBar *bar : screen->findChildren<QToolBar *>()) {
        if (!bar->isVisibleTo(screen))
            continue;
        for (QAction *a : bar->actions())
            if (a->objectName() == QLatin1String("Exit") && a->isEnabled() && a->isVisible()) {
                a->trigger();
                return true;
            }
    }
    for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(screen) && b->isEnabled()
            && (b->objectName() == QLatin1String("cmdExit") || b->text() == QStringLiteral("بازگشت") || b->text() == QStringLiteral("خروج"))) {
            b->click();
            return true;
        }
    return false;
}

struct Exit {
    bool entered = false; // a record was entered and a box of it typed into
    bool left = false;    // the way out was there
    QString box;          // the box typed into
    QString outcome;      // stayed, asked, closed
    QString fault;
};

class EditorExitWalkTest : public tests::ProgramScreensTest {
protected:
    void SetUp() override
    {
        ProgramScreensTest::SetUp();
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/01/05");
        for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId}) {
            tests::fillForWalks(database(role), role, QStringLiteral("1"));
            tests::putInYear(database(role), role, 1403);
        }
        // Voucher 1 of the year is temporary, so an editor opened on it takes
        // its lock; none is held when the walk starts.
        mainDb().exec(QStringLiteral("UPDATE AccMaster SET NoeSabt = ?"), {QStringLiteral("موقت")});
        mainDb().exec(QStringLiteral("DELETE FROM AccOpenSanad"));
    }

    // The edit locks left in the books, as another workstation reads them.
    int locksHeld() const { return int(accounting::core::VoucherLocks(openAnother(db::Role::Main), 1403).all().size()); }

    Exit walk(const QString &form, const QVariant &mode, bool fresh, Way way);
};

Exit EditorExitWalkTest::walk(const QString &form, const QVariant &mode, bool fresh, Way way)
{
    Exit out;
    std::unique_ptr<QWidget> w = tests::openShown(form, mode, session);
    if (!w)
        return out;
    const QList<QPointer<QLineEdit>> locked = lockedBoxes(w.get());
    const QList<QPointer<QLineEdit>> open = openBoxes(w.get());
    const auto controllers = w->findChildren<ui::RecordController *>();
    bool entering = false;
    for (ui::RecordController *c : controllers) {
        if (fresh && (c->state() == ui::RecordState::BrowseRows || c->state() == ui::RecordState::BrowseEmpty))
            c->triggerNew();
        if (!fresh && c->state() == ui::RecordState::BrowseRows) {
            tests::chooseFirstRow(w.get());
            c->triggerEdit();
        }
        entering = entering || c->isEntering();
    }
    if (!entering) {
        if (!fresh)
            tests::chooseFirstRow(w.get());
        entering = tests::press(w.get(), fresh ? tests::kNew : tests::kEdit);
    }
    QApplication::processEvents();
    // A box of the record the entry opened, that takes what is typed; else,
    // on a screen that opened entering, one of its open boxes.
    const QList<QPointer<QLineEdit>> boxes = entering ? locked : fresh && openedEntering().count(form) ? open : QList<QPointer<QLineEdit>>{};
    if (w->isVisible()) {
        for (QLineEdit *box : boxes) {
            if (!box || !box->isVisibleTo(w.get()) || !box->isEnabled() || box->isReadOnly())
                continue;
            const QString before = box->text();
            box->setFocus();
            box->selectAll();
            fixture::typeKeys(box, QStringLiteral("4321"));
            QApplication::processEvents();
            if (box->text() == before)
                continue;
            out.entered = true;
            out.box = box->objectName();
            messages.clear();
            for (int i = 0; i < 3; ++i)
                messages.answerNext(false);
            switch (way) {
            case Way::Escape:
                out.left = true;
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Way::CloseBox:
                out.left = true;
                w->close();
                break;
            case Way::ReturnButton:
                out.left = pressReturn(w.get());
                break;
            }
            QApplication::processEvents();
            int questions = 0;
            for (const auto &m : messages.shown())
                questions += m.kind == ui::Messages::Kind::Question ? 1 : 0;
            const bool asked = questions > 0;
            if (questions > 1)
                out.fault = QStringLiteral("asked %1 times: %2").arg(questions).arg(messages.texts().join(QStringLiteral(" / ")));
            if (!out.left)
                out.outcome = QStringLiteral("no return button");
            else if (w->isVisible())
                out.outcome = asked ? QStringLiteral("asked, stayed") : QStringLiteral("stayed");
            else if (asked)
                out.outcome = QStringLiteral("asked, closed");
            else if (ordersBeginWithALine().count(form)) {
                out.outcome = QStringLiteral("closed: an order with no line yet");
            } else {
                out.outcome = QStringLiteral("closed");
                out.fault = QStringLiteral("gone without a question, \"%1\" typed into %2 dropped").arg(box->text(), out.box);
            }
            break;
        }
    }
    // However the window goes, the locks it took go with it.
    w.reset();
    QApplication::processEvents();
    if (locksHeld() > 0) {
        const QString f = QStringLiteral("an edit lock is still held after the window is gone");
        out.fault = out.fault.isEmpty() ? f : out.fault + QStringLiteral("; ") + f;
        mainDb().exec(QStringLiteral("DELETE FROM AccOpenSanad"));
    }
    return out;
}

TEST_F(EditorExitWalkTest, EveryWayOutOfAnEditorAsksFirstAndLeavesNoLock)
{
    app::shell::RecordingPresenter presenter;
    tests::ModalCloser closer;
    auto all = tests::everyOpening();
    // Editors the command table opens only from a list, over the record picked there.
    all.append({QStringLiteral("frmSanad"), QVariantMap{{QStringLiteral("IsEditMode"), 1}, {QStringLiteral("CurrentSanadNumber"), 1}}});
    if (const QString only = qEnvironmentVariable("TARVELO_WALK_FORM"); !only.isEmpty())
        all.erase(std::remove_if(all.begin(), all.end(), [&](const auto &o) { return o.first != only; }), all.end());
    QStringList faults, walked;
    std::set<QString> editors;
    for (const auto &[form, mode] : all) {
        const QString name = form + (mode.typeId() == QMetaType::QVariantMap ? QStringLiteral(" over a listed record")
                                     : mode.isValid()                        ? QLatin1Char(' ') + mode.toString()
                                                                             : QString());
        for (bool fresh : {true, false})
            for (Way way : {Way::Escape, Way::CloseBox, Way::ReturnButton}) {
                const Exit o = walk(form, mode, fresh, way);
                const QString how = QStringLiteral("%1, %2").arg(fresh ? QStringLiteral("new record") : QStringLiteral("first record edited"), wayName(way));
                if (o.entered) {
                    editors.insert(form);
                    walked << QStringLiteral("%1 (%2, %3): %4").arg(name, how, o.box, o.outcome);
                }
                if (!o.fault.isEmpty())
                    faults << QStringLiteral("%1 (%2): %3").arg(name, how, o.fault);
            }
    }
    closer.stop();
    std::cout << "editors left with something typed:\n  " << walked.join(QStringLiteral("\n  ")).toStdString() << std::endl;
    EXPECT_TRUE(faults.isEmpty()) << "ways out that drop what was typed or keep a lock:\n" << faults.join(QLatin1Char('\n')).toStdString();
    if (qEnvironmentVariableIsSet("TARVELO_WALK_FORM"))
        return;
    // The walk reaches the editors whose way out is known to matter.
    for (const char *form : {"frmSanad", "frmDaryaftany"})
        EXPECT_TRUE(editors.count(QString::fromLatin1(form))) << form << " was not walked";
}

} // namespace
