/*
 * Checks the place texts of chart positions and the standings and top places built on them. The
 * tests set Elimination, then call SetPositionLabels with the number of players, and only then ask
 * for results. GetRank returns the text for a position and leaves its place group in PlaceGroup,
 * so the group is read after that call. standingScan and TopPlaces work from the captions on the
 * chart, and TopPlaces stores its result in TopAlias, which changes only when it is called again.
 */
#include "PlayFixture.h"
#include "play/PlaceTexts.h"

#include <QTest>

class TestPlaceTexts : public QObject {
    Q_OBJECT
private slots:
    // Every place group of a full field, both kinds, and the positions that have none.
    void fullField_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<int>("p");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("group");
        const QString b = u", battling for "_qs;
        // The position is part of the row's name, which keeps the two rows called none apart.
        const auto d = [&](const char* name, int p, const QString& text, int group) {
            QTest::addRow("double %s %d", name, p) << 2 << p << text << group;
        };
        d("first round", 1, u"Position 49th TO 64th"_qs + b + u"33th to 48th"_qs, 12);
        d("losers' first", 160, u"Position 49th TO 64th"_qs + b + u"33th to 48th"_qs, 12);
        // The second half of the text names the class that a win leads to. From 65 a win leads to
        // the winners' third round, which is worth 17th to 24th; from 192 it leads to the losers'
        // third, worth 25th to 32nd. That is why one place group has two texts.
        d("winners' second", 65, u"Position 33rd to 48th"_qs + b + u"17th to 24th"_qs, 11);
        d("losers' second", 192, u"Position 33rd to 48th"_qs + b + u"25th to 32th"_qs, 11);
        d("losers' third", 193, u"Position 25th to 32nd"_qs + b + u"17th to 24th"_qs, 10);
        // Neighbouring positions test the edges of the classes: 112 is in group 9 and 113 in group
        // 7, just as 192 and 193 or 224 and 225 differ further along the losers' side.
        d("winners' third", 112, u"Position 17th to 24th"_qs + b + u"9-10-11-12th"_qs, 9);
        d("losers' fourth", 224, u"Position 17th to 24th"_qs + b + u"13-14-15-16th"_qs, 9);
        d("losers' fifth", 225, u"Position 13th to 16th"_qs + b + u"9-10-11-12th"_qs, 8);
        d("winners' fourth", 113, u"Position 9th to 12th"_qs + b + u"5th-6th"_qs, 7);
        d("losers' sixth", 240, u"Position 9th to 12th"_qs + b + u"7th-8th"_qs, 7);
        d("losers' seventh", 241, u"Position 7th-8th"_qs + b + u"5th-6th"_qs, 6);
        d("winners' fifth", 124, u"Position 5th-6th"_qs + b + u"3rd"_qs, 5);
        d("losers' eighth", 245, u"Position 5th-6th"_qs + b + u"4th"_qs, 5);
        d("losers' ninth", 250, u"Position 4th "_qs + b + u"3rd"_qs, 4);
        d("winners' final", 125, u"Position 3rd "_qs + b + u"2nd"_qs, 3);
        d("losers' final", 252, u"Position 3rd "_qs + b + u"2nd"_qs, 3);
        d("first final", 127, u"Position 2nd "_qs + b + u"championship"_qs, 2);
        d("second final", 254, u"Position 2nd "_qs + b + u"championship"_qs, 2);
        d("champion", 255, u"Tournament winner"_qs, 1);
        d("none", 0, u"Not set"_qs, 0);
        d("none", 256, u"Not set"_qs, 0);
        const auto s = [&](int p, const char* text, int group) {
            QTest::addRow("single %d", p) << 1 << p << QString::fromUtf8(text) << group;
        };
        // In single elimination a win always moves up one group, from 7 for the first round to 1
        // at position 127. Positions from 128 on belong to double elimination only and have no
        // place here.
        s(64, "Position 33rd to 64th, battling for 17th to 32th", 7);
        s(65, "Position 17th to 32th, battling for 9th to 16th", 6);
        s(112, "Position 9th to 16th, battling for 5th to 8th", 5);
        s(113, "Position 5th to 8th, battling for 3rd-4th", 4);
        s(121, "Position 3rd-4th, battling for 2nd", 3);
        s(126, "Position 2nd, battling for 1st", 2);
        s(127, "Tournament winner", 1);
        s(128, "Not set", 0);
        s(255, "Not set", 0);
    }
    void fullField() {
        QFETCH(int, elimination);
        QFETCH(int, p);
        TestContext t;
        t.app().mytour.Elimination = qint16(elimination);
        SetPositionLabels(64);
        QFETCH(QString, text);
        QCOMPARE(GetRank(p), text + u" (info)"_qs);
        // GetRank has to run first, since it is the call that sets PlaceGroup.
        QTEST(t.app().play.PlaceGroup, "group");
    }

    // A small field changes one class, and the next call puts it back first.
    void smallFields_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("p");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("group");
        const QString a = u", battling for (Div A) "_qs;
        const QString b = u", battling for "_qs;
        // In a small field a round is worth a better place than in a full one, because fewer
        // players can finish ahead. Position 65 is in group 11 with 64 players but in group 9 with
        // 17, and position 113 goes from group 7 to group 5 with five players.
        QTest::newRow("0") << 0 << 252 << u"Position 2nd "_qs + a + u"2nd"_qs << 2;
        QTest::newRow("3") << 3 << 245 << u"Position 3rd "_qs + a + u"4th"_qs << 3;
        QTest::newRow("4") << 4 << 121 << u"Position 4th "_qs + b + u"3rd"_qs << 4;
        QTest::newRow("5") << 5 << 113 << u"Position 5th - 6th "_qs + a + u"5th-6th"_qs << 5;
        QTest::newRow("8") << 8 << 233 << u"Position 7th - 8th "_qs + b + u"7th-8th"_qs << 6;
        QTest::newRow("9") << 9 << 97 << u"Position 9th to 12th "_qs + a + u"9-10-11-12th"_qs
                           << 7;
        QTest::newRow("16") << 16 << 209 << u"Position 13th to 16th "_qs + b + u"13-14-15-16th"_qs
                            << 8;
        QTest::newRow("17") << 17 << 65 << u"Position 17th to 24th "_qs + a + u"17th to 24th"_qs
                            << 9;
        QTest::newRow("32") << 32 << 161 << u"Position 25th to 32nd "_qs + b + u"25th to 32th"_qs
                            << 10;
        QTest::newRow("40") << 40 << 5 << u"Position 33rd to 48th "_qs + b + u"33th to 48th"_qs
                            << 11;
        // The same position as in the row for 40 players, which puts it in group 11. With 49
        // players it has the full field's text and group again.
        QTest::newRow("49") << 49 << 5 << u"Position 49th TO 64th"_qs + b + u"33th to 48th"_qs
                            << 12;
    }
    void smallFields() {
        QFETCH(int, players);
        QFETCH(int, p);
        TestContext t;
        t.app().mytour.Elimination = 2;
        SetPositionLabels(2); // an earlier field's change does not stay
        SetPositionLabels(players);
        QFETCH(QString, text);
        QCOMPARE(GetRank(p), text + u" (info)"_qs);
        QTEST(t.app().play.PlaceGroup, "group");
        // Position 252 is back in group 3, its group in a full field, so nothing of the call for
        // two players remains. The row for 0 is left out because there 252 itself is the changed
        // class, with group 2.
        if (players != 0) {
            GetRank(252);
            QCOMPARE(t.app().play.PlaceGroup, 3);
        }
    }

    // The standing ranks each alias once by its highest position, byes never; the top places
    // follow the place groups.
    void standingAndTopPlaces() {
        TestContext t;
        AppContext& c = t.app();
        c.mytour.Elimination = 1;
        SetPositionLabels(4);
        // With no captions on the chart, the eight places hold the text for an unset place, padded
        // to eight characters.
        TopPlaces();
        for (int i = 1; i <= 8; ++i) QCOMPARE(c.play.TopAlias(i), u"Not set "_qs);
        ChartModel& chart = c.chart.model;
        chart.setCaption(127, u"LongAlias9"_qs);
        // The winner's alias also stands on the position he came through. The standing must keep
        // only 127, the higher one, which gives him 1.
        chart.setCaption(125, u"LongAlias9"_qs);
        chart.setCaption(126, u"Bea"_qs);
        chart.setCaption(121, u"Cy"_qs);
        chart.setCaption(122, u"N/A"_qs);
        const QList<Standing> s = standingScan();
        QCOMPARE(s.first(), (Standing{u"LongAlias9"_qs, 1}));
        QCOMPARE(s.at(1), (Standing{u"Bea"_qs, 2}));
        QCOMPARE(std::count_if(s.cbegin(), s.cend(),
                               [](const Standing& x) { return x.alias == u"LongAlias9"; }),
                 1);
        TopPlaces();
        // Top places are eight characters wide: a longer alias loses its end and a shorter one is
        // filled with spaces.
        QCOMPARE(c.play.TopAlias(1), u"LongAlia"_qs);
        QCOMPARE(c.play.TopAlias(2), u"Bea     "_qs);
        QCOMPARE(c.play.TopAlias(3), u"Cy      "_qs);
    }

    // The top places take the players of the place groups that pay Calcutta places: 1 to 6 in
    // double elimination, 1 to 4 in single, in the standing's order; the rest stay unset.
    void topPlacesByPlaceGroup_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<QList<int>>("positions"); // of players A, B, C, .. in turn
        QTest::addColumn<QString>("top");          // the eight top places' first letters
        // Positions 248 and 124 share group 5 and are ranked by position, so E comes before F. The
        // ninth player, at 240, is in group 7 and gets no top place.
        QTest::newRow("double") << 2 << QList<int>{255, 254, 252, 250, 248, 124, 244, 243, 240}
                                << u"ABCDEFGH"_qs;
        // Positions 120 and 113 are in group 4 and still count; 112 is in group 5, so G is left
        // out and the last two places stay unset.
        QTest::newRow("single") << 1 << QList<int>{127, 126, 124, 121, 120, 113, 112}
                                << u"ABCDEF--"_qs;
    }
    void topPlacesByPlaceGroup() {
        QFETCH(int, elimination);
        QFETCH(QList<int>, positions);
        QFETCH(QString, top);
        TestContext t;
        AppContext& c = t.app();
        c.mytour.Elimination = qint16(elimination);
        SetPositionLabels(64);
        // Captions follow the order of the list, so A is the first position given, and the
        // expected string can be read as the finishing order.
        for (qsizetype i = 0; i < positions.size(); ++i)
            c.chart.model.setCaption(positions[i], QString(QChar(u'A' + int(i))));
        TopPlaces();
        QString shown;
        // Each place adds one character, a dash if unset, so a gap or a swapped pair shows at its
        // own spot in the string.
        for (int i = 1; i <= 8; ++i)
            shown += c.play.TopAlias(i) == u"Not set "_qs ? u'-' : c.play.TopAlias(i)[0];
        QCOMPARE(shown, top);
    }
};

QTEST_GUILESS_MAIN(TestPlaceTexts)
#include "tst_placetexts.moc"
