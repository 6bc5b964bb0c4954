/*
 * Sound requests become resource paths for the context's sound service, gated by two switches: the
 * setting `switchSound` writes and a separate mute flag.
 */
#include "app/Sounds.h"

#include "context/AppContext.h"
#include "platform/SoundService.h"

namespace sounds {

QString resourcePath(Sound sound) {
    return QStringLiteral(":/sounds/sound%1.wav").arg(static_cast<int>(sound));
}

} // namespace sounds

void PlaySound(Sound sound) {
    AppContext& c = ctx();
    if (c.app.soundOff || c.muteSounds) return;
    // A sound that is not there is silence.
    if (sound >= sounds::First && sound <= sounds::Last) c.sound->play(sounds::resourcePath(sound));
}

bool sounds::switchSound(bool checked) {
    // A checked item (true) becomes false here, so `soundOff` turns true.
    const bool nowChecked = !checked;
    ctx().app.soundOff = !nowChecked;
    return nowChecked;
}
