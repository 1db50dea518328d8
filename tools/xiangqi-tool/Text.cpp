/*
 * Moves whole files and bounded integers between text and the commands, turning failures into
 * std::runtime_error. Both streams are binary, so bytes pass unchanged. The functions share no
 * state.
 */
#include "xiangqi-tool/Text.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Tool {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Some platforms open a directory as a stream without error, so it is tested separately.
    if (!file || std::filesystem::is_directory(path))
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void ReplaceFile(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << text;
    file.close();

    // Closing flushes the draft first, so a late write error shows in the stream and the old file
    // is not replaced.
    std::error_code error;
    if (file)
        std::filesystem::rename(draft, path, error);
    if (!file || error) {
        std::filesystem::remove(draft, error);
        throw std::runtime_error("cannot write " + path.string());
    }
}

int ParseNumber(std::string_view what, std::string_view text, int min, int max) {
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Parsing stops at the first foreign character: "12x" leaves end before last and is refused,
    // as are "+5" and empty text.
    if (error != std::errc() || end != last || number < min || number > max)
        throw std::runtime_error(std::string(what) + " must be a number from " + std::to_string(min) +
                                 " to " + std::to_string(max) + ", not \"" + std::string(text) + "\"");
    return number;
}

} // namespace Tool
