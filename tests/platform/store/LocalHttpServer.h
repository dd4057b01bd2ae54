/*
 * Serves canned HTTP answers from one background thread, one connection at a time. The constructor
 * opens the listening socket before it starts the thread, and the destructor stops and joins the
 * thread before closing the socket. For each connection the thread reads the request, stores its
 * body if there is one, asks the handler for a reply and sends it or holds the connection open.
 * The stop flag and request count are atomic and the bodies sit behind a mutex, since the test
 * thread uses them too.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// A tiny HTTP server on 127.0.0.1 for download tests. It answers each request with what the
// handler says, or holds the connection without a word. It stops when destroyed, and by itself
// after a minute so a broken test cannot leave it running.
class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string location;  // for redirects
        bool silent = false;   // accept, read the request, never answer
        size_t filler = 0;     // bytes of 'x' after the body, sent without being held

        static Reply Status(int status, std::string body) {
            Reply r;
            r.status = status;
            r.body = std::move(body);
            return r;
        }
        static Reply Ok(std::string body) { return Status(200, std::move(body)); }
        static Reply Redirect(std::string to) {
            Reply r = Status(302, "");
            r.location = std::move(to);
            return r;
        }
        // A huge answer, announced whole and sent until the client gives up.
        static Reply Huge(size_t bytes) {
            Reply r;
            r.filler = bytes;
            return r;
        }
        static Reply Silent() {
            Reply r;
            r.silent = true;
            return r;
        }
    };
    using Handler = std::function<Reply(const std::string& path)>;

    // The handler runs on the server thread, so anything it shares with the test needs its own
    // synchronization.
    explicit LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
        // Requests to the test server must never be sent to a proxy.
        setenv("no_proxy", "127.0.0.1", 1);
        setenv("NO_PROXY", "127.0.0.1", 1);
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so servers in parallel test runs do not
        // collide. getsockname below reads back which one it chose.
        address.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 16);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, when the handler and listener are set. Clients that connect before the
        // thread reaches accept wait in the listen queue.
        thread_ = std::thread([this] { Serve(); });
    }

    // Joining comes before closing because Serve polls and accepts on the listener until it
    // returns. An idle server notices the flag within about 20 ms.
    ~LocalHttpServer() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int RequestsSeen() const { return requests_; }
    // The bodies of the requests that carried one, in arrival order.
    std::vector<std::string> Bodies() const {
        std::lock_guard lock(bodiesMutex_);
        return bodies_;
    }

private:
    void Serve() {
        std::vector<int> held;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!stop_ && std::chrono::steady_clock::now() < deadline) {
            pollfd waiting{listener_, POLLIN, 0};
            // The short wait brings the loop back to check the stop flag and the deadline even
            // when nobody connects.
            if (poll(&waiting, 1, 20) <= 0) continue;
            int client = accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::string body;
            std::string path = ReadRequest(client, body);
            if (!body.empty()) {
                std::lock_guard lock(bodiesMutex_);
                bodies_.push_back(body);
            }
            Reply reply = handler_(path);
            // Counted before the answer goes out, so a client that has its answer is already
            // included. Silent requests count as well.
            ++requests_;
            if (reply.silent) {
                // Kept open, since closing it would end the client's wait with a dropped
                // connection. The held connections are closed when the loop ends.
                held.push_back(client);
                continue;
            }
            Answer(client, reply);
            close(client);
        }
        for (int client : held)
            close(client);
    }

    // The request's path; its body, when it announces one, goes to `body`.
    static std::string ReadRequest(int client, std::string& body) {
        std::string request;
        char buffer[1024];
        auto readMore = [&] {
            // A client that sends nothing for two seconds counts as finished, so it cannot block
            // the server thread for good.
            pollfd readable{client, POLLIN, 0};
            if (poll(&readable, 1, 2000) <= 0) return false;
            ssize_t n = read(client, buffer, sizeof buffer);
            if (n <= 0) return false;
            request.append(buffer, static_cast<size_t>(n));
            return true;
        };
        // One read may bring part of the head or run on into the body, so bytes are gathered until
        // the blank line that ends the head.
        while (request.find("\r\n\r\n") == std::string::npos) {
            if (!readMore()) break;
        }
        size_t headEnd = request.find("\r\n\r\n");
        size_t length = ContentLength(request.substr(0, headEnd));
        if (headEnd != std::string::npos && length > 0) {
            // With the head ending at 60 and a length of 5, reading goes on until 69 bytes are
            // there: 60, the four bytes of the blank line, and the body. If the client stops
            // early, the body is what arrived.
            while (request.size() < headEnd + 4 + length) {
                if (!readMore()) break;
            }
            body = request.substr(headEnd + 4, length);
        }
        // In "GET /hop3 HTTP/1.1" the spaces are at 3 and 9, so the path is the five characters
        // from 4. A request without two spaces gives an empty path.
        size_t start = request.find(' ');
        size_t end = request.find(' ', start + 1);
        if (start == std::string::npos || end == std::string::npos) return "";
        return request.substr(start + 1, end - start - 1);
    }

    // Header names ignore case, so a copy of the head is lowered before the search. The 15 skips
    // "content-length:", and strtoul passes over the space and stops at the line end. No such
    // header counts as no body.
    static size_t ContentLength(std::string head) {
        for (char& c : head)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        size_t at = head.find("content-length:");
        if (at == std::string::npos) return 0;
        return std::strtoul(head.c_str() + at + 15, nullptr, 10);
    }

    static void Answer(int client, const Reply& reply) {
        // The length covers body and filler together, so the client learns the full size before
        // the filler is sent.
        std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\n" +
                           "Content-Length: " + std::to_string(reply.body.size() + reply.filler) +
                           "\r\n" + "Connection: close\r\n";
        if (!reply.location.empty()) text += "Location: " + reply.location + "\r\n";
        text += "\r\n" + reply.body;
        if (!SendAll(client, text)) return;
        const std::string chunk(64 * 1024, 'x');
        // A filler of 150000 bytes goes out as 65536, 65536 and 18928, all from the same chunk.
        for (size_t left = reply.filler; left > 0;) {
            size_t n = std::min(left, chunk.size());
            if (!SendAll(client, std::string_view(chunk).substr(0, n))) return;
            left -= n;
        }
    }

    static bool SendAll(int client, std::string_view text) {
        for (size_t sent = 0; sent < text.size();) {
            // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client
            // that has hung up into an error return, where SIGPIPE would end the test process.
            ssize_t n = send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex bodiesMutex_;
    std::vector<std::string> bodies_;
    std::thread thread_;
};
