#pragma once
// The device component of the maker "شرکت سروش پيام آسيا": the console only
// asks it to open the device. It is provided by whoever installs one (a
// plug-in of the installation, or a test's fake); without one, opening fails.
#include <QString>

#include <functional>
#include <memory>

namespace tarvelo::callerid {

class MakerDeviceComponent {
public:
    virtual ~MakerDeviceComponent() = default;
    // "Ok" when the device opened.
    virtual QString OpenDevice(int argument) = 0;
};

using MakerDeviceFactory = std::function<std::unique_ptr<MakerDeviceComponent>()>;
void setMakerDeviceFactory(MakerDeviceFactory factory);
// Throws AppError 429 when no component is installed.
std::unique_ptr<MakerDeviceComponent> createMakerDevice();

} // namespace tarvelo::callerid
