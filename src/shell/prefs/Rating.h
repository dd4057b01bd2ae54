#pragma once
#include <string>

class Engine;

// Rating the game: open its store page, then never ask again.
class Rating {
public:
    static void RateGame(Engine& engine);
    static void MarkRated();
    static bool IsRated();
    // Opens a store or web page; false when the address is empty or not a web address.
    static bool OpenStore(Engine& engine, const std::string& url);
};
