#pragma once

#include <QString>

/// Facts about the machine that the app runs on.
namespace Toolkit::Device {

/// From 0 to 1. A machine without a battery counts as full.
double BatteryLevel();

/// Where the system describes its power supplies. Tests put a folder of their own in its place.
void SetPowerSupplyFolder(const QString& folder);

} // namespace Toolkit::Device
