#include "platform/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace {

constexpr int kPollMs = 1000;

bool IsWebAddress(const std::string& url) {
    std::string start = url.substr(0, 8);
    std::transform(start.begin(), start.end(), start.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return start.starts_with("http://") || start.starts_with("https://");
}

}  // namespace

struct Http::Request {
    std::string url;
    Callback done;
    Result result;
    size_t maxBytes = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* easy = nullptr;
};

struct Http::Queue {
    std::mutex mutex;
    std::vector<std::unique_ptr<Request>> incoming;
    std::vector<std::unique_ptr<Request>> completed;
    bool stop = false;
    CURLM* multi = nullptr;
};

namespace {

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

CURL* NewTransfer(Http::Request& request, const Http::Options& options) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.errorText);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(options.maxResponseBytes));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "chainshot/1");
    return easy;
}

void Finish(Http::Request& request, CURL* easy, CURLcode code) {
    Http::Result& result = request.result;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    if (request.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "response larger than " + std::to_string(request.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
        if (request.errorText[0]) result.error += std::string(": ") + request.errorText;
    } else if (result.status >= 400) {
        result.error = "HTTP " + std::to_string(result.status);
    } else {
        result.ok = true;
        return;
    }
    result.body.clear();
}

void RunWorker(Http::Queue& queue, Http::Options options) {
    std::vector<std::unique_ptr<Http::Request>> running;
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
            fresh.swap(queue.incoming);
        }
        for (auto& request : fresh) {
            running.push_back(std::move(request));
            Http::Request& added = *running.back();
            added.easy = NewTransfer(added, options);
            if (!added.easy || curl_multi_add_handle(queue.multi, added.easy) != CURLM_OK) {
                if (added.easy) curl_easy_cleanup(added.easy);
                added.easy = nullptr;
                added.result.error = "could not start the request";
                complete(&added);
            }
        }
        int active = 0;
        curl_multi_perform(queue.multi, &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(queue.multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Http::Request* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            CURLcode code = message->data.result;
            Finish(*request, request->easy, code);
            curl_multi_remove_handle(queue.multi, request->easy);
            curl_easy_cleanup(request->easy);
            request->easy = nullptr;
            complete(request);
        }
        curl_multi_poll(queue.multi, nullptr, 0, kPollMs, nullptr);
    }
    // Shutting down: drop what is still running without waiting for the network.
    for (auto& request : running) {
        curl_multi_remove_handle(queue.multi, request->easy);
        curl_easy_cleanup(request->easy);
    }
}

}  // namespace

Http::Http() : Http(Options{}) {}

Http::Http(Options options) : options_(options), queue_(std::make_shared<Queue>()) {}

Http::~Http() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(queue_->mutex);
        queue_->stop = true;
    }
    curl_multi_wakeup(queue_->multi);
    worker_.join();
    curl_multi_cleanup(queue_->multi);
}

Http& Http::Shared() {
    static Http instance;
    return instance;
}

void Http::StartWorker() {
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    queue_->multi = curl_multi_init();
    worker_ = std::thread(RunWorker, std::ref(*queue_), options_);
}

void Http::Get(const std::string& url, Callback done) {
    auto request = std::make_unique<Request>();
    request->url = url;
    request->done = std::move(done);
    request->maxBytes = options_.maxResponseBytes;
    ++pending_;
    if (!IsWebAddress(url)) {
        request->result.error = "only http and https addresses are fetched: " + url;
        std::lock_guard lock(queue_->mutex);
        queue_->completed.push_back(std::move(request));
        return;
    }
    if (!worker_.joinable()) StartWorker();
    {
        std::lock_guard lock(queue_->mutex);
        queue_->incoming.push_back(std::move(request));
    }
    curl_multi_wakeup(queue_->multi);
}

int Http::DeliverCompleted() {
    std::vector<std::unique_ptr<Request>> done;
    {
        std::lock_guard lock(queue_->mutex);
        done.swap(queue_->completed);
    }
    for (auto& request : done) {
        --pending_;
        if (request->done) request->done(request->result);
    }
    return static_cast<int>(done.size());
}

size_t Http::Pending() const { return pending_; }
