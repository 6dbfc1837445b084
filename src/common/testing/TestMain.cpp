// The one main() of every test executable: a QApplication without a display,
// right to left like the programs, then GoogleTest.
#include "common/core/Secrets.h"
#include "common/testing/ServerUse.h"
#include "common/ui/NumberBoxes.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <atomic>
#include <dlfcn.h>

namespace {
std::atomic<const QThread *> g_guiThread{nullptr};
} // namespace

// The raster engine cuts a large fill (a window's background, a grid's
// rows) into pieces for Qt's thread pool and waits for them, unless the
// painting thread is a pool thread already. In a test program, with every
// core running tests, each of those hand-offs is two switches of thread for
// work the painting thread does as fast alone: a screen walk spent about a
// tenth of its time on them. The pixels are the same either way, so the
// test programs count the GUI thread as a pool thread and it fills alone;
// the programs themselves paint as Qt does.
bool QThreadPool::contains(const QThread *thread) const
{
    if (thread && thread == g_guiThread.load(std::memory_order_relaxed))
        return true;
    using Contains = bool (*)(const QThreadPool *, const QThread *);
    static const auto qtOwn = reinterpret_cast<Contains>(dlsym(RTLD_NEXT, "_ZNK11QThreadPool8containsEPK7QThread"));
    return qtOwn && qtOwn(this, thread);
}

namespace {
// The display screens are checked against: 1024x768 at 96 dpi. Each test
// process writes its own file: the platform ends the process when the file it
// is named is missing or half written, and ctest starts many at once.
QByteArray smallDesktop(QTemporaryFile &file)
{
    file.setFileTemplate(QDir::temp().filePath(QStringLiteral("tarvelo-offscreen-XXXXXX.json")));
    if (!file.open())
        return "offscreen";
    file.write(R"({"screens":[{"name":"desk","x":0,"y":0,"width":1024,"height":768,)"
               R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    file.flush();
    return "offscreen:configfile=" + file.fileName().toUtf8();
}
} // namespace

int main(int argc, char **argv)
{
    // A screen may write into the user's own folders (a backup goes to his
    // documents by default): a test program has a home of its own, so no
    // test leaves a file in the home of whoever runs it.
    QTemporaryDir home(QDir::temp().filePath(QStringLiteral("tarvelo-home-XXXXXX")));
    if (home.isValid()) {
        qputenv("HOME", QFile::encodeName(home.path()));
        for (const char *folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qunsetenv(folder);
    }
    QTemporaryFile desktop; // read by the platform while the application starts
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", smallDesktop(desktop));
    QApplication app(argc, argv);
    g_guiThread = app.thread();
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // A test checks what a password opens, not how dear it is to guess.
    tarvelo::useCheapestSecretHashingForTests();
    ::testing::InitGoogleTest(&argc, argv);
    // A box read as a kind nobody declared for it fails the test that typed
    // into it or saved it: the program would only guess what it holds.
    tarvelo::ui::watchUndeclared([](const QWidget *, const QString &why) { ADD_FAILURE() << why.toStdString(); });
    tarvelo::fixture::recordServerUse();
    return RUN_ALL_TESTS();
}
