/*
 * Events enter at the back of one queue and leave from the front in batches, with one request out
 * at a time. A batch stays queued until its answer: success removes it and starts the next,
 * failure keeps it and sets a waiting time that Pump respects.
 */
#include "platform/AnalyticsUploader.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "platform/net/Http.h"

AnalyticsUploader::AnalyticsUploader(Http& http, std::string endpoint)
    : AnalyticsUploader(http, std::move(endpoint), Limits{}) {}

AnalyticsUploader::AnalyticsUploader(Http& http, std::string endpoint, Limits limits)
    : http_(http),
      endpoint_(std::move(endpoint)),
      limits_(limits),
      self_(std::make_shared<AnalyticsUploader*>(this)) {}

// Clears the shared pointer so that an answer already holding a strong copy of it also sees that
// the uploader is gone.
AnalyticsUploader::~AnalyticsUploader() {
    *self_ = nullptr;
}

void AnalyticsUploader::Add(std::string eventJson) {
    if (limits_.queueCapacity == 0) return;
    // The batch on its way keeps its events; only waiting ones make room.
    while (queue_.size() >= limits_.queueCapacity && queue_.size() > inFlight_) {
        queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(inFlight_));
        ++dropped_;
    }
    // Still full means that everything queued is in flight, so the new event is the one dropped.
    if (queue_.size() >= limits_.queueCapacity) {
        ++dropped_;
        return;
    }
    queue_.push_back(std::move(eventJson));
    Pump();
}

void AnalyticsUploader::Pump() {
    if (inFlight_ > 0 || queue_.empty()) return;
    if (std::chrono::steady_clock::now() < nextTry_) return;
    SendBatch();
}

void AnalyticsUploader::DropQueued() {
    // What is on its way cannot be called back; it leaves the queue when its answer comes.
    queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(inFlight_), queue_.end());
    // Makes OnSent remove the batch even if sending fails, instead of keeping it for a retry.
    discardInFlight_ = inFlight_ > 0;
}

void AnalyticsUploader::SendBatch() {
    // Set before Post, so Pump cannot start a second batch while this one is out.
    inFlight_ = std::min(queue_.size(), limits_.batchSize);
    std::string body = "{\"events\":[";
    for (size_t i = 0; i < inFlight_; ++i) {
        if (i > 0) body += ',';
        // Events are already JSON text, so they are joined as they are, not quoted again.
        body += queue_[i];
    }
    body += "]}";
    std::weak_ptr<AnalyticsUploader*> self = self_;
    http_.Post(endpoint_, std::move(body), "application/json", [self](const Http::Result& r) {
        auto alive = self.lock();
        if (!alive || !*alive) return;
        if (!r.ok) Log::Error("Analytics: sending failed, kept for later: " + r.error);
        (*alive)->OnSent(r.ok);
    });
}

void AnalyticsUploader::OnSent(bool ok) {
    size_t sent = std::min(inFlight_, queue_.size());
    inFlight_ = 0;
    if (discardInFlight_) {
        discardInFlight_ = false;
        ok = true;
    }
    if (!ok) {
        // The events stay at the front, so the next batch begins with them again.
        nextTry_ = std::chrono::steady_clock::now() + limits_.retryAfter;
        return;
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(sent));
    // Drains a backlog without waiting for a frame: 45 events in batches of 20 go as 20, 20 and 5.
    Pump();
}
