/*
 * Plays one sound at a time through a single effect, which the first play() makes and later ones
 * reuse; stop() before that does nothing.
 */
#include "platform/ui/DesktopSound.h"

#include "platform/ui/Resources.h"

#include <QApplication>
#include <QSoundEffect>

DesktopSound::DesktopSound() {
    loadResources();
}

DesktopSound::~DesktopSound() = default;

QUrl DesktopSound::url(const QString& resource) {
    // The path brings its own colon: ":/a.wav" becomes "qrc:/a.wav".
    return QUrl(QStringLiteral("qrc") + resource);
}

void DesktopSound::play(const QString& resource) {
    if (!m_effect) m_effect = std::make_unique<QSoundEffect>();
    m_effect->stop();
    m_effect->setSource(url(resource));
    m_effect->play();
}

void DesktopSound::stop() {
    if (m_effect) m_effect->stop();
}

void DesktopSound::beep() {
    QApplication::beep();
}
