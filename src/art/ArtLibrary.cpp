/*
 * Lists the painting work as named jobs, and can also run all of it in turn. Families come first;
 * the backgrounds, the obstacles and the boss looks follow as on-demand jobs. Nothing is painted
 * while the list is built: each job carries a function that paints into the sink it is given
 * later.
 */
#include "art/ArtLibrary.h"

#include "art/BackgroundArt.h"
#include "art/BallArt.h"
#include "art/BossArt.h"
#include "art/FieldArt.h"
#include "art/GadgetArt.h"
#include "art/IceArt.h"
#include "art/LauncherSkinArt.h"
#include "art/ObstacleArt.h"
#include "art/PickupArt.h"
#include "art/ProjectileArt.h"
#include "art/TitleArt.h"
#include "art/UiArt.h"

std::vector<ArtLibrary::Job> ArtLibrary::Jobs() {
    std::vector<Job> jobs = {
        {"ui", false, UiArt::Draw},
        {"title", false, TitleArt::Draw},
        {"balls", false, BallArt::Draw},
        {"field", false, FieldArt::Draw},
        {"pickups", false, PickupArt::Draw},
        {"ice", false, IceArt::Draw},
        {"gadgets", false, GadgetArt::Draw},
        {"launcher", false, LauncherSkinArt::Draw},
        {"projectiles", false, ProjectileArt::Draw},
    };
    for (int i = 0; i < BackgroundArt::kCount; ++i) {
        // The index is captured by value, as the job runs after this loop has ended; the same goes
        // for look below.
        jobs.push_back({BackgroundArt::Name(i), true,
                        [i](const ArtSink& s) { BackgroundArt::DrawOne(i, s); }});
    }
    jobs.push_back({ObstacleArt::kJob, true, ObstacleArt::Draw});
    // A boss look is painted only for a level that has it.
    for (const std::string& look : BossArt::Looks()) {
        jobs.push_back({BossArt::JobName(look), true,
                        [look](const ArtSink& s) { BossArt::DrawLook(look, s); }});
    }
    return jobs;
}

void ArtLibrary::DrawAll(const ArtSink& sink) {
    for (const Job& job : Jobs()) {
        job.paint(sink);
    }
}
