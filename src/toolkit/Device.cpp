/*
 * Reads the battery's charge from the text files that Linux keeps for each power supply, and takes
 * the first battery of the machine itself that states a usable capacity.
 */
#include "toolkit/Device.h"

#include "toolkit/Files.h"

#include <QDir>

namespace Toolkit::Device {

namespace {

QString powerSupplyFolder = "/sys/class/power_supply";

} // namespace

double BatteryLevel() {
    for (const QFileInfo& supply : QDir(powerSupplyFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto read = [&](const char* fact) {
            return Files::Read(supply.filePath() + '/' + fact).value_or("").trimmed();
        };
        // The battery of a mouse or a headset has the scope "Device".
        if (read("type") != "Battery" || read("scope") == "Device")
            continue;
        // A capacity that is missing or not a number sends the loop on to the next supply; 57
        // gives 0.57, and 104 is held to 1.
        bool known = false;
        if (const int percent = read("capacity").toInt(&known); known)
            return std::clamp(percent, 0, 100) / 100.0;
    }
    return 1;
}

void SetPowerSupplyFolder(const QString& folder) {
    powerSupplyFolder = folder;
}

} // namespace Toolkit::Device
