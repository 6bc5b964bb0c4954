#pragma once

#include <QString>

// Plays the program's sounds: WAV files among its resources, named by their resource path
// (":/sounds/...").
class SoundService {
public:
    virtual ~SoundService() = default;

    // Starts playing the sound at `resource` and returns at once; the sound then plays on by
    // itself. A sound still playing is stopped first. A sound that cannot be played gives
    // silence, never the system's alert.
    virtual void play(const QString& resource) = 0;

    // Stops the sound playing, if any.
    virtual void stop() = 0;

    // The system beep: a refusal, not one of the program's sounds.
    virtual void beep() = 0;
};
