#pragma once
#include <filesystem>
#include <iosfwd>

// Checks every level file (*.json) of a folder, prints one line per problem, then a one-line
// summary when all is well. Returns the process exit code: 0 when clean, 1 otherwise.
int ValidateLevelsDirectory(const std::filesystem::path& directory, std::ostream& out);
