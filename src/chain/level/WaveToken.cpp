/*
 * Splits a wave's ball list into tokens and reads each into a ball's kind, colour freedom and ice
 * layers. `Parse` takes any token and falls back to defaults, so a malformed one shows only when
 * `Problem` is asked about it.
 */
#include "chain/level/WaveToken.h"

#include <algorithm>

#include "chain/level/Const.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The digit after the first "i", or -1 when there is none.
int IceDigit(std::string_view token, size_t iceAt) {
    if (iceAt + 1 >= token.size()) return -1;
    char c = token[iceAt + 1];
    return (c >= '0' && c <= '9') ? c - '0' : -1;
}

}  // namespace

std::vector<std::string> WaveToken::Split(std::string_view ballList) {
    size_t begin = 0;
    size_t end = ballList.size();
    while (begin < end && IsSpace(ballList[begin])) {
        ++begin;
    }
    while (end > begin && IsSpace(ballList[end - 1])) {
        --end;
    }
    std::string_view trimmed = ballList.substr(begin, end - begin);

    std::vector<std::string> tokens;
    size_t start = 0;
    // Runs one step past the end to store the last token too; an empty list therefore gives one
    // empty token.
    for (size_t i = 0; i <= trimmed.size(); ++i) {
        if (i == trimmed.size() || IsSpace(trimmed[i])) {
            tokens.emplace_back(trimmed.substr(start, i - start));
            start = i + 1;
        }
    }
    return tokens;
}

WaveToken WaveToken::Parse(std::string_view token) {
    WaveToken result;
    for (const BallKindInfo& info : kBallKinds) {
        // The kind needs the whole token to match, while "n" and "i" count anywhere in it.
        if (!info.waveLetter.empty() && token == info.waveLetter) result.kind = info.kind;
    }
    if (token.find('n') != std::string_view::npos) result.anyColor = true;
    // A missing digit arrives as -1 and clamps to 0, no ice; "i9" gives 4.
    if (size_t iceAt = token.find('i'); iceAt != std::string_view::npos) {
        // Clamped: there are only pictures for four layers.
        result.iceLayer = std::clamp(IceDigit(token, iceAt), 0, kMaxIceLayers);
    }
    return result;
}

std::string WaveToken::Problem(std::string_view token) {
    if (size_t iceAt = token.find('i'); iceAt != std::string_view::npos) {
        int digit = IceDigit(token, iceAt);
        // Stricter than `Parse`: "i0" and a bare "i" are refused here, though both parse as no
        // ice.
        if (digit < 1 || digit > kMaxIceLayers) return "a digit 1-4 after \"i\"";
    }
    constexpr std::string_view kAllowed = "0123456789hbgani";
    if (token.find_first_not_of(kAllowed) != std::string_view::npos) {
        return "a colour 1-6, h, b, g, a, n or an ice mark i1-i4";
    }
    return {};
}
