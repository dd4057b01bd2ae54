#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "art/ArtLibrary.h"
#include "platform/Image.h"
#include "platform/TextureId.h"

class Render;

// Paints the game's pictures on worker threads while the game gets on with starting, and
// hands them to the renderer on the game's thread: a few each frame, and at once any that a
// draw needs (painting it there if no worker has yet), so every frame looks the same as if
// everything had been painted before the first.
//
// The jobs named first (what the first screen shows) start at once; the other families wait
// for BeginTheRest(). Jobs of one large picture (the backgrounds) are painted only when a
// screen shows them, and given back when the scene changes.
class ArtWorkshop {
public:
    // `first` names the jobs to start with, `workers` how many threads paint.
    ArtWorkshop(std::vector<ArtLibrary::Job> jobs, const std::vector<std::string>& first,
                int workers);
    // Workers stop after the picture in hand.
    ~ArtWorkshop();
    ArtWorkshop(const ArtWorkshop&) = delete;
    ArtWorkshop& operator=(const ArtWorkshop&) = delete;

    void BeginTheRest();
    // Hands finished pictures to `render` until `budget` has passed.
    void Deliver(Render& render, std::chrono::microseconds budget);
    // Puts the picture `id` into `render` now; false when no job paints it.
    bool Supply(Render& render, TextureId id);
    // Starts painting the on-demand job `name` on a worker before a draw asks for it: a level
    // calls it as it loads for pictures it will show.
    void Prepare(const std::string& name);
    // Takes the pictures left for a screen to ask for out of `render` again.
    void ReleaseOnDemand(Render& render);
    // Whether every family has been painted and handed over.
    bool Finished() const;

private:
    enum class State { Waiting, Painting, Painted };
    struct Entry {
        ArtLibrary::Job job;
        bool first = false;
        bool wanted = false;
        State state = State::Waiting;
    };
    using Picture = std::pair<std::string, Image>;

    static bool OnDemand(const Entry& e) { return e.job.onDemand; }
    // An on-demand job paints the picture of its own name, or a family named "<job>_<part>".
    static bool Paints(const Entry& e, const std::string& picture);
    // The next job a worker may take; -1 when none.
    int NextForWorker() const;
    // Paints entry `index`, claimed already, on this thread.
    void Paint(size_t index, std::unique_lock<std::mutex>& lock);
    void Work();
    // Takes `name` out of the finished pictures and into `render`; false when it is not there.
    bool HandOver(Render& render, const std::string& name, std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Entry> entries_;
    std::deque<Picture> finished_;
    bool restBegun_ = false;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
    // Touched on the game's thread only.
    std::unordered_set<std::string> inRender_;
    std::unordered_set<std::string> paintedByNoJob_;
};
