#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A change notification with any number of listeners. Listeners keep the handle from
// Subscribe and unsubscribe when they are destroyed; one that unsubscribes during a call is
// not called afterwards.
template <class... Args>
class Multicast {
public:
    using Handler = std::function<void(Args...)>;
    using Handle = uint64_t;

    Handle Subscribe(Handler handler) {
        handlers_.emplace_back(++lastHandle_, std::move(handler));
        return lastHandle_;
    }
    void Unsubscribe(Handle handle) {
        std::erase_if(handlers_, [&](const auto& entry) { return entry.first == handle; });
    }
    void Invoke(Args... args) const {
        std::vector<Handle> handles;
        for (const auto& entry : handlers_) {
            handles.push_back(entry.first);
        }
        for (Handle handle : handles) {
            auto it = std::find_if(handlers_.begin(), handlers_.end(),
                                   [&](const auto& entry) { return entry.first == handle; });
            if (it == handlers_.end()) continue;
            Handler handler = it->second;  // the list may change while it runs
            handler(args...);
        }
    }
    size_t Count() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    std::vector<std::pair<Handle, Handler>> handlers_;
    Handle lastHandle_ = 0;
};
