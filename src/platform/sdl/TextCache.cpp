#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>

#include "platform/Log.h"

namespace {
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kMinPixels = 6;
constexpr int kMaxPixels = 300;
constexpr size_t kMaxFonts = 24;

std::vector<unsigned char> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    // In one read, into exactly its size: the fonts are read before the first frame.
    std::vector<unsigned char> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()))) {
        return {};
    }
    return bytes;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text is off: cannot start SDL_ttf: ") + TTF_GetError());
        return;
    }
    regularData_ = ReadFile(kRegularFont);
    boldData_ = ReadFile(kBoldFont);
    if (!hasFonts()) {
        Log::Error(std::string("Text is off: the DejaVu fonts are missing (") + kRegularFont +
                   "); install fonts-dejavu-core");
    }
}

TextCache::~TextCache() {
    for (auto& c : lru_) {
        SDL_DestroyTexture(c.entry.texture);
    }
    for (auto& [size, font] : fonts_) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, Weight weight) {
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    auto it = fonts_.find({pixelSize, weight});
    if (it != fonts_.end()) return it->second;
    // Resizing the window walks through many sizes; old ones are cheap to open again.
    if (fonts_.size() >= kMaxFonts) {
        for (auto& [size, font] : fonts_) {
            TTF_CloseFont(font);
        }
        fonts_.clear();
    }
    // Either face stands in for the other when only one is installed.
    bool bold = weight == Weight::Bold ? !boldData_.empty() : regularData_.empty();
    const auto& data = bold ? boldData_ : regularData_;
    if (data.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    TTF_Font* font = TTF_OpenFontRW(rw, 1, pixelSize);
    if (!font) {
        Log::Error(std::string("Cannot open the font: ") + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[{pixelSize, weight}] = font;
    return font;
}

std::string TextCache::Key(std::string_view text, int pixelSize, Weight weight) {
    std::string key = std::to_string(pixelSize);
    key += weight == Weight::Bold ? 'b' : 'r';
    key += text;
    return key;
}

TextCache::Entry TextCache::Get(std::string_view text, int pixelSize, Weight weight) {
    if (text.empty()) return {};
    std::string key = Key(text, pixelSize, weight);
    if (auto it = entries_.find(key); it != entries_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->entry;
    }
    TTF_Font* font = Font(pixelSize, weight);
    if (!font) return {};
    std::string owned(text);
    const SDL_Color white{255, 255, 255, 255};
    // Wrapped rendering with no width limit breaks lines only at '\n'.
    SDL_Surface* surface = owned.find('\n') == std::string::npos
                               ? TTF_RenderUTF8_Blended(font, owned.c_str(), white)
                               : TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), white, 0);
    if (!surface) return {};
    // RGBA bytes, as every other texture of ours: one texture format keeps the drivers'
    // drawing programs few.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return {};
    Entry entry{SDL_CreateTextureFromSurface(renderer_, rgba), rgba->w, rgba->h};
    SDL_FreeSurface(rgba);
    if (!entry.texture) return {};
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);

    size_t bytes = static_cast<size_t>(entry.width) * entry.height * 4;
    lru_.push_front({key, entry, bytes});
    entries_[key] = lru_.begin();
    bytes_ += bytes;
    EvictOverBudget();
    return entry;
}

void TextCache::EvictOverBudget() {
    // The newest entry is never evicted: it is about to be drawn.
    while (lru_.size() > 1 && (lru_.size() > kMaxEntries || bytes_ > kMaxBytes)) {
        Cached& old = lru_.back();
        SDL_DestroyTexture(old.entry.texture);
        bytes_ -= old.bytes;
        entries_.erase(old.key);
        lru_.pop_back();
    }
}

float TextCache::Measure(std::string_view text, float pixelSize, Weight weight) {
    // Measured at a fixed size and scaled: widths grow linearly with size, and one font
    // object serves every request.
    constexpr int kReference = 64;
    TTF_Font* font = Font(kReference, weight);
    if (!font) return static_cast<float>(text.size()) * pixelSize * 0.55f;
    float widest = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) {
            widest = std::max(widest, static_cast<float>(w));
        }
        start = end + 1;
    }
    return widest * pixelSize / static_cast<float>(kReference);
}
