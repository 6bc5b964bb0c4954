#pragma once

#include "platform/SoundService.h"

#include <QUrl>
#include <memory>

class QSoundEffect;

// Sounds through the desktop's audio output, played straight from the resources (qrc: URLs).
// The effect, and with it the audio output, is made with the first sound, not at start-up:
// sound is off at every start.
class DesktopSound : public SoundService {
public:
    DesktopSound();
    ~DesktopSound() override;
    DesktopSound(const DesktopSound&) = delete;
    DesktopSound& operator=(const DesktopSound&) = delete;

    void play(const QString& resource) override;
    void stop() override;
    void beep() override;

    // The effect, once the first sound has made it.
    const QSoundEffect* effect() const { return m_effect.get(); }
    static QUrl url(const QString& resource);

private:
    std::unique_ptr<QSoundEffect> m_effect;
};
