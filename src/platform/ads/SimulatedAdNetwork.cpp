/*
 * Simulates an ad network in memory. The banner and video handles hold just an id and forward
 * their calls to the network, which keeps the state behind them. A load starts a timer, and Poll
 * runs the timers that are due, advances the video on screen and then calls the queued events.
 * Video outcomes reach the listener through that queue, not from inside ShowVideo or CloseVideo.
 * The network has to be owned by a shared_ptr, because the handles get their weak links from
 * weak_from_this.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/ads/BannerView.h"

namespace {
// Game time is summed in steps of 1/60 s; this absorbs the rounding of that sum.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// The handles the game holds. They reach the network through a weak link, so a handle that
// outlives its network simply does nothing.
class SimulatedBanner : public BannerView {
public:
    SimulatedBanner(std::weak_ptr<SimulatedAdNetwork> network, int id)
        : network_(std::move(network)), id_(id) {}
    // Destroying twice is harmless: the second DestroyBanner finds no banner with this id and
    // erases nothing.
    ~SimulatedBanner() override { Destroy(); }
    void LoadAd() override {
        if (auto n = network_.lock()) n->LoadBanner(id_);
    }
    void Show() override {
        if (auto n = network_.lock()) n->SetBannerShown(id_, true);
    }
    void Hide() override {
        if (auto n = network_.lock()) n->SetBannerShown(id_, false);
    }
    void Destroy() override {
        if (auto n = network_.lock()) n->DestroyBanner(id_);
    }

private:
    std::weak_ptr<SimulatedAdNetwork> network_;
    int id_;
};

class SimulatedRewardedAd : public RewardedAd {
public:
    SimulatedRewardedAd(std::weak_ptr<SimulatedAdNetwork> network, int id)
        : network_(std::move(network)), id_(id) {}
    ~SimulatedRewardedAd() override {
        // Goes through ReleaseVideo rather than erasing the record outright, because the video may
        // still be on screen.
        if (auto n = network_.lock()) n->ReleaseVideo(id_);
    }
    void SetListener(Listener listener) override {
        if (auto n = network_.lock()) n->SetListener(id_, std::move(listener));
    }
    void LoadAd() override {
        if (auto n = network_.lock()) n->LoadVideo(id_);
    }
    bool IsLoaded() const override {
        auto n = network_.lock();
        return n && n->IsVideoLoaded(id_);
    }
    void Show() override {
        if (auto n = network_.lock()) n->ShowVideo(id_);
    }

private:
    std::weak_ptr<SimulatedAdNetwork> network_;
    int id_;
};

std::shared_ptr<SimulatedAdNetwork> SimulatedAdNetwork::Create(Config config) {
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<SimulatedAdNetwork>(new SimulatedAdNetwork(config));
}

SimulatedAdNetwork::SimulatedAdNetwork(Config config) : config_(config), random_(config.seed) {}

void SimulatedAdNetwork::Initialize(std::function<void()> onComplete) {
    // No timer is involved, so completion arrives with the next batch of events. An empty callback
    // is dropped here because calling an empty std::function throws.
    if (onComplete) events_.push_back(std::move(onComplete));
}

std::unique_ptr<BannerView> SimulatedAdNetwork::CreateBanner(const std::string& unitId, AdSize size,
                                                             AdPosition position) {
    // Banners and videos draw from one counter and ids are not reused, so a timer or event left
    // over from a destroyed object finds nothing instead of hitting a newer one.
    int id = nextId_++;
    banners_.push_back({.id = id, .unitId = unitId, .size = size, .position = position});
    return std::make_unique<SimulatedBanner>(weak_from_this(), id);
}

std::unique_ptr<RewardedAd> SimulatedAdNetwork::CreateRewardedAd(const std::string& unitId) {
    int id = nextId_++;
    videos_.push_back({.id = id, .unitId = unitId, .listener = {}});
    return std::make_unique<SimulatedRewardedAd>(weak_from_this(), id);
}

void SimulatedAdNetwork::Poll(double seconds) {
    now_ += seconds;
    // Timers run in the order they fall due; one may add another.
    for (;;) {
        auto due = std::min_element(timers_.begin(), timers_.end(),
                                    [](const Due& a, const Due& b) { return a.at < b.at; });
        if (due == timers_.end() || due->at > now_ + kTimeSlack) break;
        // Taken out and erased before it runs: a timer that adds another may reallocate timers_,
        // which would leave the iterator dangling. For equal due times min_element returns the
        // first, so those run in the order they were added.
        auto run = std::move(due->run);
        timers_.erase(due);
        run();
    }
    if (playing_) {
        playing_->elapsed += seconds;
        // The earned flag queues the reward once, although the video stays up past its end until
        // CloseVideo. Queued ahead of the swap below, the reward is delivered within this same
        // Poll.
        if (!playing_->earned && playing_->elapsed + kTimeSlack >= config_.videoSeconds) {
            playing_->earned = true;
            Deliver(playing_->videoId, [](const RewardedAd::Listener& l) {
                if (l.onUserEarnedReward) l.onUserEarnedReward(AdReward{"Reward", 1});
            });
        }
    }
    // Events raised by the handlers wait for the next frame, so a handler that asks again
    // cannot loop within one frame.
    std::deque<std::function<void()>> now;
    now.swap(events_);
    for (auto& event : now) {
        event();
    }
}

std::vector<SimulatedAdNetwork::BannerOnScreen> SimulatedAdNetwork::VisibleBanners() const {
    std::vector<BannerOnScreen> out;
    for (const Banner& b : banners_) {
        // A banner that is loading again drops out of this list until its timer fires, since
        // LoadBanner sets it back to Loading.
        if (b.shown && b.load == LoadState::Loaded) out.push_back({b.unitId, b.size, b.position});
    }
    return out;
}

std::optional<SimulatedAdNetwork::VideoOnScreen> SimulatedAdNetwork::PlayingVideo() const {
    if (!playing_) return std::nullopt;
    const Video* video = FindVideo(playing_->videoId);
    return VideoOnScreen{video ? video->unitId : std::string(), playing_->elapsed,
                         config_.videoSeconds, playing_->earned};
}

void SimulatedAdNetwork::CloseVideo() {
    if (!playing_) return;
    int id = playing_->videoId;
    // Cleared before the event is delivered, so the handler for the close can show another video
    // straight away.
    playing_.reset();
    Deliver(id, [](const RewardedAd::Listener& l) {
        if (l.onAdClosed) l.onAdClosed();
    });
    // ReleaseVideo left this record in place while the video was on screen, so it has to be
    // removed here.
    if (const Video* video = FindVideo(id); video && video->released) {
        std::erase_if(videos_, [id](const Video& v) { return v.id == id; });
    }
}

void SimulatedAdNetwork::LoadBanner(int id) {
    Banner* banner = FindBanner(id);
    // A second request during a load is ignored, so a banner has at most one load pending. After a
    // fill or a miss it may load again, unlike a video.
    if (!banner || banner->load == LoadState::Loading) return;
    banner->load = LoadState::Loading;
    // Captures the id rather than the pointer: by the time the timer fires, banners_ may have
    // reallocated or the banner may be gone.
    After(config_.loadSeconds, [this, id] {
        if (Banner* b = FindBanner(id)) b->load = DrawFill(b->unitId);
    });
}

void SimulatedAdNetwork::SetBannerShown(int id, bool shown) {
    if (Banner* banner = FindBanner(id)) banner->shown = shown;
}

void SimulatedAdNetwork::DestroyBanner(int id) {
    std::erase_if(banners_, [id](const Banner& b) { return b.id == id; });
}

void SimulatedAdNetwork::SetListener(int id, RewardedAd::Listener listener) {
    // Events already queued go to the new listener, because Deliver looks it up when the event
    // runs.
    if (Video* video = FindVideo(id)) video->listener = std::move(listener);
}

void SimulatedAdNetwork::LoadVideo(int id) {
    Video* video = FindVideo(id);
    // A video object loads once, like the networks' own.
    if (!video || video->load != LoadState::Idle) return;
    video->load = LoadState::Loading;
    After(config_.loadSeconds, [this, id] {
        if (Video* v = FindVideo(id)) v->load = DrawFill(v->unitId);
    });
}

bool SimulatedAdNetwork::IsVideoLoaded(int id) const {
    const Video* video = FindVideo(id);
    return video && video->load == LoadState::Loaded && !video->used;
}

void SimulatedAdNetwork::ShowVideo(int id) {
    auto fail = [this, id](const std::string& reason) {
        Log::Info("Ads (simulated): rewarded video failed to show: " + reason);
        Deliver(id, [reason](const RewardedAd::Listener& l) {
            if (l.onAdFailedToShow) l.onAdFailedToShow(reason);
        });
    };
    if (!IsVideoLoaded(id)) return fail("the video is not loaded");
    if (playing_) return fail("another video is on screen");
    // Marked only after both refusals, so a video turned away because another is on screen stays
    // loaded and can be shown later. A simulated failure does use it up.
    FindVideo(id)->used = true;
    if (Chance(config_.failToShow)) return fail("simulated failure");
    playing_ = Playing{id};
}

void SimulatedAdNetwork::ReleaseVideo(int id) {
    Video* video = FindVideo(id);
    if (!video) return;
    if (playing_ && playing_->videoId == id) {
        // The screen stays up until the player closes it; nobody hears about it.
        video->released = true;
        video->listener = {};
        return;
    }
    // Events still queued for this id are then dropped, as Deliver finds no record for them.
    std::erase_if(videos_, [id](const Video& v) { return v.id == id; });
}

// The pointer holds only until banners_ next grows or shrinks, so look it up again rather than
// keeping it; the same goes for FindVideo and videos_.
SimulatedAdNetwork::Banner* SimulatedAdNetwork::FindBanner(int id) {
    auto it = std::find_if(banners_.begin(), banners_.end(),
                           [id](const Banner& b) { return b.id == id; });
    return it == banners_.end() ? nullptr : &*it;
}

SimulatedAdNetwork::Video* SimulatedAdNetwork::FindVideo(int id) {
    auto it =
        std::find_if(videos_.begin(), videos_.end(), [id](const Video& v) { return v.id == id; });
    return it == videos_.end() ? nullptr : &*it;
}

const SimulatedAdNetwork::Video* SimulatedAdNetwork::FindVideo(int id) const {
    // The cast only reuses the search above, which changes nothing, and the result is const again.
    return const_cast<SimulatedAdNetwork*>(this)->FindVideo(id);
}

bool SimulatedAdNetwork::Chance(double probability) {
    // Certain outcomes draw nothing, so "always" and "never" leave the sequence alone.
    if (probability >= 1) return true;
    if (probability <= 0) return false;
    return random_.Value() < probability;
}

SimulatedAdNetwork::LoadState SimulatedAdNetwork::DrawFill(const std::string& unitId) {
    // Drawn when the load finishes, not when it is asked for, so the random sequence follows the
    // order in which timers run.
    if (Chance(config_.fill)) return LoadState::Loaded;
    Log::Info("Ads (simulated): no fill for " + unitId);
    return LoadState::NoFill;
}

void SimulatedAdNetwork::After(double seconds, std::function<void()> run) {
    // A negative delay counts as zero. With now_ at 2.0 and a delay of 1.5 the timer is due at
    // 3.5, and the first Poll to bring now_ there runs it.
    timers_.push_back({now_ + std::max(0.0, seconds), std::move(run)});
}

void SimulatedAdNetwork::Deliver(int videoId,
                                 std::function<void(const RewardedAd::Listener&)> event) {
    events_.push_back([this, videoId, event = std::move(event)] {
        const Video* video = FindVideo(videoId);
        if (!video) return;
        // A copy: the handler may replace or drop the video it hears from.
        RewardedAd::Listener listener = video->listener;
        event(listener);
    });
}
