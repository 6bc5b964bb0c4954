/*
 * Checks what happens when a guarded procedure fails: the report's text, the user's choice between
 * carrying on and ending, the offer to save, and the mail that carries the report. Reporting puts
 * the real reporter into a test context but scripts the box, the program end and the shell, so
 * nothing waits for a user or stops the test process. A test throws inside guard, the reporter
 * builds the text and asks the box, and the queued answer decides what follows. Answers therefore
 * have to be queued before the failure. The mail and link tests need no failure and call their
 * functions directly.
 */
#include "app/ErrorBox.h"
#include "app/ErrorReport.h"
#include "app/ErrorReporter.h"
#include "support/ScriptedProgramEnd.h"
#include "support/ScriptedShell.h"
#include "records/TourFile.h"
#include "support/TestContext.h"

#include <QFile>
#include <QQueue>
#include <QTest>
#include <QUrlQuery>
#include <functional>

namespace {
// The error box for tests: answers given in advance (Resume when none is left), every message
// it was given recorded.
class ScriptedErrorBox : public ErrorBox {
public:
    struct Shown {
        QString msgText;
        QString errReport;
    };
    // The message is recorded before whileShown runs, so a failure raised by that hook finds this
    // box already counted. The answer is taken last, as it would be when a user finally clicks.
    int WittyShow(const QString& msgText, const QString& errReport) override {
        shown.append({msgText, errReport});
        if (whileShown) whileShown();
        return answers.isEmpty() ? Resume : answers.dequeue();
    }
    QQueue<int> answers;
    QList<Shown> shown;
    std::function<void()> whileShown; // runs while the box waits for its answer
};

// A test context with the real reporter in place, its box scripted.
struct Reporting {
    // The context's own recorder of errors is replaced here, so failures in these tests go through
    // the real reporter and not into t.errors.
    Reporting() {
        t.app().errors = &reporter;
        t.app().programEnd = &end;
        t.app().shell = &shell;
        t.completeHall();
        t.app().mytour.FileTitle = QStringLiteral("Friday.tor");
    }
    TestContext t;
    // Must stay above the reporter, which is constructed with a reference to it.
    ScriptedErrorBox box;
    ErrorReporter reporter{box};
    ScriptedProgramEnd end;
    ScriptedShell shell;
};

// The expected text is spelled out here rather than taken from the program, so a change in the
// wording shows up as a failure.
const QString saveQuestion =
    QStringLiteral("Auto-save not selected.  Save current tournament before closing?");

QString bodyOf(const QUrl& link) {
    // As the mail program gets it: from the encoded form.
    return QUrlQuery(QUrl::fromEncoded(link.toEncoded()))
        .queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
}
} // namespace

class TestErrorReport : public QObject {
    Q_OBJECT
private slots:
    void theReportNamesProcedureDescriptionSourceAndNumber_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("report");
        QTest::newRow("file not found")
            << u"SaveTour"_qs << 53 << u"File not found"_qs << u"Marovex"_qs
            << u"Procedure: SaveTour. \r\nDescription: File not found. \r\nSource: Marovex / "
               u"Error # 53"_qs;
        QTest::newRow("error number 0")
            << u"PicGridMD"_qs << 0 << u"Automation error"_qs << u"Marovex"_qs
            << u"Procedure: PicGridMD. \r\nDescription: Automation error. \r\nSource: Marovex / "
               u"Error # 0"_qs;
        // An empty source given explicitly stays empty in the report; the program's name is filled
        // in when no source is given at all.
        QTest::newRow("empty description and source")
            << u"LoadData"_qs << 9 << QString() << QString()
            << u"Procedure: LoadData. \r\nDescription: . \r\nSource:  / Error # 9"_qs;
        // The number is printed as signed decimal, with its minus sign and no conversion to
        // hexadecimal.
        QTest::newRow("a component's negative number")
            << u"cmdUploadC"_qs << -2147467259 << u"Unspecified error"_qs << u"Publisher"_qs
            << u"Procedure: cmdUploadC. \r\nDescription: Unspecified error. \r\nSource: Publisher "
               u"/ "
               u"Error # -2147467259"_qs;
    }
    void theReportNamesProcedureDescriptionSourceAndNumber() {
        QFETCH(QString, tag);
        QFETCH(int, number);
        QFETCH(QString, description);
        QFETCH(QString, source);
        QFETCH(QString, report);
        Reporting r;
        // The guard catches the error, and the reporter builds the text from the tag and the
        // error's three values. The same string goes to the box as both message and report, and
        // stays readable from the reporter afterwards.
        guard(tag, [&] { throw RunError(number, description, source); });
        QCOMPARE(r.box.shown.size(), 1);
        QCOMPARE(r.box.shown[0].msgText, report);
        QCOMPARE(r.box.shown[0].errReport, report);
        QCOMPARE(r.reporter.errReport(), report);
        QCOMPARE(r.reporter.msgText(), report);
    }

    void theProgramsOwnFailuresNameTheProgramAsSource() {
        Reporting r;
        Arr<int, 3> seats;
        // Index 4 lies past the array's upper bound of 3, so the access throws error 9 with the
        // offending index in its description.
        guard(u"WinNext"_qs, [&] { seats(4) = 1; });
        // A standard exception carries no error number, so its what() text becomes the description
        // and the number is reported as 0.
        guard(u"UniStr"_qs, [&] { throw std::runtime_error("boom"); });
        QCOMPARE(r.box.shown.size(), 2);
        QCOMPARE(r.box.shown[0].msgText,
                 u"Procedure: WinNext. \r\nDescription: Subscript out of range (4). \r\n"
                 u"Source: Marovex / Error # 9"_qs);
        QCOMPARE(r.box.shown[1].msgText,
                 u"Procedure: UniStr. \r\nDescription: boom. \r\nSource: Marovex / Error # 0"_qs);
    }

    void resumeLetsTheProcedureCarryOn() {
        Reporting r;
        r.box.answers.enqueue(ErrorBox::Resume);
        QStringList ran;
        guard(u"SetTour"_qs, [&] { throw RunError(13, u"Type mismatch"_qs); });
        // A second guard under the same tag stands for the procedure's next step: after Resume the
        // first guard returns normally and this one runs.
        guard(u"SetTour"_qs, [&] { ran << u"next step"_qs; });
        QCOMPARE(ran, QStringList{u"next step"_qs});
        QCOMPARE(r.reporter.msgResult(), ErrorBox::Resume);
        // Resume must neither end the program nor ask about saving; those belong to the End
        // answer.
        QCOMPARE(r.end.calls, 0);
        QVERIFY(r.t.messages.shown().isEmpty());
    }

    void aFailureWhileTheBoxIsUpIsLoggedNotShownTwice() {
        Reporting r;
        bool innerCarriedOn = false;
        r.box.whileShown = [&] {
            r.box.whileShown = nullptr;
            // The inner failure is expected in the log and has to be announced before it happens.
            // Qt Test also fails the test if this exact warning never arrives.
            QTest::ignoreMessage(QtWarningMsg, "Procedure: Timer6. \r\nDescription: Overflow. "
                                               "\r\nSource: Marovex / Error # 6");
            guard(u"Timer6"_qs, [] { throw RunError(6, u"Overflow"_qs); });
            innerCarriedOn = true;
        };
        r.box.answers.enqueue(ErrorBox::End);
        // With auto-save on, End has nothing to ask, so the nested failure is tested without a
        // save question in the way.
        r.t.app().records.autoSave = true;
        guard(u"LoadData"_qs, [] { throw RunError(9, u"Subscript out of range"_qs); });
        QVERIFY(innerCarriedOn);
        QCOMPARE(r.box.shown.size(), 1);
        // The outer report keeps its own text and answer.
        QVERIFY(r.reporter.errReport().startsWith(u"Procedure: LoadData."_qs));
        // The answer End belongs to the outer failure. Had the inner one opened a box, it would
        // have taken this answer and the outer one would have got Resume.
        QCOMPARE(r.reporter.msgResult(), ErrorBox::End);
        QCOMPARE(r.end.calls, 1);
    }

    void endOffersToSaveOnlyATournamentThatWouldBeLost_data() {
        QTest::addColumn<bool>("simulation");
        QTest::addColumn<bool>("autoSave");
        QTest::addColumn<int>("closed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("saved");
        // The rows cover the eight combinations of simulator, auto-save and closed; the one where
        // none holds appears twice, for Yes and for No. Any single condition is enough to suppress
        // the question.
        const int yes = Msg::Yes;
        QTest::newRow("none holds, Yes saves") << false << false << 0 << yes << true << true;
        QTest::newRow("none holds, No") << false << false << 0 << int(Msg::No) << true << false;
        QTest::newRow("simulator running") << true << false << 0 << yes << false << false;
        QTest::newRow("auto-save on") << false << true << 0 << yes << false << false;
        QTest::newRow("tournament closed") << false << false << -1 << yes << false << false;
        QTest::newRow("simulator, auto-save") << true << true << 0 << yes << false << false;
        QTest::newRow("simulator, closed") << true << false << -1 << yes << false << false;
        QTest::newRow("auto-save, closed") << false << true << -1 << yes << false << false;
        QTest::newRow("all three") << true << true << -1 << yes << false << false;
    }
    void endOffersToSaveOnlyATournamentThatWouldBeLost() {
        QFETCH(bool, simulation);
        QFETCH(bool, autoSave);
        QFETCH(int, closed);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, saved);
        // The rule is checked by itself first, then through a whole failure below. Closed is -1
        // for a closed tournament and 0 for an open one, hence the comparison with 0.
        QCOMPARE(errorreport::askSaveBeforeEnd(simulation, autoSave, closed != 0), asked);

        Reporting r;
        AppContext& c = r.t.app();
        const QString path = r.t.dir() + u"/Friday Nine.tor"_qs;
        c.play.sim.setOpen(simulation);
        c.records.autoSave = autoSave;
        c.mytour.Closed = qint16(closed);
        c.mytour.FilePath = path;
        c.mytour.OtherGame = u"Bank pool"_qs;
        r.t.messages.answerNext(answer);
        r.box.answers.enqueue(ErrorBox::End);

        guard(u"cmdAssignC"_qs, [] { throw RunError(11, u"Division by zero"_qs); });

        // The program ends once in every row, whatever was asked or answered.
        QCOMPARE(r.end.calls, 1);
        if (asked) {
            QCOMPARE(r.t.messages.texts(), QStringList{saveQuestion});
            QCOMPARE(r.t.messages.shown()[0].style, int(Msg::YesNo));
            QCOMPARE(r.t.messages.shown()[0].title, u"Marovex"_qs);
        } else {
            QVERIFY(r.t.messages.shown().isEmpty());
            // The answer queued above is still waiting, which shows that no question consumed it.
            QCOMPARE(r.t.messages.pendingAnswers(), 1);
        }
        QCOMPARE(QFile::exists(path), saved);
        if (saved) {
            // Reading the file back shows that the current tournament was written, not merely that
            // some file was created at the path.
            TourRecord back;
            QVERIFY(tourfile::read(path, back, nullptr));
            QCOMPARE(back.OtherGame.text(), u"Bank pool"_qs);
            QCOMPARE(back.Closed, qint16(closed));
        }
    }

    void endStillEndsWhenTheSaveFails() {
        Reporting r;
        // The missing folder makes the save fail although the user answered Yes.
        const QString path = r.t.dir() + u"/no such folder/Friday.tor"_qs;
        r.t.app().mytour.FilePath = path;
        r.t.messages.answerNext(Msg::Yes);
        r.box.answers.enqueue(ErrorBox::End);
        guard(u"WinNext"_qs, [] { throw RunError(5, u"Invalid procedure call"_qs); });
        // The first message is the question and the second is the save's own failure text. The
        // failed save must not cancel the ending.
        QCOMPARE(r.t.messages.texts().size(), 2);
        QCOMPARE(r.t.messages.texts()[0], saveQuestion);
        QVERIFY(r.t.messages.texts()[1].startsWith(u"Not able to save Tournament"_qs));
        QCOMPARE(r.end.calls, 1);
    }

    void theMailCarriesTheReportAsWritten_data() {
        QTest::addColumn<QString>("report");
        QTest::newRow("three lines")
            << u"Procedure: SaveTour. \r\nDescription: File not found. \r\nSource: Marovex / "
               u"Error # 53"_qs;
        // Left unencoded, & would start another query item and # would cut the rest off as a
        // fragment.
        QTest::newRow("query characters")
            << u"Procedure: X. \r\nDescription: a&b=c?d#e;f. \r\nSource: /x?y / Error # 0"_qs;
        // The literal %20 must not turn into a space nor the plus sign into one, so the percent
        // sign itself has to be encoded.
        QTest::newRow("escapes and plus") << u"100% + 50%20 = 150%"_qs;
        QTest::newRow("beyond ASCII") << u"Zo\u00e9 \u20ac \u4e2d"_qs;
        QTest::newRow("empty") << QString();
    }
    void theMailCarriesTheReportAsWritten() {
        QFETCH(QString, report);
        const QString body = errorreport::mailBody(report, 4711);
        QCOMPARE(body, u"The following error occured during a session...  "_qs + report +
                           u"  Software Id ID:4711.  Thank you for reporting the error."_qs);
        const QUrl link = errorreport::mailLink(u"support@marovex.example"_qs, body);
        QVERIFY(link.isValid());
        QCOMPARE(link.scheme(), u"mailto"_qs);
        QCOMPARE(link.path(), u"support@marovex.example"_qs);
        const QByteArray encoded = link.toEncoded();
        QVERIFY(encoded.startsWith("mailto:support@marovex.example?subject=MarovexV2_error&body="));
        // One query item per key: nothing in the report splits the query or starts a fragment.
        QCOMPARE(encoded.count('&'), 1);
        QCOMPARE(encoded.count('#'), 0);
        QCOMPARE(encoded.count('?'), 1);
        // Decoding from the encoded bytes has to give back the body exactly, including its
        // carriage returns and line feeds.
        QCOMPARE(bodyOf(link), body);
        QCOMPARE(QUrlQuery(link).queryItemValue(u"subject"_qs), u"MarovexV2_error"_qs);
    }

    void theShellOpensOnlyWebAndMailLinks_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("http") << u"http://marovex.example/mxhelp/mxfaq.html"_qs << true;
        // Upper case is accepted because QUrl turns the scheme into lower case when it parses the
        // link.
        QTest::newRow("https") << u"HTTPS://marovex.example/index.php?phall=x"_qs << true;
        QTest::newRow("mailto") << u"mailto:support@marovex.example?subject=x"_qs << true;
        QTest::newRow("file") << u"file:///etc/passwd"_qs << false;
        QTest::newRow("script") << u"javascript:alert(1)"_qs << false;
        QTest::newRow("ftp") << u"ftp://marovex.example/x"_qs << false;
        // Parsed as a URL this is a relative path with no scheme, so it is refused just like the
        // empty link.
        QTest::newRow("bare program") << u"calc.exe"_qs << false;
        QTest::newRow("empty") << QString() << false;
    }
    void theShellOpensOnlyWebAndMailLinks() {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        ScriptedShell shell;
        QCOMPARE(shell.open(QUrl(link)), opens);
        // A refused link must also leave no trace in the list of opened links; the return value
        // alone would not show that.
        QCOMPARE(shell.opened().size(), opens ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
