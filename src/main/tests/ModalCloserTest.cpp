// The walks' closer of windows a screen opens of its own: it closes those,
// and never the screen a walk is at, modal though that screen is (the
// program's table maintenance opens modal), or the walk would find it gone
// whenever the closer's timer came due while it was there.
#include "main/tests/ProgramScreensFixture.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace tarvelo;

namespace {

class ModalCloserTest : public tests::ProgramScreensTest {};

// A modal dialog over `parent`, shown and in front.
std::unique_ptr<QDialog> modalOver(QWidget *parent)
{
    auto d = std::make_unique<QDialog>(parent);
    d->setModal(true);
    d->show();
    QApplication::processEvents();
    return d;
}

TEST_F(ModalCloserTest, SparesTheModalScreenATestOpenedAndClosesTheWindowsOpenedOverIt)
{
    tests::ModalCloser closer;
    closer.stop(); // swept here, not by the clock
    const std::unique_ptr<QWidget> screen = tests::openShown(QStringLiteral("frmChange"), {}, session);
    ASSERT_TRUE(screen);
    ASSERT_EQ(QApplication::activeModalWidget(), screen.get()) << "the screen opened modal";
    closer.sweep();
    EXPECT_TRUE(screen->isVisible()) << "the walk's own screen was closed";

    // Opened by the screen over itself, or over nothing: closed, the screen kept.
    for (QWidget *parent : {static_cast<QWidget *>(screen.get()), static_cast<QWidget *>(nullptr)}) {
        SCOPED_TRACE(parent ? "over the screen" : "over nothing");
        const std::unique_ptr<QDialog> own = modalOver(parent);
        ASSERT_EQ(QApplication::activeModalWidget(), own.get());
        closer.sweep();
        EXPECT_FALSE(own->isVisible());
        EXPECT_TRUE(screen->isVisible());
    }
}

TEST_F(ModalCloserTest, SparesWhatIsOpenedFromItsOpenerAndClosesWhatThatOpens)
{
    QWidget opener;
    tests::ModalCloser closer(&opener);
    closer.stop();
    const std::unique_ptr<QDialog> fromOpener = modalOver(&opener);
    closer.sweep();
    EXPECT_TRUE(fromOpener->isVisible());
    const std::unique_ptr<QDialog> own = modalOver(fromOpener.get());
    closer.sweep();
    EXPECT_FALSE(own->isVisible());
    EXPECT_TRUE(fromOpener->isVisible());
}

} // namespace
