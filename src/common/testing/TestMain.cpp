// The one main() of every test executable: a QApplication without a display,
// right to left like the programs, then GoogleTest.
#include <QApplication>
#include <QDir>
#include <QSaveFile>
#include <gtest/gtest.h>

namespace {
// The display screens are checked against: 1024x768 at 96 dpi.
QByteArray smallDesktop()
{
    const QString path = QDir::temp().filePath(QStringLiteral("tarvelo-offscreen-1024x768.json"));
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(R"({"screens":[{"name":"desk","x":0,"y":0,"width":1024,"height":768,)"
                R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        f.commit();
    }
    return "offscreen:configfile=" + path.toUtf8();
}
} // namespace

int main(int argc, char **argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", smallDesktop());
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
