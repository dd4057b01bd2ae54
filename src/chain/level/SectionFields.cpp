/*
 * Checks points against the play field, reporting misses through the reader, and words the
 * launcher-distance message.
 */
#include "chain/level/SectionFields.h"

#include <cmath>

#include "chain/level/PlayField.h"

namespace SectionFields {

bool ReadPoint(JsonFieldReader& in, const nlohmann::json& value, const std::string& path,
               Vec3& out) {
    if (!in.Point(value, path, out)) return false;
    if (!PlayField::Contains(out)) {
        // `out` already holds the rejected point, so callers must go by the return value.
        in.Error(path, "a point inside x -5.68..5.68, y -3.20..3.20", value);
        return false;
    }
    out.z = 0;
    return true;
}

std::string FromLauncher(float clearance) {
    return "at least " + JsonFieldReader::Number(std::round(clearance * 100.0) / 100.0) +
           " from the launcher";
}

}  // namespace SectionFields
