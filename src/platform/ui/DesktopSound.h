#pragma once

#include "platform/SoundService.h"

#include <QUrl>
#include <memory>

class QSoundEffect;
class QTemporaryFile;

// Sounds through the desktop's audio output. The effect player reads a sound from a file, so
// the bytes of the sound playing are kept in a temporary file of their own; it is removed once
// the sound has been stopped or replaced.
class DesktopSound : public SoundService {
public:
    DesktopSound();
    ~DesktopSound() override;
    DesktopSound(const DesktopSound&) = delete;
    DesktopSound& operator=(const DesktopSound&) = delete;

    void play(const QByteArray& wav) override;
    void stop() override;
    void beep() override;

    // The file of the sound playing (empty when none).
    QUrl source() const;

private:
    std::unique_ptr<QSoundEffect> m_effect;
    std::unique_ptr<QTemporaryFile> m_file;
};
