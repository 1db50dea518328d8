#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Files and numbers for the commands. Each failure is a std::runtime_error worded for the user.
namespace Tool {

std::string ReadFile(const std::filesystem::path& path);

/// Writes the whole text or leaves the old file as it was.
void ReplaceFile(const std::filesystem::path& path, std::string_view text);

/// A decimal integer within the bounds; `what` names it in the error.
int ParseNumber(std::string_view what, std::string_view text, int min, int max);

} // namespace Tool
