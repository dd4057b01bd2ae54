#pragma once

class Scene;
struct FieldView;

// What the level's gadgets show a player, for the bot's view of the field.
class GadgetView {
public:
    static void Describe(const Scene& scene, FieldView& view);
};
