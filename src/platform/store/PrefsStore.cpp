/*
 * Typed reads on top of Get: a value of the other kind reads as absent and is not converted.
 */
#include "platform/store/PrefsStore.h"

std::optional<std::string> PrefsStore::GetText(const std::string& key) const {
    auto value = Get(key);
    if (!value) return std::nullopt;
    // The local copy is ours, so its text can be moved out.
    if (auto* text = std::get_if<std::string>(&*value)) return std::move(*text);
    return std::nullopt;
}

std::optional<int64_t> PrefsStore::GetInteger(const std::string& key) const {
    auto value = Get(key);
    if (!value) return std::nullopt;
    if (auto* number = std::get_if<int64_t>(&*value)) return *number;
    return std::nullopt;
}
