#pragma once
#include <string>

// Where the shipped data (levels, settings, fonts) is found: $CHAINSHOT_CONTENT if set,
// else the folder the build was made from.
std::string ContentDir();
