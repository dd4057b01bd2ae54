#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What the game remembers between runs: text and integer values by key.
class PrefsStore {
public:
    using Value = std::variant<std::string, int64_t>;

    virtual ~PrefsStore() = default;

    virtual std::optional<Value> Get(const std::string& key) const = 0;
    // Writes return false when the change could not be kept on disk; it still reads back for
    // the rest of the run, so the game goes on with what it has.
    virtual bool Set(const std::string& key, const Value& value) = 0;
    virtual bool Delete(const std::string& key) = 0;
    virtual bool DeleteAll() = 0;
    // Every key, sorted.
    virtual std::vector<std::string> Keys() const = 0;
    // Makes everything written so far survive a power loss.
    virtual bool Save() = 0;

    // Values about the store itself (the cipher's salt): not listed by Keys, kept by DeleteAll.
    virtual std::optional<std::string> GetMeta(const std::string& name) const = 0;
    virtual bool SetMeta(const std::string& name, const std::string& value) = 0;

    bool Has(const std::string& key) const { return Get(key).has_value(); }
    // Empty when the key is absent or holds the other kind of value.
    std::optional<std::string> GetText(const std::string& key) const;
    std::optional<int64_t> GetInteger(const std::string& key) const;
    bool SetText(const std::string& key, const std::string& text) { return Set(key, Value(text)); }
    bool SetInteger(const std::string& key, int64_t value) { return Set(key, Value(value)); }
};
