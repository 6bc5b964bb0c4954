/*
 * Implements EffectPlayer with a single QSoundEffect, so each play() replaces the previous source,
 * and exports a C-linkage factory that can be found by its plain name.
 */
#include "platform/ui/sound/EffectPlayer.h"

#include <QSoundEffect>

namespace {
class SoundEffectPlayer : public EffectPlayer {
public:
    void play(const QUrl& file) override {
        m_effect.setSource(file);
        m_effect.play();
    }
    void stop() override {
        m_effect.stop();
        // Clearing the source makes source() return an empty URL after a stop.
        m_effect.setSource(QUrl());
    }
    QUrl source() const override { return m_effect.source(); }

private:
    QSoundEffect m_effect;
};
} // namespace

extern "C" Q_DECL_EXPORT EffectPlayer* marovexCreateEffectPlayer() {
    return new SoundEffectPlayer;
}
