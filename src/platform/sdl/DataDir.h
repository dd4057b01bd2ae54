#pragma once
#include <optional>
#include <string>

// The folder for preferences, picture cache and analytics: the one given on the command line,
// else the user's data folder. Created when missing; empty when there is none to be had.
std::string ResolveDataDir(const std::optional<std::string>& requested);
