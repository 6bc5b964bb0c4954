/*
 * Keeps the main window's small animations as counters that a timer advances, and hands busy and
 * message calls on to the window service and the frame state. Each sprite's tick() returns the
 * position to draw now and stores the next one.
 */
#include "app/FrameAnimations.h"

#include "context/AppContext.h"
#include "platform/WindowService.h"

void BeginBusy() {
    ctx().windows->beginBusy();
}

void EndBusy() {
    ctx().windows->endBusy();
}

void FlashMessage(const QString& text) {
    ctx().app.frame.flashMessage(text);
}

namespace anim {

void BusySprite::begin() {
    m_spriteCount = 0;
    m_busy = true;
    m_spriteX = restX;
    m_timerOn = true;
}

int BusySprite::tick() {
    // A full turn is shown even if end() comes at once: seven ticks give 34, 51, 68, 85, 102, 0
    // and 17, and the eighth rests at 34 and stops the timer.
    if (m_busy || m_spriteCount < spriteFrames) {
        ++m_spriteCount;
        const int shown = m_spriteX;
        m_spriteX += spriteSize;
        if (m_spriteX >= stripWidth) m_spriteX = 0;
        return shown;
    }
    m_spriteX = restX;
    m_timerOn = false;
    return restX;
}

void MessageFlash::post(const QString& message) {
    m_flashTicks = 0;
    m_visible = true;
    m_text = message;
    m_interval = BlinkInterval;
    m_timerOn = true;
}

void MessageFlash::tick() {
    ++m_flashTicks;
    if (m_flashTicks <= 5) {
        m_visible = !m_visible;
    } else if (m_flashTicks == 6) {
        // Five toggles from visible end hidden, so the text must be switched on again for its
        // steady time.
        m_visible = true;
        m_interval = SteadyInterval;
    } else {
        m_text.clear();
        m_timerOn = false;
    }
}

int TrophySpin::tick() {
    const int shown = m_trophyX;
    m_trophyX += step;
    // The fifteenth frame starts at 1 + 14 * 59 = 827; the next step, 886, wraps.
    if (m_trophyX > 885) m_trophyX = 1;
    return shown;
}

int WelcomeFlag::stripFor(int localeId) {
    switch (localeId) {
    case 1033: return 0;
    case 3084:
    case 4105: return 1;
    default: return -1;
    }
}

int WelcomeFlag::tick() {
    const int shown = m_spriteX;
    m_spriteX += frameSize;
    if (m_spriteX >= frameSize * frameCount) m_spriteX = 0;
    return shown;
}

int windowsLocaleId(const QString& bcp47Name) {
    const QString n = bcp47Name.toLower().replace(u'_', u'-');
    if (n == u"en-us"_qs) return 1033;
    if (n == u"fr-ca"_qs) return 3084;
    if (n == u"en-ca"_qs) return 4105;
    if (n == u"en-gb"_qs) return 2057;
    return 0;
}

} // namespace anim
