#pragma once

/// What earlier versions of the platform client kept in the plain preferences, where this one keeps files.
namespace Tessel::ZentaCenter::OldPreferences {

inline constexpr char PREF_SE_LOG[] = "ZT_SESSION_LOG";
inline constexpr char PREF_SE_NOW[] = "ZT_SESSION_NOW";
inline constexpr char PREF_SE_ALIVE[] = "ZT_ALIVE";
inline constexpr char PREF_HB_INTERVAL[] = "ZT_HB_INTERVAL";
inline constexpr char PREF_CONFIG[] = "ZT_CONFIG";

/// Moves each value into its file. A key is deleted only once that file is written.
void UpgradeFromOldVersion();

/// Notes that the app was alive until now.
void MarkAlive();

} // namespace Tessel::ZentaCenter::OldPreferences
