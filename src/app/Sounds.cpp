#include "app/Sounds.h"

#include "context/AppContext.h"
#include "platform/SoundService.h"

namespace sounds {

QString resourcePath(int soundId) {
    return QStringLiteral(":/sounds/sound%1.wav").arg(soundId);
}

} // namespace sounds

void PlaySound(int soundId) {
    AppContext& c = ctx();
    if (c.app.soundOff || c.muteSounds) return;
    // A sound that is not there is silence.
    if (soundId >= sounds::First && soundId <= sounds::Last)
        c.sound->play(sounds::resourcePath(soundId));
}

bool mnuSound_Click(bool checked) {
    const bool nowChecked = !checked;
    ctx().app.soundOff = !nowChecked;
    return nowChecked;
}
