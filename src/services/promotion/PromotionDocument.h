#pragma once
#include <optional>
#include <string>
#include <vector>

#include "services/promotion/Promotion.h"

// Reads the server's promotion document: {"promotes": [{"type": 0, "package": ..., ...}]}.
// A document that does not parse, or has a member of the wrong type, gives no list at all, so
// the list stored before stays in use. A promotion of a kind or reward this game does not know,
// or whose package could not be a store package, is left out and the rest still count.
class PromotionDocument {
public:
    static constexpr size_t kMaxPackageLength = 150;

    static std::optional<std::vector<Promotion>> Parse(const std::string& text);
    // Letters, digits, '.', '_' and '-': the package goes into a store address and a key.
    static bool IsSafePackage(const std::string& package);
};
