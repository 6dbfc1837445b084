// The one main() of every test executable: a QApplication without a display,
// right to left like the programs, then GoogleTest.
#include "common/core/Secrets.h"
#include "common/testing/ServerUse.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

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
    QTemporaryFile desktop; // read by the platform while the application starts
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", smallDesktop(desktop));
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // A test checks what a password opens, not how dear it is to guess.
    tarvelo::useCheapestSecretHashingForTests();
    ::testing::InitGoogleTest(&argc, argv);
    tarvelo::fixture::recordServerUse();
    return RUN_ALL_TESTS();
}
