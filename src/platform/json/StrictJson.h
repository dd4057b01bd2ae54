#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Parses documents that come from outside the game (level files, the downloaded configuration).
// Whatever the text holds, the answer is a document or one problem: nesting is bounded, so no
// later walk of the document can run out of stack; a field given twice is refused instead of
// the last one silently winning; a number too large for a double is an error, not an exception.
class StrictJson {
public:
    static constexpr int kMaxDepth = 64;

    struct Problem {
        // Where in the document ("attacks[2].delay"); empty for the document as a whole.
        std::string field;
        // What was expected there, for "field: expected ..." messages.
        std::string expected;
    };
    // The JSON value's destructor reaches a throw for a value kind that cannot occur.
    struct Result {  // NOLINT(bugprone-exception-escape)
        nlohmann::json document;
        std::optional<Problem> problem;

        explicit operator bool() const { return !problem.has_value(); }
    };

    static Result Parse(std::string_view text, int maxDepth = kMaxDepth);
};
