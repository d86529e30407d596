#pragma once

namespace velmora {
class GameObject;
}

namespace velmora::content {

/// Fills the sound table and adds the audio manager, with its music, which then stays for the rest of the run.
void AddAudio(GameObject& scene);

}  // namespace velmora::content
