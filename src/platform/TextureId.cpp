/*
 * Interns texture names in one table shared by the whole program: Named turns a name into a number
 * and Name turns it back.
 */
#include "platform/TextureId.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {
struct NameTable {
    std::unordered_map<std::string, uint32_t> ids;
    std::vector<std::string> names{""};
};
NameTable& Table() {
    // Built on first use, so static initialisers elsewhere can call Named.
    static NameTable table;
    return table;
}
}  // namespace

TextureId TextureId::Named(std::string_view name) {
    auto& t = Table();
    auto it = t.ids.find(std::string(name));
    if (it != t.ids.end()) return TextureId{it->second};
    // The table starts with one entry, so new names count from 1.
    uint32_t id = static_cast<uint32_t>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return TextureId{id};
}

std::string_view TextureId::Name() const {
    auto& t = Table();
    return value < t.names.size() ? std::string_view(t.names[value]) : std::string_view();
}
