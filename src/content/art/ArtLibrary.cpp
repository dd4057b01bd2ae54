#include "content/art/ArtLibrary.h"

#include <future>
#include <utility>
#include <vector>

#include "content/art/BackgroundArt.h"
#include "content/art/BallArt.h"
#include "content/art/FieldArt.h"
#include "content/art/IceArt.h"
#include "content/art/PickupArt.h"
#include "content/art/TitleArt.h"
#include "content/art/UiArt.h"
#include "platform/Render.h"
#include "platform/TextureId.h"

void ArtLibrary::DrawAll(const ArtSink& sink) {
    // Two halves of about the same work: one on a second core, one here. Pictures still
    // reach `sink` on the calling thread, which may be the only one allowed to make textures.
    auto elsewhere = std::async(std::launch::async, [] {
        std::vector<std::pair<std::string, Image>> done;
        ArtSink keep = [&](const std::string& name, Image image) {
            done.emplace_back(name, std::move(image));
        };
        BackgroundArt::Draw(keep);
        TitleArt::Draw(keep);
        IceArt::Draw(keep);
        FieldArt::Draw(keep);
        return done;
    });
    BallArt::Draw(sink);
    UiArt::Draw(sink);
    PickupArt::Draw(sink);
    for (auto& [name, image] : elsewhere.get())
        sink(name, std::move(image));
}

void ArtLibrary::AddTo(Render& render) {
    DrawAll([&](const std::string& name, Image image) {
        render.AddTexture(TextureId::Named(name), image);
    });
}
