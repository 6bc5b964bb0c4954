#pragma once

#include <QString>

// What the main window shows while it works: the busy indicator, the flashing message line,
// and the animations of its aids as plain state machines the windows tick from their timers.

// The busy indicator around a long operation (a save).
void BeginBusy();
void EndBusy();
// The message line flashes a text, then shows it.
void FlashMessage(const QString& text);

namespace anim {

// The 8-ball: a strip of 7 frames of 17 x 17 pixels; the frame at x = 34 is the ball at rest.
class BusySprite {
public:
    static constexpr int spriteSize = 17;
    static constexpr int spriteFrames = 7;
    static constexpr int restX = 34;
    static constexpr int stripWidth = spriteSize * spriteFrames;

    void begin();
    void end() { m_busy = false; }
    // One tick of Timer10: the left edge of the frame to show.
    int tick();

    bool busy() const { return m_busy; }
    bool timerOn() const { return m_timerOn; }
    int spriteX() const { return m_spriteX; }
    int spriteCount() const { return m_spriteCount; }

private:
    bool m_busy = false;
    bool m_timerOn = false;
    int m_spriteCount = 0;
    int m_spriteX = restX;
};

// The message line lblMessage: blinks five times in 150 ms steps, stays 2 s, then empties.
class MessageFlash {
public:
    static constexpr int BlinkInterval = 150;
    static constexpr int SteadyInterval = 2000;

    void post(const QString& message);
    void tick();

    const QString& text() const { return m_text; }
    bool visible() const { return m_visible; }
    bool timerOn() const { return m_timerOn; }
    int interval() const { return m_interval; }
    int flashTicks() const { return m_flashTicks; }

private:
    QString m_text;
    bool m_visible = true;
    bool m_timerOn = false;
    int m_interval = BlinkInterval;
    int m_flashTicks = 0;
};

// The trophy: 15 frames 58 pixels wide, each followed by a one-pixel separator, from x = 1.
class TrophySpin {
public:
    static constexpr int frameWidth = 58;
    static constexpr int frameHeight = 92;
    static constexpr int step = 59;
    static constexpr int frames = 15;
    static constexpr int stripWidth = 884;
    static constexpr int stripHeight = 91;

    void start() {
        m_trophyX = 1;
        m_timerOn = true;
    }
    void stop() {
        m_trophyX = 1;
        m_timerOn = false;
    }
    // One tick of Timer13: the left edge of the frame to show.
    int tick();

    int trophyX() const { return m_trophyX; }
    bool timerOn() const { return m_timerOn; }

private:
    int m_trophyX = 1;
    bool m_timerOn = false;
};

// The five-second window of the hidden publishing gesture (Timer11).
class GestureWindow {
public:
    static constexpr int Interval = 5000;
    void arm() {
        m_armed = true;
        m_timerOn = true;
    }
    void tick() {
        m_timerOn = false;
        m_armed = false;
    }
    bool armed() const { return m_armed; }
    bool timerOn() const { return m_timerOn; }

private:
    bool m_armed = false;
    bool m_timerOn = false;
};

// The welcome window's flag: strip 0 the United States, 1 Canada, by the user's locale id;
// no animation for any other locale.
class WelcomeFlag {
public:
    static constexpr int frameSize = 68;
    static constexpr int frameCount = 10;
    static constexpr int stripHeight = 49;

    // 1033 English (United States), 3084 French (Canada), 4105 English (Canada).
    static int stripFor(int localeId);
    explicit WelcomeFlag(int localeId)
        : m_strip(stripFor(localeId)) {}

    int strip() const { return m_strip; } // -1: none
    bool animated() const { return m_strip >= 0; }
    // One tick of Timer1: the left edge of the frame to show.
    int tick();
    int spriteX() const { return m_spriteX; }

private:
    int m_strip = -1;
    int m_spriteX = 0;
};
// The Windows locale id of a language and territory (only those the flag knows; 0 otherwise).
int windowsLocaleId(const QString& bcp47Name);

} // namespace anim
