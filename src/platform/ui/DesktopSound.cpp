#include "platform/ui/DesktopSound.h"

#include "platform/ui/Resources.h"
#include "platform/ui/sound/EffectPlayer.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QTemporaryFile>

DesktopSound::DesktopSound(QString module)
    : m_module(module.isEmpty() ? moduleBesideProgram() : std::move(module)) {
    loadResources();
}

DesktopSound::~DesktopSound() {
    stop();
    m_player.reset(); // before its module goes
}

QString DesktopSound::moduleBesideProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/marovex-sound.so");
}

EffectPlayer* DesktopSound::player() {
    if (m_tried) return m_player.get();
    m_tried = true; // one attempt: a missing module means silence, not a search on every click
    auto library = std::make_unique<QLibrary>(m_module);
    using Create = EffectPlayer* (*)();
    auto create = reinterpret_cast<Create>(library->resolve(MAROVEX_EFFECT_PLAYER_ENTRY));
    if (!create) return nullptr;
    m_player.reset(create());
    m_library = std::move(library);
    return m_player.get();
}

void DesktopSound::play(const QByteArray& wav) {
    // Stop first, then let go of the old bytes: the player may still be reading them.
    stop();
    EffectPlayer* effect = player();
    if (!effect) return; // silence
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/marovex-sound-XXXXXX.wav"));
    if (!file->open() || file->write(wav) != wav.size() || !file->flush()) return; // silence
    file->close();
    m_file = std::move(file);
    effect->play(QUrl::fromLocalFile(m_file->fileName()));
}

void DesktopSound::stop() {
    if (m_player) m_player->stop();
    m_file.reset();
}

void DesktopSound::beep() {
    QApplication::beep();
}

QUrl DesktopSound::source() const {
    return m_player ? m_player->source() : QUrl();
}
