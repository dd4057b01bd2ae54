/*
 * Draws one frame from a DrawList through an SDL renderer it owns. Present maps the camera onto
 * the output and decides whether the backdrop can be copied as one picture or must be merged into
 * the other commands; DrawAll then sends the commands in order to the Draw methods. Those turn
 * world sizes into pixels and pass shapes and text to helpers that share the renderer. The render
 * target and texture tints are state kept by SDL, so they are set before the drawing that relies
 * on them.
 */
#include "platform/sdl/SdlRender.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "platform/Log.h"
#include "platform/PngWriter.h"
#include "platform/sdl/BackdropCache.h"
#include "platform/sdl/SdlShapes.h"
#include "platform/sdl/TextCache.h"

// World-to-pixel mapping of one frame. The camera may think in other pixels than the window
// has (before it follows a resize), so its screen is stretched onto the output.
struct SdlRender::View {
    const Camera& camera;
    float scaleX, scaleY;
    // Uses the vertical scale in both directions, so circles stay round even when scaleX and
    // scaleY differ.
    float pixelsPerUnit;
    float outW, outH;

    SDL_FPoint ToScreen(const Vec3& world) const {
        Vec3 s = camera.WorldToScreen(world);
        return {s.x * scaleX, s.y * scaleY};
    }
    // False when a box of this centre and half size lies wholly outside the output.
    bool Visible(SDL_FPoint c, float halfW, float halfH) const {
        return c.x + halfW >= 0 && c.x - halfW <= outW && c.y + halfH >= 0 && c.y - halfH <= outH;
    }
};

namespace {
// Headings, numbers and buttons read better in bold; small body text stays regular. Chosen
// by world height, so a measured text keeps its face whatever the window size.
TextCache::Weight WeightFor(float worldHeight) {
    return worldHeight >= 0.26f ? TextCache::Weight::Bold : TextCache::Weight::Regular;
}
}  // namespace

std::unique_ptr<SdlRender> SdlRender::Create(SDL_Window* window, Settings settings) {
    Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (settings.vsync) accelerated |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, accelerated);
    if (!renderer) {
        Log::Info(std::string("No accelerated renderer (") + SDL_GetError() +
                  "); drawing in software");
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        Log::Info(std::string("Drawing with SDL's ") + info.name + " renderer");
    }
    // The offscreen video driver gives an OpenGL renderer a surface that is never shown, so
    // presenting to it never completes a frame: the GL driver keeps every frame drawn straight
    // to it, and memory grows by the frame. Frames drawn into a texture first are completed
    // when copied. (SDL's own software renderer has no such queue.)
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool software =
        SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
    const bool neverShown = driver && std::string_view(driver) == "offscreen" && !software;
    return std::unique_ptr<SdlRender>(new SdlRender(renderer, settings.keepFrames || neverShown));
}

SdlRender::SdlRender(SDL_Renderer* renderer, bool keepFrames)
    : renderer_(renderer),
      keepFrames_(keepFrames),
      backdrop_(std::make_unique<BackdropCache>(renderer)),
      shapes_(std::make_unique<SdlShapes>(renderer)),
      text_(std::make_unique<TextCache>(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRender::~SdlRender() {
    // Textures belong to the renderer; free them before it goes.
    text_.reset();
    shapes_.reset();
    backdrop_.reset();
    for (SDL_Texture* t : textures_) {
        if (t) SDL_DestroyTexture(t);
    }
    if (frame_) SDL_DestroyTexture(frame_);
    SDL_DestroyRenderer(renderer_);
}

int SdlRender::OutputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRender::OutputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Makes the new texture before freeing the old one, so a failed creation leaves the earlier art in
// place. Adding under an id already in use replaces its texture, and the version goes up so that a
// backdrop painted with the old art is seen to be out of date.
void SdlRender::AddTexture(TextureId id, const Image& image) {
    if (!id || image.width <= 0 || image.height <= 0) return;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (!t) {
        Log::Error("Cannot make texture " + std::string(id.Name()) + ": " + SDL_GetError());
        return;
    }
    static_assert(sizeof(Color) == 4, "Image rows are handed to SDL as packed RGBA bytes");
    SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Art is painted at twice its screen size; smooth scaling keeps its edges soft.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // Both vectors grow together, so a slot in one has its partner in the other: id value 5 on
    // empty vectors makes six slots.
    if (textures_.size() <= id.value) {
        textures_.resize(id.value + 1, nullptr);
        textureVersions_.resize(id.value + 1, 0);
    }
    if (textures_[id.value]) SDL_DestroyTexture(textures_[id.value]);
    textures_[id.value] = t;
    ++textureVersions_[id.value];
}

// The slot stays, emptied, and its version still goes up, so a later AddTexture under this id does
// not bring back a number the backdrop was painted with.
void SdlRender::RemoveTexture(TextureId id) {
    if (!HasTexture(id)) return;
    SDL_DestroyTexture(textures_[id.value]);
    textures_[id.value] = nullptr;
    ++textureVersions_[id.value];
}

uint32_t SdlRender::VersionOf(TextureId id) const {
    return id.value < textureVersions_.size() ? textureVersions_[id.value] : 0;
}

SDL_Texture* SdlRender::TextureFor(TextureId id) {
    // The callback may add the texture during this very call and so resize textures_, which is why
    // the lookup is done afresh afterwards.
    if (!HasTexture(id) && id && onMissingTexture) onMissingTexture(id);
    return HasTexture(id) ? textures_[id.value] : nullptr;
}

bool SdlRender::HasTexture(TextureId id) const {
    return id.value < textures_.size() && textures_[id.value];
}

bool SdlRender::EnsureFrameTarget(int w, int h) {
    if (frame_ && w == frameWidth_ && h == frameHeight_) return true;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    frameWidth_ = w;
    frameHeight_ = h;
    // The new texture holds no frame yet, so Capture must give nothing until Present has drawn
    // one.
    presented_ = false;
    if (!frame_) {
        Log::Error(std::string("Cannot make the frame texture: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlRender::ClearTarget() {
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlRender::DrawAll(const std::vector<const DrawCommand*>& commands, const View& view) {
    for (const DrawCommand* c : commands) {
        switch (c->kind) {
            case DrawCommand::Kind::Sprite:
                DrawSprite(*c, view);
                break;
            case DrawCommand::Kind::Rect:
                DrawRect(*c, view);
                break;
            case DrawCommand::Kind::Circle:
                DrawCircle(*c, view);
                break;
            case DrawCommand::Kind::Line:
                DrawLine(*c, view);
                break;
            case DrawCommand::Kind::Text:
                DrawText(*c, view);
                break;
        }
    }
}

// Gathers what affects the backdrop's pixels besides its commands: output size, scales, camera and
// the versions of its sprites' textures. Versions follow the order of Commands(), so equal command
// lists give version lists that can be compared slot by slot.
BackdropCache::Setting SdlRender::BackdropSetting(const DrawList& backdrop,
                                                  const View& view) const {
    const Camera& camera = view.camera;
    BackdropCache::Setting setting{
        static_cast<int>(view.outW),
        static_cast<int>(view.outH),
        {view.scaleX, view.scaleY, view.pixelsPerUnit, camera.center.x, camera.center.y,
         camera.orthographicSize, static_cast<float>(camera.screenWidth),
         static_cast<float>(camera.screenHeight)},
        {}};
    for (const DrawCommand& c : backdrop.Commands()) {
        if (c.kind == DrawCommand::Kind::Sprite) {
            setting.textureVersions.push_back(VersionOf(c.texture));
        }
    }
    return setting;
}

// A backdrop that holds still goes through three stages. In its first frame both tests fail, so
// this returns false and Present draws it among the rest and reports it with Saw; in the second it
// is painted into the texture; after that the texture is reused. One that keeps changing is thus
// not painted twice per frame. Painting leaves the render target on that texture, so the caller
// must set its own afterwards.
bool SdlRender::PaintBackdrop(const DrawList& backdrop, const View& view) {
    BackdropCache::Setting setting = BackdropSetting(backdrop, view);
    if (backdrop_->Shows(backdrop.Commands(), setting)) return true;
    if (!backdrop_->SawLastFrame(backdrop.Commands(), setting)) return false;
    SDL_Texture* target = backdrop_->PaintTarget(setting);
    if (!target) return false;
    SDL_SetRenderTarget(renderer_, target);
    ClearTarget();
    DrawAll(backdrop.Sorted(), view);
    // The setting is taken again because drawing may have fetched missing textures and raised
    // their versions; the one from before would not match next frame.
    backdrop_->Keep(backdrop.Commands(), BackdropSetting(backdrop, view));
    return true;
}

void SdlRender::Present(const DrawList& list, const Camera& camera) {
    int w = OutputWidth(), h = OutputHeight();
    if (w <= 0 || h <= 0) return;  // minimised
    // A 1280 by 720 camera on a 1920 by 1080 output gives 1.5 both ways; a camera without a size
    // is taken one to one.
    float sx = camera.screenWidth > 0 ? static_cast<float>(w) / camera.screenWidth : 1.f;
    float sy = camera.screenHeight > 0 ? static_cast<float>(h) / camera.screenHeight : 1.f;
    View view{
        camera, sx, sy, camera.PixelsPerUnit() * sy, static_cast<float>(w), static_cast<float>(h)};

    std::vector<const DrawCommand*> commands = list.Sorted();
    const DrawList& backdrop = list.Backdrop();
    // The backdrop's picture stands for its commands only when all of them come before
    // everything else in the drawing order; otherwise it is drawn in among the rest.
    const DrawCommand* lastOfBackdrop = nullptr;
    for (const DrawCommand& c : backdrop.Commands()) {
        if (!lastOfBackdrop || DrawList::DrawnBefore(*lastOfBackdrop, c)) lastOfBackdrop = &c;
    }
    bool copyBackdrop =
        lastOfBackdrop &&
        (commands.empty() || DrawList::DrawnBefore(*lastOfBackdrop, *commands.front()));
    copyBackdrop = copyBackdrop && PaintBackdrop(backdrop, view);
    if (lastOfBackdrop && !copyBackdrop) {
        std::vector<const DrawCommand*> under = backdrop.Sorted(), all;
        all.reserve(under.size() + commands.size());
        // Both inputs are sorted by the same order, as merge requires. Where neither command is
        // drawn before the other, merge takes from the first range, so the backdrop stays
        // underneath.
        std::merge(under.begin(), under.end(), commands.begin(), commands.end(),
                   std::back_inserter(all), [](const DrawCommand* a, const DrawCommand* b) {
                       return DrawList::DrawnBefore(*a, *b);
                   });
        commands.swap(all);
    }

    const bool offscreen = keepFrames_ && EnsureFrameTarget(w, h);
    // Set after PaintBackdrop, which may have left the target on its own texture; without this the
    // frame would be drawn into the backdrop's picture.
    SDL_SetRenderTarget(renderer_, offscreen ? frame_ : nullptr);
    if (copyBackdrop) {
        // The picture covers the whole output and was cleared to the opaque background when
        // painted, so no clear is needed.
        SDL_RenderCopy(renderer_, backdrop_->Texture(), nullptr, nullptr);
    } else {
        ClearTarget();
    }
    DrawAll(commands, view);
    // Drawn in among the rest: kept as a picture next frame if it stays the same.
    if (lastOfBackdrop && !copyBackdrop) {
        backdrop_->Saw(backdrop.Commands(), BackdropSetting(backdrop, view));
    }

    if (offscreen) {
        // Back to the window before copying; the frame stays in frame_, where Capture can read it
        // later.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
        presented_ = true;
    }
    SDL_RenderPresent(renderer_);
}

void SdlRender::DrawSprite(const DrawCommand& c, const View& view) {
    SDL_FPoint p = view.ToScreen(c.position);
    float w = std::fabs(c.size.x) * view.pixelsPerUnit;
    float h = std::fabs(c.size.y) * view.pixelsPerUnit;
    // A rotated sprite reaches at most half its diagonal from the centre.
    float reach = 0.5f * std::sqrt(w * w + h * h);
    // Tested before TextureFor, so a sprite off the screen or fully transparent does not ask for
    // missing art.
    if (!view.Visible(p, reach, reach) || c.color.a == 0) return;
    SDL_Texture* t = TextureFor(c.texture);
    if (!t) {
        // Art that is not there yet still shows where the thing is.
        shapes_->FillCircle(p.x, p.y, 0.5f * std::min(w, h), c.color);
        return;
    }
    SDL_SetTextureColorMod(t, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(t, c.color.a);
    SDL_FRect dst{p.x - w * 0.5f, p.y - h * 0.5f, w, h};
    int flip = SDL_FLIP_NONE;
    if (c.size.x < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (c.size.y < 0) flip |= SDL_FLIP_VERTICAL;
    // The world turns counter-clockwise with y up; the screen turns clockwise with y down.
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, -c.rotation, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

// The position is the centre, while the shapes want the top left corner. A thickness above 0 draws
// an outline, otherwise the rectangle is filled.
void SdlRender::DrawRect(const DrawCommand& c, const View& view) {
    SDL_FPoint p = view.ToScreen(c.position);
    float w = std::fabs(c.size.x) * view.pixelsPerUnit;
    float h = std::fabs(c.size.y) * view.pixelsPerUnit;
    if (!view.Visible(p, w * 0.5f, h * 0.5f)) return;
    float radius = c.cornerRadius * view.pixelsPerUnit;
    if (c.thickness > 0) {
        shapes_->OutlineRect(p.x - w * 0.5f, p.y - h * 0.5f, w, h, radius,
                             c.thickness * view.pixelsPerUnit, c.color);
    } else {
        shapes_->FillRect(p.x - w * 0.5f, p.y - h * 0.5f, w, h, radius, c.color);
    }
}

void SdlRender::DrawCircle(const DrawCommand& c, const View& view) {
    SDL_FPoint p = view.ToScreen(c.position);
    // size.x is the radius, not the diameter, and size.y is not used.
    float r = c.size.x * view.pixelsPerUnit;
    if (!view.Visible(p, r, r)) return;
    if (c.thickness > 0) {
        shapes_->OutlineCircle(p.x, p.y, r, c.thickness * view.pixelsPerUnit, c.color);
    } else {
        shapes_->FillCircle(p.x, p.y, r, c.color);
    }
}

// size holds the far end as a world point, not an extent, so it goes through ToScreen like the
// position.
void SdlRender::DrawLine(const DrawCommand& c, const View& view) {
    SDL_FPoint a = view.ToScreen(c.position);
    SDL_FPoint b = view.ToScreen(c.size);
    shapes_->Line(a.x, a.y, b.x, b.y, c.thickness * view.pixelsPerUnit, c.color);
}

// Asks for the text at its final pixel size: a size of 0.3 at 150 pixels per unit asks for 45.
// Text that rounds to 0 pixels is skipped. Alignment moves it sideways; vertically it is centred
// on the position in every case.
void SdlRender::DrawText(const DrawCommand& c, const View& view) {
    int pixels = static_cast<int>(std::lround(c.textSize * view.pixelsPerUnit));
    if (pixels <= 0 || c.color.a == 0) return;
    TextCache::Entry e = text_->Get(c.text, pixels, WeightFor(c.textSize));
    if (!e.texture) return;
    SDL_FPoint p = view.ToScreen(c.position);
    float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    float left = p.x - w * 0.5f;
    if (c.align == TextAlign::Left) left = p.x;
    if (c.align == TextAlign::Right) left = p.x - w;
    SDL_FRect dst{left, p.y - h * 0.5f, w, h};
    SDL_SetTextureColorMod(e.texture, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(e.texture, c.color.a);
    SDL_RenderCopyF(renderer_, e.texture, nullptr, &dst);
}

// The result is in world units and does not depend on the window: height 0.3 is measured at 30
// pixels, and a width of 120 pixels comes back as 1.2. WeightFor gets the world height here as in
// DrawText, so both use the same face.
float SdlRender::MeasureText(std::string_view text, float height) {
    // Measured in the pixels of the design screen, where one unit is 100 pixels.
    constexpr float kDesignPixelsPerUnit = 100.f;
    return text_->Measure(text, height * kDesignPixelsPerUnit, WeightFor(height)) /
           kDesignPixelsPerUnit;
}

// Reads back the frame texture, not the window. The image is empty when frames are not kept, when
// none has been presented since the texture was made, or when the read fails, so callers test its
// pixels.
Image SdlRender::Capture() {
    if (!keepFrames_) {
        Log::Error("Frames are not kept for reading back in this run");
        return {};
    }
    if (!presented_ || !frame_) return {};
    Image image(frameWidth_, frameHeight_);
    // SDL reads from the current target, so the frame becomes the target for the read, and the
    // window is restored before the result is checked.
    SDL_SetRenderTarget(renderer_, frame_);
    int ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                  image.width * 4);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (ok != 0) {
        Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    return image;
}

bool SdlRender::SaveScreenshot(const std::string& path) {
    Image image = Capture();
    if (image.pixels.empty()) {
        Log::Error("Cannot save " + path + ": no frame has been presented yet");
        return false;
    }
    return PngWriter::Save(image, path);
}
