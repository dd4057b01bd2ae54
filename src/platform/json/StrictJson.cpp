#include "platform/json/StrictJson.h"

#include <set>
#include <vector>

namespace {

using Json = nlohmann::json;
using Event = Json::parse_event_t;

// Thrown from the parser's callback to stop at the first problem.
struct Stop {
    StrictJson::Problem problem;
};

// Follows the parser into the document, so a problem can name the field it is in.
class Walker {
public:
    explicit Walker(int maxDepth) : maxDepth_(maxDepth) {}

    bool operator()(int depth, Event event, Json& parsed) {
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                EnterElement();
                if (depth >= maxDepth_) {
                    // The outermost field is enough to find it; the full path is as deep.
                    throw Stop{{frames_.empty() ? "" : frames_.front().current,
                                "a value nested at most " + std::to_string(maxDepth_) + " deep"}};
                }
                frames_.push_back({event == Event::object_start, {}, {}, 0});
                break;
            case Event::object_end:
            case Event::array_end:
                frames_.pop_back();
                break;
            case Event::key: {
                Frame& object = frames_.back();
                object.current = parsed.get<std::string>();
                if (!object.keys.insert(object.current).second) {
                    throw Stop{{Path(), "the field once, got it twice"}};
                }
                break;
            }
            case Event::value:
                EnterElement();
                break;
        }
        return true;
    }

private:
    struct Frame {
        bool isObject;
        std::set<std::string> keys;
        std::string current;
        size_t elements;
    };

    // A value inside a list is the list's next element.
    void EnterElement() {
        if (!frames_.empty() && !frames_.back().isObject) ++frames_.back().elements;
    }

    std::string Path() const {
        std::string path;
        for (const Frame& f : frames_) {
            if (f.isObject) {
                if (f.current.empty() && f.keys.empty()) continue;
                path += (path.empty() ? "" : ".") + f.current;
            } else if (f.elements > 0) {
                path += "[" + std::to_string(f.elements - 1) + "]";
            }
        }
        return path;
    }

    int maxDepth_;
    std::vector<Frame> frames_;
};

}  // namespace

StrictJson::Result StrictJson::Parse(std::string_view text, int maxDepth) {
    Result result;
    Walker walker(maxDepth);
    try {
        result.document = Json::parse(text.begin(), text.end(), std::ref(walker));
    } catch (const Stop& stop) {
        result.problem = stop.problem;
    } catch (const Json::exception& e) {
        // Syntax errors and numbers beyond a double both land here.
        result.problem = Problem{"", std::string("valid JSON (") + e.what() + ")"};
    }
    if (result.problem) result.document = Json();
    return result;
}
