/*
 * Carries requests from the calling thread to one worker, which runs them side by side on a
 * libcurl multi handle, and carries the results back. Send puts a request in the shared Queue,
 * RunWorker moves it through its own running list to `completed`, and DeliverCompleted runs the
 * callbacks. Start-up needs both threads: the worker loads libcurl and then waits until a
 * DeliverCompleted call has set it up, so nothing is fetched before that. Queue's members are
 * shared under its mutex, while pending_ is touched without a lock and belongs to the calling
 * thread.
 */
#include "platform/net/Http.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "platform/net/CurlLibrary.h"

namespace {

// The longest sleep in multi_poll; network activity or Wake ends it sooner.
constexpr int kPollMs = 1000;

bool IsWebAddress(const std::string& url) {
    std::string start = url.substr(0, 8);
    std::transform(start.begin(), start.end(), start.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return start.starts_with("http://") || start.starts_with("https://");
}

}  // namespace

// libcurl holds pointers into this object while a transfer exists, so it must not move. The lists
// pass unique_ptrs along, which leaves the address unchanged.
struct Http::Request {
    std::string url;
    std::optional<std::string> postBody;  // set for a POST
    std::string contentType;
    curl_slist* headers = nullptr;
    Callback done;
    Result result;
    size_t maxBytes = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* easy = nullptr;
};

// A request sits in one list at a time: `incoming`, the worker's own running list, or `completed`.
struct Http::Queue {
    std::mutex mutex;
    std::condition_variable arrived;  // while the worker has no libcurl to wait in
    std::vector<std::unique_ptr<Request>> incoming;
    std::vector<std::unique_ptr<Request>> completed;
    bool stop = false;
    // Set by the worker once libcurl is loaded; the game's thread then sets it up (setUp)
    // and wakes the worker through `multi`.
    const CurlLibrary* curl = nullptr;
    // Empty means not tried yet, which is different from false, meaning that the set-up failed.
    std::optional<bool> setUp;
    CURLM* multi = nullptr;

    // Wakes the worker to look at `incoming` or `stop`; under `mutex`.
    void Wake() {
        // Under the mutex the worker cannot clean the handle up during this call. A wake-up sent
        // while the worker is not polling is remembered and ends its next poll at once.
        if (multi) curl->multi_wakeup(multi);
        arrived.notify_all();
    }
};

namespace {

// libcurl's write callback, called for each piece of the body as it arrives. With a limit of 1000
// bytes and 900 already held, a piece of 100 is taken and one of 101 ends the transfer.
size_t Append(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<Http::Request*>(user);
    size_t bytes = size * count;
    if (request->result.body.size() + bytes > request->maxBytes) {
        request->tooLarge = true;
        return 0;  // aborts the transfer
    }
    request->result.body.append(data, bytes);
    return bytes;
}

// Gives the transfer pointers into `request`, so the request must outlive the returned handle. The
// header list stays in the request, for the worker to free after the handle. Null means that no
// handle could be made.
CURL* NewTransfer(const CurlLibrary& curl, Http::Request& request, const Http::Options& options) {
    CURL* easy = curl.easy_init();
    if (!easy) return nullptr;
    auto set = curl.easy_setopt;
    set(easy, CURLOPT_URL, request.url.c_str());
    set(easy, CURLOPT_PRIVATE, &request);
    set(easy, CURLOPT_WRITEFUNCTION, Append);
    set(easy, CURLOPT_WRITEDATA, &request);
    set(easy, CURLOPT_ERRORBUFFER, request.errorText);
    set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    set(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(easy, CURLOPT_FOLLOWLOCATION, 1L);
    set(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
    set(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    set(easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    set(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxResponseBytes));
    set(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    set(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    set(easy, CURLOPT_NOSIGNAL, 1L);
    set(easy, CURLOPT_USERAGENT, "chainshot/1");
    // Tested by presence and not by length, so an empty body is still sent as a POST. libcurl does
    // not copy the body, and the explicit size lets it contain zero bytes.
    if (request.postBody) {
        set(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.postBody->size()));
        set(easy, CURLOPT_POSTFIELDS, request.postBody->data());
        request.headers =
            curl.slist_append(nullptr, ("Content-Type: " + request.contentType).c_str());
        // Without this, a larger body waits a second for a "100 Continue" first.
        request.headers = curl.slist_append(request.headers, "Expect:");
        set(easy, CURLOPT_HTTPHEADER, request.headers);
    }
    return easy;
}

// Turns the outcome of a transfer into the Result. The handle must still be alive, because the
// status is read from it.
void Finish(const CurlLibrary& curl, Http::Request& request, CURL* easy, CURLcode code) {
    Http::Result& result = request.result;
    curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    // Checked before the general failure: a transfer stopped by Append ends as a write error,
    // which would hide the real reason.
    if (request.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "response larger than " + std::to_string(request.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.error = curl.easy_strerror(code);
        if (request.errorText[0]) result.error += std::string(": ") + request.errorText;
    } else if (result.status >= 400) {
        // An error page is a successful transfer to libcurl, so a 404 gets here with CURLE_OK and
        // is turned into the failure "HTTP 404".
        result.error = "HTTP " + std::to_string(result.status);
    } else {
        result.ok = true;
        return;
    }
    // A failed request hands out no partial body or error page; only the success branch returns
    // before this.
    result.body.clear();
}

// Without libcurl every request ends at once, with the reason.
void RefuseAll(Http::Queue& queue, const std::string& why) {
    std::unique_lock lock(queue.mutex);
    for (;;) {
        // The wait gives up the mutex, so requests can keep coming. The loop goes on until
        // shutdown, refusing later requests too.
        queue.arrived.wait(lock, [&] { return queue.stop || !queue.incoming.empty(); });
        if (queue.stop) return;
        for (auto& request : queue.incoming) {
            request->result.error = why;
            queue.completed.push_back(std::move(request));
        }
        queue.incoming.clear();
    }
}

// Lives until `stop` is set, either in the transfer loop or in RefuseAll. It keeps a reference to
// the queue, so the owner must join the thread before letting the queue go.
void RunWorker(Http::Queue& queue, Http::Options options) {
    std::string why;
    // Loading can be slow and happens without the mutex, so Get and DeliverCompleted are not held
    // up by it.
    const CurlLibrary* loaded = CurlLibrary::Open(why);
    if (!loaded) {
        RefuseAll(queue, why);
        return;
    }
    bool setUp = false;
    {
        std::unique_lock lock(queue.mutex);
        queue.curl = loaded;
        // `stop` is part of the condition because the owner may be destroyed without calling
        // DeliverCompleted again; the join would otherwise wait forever.
        queue.arrived.wait(lock, [&] { return queue.stop || queue.setUp.has_value(); });
        if (queue.stop) return;
        setUp = *queue.setUp;
    }
    CURLM* multi = setUp ? loaded->multi_init() : nullptr;
    if (!multi) {
        RefuseAll(queue, "downloads are off: libcurl could not start");
        return;
    }
    const CurlLibrary& curl = *loaded;
    {
        std::lock_guard lock(queue.mutex);
        // Wake can reach multi_poll from here on. Requests queued earlier are not missed, as the
        // loop empties `incoming` before its first poll.
        queue.multi = multi;
    }
    std::vector<std::unique_ptr<Http::Request>> running;
    // Moves a request from `running` to `completed`. It must still be in `running`, and the caller
    // must not touch it afterwards, since the other thread may already be delivering it.
    auto complete = [&](Http::Request* request) {
        auto it = std::find_if(running.begin(), running.end(),
                               [&](const auto& r) { return r.get() == request; });
        std::lock_guard lock(queue.mutex);
        queue.completed.push_back(std::move(*it));
        running.erase(it);
    };
    for (;;) {
        std::vector<std::unique_ptr<Http::Request>> fresh;
        {
            std::lock_guard lock(queue.mutex);
            if (queue.stop) break;
            // Taking the whole list at once keeps the lock short; the libcurl calls below run
            // without it.
            fresh.swap(queue.incoming);
        }
        for (auto& request : fresh) {
            // Added to `running` first, because complete() looks for it there if the start fails.
            running.push_back(std::move(request));
            Http::Request& added = *running.back();
            added.easy = NewTransfer(curl, added, options);
            if (!added.easy || curl.multi_add_handle(multi, added.easy) != CURLM_OK) {
                if (added.easy) curl.easy_cleanup(added.easy);
                added.easy = nullptr;
                curl.slist_free_all(added.headers);
                added.headers = nullptr;
                added.result.error = "could not start the request";
                complete(&added);
            }
        }
        int active = 0;
        curl.multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* message = curl.multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Http::Request* request = nullptr;
            curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            // Copied now, because the message is no longer valid once its handle is removed from
            // the multi handle.
            CURLcode code = message->data.result;
            Finish(curl, *request, request->easy, code);
            // The order matters: out of the multi handle, then clean-up, and only then the header
            // list, which the transfer uses until it is gone.
            curl.multi_remove_handle(multi, request->easy);
            curl.easy_cleanup(request->easy);
            request->easy = nullptr;
            curl.slist_free_all(request->headers);
            request->headers = nullptr;
            complete(request);
        }
        curl.multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }
    // Shutting down: drop what is still running without waiting for the network.
    for (auto& request : running) {
        curl.multi_remove_handle(multi, request->easy);
        curl.easy_cleanup(request->easy);
        curl.slist_free_all(request->headers);
    }
    {
        std::lock_guard lock(queue.mutex);
        // Cleared under the mutex before the handle is destroyed, so that Wake cannot use a dead
        // handle.
        queue.multi = nullptr;
    }
    curl.multi_cleanup(multi);
}

}  // namespace

Http::Http() : Http(Options{}) {}

Http::Http(Options options) : options_(options), queue_(std::make_shared<Queue>()) {}

// Without a worker there is nothing to stop. Otherwise the join must finish before queue_ goes,
// and it can take as long as a libcurl load already under way.
Http::~Http() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(queue_->mutex);
        queue_->stop = true;
        queue_->Wake();
    }
    worker_.join();
}

Http& Http::Shared() {
    static Http instance;
    return instance;
}

void Http::StartWorker() {
    worker_ = std::thread(RunWorker, std::ref(*queue_), options_);
}

void Http::Get(const std::string& url, Callback done) {
    auto request = std::make_unique<Request>();
    request->url = url;
    request->done = std::move(done);
    Send(std::move(request));
}

void Http::Post(const std::string& url, std::string body, const std::string& contentType,
                Callback done) {
    auto request = std::make_unique<Request>();
    request->url = url;
    request->postBody = std::move(body);
    request->contentType = contentType;
    request->done = std::move(done);
    Send(std::move(request));
}

// A refused address also goes through `completed`, so its callback runs from DeliverCompleted like
// the others and not inside Get or Post. It needs no worker.
void Http::Send(std::unique_ptr<Request> request) {
    request->maxBytes = options_.maxResponseBytes;
    ++pending_;
    if (!IsWebAddress(request->url)) {
        request->result.error = "only http and https addresses are fetched: " + request->url;
        std::lock_guard lock(queue_->mutex);
        queue_->completed.push_back(std::move(request));
        return;
    }
    if (!worker_.joinable()) StartWorker();
    std::lock_guard lock(queue_->mutex);
    queue_->incoming.push_back(std::move(request));
    queue_->Wake();
}

// The finished list is swapped out so that callbacks run without the mutex and may call Get or
// Post themselves. A request refused during a callback is delivered by the next call.
int Http::DeliverCompleted() {
    std::vector<std::unique_ptr<Request>> done;
    {
        std::lock_guard lock(queue_->mutex);
        // The worker has loaded libcurl and waits for its set-up, which belongs on this thread.
        if (queue_->curl && !queue_->setUp) {
            queue_->setUp = queue_->curl->SetUp();
            queue_->arrived.notify_all();
        }
        done.swap(queue_->completed);
    }
    for (auto& request : done) {
        // Lowered before the callback, so Pending() called from inside it no longer counts this
        // request.
        --pending_;
        if (request->done) request->done(request->result);
    }
    return static_cast<int>(done.size());
}

size_t Http::Pending() const {
    return pending_;
}
