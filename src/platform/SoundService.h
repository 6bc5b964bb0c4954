#pragma once

#include <QByteArray>

// Plays the program's sounds: complete RIFF WAVE files held in memory.
class SoundService {
public:
    virtual ~SoundService() = default;

    // Starts playing `wav` and returns at once; the sound then plays on by itself. A sound
    // still playing is stopped first. The service keeps its own share of the bytes until the
    // sound has stopped (by itself, by stop() or cut off by the next one), so they stay alive
    // while it plays. Bytes that cannot be played give silence, never the system's alert.
    virtual void play(const QByteArray& wav) = 0;

    // Stops the sound playing, if any, and lets go of its bytes.
    virtual void stop() = 0;

    // The system beep: a refusal, not one of the program's sounds.
    virtual void beep() = 0;
};
