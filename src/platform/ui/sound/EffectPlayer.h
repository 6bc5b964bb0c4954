#pragma once

#include <QUrl>

// What the desktop's sound needs of the audio libraries, built as a module of its own and loaded
// with the first sound: linking those libraries into the program would make every start wait
// for them, and sound is off at every start.
class EffectPlayer {
public:
    virtual ~EffectPlayer() = default;
    virtual void play(const QUrl& file) = 0;
    virtual void stop() = 0;
    virtual QUrl source() const = 0;
};

// The module's one entry point; the caller owns the player.
#define MAROVEX_EFFECT_PLAYER_ENTRY "marovexCreateEffectPlayer"
extern "C" EffectPlayer* marovexCreateEffectPlayer();
