/*
 * Carries old values from the preferences into files, and leaves a key in place when its write
 * fails, so that the next upgrade tries again. It has to run before an `EventLog` is constructed,
 * because that looks for event files only then and may pick the same name for a new one.
 */
#include "platform/zenta/OldPreferences.h"

#include "platform/zenta/Session.h"
#include "platform/zenta/Storage.h"
#include "toolkit/Prefs.h"
#include "toolkit/Time.h"

namespace Tessel::ZentaCenter::OldPreferences {

using namespace Toolkit;

namespace {

void MoveToFile(const QString& key, const QString& path, const QString& json) {
    if (Prefs::HasKey(key) && Storage::Write(path, json))
        Prefs::DeleteKey(key);
}

/// The value is "id,start". One that makes no sense is dropped.
void MoveSession() {
    const QStringList pieces = Prefs::GetString(PREF_SE_NOW).split(',');
    const QString id = pieces.value(0);
    const qint64 start = pieces.value(1).toLongLong();
    const qint64 alive = Prefs::GetString(PREF_SE_ALIVE).toLongLong();

    // "ab,100" with a last sign of life at 160 passes; a missing number reads as 0 and fails.
    const bool usable = !id.isEmpty() && start > 0 && alive >= start;
    if (usable && !Session::Store(id, start, alive))
        return;
    Prefs::DeleteKey(PREF_SE_NOW);
    Prefs::DeleteKey(PREF_SE_ALIVE);
}

} // namespace

void UpgradeFromOldVersion() {
    MoveToFile(PREF_HB_INTERVAL, Storage::PATH_PARAM,
               JObject{{"hbInterval", Prefs::GetInt(PREF_HB_INTERVAL)}}.ToString());
    MoveToFile(PREF_CONFIG, Storage::PATH_CONFIG, Prefs::GetString(PREF_CONFIG));
    MoveSession();
    MoveToFile(PREF_SE_LOG, Storage::NewEventFile(), Prefs::GetString(PREF_SE_LOG));
}

void MarkAlive() {
    // Kept as text, since `MoveSession` reads it as a string.
    Prefs::SetString(PREF_SE_ALIVE, QString::number(Time::UnixSeconds()));
}

} // namespace Tessel::ZentaCenter::OldPreferences
