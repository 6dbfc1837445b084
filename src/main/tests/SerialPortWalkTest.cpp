// Every screen of the program, opened with every device switch on while the
// devices on the serial ports open but refuse their line settings: whatever
// the user is told about it is Persian and says which port.
#include "callerid/core/CallerIdSettings.h"
#include "callerid/core/CallerIdTexts.h"
#include "callerid/core/ConsoleTexts.h"
#include "common/testing/PtyPair.h"
#include "common/ui/CardReaderSwitch.h"
#include "main/tests/ProgramScreensFixture.h"

#include <QCheckBox>
#include <QPointer>
#include <QRegularExpression>

#include <iostream>

using namespace tarvelo;

namespace {

class SerialPortWalkTest : public tests::ProgramScreensTest {};

// Latin letters left once the ports' names and line settings ("9600,n,8,1")
// are taken out, and an error box's
// number and routine name before its description: a text of the system's, not the user's.
bool readsEnglish(QString text)
{
    static const QRegularExpression port(QStringLiteral("COM\\d+( \\([^)]*\\))?"));
    static const QRegularExpression settings(QStringLiteral("\\d+,[nmeos],\\d,[\\d.]+"));
    static const QRegularExpression routine(QStringLiteral("^\\d+ +[A-Za-z_]+ +"));
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    text.remove(port);
    text.remove(settings);
    text.remove(routine);
    return text.contains(latin);
}

TEST_F(SerialPortWalkTest, APortThatRefusesItsSettingsIsNamedInPersianOnEveryScreen)
{
    // The card or wristband reader on COM1, a caller-ID box of its own on COM2.
    session.settings.set(QStringLiteral("chk13"), 1);
    session.settings.set(QStringLiteral("chk15"), 1);
    mainDb().exec(QStringLiteral("DELETE FROM Res_CallerID"));
    callerid::CallerIdSettings box;
    box.haveCallerId = true;
    box.maker = callerid::texts::kMakerCaspian;
    box.port1 = 2;
    box.saveCalls = true;
    box.save(mainDb());
    fixture::RefusingPorts ports({1, 2});
    app::shell::RecordingPresenter presenter;
    tests::ModalCloser closer;
    QStringList faults, refusedOn;
    for (const auto &[form, mode] : tests::everyOpening()) {
        const QString name = form + QLatin1Char(' ') + mode.toString();
        ui::forgetReportedReaders();
        messages.clear();
        const int before = ports.refused();
        const std::unique_ptr<QWidget> owned = tests::openShown(form, mode, session);
        if (!owned)
            continue;
        QPointer<QWidget> w = owned.get();
        // The reader a screen opens at the user's word.
        for (QCheckBox *reader : w->findChildren<QCheckBox *>(QStringLiteral("chkMabna")))
            if (w && reader->isEnabled())
                reader->setChecked(true);
        QApplication::processEvents();
        if (ports.refused() == before)
            continue;
        refusedOn << name;
        bool named = false;
        for (const auto &shown : messages.shown()) {
            if (readsEnglish(shown.text))
                faults << name + QStringLiteral(": English: ") + shown.text;
            // The caller-ID settings panel's own sentence for it.
            named = named || shown.text.contains(QRegularExpression(QStringLiteral("COM[12] ")))
                    || shown.text == callerid::console_texts::kPortNotRecognised;
        }
        if (!named)
            faults << name + QStringLiteral(": no word of the port: ") + messages.texts().join(QStringLiteral(" / "));
        if (w)
            w->hide();
        QApplication::processEvents();
    }
    closer.stop();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // The canteen, the withdrawal screen and an order form's caller list among them.
    for (const char *screen : {"frmTablet600", "FrmEtebar", "FrmSefareshEsayBig"})
        EXPECT_TRUE(std::any_of(refusedOn.cbegin(), refusedOn.cend(), [&](const QString &s) { return s.startsWith(QLatin1String(screen)); }))
            << screen << " opened no port; those that did: " << refusedOn.join(QStringLiteral(", ")).toStdString();
    std::cout << refusedOn.size() << " screens opened a refusing port: " << refusedOn.join(QStringLiteral(", ")).toStdString() << std::endl;
}

} // namespace
