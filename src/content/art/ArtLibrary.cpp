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
    // The full-screen backgrounds are the biggest job: paint them on a second core while
    // this one does everything else. Pictures still reach `sink` on the calling thread.
    auto backgrounds = std::async(std::launch::async, [] {
        std::vector<std::pair<std::string, Image>> done;
        BackgroundArt::Draw([&](const std::string& name, Image image) {
            done.emplace_back(name, std::move(image));
        });
        return done;
    });
    BallArt::Draw(sink);
    IceArt::Draw(sink);
    FieldArt::Draw(sink);
    UiArt::Draw(sink);
    PickupArt::Draw(sink);
    TitleArt::Draw(sink);
    for (auto& [name, image] : backgrounds.get())
        sink(name, std::move(image));
}

void ArtLibrary::AddTo(Render& render) {
    DrawAll([&](const std::string& name, Image image) {
        render.AddTexture(TextureId::Named(name), image);
    });
}
