#pragma once

#include "framework/json/Json.h"

#include <map>

/// The platform client's files. Paths are relative to the data folder; every file is JSON, written whole.
namespace Tessel::ZentaCenter::Storage {

inline const QString PATH_ZENTA = "zenta";
inline const QString PATH_ZENTA_EVENT = PATH_ZENTA + "/event";
inline const QString PATH_ZENTA_EVENT_PENDING = PATH_ZENTA_EVENT + "/pending";
inline const QString PATH_CONFIG = PATH_ZENTA + "/config";
inline const QString PATH_PARAM = PATH_ZENTA + "/param";
inline const QString PATH_SESSION = PATH_ZENTA + "/session";

void CreateFolders();
bool Exists(const QString& path);
/// None when the file is missing or not JSON.
JToken Read(const QString& path);
/// In one step: a crash leaves the old content or the new. A failure is logged and gives false.
bool Write(const QString& path, const QString& json);
void Delete(const QString& path);

/// The event files by their names, which are Unix seconds: the oldest first.
std::map<qint64, QString> EventFiles();
/// The first name, counting up from now, that no event file has.
QString NewEventFile();

} // namespace Tessel::ZentaCenter::Storage
