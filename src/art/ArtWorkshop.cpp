/*
 * Paints art jobs on worker threads and uploads the finished pictures on the caller's thread. A
 * job goes from Waiting through Painting to Painted, its pictures queue in finished_, and Deliver
 * or Supply passes them to the renderer and notes their names in inRender_. The mutex guards the
 * entries, the queue and the flags. Workers never touch inRender_, which is also used outside the
 * lock, so Deliver, Supply and ReleaseOnDemand must share one thread.
 */
#include "art/ArtWorkshop.h"

#include <malloc.h>

#include <algorithm>

#include "platform/Render.h"

// With jobs ui, title, balls and first = title, nope, the entries become title, ui, balls; a name
// without a job is skipped. The threads start last, once entries_ has its final size, so indices
// into it stay good while the lock is released.
ArtWorkshop::ArtWorkshop(std::vector<ArtLibrary::Job> jobs, const std::vector<std::string>& first,
                         int workers) {
    // The first ones go to the front, in the order given.
    for (const std::string& name : first) {
        auto it =
            std::find_if(jobs.begin(), jobs.end(), [&](const auto& j) { return j.name == name; });
        if (it == jobs.end()) continue;
        entries_.push_back({std::move(*it), true});
        jobs.erase(it);
    }
    for (ArtLibrary::Job& job : jobs) {
        entries_.push_back({std::move(job)});
    }
    for (int i = 0; i < workers; ++i) {
        workers_.emplace_back([this] { Work(); });
    }
}

ArtWorkshop::~ArtWorkshop() {
    {
        // Set under the lock so that a worker about to sleep cannot miss it. A job in progress is
        // finished before the join returns; waiting ones are left unpainted.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : workers_) {
        t.join();
    }
}

void ArtWorkshop::BeginTheRest() {
    {
        std::lock_guard lock(mutex_);
        restBegun_ = true;
    }
    changed_.notify_all();
}

// The underscore check keeps neighbours apart: job bg_2 owns bg_2 and bg_2_x, but not bg_20.
bool ArtWorkshop::Paints(const Entry& e, const std::string& picture) {
    const std::string& job = e.job.name;
    if (picture == job) return true;
    return picture.size() > job.size() && picture.compare(0, job.size(), job) == 0 &&
           picture[job.size()] == '_';
}

void ArtWorkshop::Prepare(const std::string& name) {
    {
        std::lock_guard lock(mutex_);
        for (Entry& e : entries_) {
            if (OnDemand(e) && e.job.name == name) e.wanted = true;
        }
    }
    changed_.notify_all();
}

// The lowest index wins, so the first screen's jobs go before the rest. The caller must hold the
// mutex.
int ArtWorkshop::NextForWorker() const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.state != State::Waiting) continue;
        // Large single pictures wait for a screen to ask, unless that screen is the first.
        if (e.first || e.wanted || (restBegun_ && !OnDemand(e))) return static_cast<int>(i);
    }
    return -1;
}

// Enters and leaves with the lock held, but paints without it. Marking the entry Painting
// beforehand keeps other threads from taking the same job.
void ArtWorkshop::Paint(size_t index, std::unique_lock<std::mutex>& lock) {
    entries_[index].state = State::Painting;
    const ArtLibrary::Job job = entries_[index].job;
    lock.unlock();
    std::vector<Picture> done;
    job.paint(
        [&](const std::string& name, Image image) { done.emplace_back(name, std::move(image)); });
    lock.lock();
    // Queued under the same hold of the lock that sets Painted, so a thread woken by that change
    // can already find the pictures.
    for (Picture& p : done) {
        finished_.push_back(std::move(p));
    }
    entries_[index].state = State::Painted;
    changed_.notify_all();
}

void ArtWorkshop::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || NextForWorker() >= 0; });
        if (stopping_) return;
        Paint(static_cast<size_t>(NextForWorker()), lock);
    }
}

bool ArtWorkshop::HandOver(Render& render, const std::string& name,
                           std::unique_lock<std::mutex>& lock) {
    auto it = std::find_if(finished_.begin(), finished_.end(),
                           [&](const Picture& p) { return p.first == name; });
    if (it == finished_.end()) return false;
    Picture picture = std::move(*it);
    finished_.erase(it);
    lock.unlock();
    render.AddTexture(TextureId::Named(picture.first), picture.second);
    inRender_.insert(picture.first);
    lock.lock();
    return true;
}

void ArtWorkshop::Deliver(Render& render, std::chrono::microseconds budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    std::unique_lock lock(mutex_);
    const bool hadAny = !finished_.empty();
    // The clock is read before each picture, not during one: with a budget of 2000 microseconds,
    // an upload begun at 1900 that takes 500 ends at 2400.
    while (!finished_.empty() && std::chrono::steady_clock::now() < until) {
        Picture picture = std::move(finished_.front());
        finished_.pop_front();
        lock.unlock();
        render.AddTexture(TextureId::Named(picture.first), picture.second);
        inRender_.insert(picture.first);
        lock.lock();
    }
    // Released here because Finished locks the same mutex. Through hadAny, frames that began with
    // an empty queue do not trim.
    lock.unlock();
#ifdef __GLIBC__
    // The painters' threads keep the memory their pictures were painted in once those are
    // freed; with the last one handed over it goes back to the system.
    if (hadAny && Finished()) malloc_trim(0);
#endif
}

bool ArtWorkshop::Supply(Render& render, TextureId id) {
    const std::string name(id.Name());
    // Answers repeats without the lock: true for a picture already uploaded, false for one that an
    // earlier search through the families did not find.
    if (inRender_.count(name) || paintedByNoJob_.count(name)) return inRender_.count(name) > 0;
    std::unique_lock lock(mutex_);
    auto own = std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return OnDemand(e) && Paints(e, name); });
    for (;;) {
        if (HandOver(render, name, lock)) return true;
        if (own != entries_.end()) {
            // Its own job: painted here unless a worker has it in hand, or painted again when
            // it was given back.
            if (own->state == State::Painting) {
                changed_.wait(lock);
                continue;
            }
            Paint(static_cast<size_t>(own - entries_.begin()), lock);
            continue;
        }
        // A family's picture: a family in a worker's hand may hold it, so that one is waited
        // for; otherwise the families are painted in order, here, until it turns up.
        auto family = [&](State state) {
            return std::find_if(entries_.begin(), entries_.end(),
                                [&](const Entry& e) { return !OnDemand(e) && e.state == state; });
        };
        if (family(State::Painting) != entries_.end()) {
            changed_.wait(lock);
            continue;
        }
        // Painted here even before BeginTheRest. Each pass leaves one family fewer waiting, so the
        // search ends.
        if (auto waiting = family(State::Waiting); waiting != entries_.end()) {
            Paint(static_cast<size_t>(waiting - entries_.begin()), lock);
            continue;
        }
        paintedByNoJob_.insert(name);
        return false;
    }
}

void ArtWorkshop::ReleaseOnDemand(Render& render) {
    std::lock_guard lock(mutex_);
    for (Entry& e : entries_) {
        if (!OnDemand(e) || e.state != State::Painted) continue;
        std::erase_if(inRender_, [&](const std::string& name) {
            if (!Paints(e, name)) return false;
            render.RemoveTexture(TextureId::Named(name));
            return true;
        });
        std::erase_if(finished_, [&](const Picture& p) { return Paints(e, p.first); });
        // With both flags cleared, no worker takes the job again until Prepare asks for it; Supply
        // can still paint it at once.
        e.state = State::Waiting;
        e.first = false;
        e.wanted = false;
    }
}

// On-demand jobs need not be painted for this to be true, but their pictures still in the queue
// count.
bool ArtWorkshop::Finished() const {
    std::lock_guard lock(mutex_);
    return finished_.empty() && std::all_of(entries_.begin(), entries_.end(), [](const Entry& e) {
               return OnDemand(e) || e.state == State::Painted;
           });
}
