#include "common/ui/CardReaderSwitch.h"

#include "common/core/AppError.h"
#include "common/serial/SerialPort.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

namespace tarvelo::ui {

namespace {
constexpr int kInvalidPort = 8002;
}

bool openCardReader(serial::CardReader &reader, int oldPortNumber)
{
    try {
        reader.open(oldPortNumber);
        return true;
    } catch (const AppError &e) {
        reader.close();
        if (e.number() == kInvalidPort)
            Messages::refuse(QStringLiteral("پورت وارد شده براي دستگاه کارت خوان معتبر نمي باشد"));
        else
            Messages::error(e.number(), kBlankLabel, e.description());
        return false;
    }
}

void switchCardReader(serial::CardReader &reader, bool on)
{
    if (on)
        openCardReader(reader);
    else
        reader.close();
}

} // namespace tarvelo::ui
