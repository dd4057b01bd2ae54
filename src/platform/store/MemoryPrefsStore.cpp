/*
 * Keeps values and metadata in two sorted maps that last as long as the object. Writes replace
 * what was there and report success, as no disk is involved. Because the maps are separate,
 * metadata stays out of Keys and outlasts DeleteAll.
 */
#include "platform/store/MemoryPrefsStore.h"

std::optional<PrefsStore::Value> MemoryPrefsStore::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryPrefsStore::Set(const std::string& key, const Value& value) {
    values_.insert_or_assign(key, value);
    return true;
}

bool MemoryPrefsStore::Delete(const std::string& key) {
    // Erasing an absent key changes nothing and still counts as success.
    values_.erase(key);
    return true;
}

bool MemoryPrefsStore::DeleteAll() {
    values_.clear();
    return true;
}

std::vector<std::string> MemoryPrefsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    // The map iterates in key order, so the list comes out sorted.
    for (const auto& [key, value] : values_) {
        keys.push_back(key);
    }
    return keys;
}

std::optional<std::string> MemoryPrefsStore::GetMeta(const std::string& name) const {
    auto it = meta_.find(name);
    if (it == meta_.end()) return std::nullopt;
    return it->second;
}

bool MemoryPrefsStore::SetMeta(const std::string& name, const std::string& value) {
    meta_.insert_or_assign(name, value);
    return true;
}
