#pragma once
#include <iosfwd>
#include <string>

// The command line's view of the preferences, for support and tests: values decoded the way the
// game reads them, as JSON. A value that does not open shows as null.
class PrefsCommand {
public:
    // Every key, as one JSON object. Returns the exit code.
    static int Dump(std::ostream& out);
    // One key's value; exit code 1 with a message on `err` when the key is absent.
    static int Get(const std::string& key, std::ostream& out, std::ostream& err);
};
