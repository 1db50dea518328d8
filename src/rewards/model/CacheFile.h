#pragma once

#include <QString>

#include <optional>

/// Small files under the app's data folder, by names relative to it ("Activity/Index").
class CacheFile {
public:
    static QString RootDir();

    static bool IsFileExist(const QString& file);
    /// Nothing when the file does not exist or cannot be read.
    static std::optional<QString> Read(const QString& file);
    /// Makes the file's folder when it is missing and replaces the file in one step.
    static bool Save(const QString& file, const QString& content);
    /// A missing file is no error.
    static bool DeleteFile(const QString& file);
    static bool DeleteDir(const QString& dir);
};
