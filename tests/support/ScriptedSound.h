#pragma once

#include "platform/SoundService.h"

#include <QStringList>

// Sounds for tests: nothing is heard. Every sound started is recorded, a sound "plays" until
// the test lets it end (finish), stop() or the next sound cuts it off, and beeps are counted.
class ScriptedSound : public SoundService {
public:
    void play(const QString& resource) override {
        if (m_playing) m_cutOff.append(m_current);
        m_current = resource;
        m_playing = true;
        m_played.append(resource);
    }
    void stop() override {
        m_playing = false;
        m_current.clear();
    }
    void beep() override { ++m_beeps; }

    // The playing sound ends by itself.
    void finish() { stop(); }

    bool isPlaying() const { return m_playing; }
    // The sound playing, empty when silent.
    const QString& current() const { return m_current; }
    const QStringList& played() const { return m_played; }
    // Sounds that a later one stopped before they ended, in order.
    const QStringList& cutOff() const { return m_cutOff; }
    int beeps() const { return m_beeps; }
    void clear() {
        m_played.clear();
        m_cutOff.clear();
        m_beeps = 0;
    }

private:
    QString m_current;
    QStringList m_played;
    QStringList m_cutOff;
    bool m_playing = false;
    int m_beeps = 0;
};
