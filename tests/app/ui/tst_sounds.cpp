/*
 * Checks the sound resources as files, parsed chunk by chunk, and then the ways of playing them.
 * Sounding puts a recording player into the context, so PlaySound leaves resource paths to compare
 * instead of noise. Sound starts switched off, so tests that expect a recording call
 * switchSound(false) first. The last two tests use the real DesktopSound, whose effect loads in
 * the background, so they wait for its status.
 */
#include "app/Sounds.h"
#include "support/ScriptedSound.h"
#include "platform/ui/DesktopSound.h"
#include "support/TestContext.h"

#include <QFile>
#include <QSoundEffect>
#include <QTest>
#include <QtEndian>

namespace {
// A test context whose sounds are recorded.
struct Sounding {
    // The constructor body runs after both members are built, so the context receives the address
    // of a finished player.
    Sounding() { t.app().sound = &sound; }
    TestContext t;
    ScriptedSound sound;
};

// What a RIFF WAVE file says of itself; `problem` names the first thing wrong with it.
struct WaveFile {
    // Empty means the file is well formed; after a failure only this field is set and the numbers
    // stay zero.
    QString problem;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    double seconds = 0;
};

// A file that cannot be opened gives an empty array, which readWave then reports as not being a
// RIFF WAVE file.
QByteArray wave(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Walks the chunks after the 12-byte header. Each has a 4-byte name, a 4-byte size and a body;
// chunks other than the format and the data are skipped.
WaveFile readWave(const QByteArray& b) {
    WaveFile w;
    // These readers do not check bounds, so every use must come after a size check.
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return {u"not a RIFF WAVE file"_qs};
    // The stored size leaves out the first 8 bytes: a file of 1000 bytes must say 992.
    if (u32(4) != quint32(b.size() - 8)) return {u"RIFF size is not the file's"_qs};
    quint32 byteRate = 0;
    bool haveData = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = u32(at + 4);
        if (at + 8 + qsizetype(size) > b.size()) return {u"a chunk runs past the end"_qs};
        if (id == "fmt ") {
            // The last format field read is two bytes at offset 22, which ends exactly where a
            // 16-byte body does. Format tag 1 is PCM.
            if (size < 16 || u16(at + 8) != 1) return {u"not PCM"_qs};
            w.channels = u16(at + 10);
            w.rate = int(u32(at + 12));
            byteRate = u32(at + 16);
            w.bits = u16(at + 22);
            // Offset 20 holds the bytes per sample frame. For example, 2 channels of 16 bits give
            // 4, and at a rate of 22050 the byte rate must be 88200.
            if (u16(at + 20) != w.channels * w.bits / 8 ||
                byteRate != quint32(w.rate) * u16(at + 20))
                return {u"inconsistent format"_qs};
        } else if (id == "data") {
            // Also guards the division below, since a format with a rate of zero leaves byteRate
            // at 0.
            if (byteRate == 0) return {u"data before its format"_qs};
            w.seconds = double(size) / byteRate;
            haveData = true;
        }
        // Chunks are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!haveData) return {u"no data"_qs};
    return w;
}
} // namespace

class TestSounds : public QObject {
    Q_OBJECT
private slots:
    // Qt needs this explicit registration when resources are linked in from a static library.
    void initTestCase() { Q_INIT_RESOURCE(marovex); }

    // Every sound is there, a PCM RIFF WAVE file of about the length its role needs.
    void everySoundIsAWaveOfItsLength_data() {
        QTest::addColumn<int>("id");
        // Both limits are in seconds and inclusive.
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        QTest::newRow("101 the purse grows") << 101 << 1.4 << 1.8;
        QTest::newRow("102 a click") << 102 << 0.005 << 0.099;
        QTest::newRow("103 shuffled") << 103 << 1.4 << 1.8;
        QTest::newRow("104 the draw") << 104 << 1.9 << 2.3;
        QTest::newRow("105 a win") << 105 << 2.9 << 3.3;
        QTest::newRow("106 a beep") << 106 << 0.05 << 0.15;
        QTest::newRow("107 sold") << 107 << 2.0 << 2.4;
        QTest::newRow("108 the auction") << 108 << 5.5 << 6.5;
    }
    void everySoundIsAWaveOfItsLength() {
        QFETCH(int, id);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const Sound sound = static_cast<Sound>(id);
        QVERIFY(QFile::exists(sounds::resourcePath(sound)));
        const WaveFile w = readWave(wave(sounds::resourcePath(sound)));
        // Compared before the numbers, so a bad file fails with its reason and not with a zero
        // channel count.
        QCOMPARE(w.problem, QString());
        QVERIFY(w.channels >= 1 && w.channels <= 2);
        QVERIFY(w.rate >= 8000);
        QVERIFY(w.bits == 8 || w.bits == 16);
        QVERIFY2(w.seconds >= shortest && w.seconds <= longest,
                 qPrintable(QString::number(w.seconds)));
    }

    // switchSound takes the menu's check mark as it was before the click and returns the new one,
    // so false switches sound on.
    void soundIsOffAtStartAndFollowsTheMenu() {
        Sounding s;
        QVERIFY(s.t.app().app.soundOff);
        PlaySound(Sound::Click);
        QVERIFY(s.sound.played().isEmpty());

        QVERIFY(sounds::switchSound(false)); // checked now
        QVERIFY(!s.t.app().app.soundOff);
        PlaySound(Sound::Click);
        QCOMPARE(s.sound.played(), QStringList{sounds::resourcePath(Sound::Click)});

        QVERIFY(!sounds::switchSound(true)); // unchecked again
        QVERIFY(s.t.app().app.soundOff);
        PlaySound(Sound::Win);
        QCOMPARE(s.sound.played().size(), 1);
    }

    // Muting works apart from the menu switch: sound is on here, yet no id gets through. Lifting
    // the mute needs no new switch, and nothing held back is played later.
    void mutedSoundsStaySilent() {
        Sounding s;
        sounds::switchSound(false);
        s.t.app().muteSounds = true;
        for (int id = int(sounds::First); id <= int(sounds::Last); ++id) PlaySound(Sound(id));
        QVERIFY(s.sound.played().isEmpty());
        s.t.app().muteSounds = false;
        PlaySound(Sound::Draw);
        QCOMPARE(s.sound.played(), QStringList{sounds::resourcePath(Sound::Draw)});
    }

    void aSoundThatIsNotThereIsSilence() {
        Sounding s;
        sounds::switchSound(false);
        // 100 and 109 lie just outside the ids 101 to 108; both are ignored without an error
        // report.
        PlaySound(Sound(100));
        PlaySound(Sound(109));
        QVERIFY(s.sound.played().isEmpty());
        QVERIFY(s.t.errors.reports.isEmpty());
    }

    // PlaySound returns at once: the next sound cuts off the one still playing.
    void aNewSoundCutsOffTheOnePlaying() {
        Sounding s;
        sounds::switchSound(false);
        PlaySound(Sound::AuctionOpenClose);
        PlaySound(Sound::Click);
        QCOMPARE(s.sound.cutOff(), QStringList{sounds::resourcePath(Sound::AuctionOpenClose)});
        QCOMPARE(s.sound.current(), sounds::resourcePath(Sound::Click));
        // Ends the click as if it had played out, so the beep that follows has nothing to cut off.
        s.sound.finish();
        PlaySound(Sound::Beep);
        QCOMPARE(s.sound.cutOff().size(), 1); // the click had ended by itself
        QCOMPARE(s.sound.played().size(), 3);
    }

    // The desktop's player makes its effect with the first sound and plays every sound from
    // the resources: the effect loads it from there.
    void theDesktopPlayerPlaysFromTheResources() {
        DesktopSound player;
        QVERIFY(!player.effect());
        player.stop(); // nothing to stop yet
        QVERIFY(!player.effect());
        player.play(sounds::resourcePath(Sound::AuctionOpenClose));
        const QSoundEffect* effect = player.effect();
        QVERIFY(effect);
        QCOMPARE(effect->source(), QUrl(u"qrc:/sounds/sound108.wav"_qs));
        // Loading is asynchronous, so the test waits for it before giving the effect another
        // source.
        QTRY_COMPARE(effect->status(), QSoundEffect::Ready);
        player.play(sounds::resourcePath(Sound::Click));
        // The same effect object is reused; only its source changes.
        QCOMPARE(player.effect(), effect);
        QCOMPARE(effect->source(), QUrl(u"qrc:/sounds/sound102.wav"_qs));
        player.stop();
        QVERIFY(!effect->isPlaying());
    }

    // A sound that is not among the resources is silence, and says nothing about it.
    void aMissingSoundIsSilence() {
        DesktopSound player;
        player.play(u":/sounds/none.wav"_qs);
        QVERIFY(player.effect());
        // The effect is created even for a missing file, and the failure shows later in its
        // status, so it has to be polled.
        QTRY_VERIFY(player.effect()->status() == QSoundEffect::Error);
        player.stop();
    }
};

QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"
