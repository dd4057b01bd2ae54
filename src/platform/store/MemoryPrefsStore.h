#pragma once
#include <map>

#include "platform/store/PrefsStore.h"

// A store that lives as long as the object: unit tests, and the fallback when no file can be
// used.
class MemoryPrefsStore : public PrefsStore {
public:
    std::optional<Value> Get(const std::string& key) const override;
    bool Set(const std::string& key, const Value& value) override;
    bool Delete(const std::string& key) override;
    bool DeleteAll() override;
    std::vector<std::string> Keys() const override;
    bool Save() override { return true; }
    std::optional<std::string> GetMeta(const std::string& name) const override;
    bool SetMeta(const std::string& name, const std::string& value) override;

private:
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, std::string, std::less<>> meta_;
};
