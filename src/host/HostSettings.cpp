#include "host/HostSettings.h"

#include "toolkit/Files.h"
#include "toolkit/Format.h"

#include <QFile>

namespace Host {

using namespace Toolkit;

namespace {

[[noreturn]] void Refuse(const QString& reason) {
    throw std::runtime_error(Format("{0} {1}.", HostSettings::FilePath(), reason).toStdString());
}

JObject ReadFile() {
    if (!QFile::exists(HostSettings::FilePath()))
        return {};
    const auto file = JToken::OptParse(QString::fromUtf8(Files::Read(HostSettings::FilePath()).value_or("")));
    if (!file.IsObject())
        Refuse("does not hold a JSON object");
    return file.AsObject();
}

} // namespace

QString HostSettings::FilePath() {
    return Files::DataFolder() + "/host.json";
}

HostSettings HostSettings::Load() {
    // A desktop has no account centre and no share sheet, so the game must not offer them. Its store is a
    // sample, on by default so that purchases can be tried; "SupportIAP": false turns it off.
    // Without CanAutoLogin, a socket that opens by itself would pass the account side by.
    HostSettings settings{.Config = {{"TypeName", "desktop"},
                                     {"CanAutoLogin", true},
                                     {"SupportIAP", true},
                                     {"SupportUserCenter", false},
                                     {"SupportShare", false}}};
    const JObject file = ReadFile();
    for (const QString& key : file.Keys()) {
        if (key == "Config" && file[key].IsObject())
            settings.Config.Merge(file[key].AsObject());
        else if (key == "InitDelay" && file[key].IsNumber())
            settings.InitDelay = file[key].AsDouble();
        else
            Refuse(Format(R"(takes "Config" (an object) and "InitDelay" (seconds); check "{0}")", key));
    }
    return settings;
}

} // namespace Host
