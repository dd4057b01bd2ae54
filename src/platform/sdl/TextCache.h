#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

// Text for the renderer: DejaVu fonts through SDL_ttf, each rendered string kept as a texture
// and reused while it is drawn. Strings are rendered white and tinted when drawn, so one
// texture serves every colour. Least recently drawn strings are dropped past a budget, so a
// score that changes every frame cannot fill memory.
class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    enum class Weight { Regular, Bold };

    // Texture for `text` with a font `pixelSize` pixels tall; null texture when there is no
    // font or nothing to draw.
    Entry Get(std::string_view text, int pixelSize, Weight weight);
    // Width in pixels of `text` at `pixelSize`, without rendering it.
    float Measure(std::string_view text, float pixelSize, Weight weight);
    bool hasFonts() const { return !regularData_.empty() || !boldData_.empty(); }
    size_t size() const { return entries_.size(); }

    static constexpr size_t kMaxEntries = 400;
    static constexpr size_t kMaxBytes = 48u << 20;

private:
    struct Cached {
        std::string key;
        Entry entry;
        size_t bytes = 0;
    };
    TTF_Font* Font(int pixelSize, Weight weight);
    void EvictOverBudget();
    static std::string Key(std::string_view text, int pixelSize, Weight weight);

    SDL_Renderer* renderer_;
    // The font files are read once; SDL_ttf opens each size from memory.
    std::vector<unsigned char> regularData_;
    std::vector<unsigned char> boldData_;
    std::map<std::pair<int, Weight>, TTF_Font*> fonts_;
    std::list<Cached> lru_;  // most recently drawn first
    std::unordered_map<std::string, std::list<Cached>::iterator> entries_;
    size_t bytes_ = 0;
};
