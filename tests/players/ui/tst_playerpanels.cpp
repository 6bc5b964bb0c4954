/*
 * Each test builds a model, a host widget and one panel, changes the model through its setters and
 * compares the panel straight after the call. No event loop runs between a setter and its check,
 * so a panel has to update while the setter is still running. Setters that belong to the other
 * panel are called too, to show that they leave this one alone.
 */
#include "platform/Twips.h"
#include "players/PlayersModel.h"
#include "players/ui/PlayerDatabasePanel.h"
#include "players/ui/RegistrationPanel.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Each panel shows its part of the players' model as that part changes, and nothing else moves
// it.
class TestPlayerPanels : public QObject {
    Q_OBJECT
private slots:
    void registrationCaptionFollowsTheModel() {
        PlayersModel m;
        QWidget host;
        RegistrationPanel panel(m, &host);
        QCOMPARE(panel.objectName(), u"frmRegist"_qs);
        QCOMPARE(panel.title(), u"Registration list"_qs); // the design caption while none is set
        QCOMPARE(panel.Command4()->text(), u"Print Player list"_qs);
        QCOMPARE(panel.Command4()->geometry(), twips::rect(2160, 195, 1635, 285));
        QSignalSpy breakPool(&panel, &RegistrationPanel::breakPoolClicked);
        host.show();
        QTest::mouseClick(panel.Image3(), Qt::LeftButton);
        QCOMPARE(breakPool.count(), 1);
        m.setFrmRegist(u"Registration : 2 players"_qs);
        QCOMPARE(panel.title(), u"Registration : 2 players"_qs);
        m.setCardState(CardState::Shown, 3); // the other panel's part
        // The reset drops the caption set above, so the title falls back to the design text.
        m.resetRegistrations();
        QCOMPARE(panel.title(), u"Registration list"_qs);
    }

    // The e-mail registration mark: the mailbox with its flag up or down, as the card says.
    void emailMarkShowsItsMailbox() {
        PlayersModel m;
        QWidget host;
        RegistrationPanel panel(m, &host);
        PlayersModel::RegistrationCard card;
        card.Frame8Visible = true;
        card.ImaMRVisible = true;
        // False comes twice so that the mark is seen going up and coming down again.
        for (bool up : {false, true, false}) {
            card.emailMark = up;
            m.setRegistrationCard(card);
            // Images of different formats compare unequal, and a trip through a pixmap can change
            // the format, so both sides are converted.
            const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
            const QImage want =
                QImage(up ? u":/pictures/bitmap123.png"_qs : u":/pictures/bitmap122.png"_qs)
                    .convertToFormat(premultiplied);
            // Two null images compare equal, so a missing resource would otherwise pass.
            QVERIFY(!want.isNull());
            QCOMPARE(panel.ImaMR()->pixmap().toImage().convertToFormat(premultiplied), want);
        }
    }

    void databaseCaptionFollowsTheCard() {
        PlayersModel m;
        QWidget host;
        PlayerDatabasePanel panel(m, &host);
        QCOMPARE(panel.objectName(), u"fraDatabase"_qs);
        QCOMPARE(panel.title(), u"Player database  "_qs);
        QVERIFY(panel.findChild<QWidget*>(u"imaHelp2"_qs));
        m.setCardState(CardState::EmptyDatabase);
        QCOMPARE(panel.title(), u"Player database (empty)"_qs);
        m.setFrmRegist(u"Registration : 1 player"_qs);
        QCOMPARE(panel.title(), u"Player database (empty)"_qs);
    }
};

QTEST_MAIN(TestPlayerPanels)
#include "tst_playerpanels.moc"
