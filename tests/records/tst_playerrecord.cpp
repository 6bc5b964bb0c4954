/*
 * Pins the byte layout of PlayerRecord and the way playerfile finds records in a file. One table,
 * layout(), lists fields with their offset, raw bytes and shown value; the first test builds an
 * image from it, decodes it, and encodes it again. A second test sends random bytes through the
 * same two conversions. The last one reads and writes numbered records through an OpenRecordFile,
 * including numbers past the end, number 0 and a closed file.
 */
#include "platform/OpenRecordFile.h"
#include "records/PlayerFile.h"
#include "records/PlayerRecord.h"
#include "support/Bytes.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// One field of the layout: its offset and bytes as the file holds them, and how the record
// shows it.
struct Placed {
    // Counted in bytes from the start of the record, with no padding between fields: an i16 at 8
    // is followed by the next field at 10.
    int offset;
    QByteArray bytes;
    // Reads the field back from a decoded record as text, so that numbers and strings can share
    // one table and one comparison.
    std::function<QString(const PlayerRecord&)> value;
    QString expected;
};

// Pads with blanks to the width of the field. The text must not be longer than the width: it would
// come back uncut and spill over the start of the next field in the image.
QByteArray text(const char* s, int width) {
    QByteArray b(s);
    return b + QByteArray(width - b.size(), ' ');
}
// Stores the low byte first whatever the host's own byte order, as the file does.
QByteArray i32(qint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
// Takes a double so that 16-bit, 32-bit and floating fields all pass through it. QString::number
// keeps six significant digits by default, so -100000 prints in full, but a seven-digit value
// would turn into exponent form and no longer match its expected text.
QString n(double v) {
    return QString::number(v);
}

// Every field at the offset the file layout gives it, each with a value of its own.
QList<Placed> layout() {
    using R = const PlayerRecord&;
    // A history entry takes 44 bytes: 2 for Used, 9 for Date, 8 for Prize, 13 for Place and 12 for
    // Tour. Entry 0 exists, so History(1) starts at 639 and History(25) at 1695; that last entry
    // ends at 1739, where AliasChanged begins.
    const int h1 = 595 + 44;       // History(1)
    const int h25 = 595 + 44 * 25; // History(25)
    return {
        {0, "DB123456", [](R r) { return r.DbId.text(); }, u"DB123456"_qs},
        {8, i16(-1), [](R r) { return n(r.Active); }, u"-1"_qs},
        {10, i16(-1), [](R r) { return n(r.Male); }, u"-1"_qs},
        {12, i16(7), [](R r) { return n(r.Female); }, u"7"_qs},
        {14, i16(321), [](R r) { return n(r.RecordCount); }, u"321"_qs},
        {16, i16(0x1234), [](R r) { return n(r.Reserved1); }, u"4660"_qs},
        {18, text("Tony", 8), [](R r) { return r.Alias.raw(); }, u"Tony    "_qs},
        {26, text("Tony Smith", 25), [](R r) { return r.FullName.text(); }, u"Tony Smith"_qs},
        {51, text("12 Main St", 30), [](R r) { return r.Street.text(); }, u"12 Main St"_qs},
        {81, text("Springfield", 20), [](R r) { return r.City.text(); }, u"Springfield"_qs},
        {101, text("Illinois", 20), [](R r) { return r.State.text(); }, u"Illinois"_qs},
        {121, text("H0H 0H0", 12), [](R r) { return r.Zip.text(); }, u"H0H 0H0"_qs},
        {133, text("555-0100", 13), [](R r) { return r.PhoneDay.text(); }, u"555-0100"_qs},
        {146, text("42", 5), [](R r) { return r.Ext.text(); }, u"42"_qs},
        {151, text("555-0199", 13), [](R r) { return r.PhoneEvg.text(); }, u"555-0199"_qs},
        {164, text("tony@corner.example", 50), [](R r) { return r.Email.text(); },
         u"tony@corner.example"_qs},
        {214, i16(-1), [](R r) { return n(r.EmailTours); }, u"-1"_qs},
        {216, text("A+", 6), [](R r) { return r.Handicap.text(); }, u"A+"_qs},
        {222, text("Breaks hard", 65), [](R r) { return r.Note.text(); }, u"Breaks hard"_qs},
        {287, i32(-100000), [](R r) { return n(r.Spare1(0)); }, u"-100000"_qs},
        {287 + 40, i32(99999), [](R r) { return n(r.Spare1(10)); }, u"99999"_qs},
        {331 + 20, i16(11), [](R r) { return n(r.Spare2(10)); }, u"11"_qs},
        {353 + 200, text("spare ten", 20), [](R r) { return r.Spare3(10).text(); },
         u"spare ten"_qs},
        {573, i16(-1), [](R r) { return n(r.Spare4(0)); }, u"-1"_qs},
        {595, i16(5), [](R r) { return n(r.History(0).Used); }, u"5"_qs},
        {h1, i16(-1), [](R r) { return n(r.History(1).Used); }, u"-1"_qs},
        {h1 + 2, text("Mar 5/08", 9), [](R r) { return r.History(1).Date.text(); }, u"Mar 5/08"_qs},
        {h1 + 11, f64(150.5), [](R r) { return n(r.History(1).Prize); }, u"150.5"_qs},
        {h1 + 19, text("1st place", 13), [](R r) { return r.History(1).Place.text(); },
         u"1st place"_qs},
        {h1 + 32, text("Spring Op...", 12), [](R r) { return r.History(1).Tour.text(); },
         u"Spring Op..."_qs},
        {h25 + 32, text("Last", 12), [](R r) { return r.History(25).Tour.text(); }, u"Last"_qs},
        {1739, i16(-1), [](R r) { return n(r.AliasChanged); }, u"-1"_qs},
    };
}

} // namespace

class TestPlayerRecord : public QObject {
    Q_OBJECT
private slots:
    void fieldsLieAtTheirOffsets() {
        // A record written by hand from the layout: read, each field shows its own value;
        // written, it gives the same bytes.
        QByteArray image(PlayerRecLen, '\0');
        // Each replacement has the size of what it replaces, so later offsets do not move. A field
        // reaching past the end would make the image grow, which the length check below catches.
        for (const Placed& f : layout()) image.replace(f.offset, f.bytes.size(), f.bytes);
        QCOMPARE(image.size(), 1741);
        PlayerRecord r;
        record::fromBytes(r, image);
        for (const Placed& f : layout())
            QVERIFY2(f.value(r) == f.expected,
                     qPrintable(QStringLiteral("at %1: %2").arg(f.offset).arg(f.value(r))));
        // Catches a field that is decoded correctly but written to another place or with other
        // padding. Bytes that no row covers are zero and must come back as zero.
        QCOMPARE(record::toBytes(r), image);
    }

    void roundTripKeepsEveryByte() {
        QByteArray image(PlayerRecLen, '\0');
        // The fixed seed gives the same image on every run, so a failure can be repeated. Random
        // bytes include unprintable text and odd numbers, which a conversion that tidies values
        // would change.
        QRandomGenerator rng(1741);
        for (char& c : image) c = char(rng.bounded(256));
        PlayerRecord r;
        record::fromBytes(r, image);
        QCOMPARE(record::toBytes(r), image);
    }

    void recordsAreReadAndWrittenInPlace() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Player.plr"_qs);
        OpenRecordFile file(PlayerRecLen);
        // The folder is new and empty, so opening must create the file and report that it did.
        QCOMPARE(file.open(path), OpenRecordFile::Opened::Created);
        PlayerRecord a;
        a.Alias = u"Tony"_qs;
        QVERIFY(playerfile::write(file, 2, a));
        QCOMPARE(readAll(path).size(), 2 * 1741); // record 1 left as zeros before it
        PlayerRecord got;
        // The old alias must be wiped by the next read: record 1 is all zeros, and zeros decode to
        // the same value as a default PlayerRecord.
        got.Alias = u"old"_qs;
        QVERIFY(playerfile::read(file, 1, got));
        QVERIFY(got == PlayerRecord());
        QVERIFY(playerfile::read(file, 2, got));
        QCOMPARE(got.Alias.text(), u"Tony"_qs);
        QVERIFY(playerfile::read(file, 9, got)); // beyond the end: an absent player
        QCOMPARE(got.Active, qint16(0));
        got.Alias = u"kept"_qs;
        // Number 0 is refused and leaves the target untouched, unlike number 9 above, which
        // succeeds and hands back an empty player. A caller therefore can't take a successful read
        // as proof that the player exists.
        QVERIFY(!playerfile::read(file, 0, got));
        QCOMPARE(got.Alias.text(), u"kept"_qs);
        // After closing, both calls must report failure, though record 2 is still on disk.
        file.close();
        QVERIFY(!playerfile::read(file, 2, got));
        QVERIFY(!playerfile::write(file, 2, a));
    }
};

QTEST_GUILESS_MAIN(TestPlayerRecord)
#include "tst_playerrecord.moc"
