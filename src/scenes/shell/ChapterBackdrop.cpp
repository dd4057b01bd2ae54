/*
 * Turns the map's scroll position into a pair of pictures and a blend amount. Each Update takes
 * the content position at the middle of the screen, asks At which chapter lies there, and writes
 * the result into the MenuBackdrop on the same object. PrepareAround then requests the
 * neighbouring pictures.
 */
#include "scenes/shell/ChapterBackdrop.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Render.h"
#include "scenes/shell/MenuBackdrop.h"
#include "shell/navigation/MapScroll.h"

// Borders must ascend, since the loop stops at the first one not yet reached. With a border at 10
// the blend runs from 8.8 to 11.2: x = 10 gives chapter 0 with next 0.5, and x = 11.2 gives
// chapter 1 with next 0.
ChapterBackdrop::Blend ChapterBackdrop::At(const std::vector<float>& borders, float x) {
    Blend blend;
    for (float border : borders) {
        if (x < border - kBlendWidth * 0.5f) break;
        float t = std::min((x - (border - kBlendWidth * 0.5f)) / kBlendWidth, 1.f);
        if (t < 1.f) {
            // Eased, so the change starts and settles softly.
            blend.next = t * t * (3 - 2 * t);
            return blend;
        }
        ++blend.chapter;
    }
    return blend;
}

// Runs each frame, so the early return keeps requests to one round per chapter change. The range
// is clipped at both ends: chapter 0 asks for 0 and 1.
void ChapterBackdrop::PrepareAround(int chapter) {
    if (chapter == preparedAround_) return;
    preparedAround_ = chapter;
    auto& wanted = engine().render().onArtWanted;
    if (!wanted) return;
    for (int c = std::max(chapter - 1, 0);
         c <= chapter + 1 && c < static_cast<int>(pictureNames.size()); ++c) {
        wanted(pictureNames[static_cast<size_t>(c)]);
    }
}

void ChapterBackdrop::Update() {
    auto* backdrop = object().GetComponent<MenuBackdrop>();
    if (!backdrop || pictures.empty()) return;
    float middle = (scroll ? scroll->offset : 0.f) + engine().camera().HalfWidth();
    Blend blend = At(borders, middle);
    const size_t last = pictures.size() - 1;
    // Past the last border both indices clamp to the last picture, so there is nothing beyond it
    // to blend to.
    backdrop->picture = pictures[std::min<size_t>(static_cast<size_t>(blend.chapter), last)];
    backdrop->next = pictures[std::min<size_t>(static_cast<size_t>(blend.chapter) + 1, last)];
    backdrop->nextAlpha = blend.next;
    PrepareAround(blend.chapter);
}
