#pragma once
#include <functional>
#include <set>
#include <vector>

#include "platform/Component.h"
#include "shell/guides/Guide.h"

// Explains what is new to the player the first time it matters: each special ball the first
// time one rolls onto the field, and whatever else the level's builder asks it to watch for
// (items, boosters, gadgets). A hint shows once, when the field is free of dialogs and other
// hints, and never again once closed.
class FirstSightGuides : public Component {
public:
    struct Sighting {
        Guide::Type type;
        // Whether the thing is there for the player now.
        std::function<bool(const Scene&)> inView;
        // Things that are there in every level (the boosters) wait for a level that has shown
        // no other hint, so they come one level at a time instead of piling up at once.
        bool onlyInAQuietLevel = false;
    };
    std::vector<Sighting> sightings;

    void Update() override;

private:
    bool ShowFirst(Guide::Type type);

    // Hints already shown in this level, so one the player has not closed is not shown twice.
    std::set<Guide::Type> shown_;
    // Whether any hint has been up in this level, this watcher's or another's.
    bool hintSeen_ = false;
};
