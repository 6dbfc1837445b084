// Every screen the program opens, over tables that hold a row each: every
// editable widget it holds (found from the widgets: line edits, editable
// combo boxes, text edits, and every column of a grid a user types into,
// with a record picked, a new one begun and one opened for editing, and
// every window the screen opens meanwhile) was made with the kind of what it
// holds. One made without a kind fails the walk, named with its screen.
#include "main/tests/BoxKinds.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/ScreenKeys.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <set>

using namespace tarvelo;

namespace {

// Reads every window shown while it lives: a dialog a screen opens of its own.
class ShownWindows : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow() && !tests::qtsOwn(w))
                for (const QString &u : tests::undeclared(w))
                    found.insert(u);
        return false;
    }
    std::set<QString> found;
};

class BoxKindWalkTest : public tests::ProgramScreensTest {
protected:
    void SetUp() override
    {
        ProgramScreensTest::SetUp();
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/01/05");
        for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId, db::Role::Sms})
            tests::fillForWalks(database(role), role);
        tests::putInYear(mainDb(), db::Role::Main, 1403);
    }
};

TEST_F(BoxKindWalkTest, EveryEditableWidgetOfEveryScreenIsMadeWithItsKind)
{
    for (int i = 0; i < 1000; ++i)
        messages.answerNext(false);
    tests::ModalCloser closer;
    auto all = tests::everyOpening();
    if (const QString only = qEnvironmentVariable("TARVELO_WALK_FORM"); !only.isEmpty())
        all.erase(std::remove_if(all.begin(), all.end(), [&](const auto &o) { return o.first != only; }), all.end());
    QStringList faults;
    int screens = 0, boxes = 0, columns = 0;
    for (const auto &[form, mode] : all) {
        const QString name = form + (mode.isValid() ? QLatin1Char(' ') + mode.toString() : QString());
        ShownWindows shown;
        std::unique_ptr<QWidget> screen = tests::openShown(form, mode, session);
        if (!screen)
            continue;
        ++screens;
        std::set<QString> found = shown.found;
        const auto look = [&] {
            if (!screen)
                return;
            for (const QString &u : tests::undeclared(screen.get()))
                found.insert(u);
        };
        look();
        boxes += int(tests::editableBoxes(screen.get()).size());
        tests::chooseFirstRow(screen.get());
        look();
        if (tests::press(screen.get(), tests::kNew))
            look();
        if (screen && screen->isVisible() && tests::press(screen.get(), tests::kEdit))
            look();
        if (screen)
            columns += int(tests::editableColumns(screen.get()).size());
        found.insert(shown.found.begin(), shown.found.end());
        for (const QString &u : found)
            faults << name + QStringLiteral(": ") + u;
        if (screen)
            screen->hide();
        QApplication::processEvents();
    }
    closer.stop();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " editable widgets made without a kind:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
    std::cout << screens << " screens, " << boxes << " boxes, " << columns << " grid columns typed into" << std::endl;
    EXPECT_GT(screens, 150);
}

} // namespace
