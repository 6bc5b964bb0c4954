#include "app/Sounds.h"

#include "context/AppContext.h"
#include "platform/SoundService.h"

#include <QFile>

namespace sounds {

QString resourcePath(int soundId) {
    return QStringLiteral(":/sounds/sound%1.wav").arg(soundId);
}

QByteArray resource(int soundId) {
    if (soundId < First || soundId > Last) return {};
    QFile file(resourcePath(soundId));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

} // namespace sounds

void PlaySound(int soundId) {
    AppContext& c = ctx();
    if (c.app.soundOff || c.muteSounds) return;
    const QByteArray wav = sounds::resource(soundId);
    if (!wav.isEmpty()) c.sound->play(wav); // a sound that is not there is silence
}

bool mnuSound_Click(bool checked) {
    const bool nowChecked = !checked;
    ctx().app.soundOff = !nowChecked;
    return nowChecked;
}
