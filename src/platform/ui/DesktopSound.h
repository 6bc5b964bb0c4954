#pragma once

#include "platform/SoundService.h"

#include <QString>
#include <QUrl>
#include <memory>

class EffectPlayer;
class QLibrary;
class QTemporaryFile;

// Sounds through the desktop's audio output. The effect player reads a sound from a file, so
// the bytes of the sound playing are kept in a temporary file of their own; it is removed once
// the sound has been stopped or replaced. The player lives in the sound module, loaded with the
// first sound; without it the program is silent.
class DesktopSound : public SoundService {
public:
    // `module`: the sound module's file; by default the one beside the program.
    explicit DesktopSound(QString module = {});
    ~DesktopSound() override;
    DesktopSound(const DesktopSound&) = delete;
    DesktopSound& operator=(const DesktopSound&) = delete;

    void play(const QByteArray& wav) override;
    void stop() override;
    void beep() override;

    // The file of the sound playing (empty when none).
    QUrl source() const;
    static QString moduleBesideProgram();

private:
    EffectPlayer* player();

    QString m_module;
    bool m_tried = false;
    std::unique_ptr<QLibrary> m_library;
    std::unique_ptr<EffectPlayer> m_player;
    std::unique_ptr<QTemporaryFile> m_file;
};
