#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/DrawList.h"
#include "platform/TextureId.h"
#include "platform/Vec3.h"

class Object;
class Scene;
class UiButton;
class UiImage;
class UiText;

// Small builders for the shell's screens and dialogs, so a scene reads as its layout. Every
// piece is a child object of `parent` at a local position in world units.
namespace UiKit {
Object& Group(Object& parent, const std::string& name, Vec3 at);
UiImage& Picture(Object& parent, const std::string& name, Vec3 at, Vec3 size, const char* texture,
                 int layer, Color tint = {255, 255, 255});
UiImage& Shape(Object& parent, const std::string& name, Vec3 at, Vec3 size, Color fill,
               float cornerRadius, int layer);
UiText& Label(Object& parent, const std::string& name, Vec3 at, const std::string& text, float size,
              Color color, int layer, TextAlign align = TextAlign::Center);
// The big orange button with a label.
UiButton& MainButton(Object& parent, const std::string& name, Vec3 at, Vec3 size,
                     const std::string& text, int layer);
// A flat teal button for the second choice of a dialog.
UiButton& PlainButton(Object& parent, const std::string& name, Vec3 at, Vec3 size,
                      const std::string& text, int layer);
// The round teal button, and the same with a white icon on it.
UiButton& RoundButton(Object& parent, const std::string& name, Vec3 at, float diameter, int layer);
UiButton& IconButton(Object& parent, const std::string& name, Vec3 at, float diameter,
                     const char* icon, int layer);
// A red slash over a round icon button, shown while its setting is off.
Object& OffMark(UiButton& button, int layer);
}  // namespace UiKit
