/*
 * Writes the shared quit time once, on the first frame; later changes do not reach the text.
 */
#include "core/loading/QuitTImeDebug.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"

namespace velmora {

void QuitTImeDebug::OnFirstFrame() {
    m_Text->SetText(fmt::format("{}QuitTime", m_QuitTIme));
}

}  // namespace velmora
