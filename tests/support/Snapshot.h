#pragma once

#include <filesystem>

#include "desktop/render/Photographer.h"

namespace velmora {

class GameObject;

/// Writes what the running engine's screen shows as a PNG. It needs no display.
void Snapshot(const std::filesystem::path& file);

/// Writes a PNG fitted to all that the object and its children show. The scene needs no camera.
void Snapshot(const std::filesystem::path& file, const GameObject& subject, const desktop::Framing& framing = {});

}  // namespace velmora
