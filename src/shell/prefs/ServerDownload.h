#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"

class Http;

// Base of the components that fetch a document from the game's server. The address parts come
// from the settings; an empty root means the game does not download.
class ServerDownload : public Component {
public:
    using OnFetched = std::function<void(const std::string& text)>;

    ServerDownload();

    std::string rootUrl;
    std::string apiVersion;
    // Where requests go; the game's shared one unless a test lends its own.
    Http* http;

    // Fetches `url` without holding up the frame. A non-empty text reaches `onGetDataSuccess`
    // on the main thread while this component lives; an error is logged and dropped.
    void Fetch(const std::string& url, OnFetched onGetDataSuccess);
};
