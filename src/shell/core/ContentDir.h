#pragma once
#include <string>

// Where the shipped data (levels, settings, fonts) is found: $CHAINSHOT_CONTENT if set, else
// the content installed beside the running binary (PREFIX/share/chainshot/content for
// PREFIX/bin/chainshot), else the folder the build was made from.
std::string ContentDir();
