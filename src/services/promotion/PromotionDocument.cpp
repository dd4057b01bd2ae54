/*
 * Turns the promotion text into a list in two stages: StrictJson checks the syntax, then ReadOne
 * checks each entry's members. A wrong type ends the whole reading, while an entry that is well
 * formed but unusable is only skipped. Problems are gathered on the way and logged together at the
 * end.
 */
#include "services/promotion/PromotionDocument.h"

#include <climits>

#include "platform/Log.h"
#include "platform/json/JsonFieldReader.h"
#include "platform/json/StrictJson.h"

namespace {
using Json = nlohmann::json;
constexpr const char* kOrigin = "promote.txt";
// The full range lets an unknown kind such as 7 be read as a valid number, so it costs only its
// own entry and not the document.
constexpr JsonFieldReader::Range<int> kAnyInt{INT_MIN, INT_MAX};

// Works because both enums run from 0 without gaps: with a last value of 2, 2 passes while 3 and
// -1 do not.
bool Known(int value, int last) {
    return value >= 0 && value <= last;
}

// One promotion; false when a member has the wrong type, which spoils the whole document.
// `keep` says whether this game can use it.
bool ReadOne(JsonFieldReader& in, const Json& item, const std::string& path, Promotion& out,
             bool& keep) {
    if (!item.is_object()) {
        in.Error(path, "an object");
        return false;
    }
    int place = 0;
    int reward = 0;
    bool ok = true;
    auto optional = [&](bool read, const char* key) {
        // Absent members keep their defaults; present ones must have the right type.
        ok = ok && (read || !item.contains(key));
    };
    // The read happens before `optional` is entered, so later members are still read after one has
    // failed. A failure sticks in `ok`.
    optional(in.Int(item, "type", path, place, kAnyInt), "type");
    optional(in.Text(item, "package", path, out.package), "package");
    optional(in.Text(item, "featureUrl", path, out.featureUrl), "featureUrl");
    optional(in.Int(item, "featureWidth", path, out.featureWidth, kAnyInt), "featureWidth");
    optional(in.Int(item, "featureHeight", path, out.featureHeight, kAnyInt), "featureHeight");
    optional(in.Text(item, "message", path, out.message), "message");
    optional(in.Int(item, "rewardType", path, reward, kAnyInt), "rewardType");
    optional(in.Int(item, "rewardValue", path, out.rewardValue, kAnyInt), "rewardValue");
    optional(in.Text(item, "rewardMessage", path, out.rewardMessage), "rewardMessage");
    // A missing package is left empty and fails the safety test, so the entry is skipped without
    // an error.
    keep = Known(place, static_cast<int>(PromotionPlace::PopupDialog)) &&
           Known(reward, static_cast<int>(InstallReward::Currency)) &&
           PromotionDocument::IsSafePackage(out.package);
    // The cast may give a value the enum does not name, but then `keep` is false and Parse
    // discards the entry.
    out.place = static_cast<PromotionPlace>(place);
    out.rewardType = static_cast<InstallReward>(reward);
    return ok;
}
}  // namespace

bool PromotionDocument::IsSafePackage(const std::string& package) {
    // A length of exactly 150 still passes.
    if (package.empty() || package.size() > kMaxPackageLength) return false;
    for (unsigned char c : package) {
        bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '_' || c == '-';
        if (!safe) return false;
    }
    return true;
}

std::optional<std::vector<Promotion>> PromotionDocument::Parse(const std::string& text) {
    std::vector<std::string> problems;
    JsonFieldReader in(kOrigin, problems);
    StrictJson::Result parsed = StrictJson::Parse(text);
    std::optional<std::vector<Promotion>> list;
    if (!parsed) {
        const StrictJson::Problem& problem = *parsed.problem;
        if (problem.field.empty()) {
            in.FileError(problem.expected);
        } else {
            in.Error(problem.field, problem.expected);
        }
    } else if (!parsed.document.is_object() || !parsed.document.contains("promotes") ||
               !parsed.document["promotes"].is_array()) {
        in.FileError("an object with a \"promotes\" list");
    } else {
        // Filled apart from `list`, so entries read before a bad one are not returned.
        std::vector<Promotion> read;
        const Json& items = parsed.document["promotes"];
        bool ok = true;
        for (size_t i = 0; i < items.size() && ok; ++i) {
            Promotion promotion;
            bool keep = false;
            ok = ReadOne(in, items[i], JsonFieldReader::Index("promotes", i), promotion, keep);
            if (ok && keep) read.push_back(std::move(promotion));
        }
        // An empty "promotes" list is a valid result and replaces the old list; only no result at
        // all keeps it.
        if (ok && problems.empty()) list = std::move(read);
    }
    for (const std::string& problem : problems) {
        Log::Error(problem + "; keeping the promotions in force");
    }
    return list;
}
