#pragma once

class Engine;

// Keys a scene shortcut can listen for. The game knows one: the platform back key.
enum class KeyCode { Escape };

// True when `key` was pressed this step, nobody acted on it yet and no dialog is showing;
// the caller that acts on it marks it handled.
bool KeyShortcutPressed(Engine& engine, KeyCode key);
