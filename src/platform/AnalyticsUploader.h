#pragma once
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>

class Http;

// Sends analytics events to a collecting server in batches, through the web-request worker,
// so the game never waits on the network. Events wait in a bounded queue while the server
// cannot be reached; when it is full the oldest go first, since the newest say the most.
class AnalyticsUploader {
public:
    struct Limits {
        size_t queueCapacity = 500;
        size_t batchSize = 20;
        std::chrono::milliseconds retryAfter{30000};
    };

    AnalyticsUploader(Http& http, std::string endpoint);
    AnalyticsUploader(Http& http, std::string endpoint, Limits limits);
    ~AnalyticsUploader();
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    // One event as a JSON object text; sends at once when nothing is on its way.
    void Add(std::string eventJson);
    // Starts the next batch when one is due; cheap, called every frame.
    void Pump();
    // Forgets every queued event (the player turned analytics off).
    void DropQueued();

    size_t Queued() const { return queue_.size(); }
    size_t Dropped() const { return dropped_; }
    bool Sending() const { return inFlight_ > 0; }

private:
    void SendBatch();
    void OnSent(bool ok);

    Http& http_;
    std::string endpoint_;
    Limits limits_;
    std::deque<std::string> queue_;
    // The front events that the batch on its way carries; they leave the queue once it lands.
    size_t inFlight_ = 0;
    bool discardInFlight_ = false;
    size_t dropped_ = 0;
    std::chrono::steady_clock::time_point nextTry_{};
    // Answers that come after this uploader is gone must not touch it.
    std::shared_ptr<AnalyticsUploader*> self_;
};
