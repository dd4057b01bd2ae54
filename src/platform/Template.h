#pragma once
#include <functional>
#include <string>

class Object;

// A recipe for a scene object: a C++ factory that adds components and sets their values on a
// fresh object. Awake runs on the new components only once the whole recipe has run, so a
// component may rely on its siblings in Awake.
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};
