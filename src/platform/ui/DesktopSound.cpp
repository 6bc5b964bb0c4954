#include "platform/ui/DesktopSound.h"

#include "platform/ui/Resources.h"
#include <QApplication>
#include <QDir>
#include <QSoundEffect>
#include <QTemporaryFile>

// The audio output is opened with the first sound, not at start-up: sound is off at every start.
DesktopSound::DesktopSound() {
    loadResources();
}

DesktopSound::~DesktopSound() {
    stop();
}

void DesktopSound::play(const QByteArray& wav) {
    // Stop first, then let go of the old bytes: the player may still be reading them.
    stop();
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/marovex-sound-XXXXXX.wav"));
    if (!file->open() || file->write(wav) != wav.size() || !file->flush()) return; // silence
    file->close();
    m_file = std::move(file);
    if (!m_effect) m_effect = std::make_unique<QSoundEffect>();
    m_effect->setSource(QUrl::fromLocalFile(m_file->fileName()));
    m_effect->play();
}

void DesktopSound::stop() {
    if (m_effect) {
        m_effect->stop();
        m_effect->setSource(QUrl());
    }
    m_file.reset();
}

void DesktopSound::beep() {
    QApplication::beep();
}

QUrl DesktopSound::source() const {
    return m_effect ? m_effect->source() : QUrl();
}
