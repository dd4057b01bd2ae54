#pragma once
#include <functional>
#include <string>

#include "platform/Image.h"

// Where painters deliver finished pictures, by texture name.
using ArtSink = std::function<void(const std::string& name, Image image)>;
