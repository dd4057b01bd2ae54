/*
 * Builds interface pieces in layers: Group makes the child object, the next helpers put one
 * component on it, and the public buttons start from Body and add their look and children. Each
 * builder returns a reference to what it made, so the caller can go on adjusting it. Click actions
 * are not set here and are left to the caller. Label and icon sizes are fractions of the button's
 * size, so they keep their proportions at different sizes.
 */
#include "scenes/shell/UiKit.h"

#include "platform/Object.h"
#include "platform/Scene.h"
#include "scenes/shell/SlashMark.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiImage.h"
#include "shell/ui/UiPalette.h"
#include "shell/ui/UiText.h"

namespace UiKit {

Object& Group(Object& parent, const std::string& name, Vec3 at) {
    Object& o = parent.GetScene().CreateObject(name, &parent);
    o.localPosition = at;
    return o;
}

UiImage& Picture(Object& parent, const std::string& name, Vec3 at, Vec3 size, const char* texture,
                 int layer, Color tint) {
    auto& image = Group(parent, name, at).AddComponent<UiImage>();
    image.texture = TextureId::Named(texture);
    image.size = size;
    image.layer = layer;
    image.color = tint;
    return image;
}

// No texture is set, so the look comes from the fill and the corner radius. Picture is the
// opposite case: it names a texture and leaves the radius at its default.
UiImage& Shape(Object& parent, const std::string& name, Vec3 at, Vec3 size, Color fill,
               float cornerRadius, int layer) {
    auto& image = Group(parent, name, at).AddComponent<UiImage>();
    image.size = size;
    image.color = fill;
    image.cornerRadius = cornerRadius;
    image.layer = layer;
    return image;
}

UiText& Label(Object& parent, const std::string& name, Vec3 at, const std::string& text, float size,
              Color color, int layer, TextAlign align) {
    auto& label = Group(parent, name, at).AddComponent<UiText>();
    label.text = text;
    label.textSize = size;
    label.color = color;
    label.layer = layer;
    label.align = align;
    return label;
}

namespace {
// The shared start of the main, plain and round buttons. It sets only size and layer; texture,
// colour and corner radius keep the component's defaults until the calling builder sets them.
UiButton& Body(Object& parent, const std::string& name, Vec3 at, Vec3 size, int layer) {
    auto& button = Group(parent, name, at).AddComponent<UiButton>();
    button.size = size;
    button.layer = layer;
    return button;
}
}  // namespace

UiButton& MainButton(Object& parent, const std::string& name, Vec3 at, Vec3 size,
                     const std::string& text, int layer) {
    UiButton& button = Body(parent, name, at, size, layer);
    button.texture = TextureId::Named("button");
    button.mainButton = true;
    // The art is at full brightness; a little below white leaves room for the hover glow.
    button.color = {232, 232, 232};
    // The label is a child of the button, so its offset counts from the button's own position. A
    // button 1 unit high gets text of size 0.42, raised by 0.04.
    auto& label = Label(button.object(), "Label", {0, size.y * 0.04f}, text, size.y * 0.42f,
                        UiPalette::kText, layer);
    label.shadow = true;
    return button;
}

UiButton& PlainButton(Object& parent, const std::string& name, Vec3 at, Vec3 size,
                      const std::string& text, int layer) {
    UiButton& button = Body(parent, name, at, size, layer);
    button.color = UiPalette::kTeal;
    // Staying below half the height keeps a straight piece on each side: a height of 1 has corners
    // of 0.36 and 0.28 of straight edge between them.
    button.cornerRadius = size.y * 0.36f;
    auto& label = Label(button.object(), "Label", {0, size.y * 0.04f}, text, size.y * 0.4f,
                        UiPalette::kText, layer);
    label.shadow = true;
    return button;
}

UiButton& RoundButton(Object& parent, const std::string& name, Vec3 at, float diameter, int layer) {
    UiButton& button = Body(parent, name, at, {diameter, diameter}, layer);
    button.texture = TextureId::Named("button_small");
    button.color = {232, 232, 232};
    return button;
}

UiButton& IconButton(Object& parent, const std::string& name, Vec3 at, float diameter,
                     const char* icon, int layer) {
    UiButton& button = RoundButton(parent, name, at, diameter, layer);
    Picture(button.object(), "Icon", {0, diameter * 0.03f}, {diameter * 0.5f, diameter * 0.5f},
            icon, layer);
    return button;
}

Object& OffMark(UiButton& button, int layer) {
    // The mark is an object of its own, so the caller can show or hide it without touching the
    // icon. The setting is not read here; keeping the two in step is the caller's job.
    Object& o = Group(button.object(), "Off", {0, 0.02f});
    auto& slash = o.AddComponent<SlashMark>();
    // Only the width is read, which suits a round button because its width and height are equal. A
    // diameter of 1 gives a stroke 0.62 long and 0.09 thick.
    slash.length = button.size.x * 0.62f;
    slash.thickness = button.size.x * 0.09f;
    slash.color = UiPalette::kCoral;
    slash.layer = layer;
    return o;
}

}  // namespace UiKit
