/*
 * Lays the booster buttons and their plates out for a placement. The arrangement picks a split,
 * which says how many buttons each piece holds, and the placement says where each piece goes.
 */
#include "scenes/level/BoosterRow.h"

#include <algorithm>

#include "chain/level/LevelHudBlocks.h"
#include "platform/Object.h"
#include "shell/ui/UiImage.h"

void BoosterRow::Place(const HudLayout::Placement& placement) {
    using namespace LevelHudBlocks;
    // An arrangement without a split leaves the row as it stands.
    if (placement.arrangement >= kBoosterSplits.size()) return;
    const std::vector<int>& split = kBoosterSplits[placement.arrangement];
    const float s = placement.scale;
    size_t button = 0;
    for (size_t k = 0; k < plates.size(); ++k) {
        UiImage* plate = plates[k].Get();
        // A plate is shown only if both the split and the placement have a piece for it.
        const bool used = k < split.size() && k < placement.pieces.size();
        if (plate) plate->object().SetActive(used);
        if (!used) continue;
        const HudLayout::PlacedPiece& piece = placement.pieces[k];
        const int count = split[k];
        Vec3 size = BoosterPlateSize(count) * s;
        // A column reads top to bottom like the row reads left to right.
        Vec3 along = piece.turned ? Vec3(0, -1) : Vec3(1, 0);
        if (piece.turned) std::swap(size.x, size.y);
        if (plate) {
            plate->object().localPosition = {piece.centre.x, piece.centre.y,
                                             plate->object().localPosition.z};
            plate->size = size;
            plate->cornerRadius = std::min(size.x, size.y) * 0.5f;
        }
        // The button index runs on from piece to piece: a split of 3 and 2 gives holders 0 to 2 to
        // the first piece and 3 and 4 to the second. An empty holder still uses up its place.
        for (int j = 0; j < count && button < holders.size(); ++j, ++button) {
            Object* holder = holders[button].Get();
            if (!holder) continue;
            // Centres the buttons on the piece: three stand at -1, 0 and 1 spacings, two at -0.5
            // and 0.5.
            float offset = (static_cast<float>(j) - static_cast<float>(count - 1) * 0.5f) *
                           kBoosterSpacing * s;
            Vec3 at = piece.centre + along * offset;
            holder->localPosition = {at.x, at.y, holder->localPosition.z};
            holder->localScale = {s, s, 1};
        }
    }
}
