#include "tools/validator/LevelValidator.h"

#include <algorithm>
#include <exception>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "chain/level/LevelLoader.h"

namespace {

std::vector<std::filesystem::path> LevelFiles(const std::filesystem::path& directory,
                                              std::error_code& ec) {
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().extension() == ".json") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// N for a file stem "Level_N", else 0.
int LevelNumber(const std::string& stem) {
    constexpr std::string_view kPrefix = "Level_";
    constexpr size_t kMaxDigits = 6;
    if (stem.rfind(kPrefix, 0) != 0 || stem.size() == kPrefix.size() ||
        stem.size() > kPrefix.size() + kMaxDigits) {
        return 0;
    }
    int n = 0;
    for (size_t i = kPrefix.size(); i < stem.size(); ++i) {
        if (stem[i] < '0' || stem[i] > '9') return 0;
        n = n * 10 + (stem[i] - '0');
    }
    return n;
}

// Level numbers must run from 1 without holes, or the map would offer a level that is missing.
std::vector<std::string> NumberingProblems(const std::filesystem::path& directory,
                                           const std::vector<std::filesystem::path>& files) {
    std::set<int> numbers;
    for (const auto& f : files) {
        if (int n = LevelNumber(f.stem().string()); n > 0) numbers.insert(n);
    }
    std::vector<std::string> problems;
    if (numbers.empty()) return problems;
    for (int n = 1; n < *numbers.rbegin(); ++n) {
        if (!numbers.count(n)) {
            problems.push_back((directory / (LevelLoader::AssetName(n) + ".json")).string() +
                               ": expected a file for every level from 1 to " +
                               std::to_string(*numbers.rbegin()));
        }
    }
    return problems;
}

// The loader reports bad data itself; this catches what no check foresaw (memory running
// out), so one file can never cost the report of the others.
std::vector<std::string> FileProblems(const std::filesystem::path& file) {
    try {
        return LevelLoader::LoadFile(file).errors;
    } catch (const std::exception& e) {
        return {file.string() + ": expected a level file the loader can read (" + e.what() + ")"};
    }
}

}  // namespace

int ValidateLevelsDirectory(const std::filesystem::path& directory, std::ostream& out) {
    std::error_code ec;
    std::vector<std::filesystem::path> files = LevelFiles(directory, ec);
    if (ec) {
        out << directory.string() << ": expected a readable folder of level files (" << ec.message()
            << ")\n";
        return 1;
    }
    if (files.empty()) {
        out << directory.string() << ": expected level files (*.json), found none\n";
        return 1;
    }
    size_t problems = 0;
    for (const auto& file : files) {
        for (const std::string& line : FileProblems(file)) {
            out << line << '\n';
            ++problems;
        }
        // Each file's lines are out before the next file is read, whatever that one holds.
        out.flush();
    }
    for (const std::string& line : NumberingProblems(directory, files)) {
        out << line << '\n';
        ++problems;
    }
    if (problems > 0) {
        out << problems << (problems == 1 ? " problem" : " problems") << " in "
            << directory.string() << '\n';
        return 1;
    }
    out << files.size() << " level files in " << directory.string() << " are valid\n";
    return 0;
}
