#pragma once

// How the launcher aims: turning freely, or fixed along one screen direction.
enum class AimMode { Rotate = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
