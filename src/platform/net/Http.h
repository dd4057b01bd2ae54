#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Web requests on a worker thread. Get() returns at once; the result is handed back on the
// main thread by DeliverCompleted(), which the frame loop calls at the start of every frame,
// so a slow or silent server never holds up a frame.
class Http {
public:
    struct Options {
        long connectTimeoutMs = 5000;
        long totalTimeoutMs = 15000;
        size_t maxResponseBytes = 1 << 20;
        long maxRedirects = 3;
    };
    struct Result {
        bool ok = false;
        long status = 0;    // HTTP status, 0 when no answer came
        std::string body;   // bytes as received
        std::string error;  // why it failed, for the log
    };
    using Callback = std::function<void(const Result&)>;

    Http();
    explicit Http(Options options);
    // Abandons requests still running; their callbacks are not called.
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // The instance the game's frame loop delivers.
    static Http& Shared();

    // Only http and https addresses are fetched.
    void Get(const std::string& url, Callback done);
    // Sends `body` with the given content type; the same rules and delivery as Get().
    void Post(const std::string& url, std::string body, const std::string& contentType,
              Callback done);
    // Runs the callbacks of finished requests; never waits for the network. Returns how many.
    int DeliverCompleted();
    // Requests asked for whose callback has not run yet.
    size_t Pending() const;

    // Worker-side state, defined in Http.cpp.
    struct Request;
    struct Queue;

private:
    void StartWorker();
    void Send(std::unique_ptr<Request> request);

    Options options_;
    std::shared_ptr<Queue> queue_;
    std::thread worker_;
    size_t pending_ = 0;
};
