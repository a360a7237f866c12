/*
 * Averages the frame rate over windows of about m_refreshTime seconds and writes the last result
 * to the label, if there is one. The frame that closes a window adds neither itself nor its time:
 * 30 frames over 0.5 s give 60.
 */
#include "core/utilities/FpsCounter.h"

#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace Pelican::Utilities {

void FpsCounter::Update() {
    if (m_timeCounter < m_refreshTime) {
        m_timeCounter += engine().time().deltaTime;
        ++m_frameCounter;
    } else {
        m_lastFramerate = m_timeCounter > 0.0f ? static_cast<float>(m_frameCounter) / m_timeCounter : 0.0f;
        m_frameCounter = 0;
        m_timeCounter = 0.0f;
    }
    if (!fpsCounter) return;
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, m_lastFramerate);
    fpsCounter->setText(ec == std::errc() ? std::string(buf, end) : std::string("0"));
}

}  // namespace Pelican::Utilities
