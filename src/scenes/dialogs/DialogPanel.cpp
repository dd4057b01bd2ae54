/*
 * Draws the shared pieces of the level's dialogs from rounded shapes on the dialog layer. Card
 * comes first, and its returned object is the parent that wells, ribbons and the rest of a dialog
 * are placed on.
 */
#include "scenes/dialogs/DialogPanel.h"

#include "platform/Object.h"
#include "scenes/shell/UiKit.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiImage.h"
#include "shell/ui/UiLayers.h"
#include "shell/ui/UiPalette.h"
#include "shell/ui/UiText.h"

namespace DialogPanel {

namespace {
constexpr int kLayer = UiLayers::kDialog;
constexpr float kCorner = 0.34f;
constexpr float kRibbonHeight = 0.86f;
}  // namespace

Object& Card(Object& root, Vec3 size) {
    using namespace UiPalette;
    UiKit::Shape(root, "Shadow", {0.06f, -0.12f, 0}, size, kShadow, kCorner, kLayer);
    // The rim is what gets returned, so whatever is added to the card moves with it, while the
    // shadow stays a separate child of `root`.
    UiImage& rim = UiKit::Shape(root, "Card", {}, size, kPanelEdge, kCorner, kLayer);
    rim.blocksPointer = true;
    // Taking 0.1 off both sizes leaves a rim 0.05 wide all round.
    Vec3 inner{size.x - 0.1f, size.y - 0.1f, 0};
    UiKit::Shape(rim.object(), "Face", {}, inner, kPanel, kCorner - 0.04f, kLayer);
    return rim.object();
}

void Well(Object& card, Vec3 at, Vec3 size) {
    UiKit::Shape(card, "Well", at, size, Color(255, 255, 255, 14), 0.26f, kLayer);
}

UiText& Ribbon(Object& parent, float cardHeight, float width, const std::string& headline,
               Color color) {
    using namespace UiPalette;
    // For a card 5.5 high the centre lies at 2.69 and the band reaches 3.12, so it stands 0.37
    // above the card's edge.
    Vec3 at{0, cardHeight * 0.5f - 0.06f, 0};
    Vec3 size{width, kRibbonHeight, 0};
    UiKit::Shape(parent, "RibbonShadow", at + Vec3(0, -0.07f, 0), size, kShadow,
                 kRibbonHeight * 0.5f, kLayer);
    UiImage& band = UiKit::Shape(parent, "Ribbon", at, size, Darker(color, 0.22f),
                                 kRibbonHeight * 0.5f, kLayer);
    // Smaller than the band, so its darker colour shows as a border; half the height as corner
    // radius gives round ends.
    Vec3 face{width - 0.08f, kRibbonHeight - 0.1f, 0};
    UiKit::Shape(band.object(), "Face", {0, 0.02f, 0}, face, color, face.y * 0.5f, kLayer);
    UiText& label =
        UiKit::Label(band.object(), "Headline", {0, 0.02f, 0}, headline, 0.46f, kText, kLayer);
    label.shadow = true;
    return label;
}

void OnClick(UiButton& button, std::function<void()> action) {
    button.onClick.Subscribe(std::move(action));
}

}  // namespace DialogPanel
