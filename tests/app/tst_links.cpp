/*
 * Checks how web, mail and file addresses are built, refused and handed to the shell. The link
 * builders take raw record fields, trim and encode them and return a QUrl, which is empty when the
 * base address is unusable; the open commands pass such links to the shell of the current context.
 * Here that shell is a ScriptedShell, which records what it opened, can be told to refuse, and
 * opens a local file only after setHelpFile() has named it. A web link that fails leaves no
 * message, while a named help file that no program takes gives one.
 */
#include "BuildSettings.h"
#include "app/Links.h"
#include "support/ScriptedShell.h"
#include "support/TestContext.h"

#include <QDir>
#include <QTest>
#include <QUrlQuery>

namespace {
const QString base = QStringLiteral("https://www.marovex.example/");

// A test context whose shell records what it was asked to open.
struct Linking {
    // Puts the recording shell in place of the context's own. Both members are built before this
    // body runs, so the context exists and the pointer is valid from here on.
    Linking() { t.app().shell = &shell; }
    TestContext t;
    ScriptedShell shell;
    QStringList opened() const {
        QStringList list;
        // The encoded form keeps escapes such as %26 apart from a plain &, which a display form of
        // the address could blur.
        for (const QUrl& u : shell.opened()) list << QString::fromLatin1(u.toEncoded());
        return list;
    }
};
} // namespace

class TestLinks : public QObject {
    Q_OBJECT
private slots:
    // The pages under the web base address; an empty expectation means no link at all.
    void pagesOnTheBase_data() {
        QTest::addColumn<QString>("infoUrl");
        QTest::addColumn<QString>("faq");
        QTest::addColumn<QString>("home");
        QTest::newRow("site") << base << base + u"mxhelp/mxfaq.html"_qs << base;
        // The blanks around the stored address are trimmed before it is judged; a blank inside it,
        // as in a later row, makes it unusable.
        QTest::newRow("padded as in the record")
            << u"  http://localhost:8080/test/   "_qs
            << u"http://localhost:8080/test/mxhelp/mxfaq.html"_qs
            << u"http://localhost:8080/test/"_qs;
        QTest::newRow("host without a slash is its root")
            << u"https://www.marovex.example"_qs << base + u"mxhelp/mxfaq.html"_qs
            << u"https://www.marovex.example/"_qs;
        // A base that already has a path is joined as it stands, so "site" and "mxhelp" run
        // together. A folder has to be stored with its closing slash.
        QTest::newRow("path without its slash, as typed")
            << u"https://www.marovex.example/site"_qs
            << u"https://www.marovex.example/sitemxhelp/mxfaq.html"_qs
            << u"https://www.marovex.example/site"_qs;
        QTest::newRow("blank") << u"     "_qs << QString() << QString();
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("no scheme") << u"www.marovex.example/"_qs << QString() << QString();
        QTest::newRow("a program") << u"calc.exe"_qs << QString() << QString();
        QTest::newRow("a folder") << u"file:///usr/bin/"_qs << QString() << QString();
        QTest::newRow("ftp") << u"ftp://www.marovex.example/"_qs << QString() << QString();
        QTest::newRow("script") << u"javascript:alert(1)//"_qs << QString() << QString();
        QTest::newRow("mail") << u"mailto:info@marovex.example"_qs << QString() << QString();
        QTest::newRow("blank inside")
            << u"https://www.marovex.example/a b/"_qs << QString() << QString();
        // A page name appended here would land in the value of "go" and not in the path, so a base
        // with a query gives no link.
        QTest::newRow("with a query")
            << u"https://www.marovex.example/?go="_qs << QString() << QString();
    }
    void pagesOnTheBase() {
        QFETCH(QString, infoUrl);
        QFETCH(QString, faq);
        QFETCH(QString, home);
        QCOMPARE(QString::fromLatin1(links::faq(infoUrl).toEncoded()), faq);
        QCOMPARE(QString::fromLatin1(links::home(infoUrl).toEncoded()), home);
        // The other arguments are usable in each row, so an empty link can come only from the
        // base: the four builders accept and refuse the same bases.
        QCOMPARE(links::hallPage(infoUrl, u"cuemasters"_qs).isEmpty(), faq.isEmpty());
        QCOMPARE(links::signUp(infoUrl, 1, u"Hall"_qs, u"City"_qs, QString()).isEmpty(),
                 faq.isEmpty());
    }

    void signUpAddress_data() {
        QTest::addColumn<QString>("hall");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("query");
        // The id is wrapped as A4711_. The slash that joins hall and city stays plain, while the @
        // becomes %40.
        QTest::newRow("with e-mail")
            << u"Cue Masters"_qs << u"Springfield"_qs << u"info@cuemasters.example"_qs << 4711
            << u"softid=A4711_&client=Cue%20Masters/Springfield"
               "&email=info%40cuemasters.example"_qs;
        // A blank e-mail drops the whole item, so the query does not end in an empty "email=".
        QTest::newRow("without e-mail: ends with the city")
            << u"Cue Masters"_qs << u"Springfield"_qs << u"    "_qs << 4711
            << u"softid=A4711_&client=Cue%20Masters/Springfield"_qs;
        // Hall and city are trimmed one by one before they are joined. Trimming the joined text
        // would leave the hall's padding in front of the slash.
        QTest::newRow("fields padded as in the record")
            << u"Cue Masters                   "_qs << u"Springfield         "_qs
            << u" info@cuemasters.example "_qs << 0
            << u"softid=A0_&client=Cue%20Masters/Springfield&email=info%40cuemasters.example"_qs;
        // Left plain, the & would end the client value after "Cue ", the # would start the
        // fragment and take the rest of the address with it, e-mail included, and a form decoder
        // would read the + as a blank.
        QTest::newRow("characters that would split the query")
            << u"Cue & Cushion"_qs << u"St. Paul=#1?"_qs << u"pool+league@cue.example"_qs << 7
            << u"softid=A7_&client=Cue%20%26%20Cushion/St.%20Paul%3D%231%3F"
               "&email=pool%2Bleague%40cue.example"_qs;
        // The percent sign itself becomes %25, or the characters after it could be read as an
        // escape. Accented letters go out as their UTF-8 bytes, so é is %C3%A9 and ü is %C3%BC. A
        // negative id keeps its sign.
        QTest::newRow("percent and accents") << u"100% Café"_qs << u"Zürich"_qs << QString() << -12
                                             << u"softid=A-12_&client=100%25%20Caf%C3%A9/"
                                                "Z%C3%BCrich"_qs;
    }
    void signUpAddress() {
        QFETCH(QString, hall);
        QFETCH(QString, city);
        QFETCH(QString, email);
        QFETCH(int, id);
        QFETCH(QString, query);
        const QUrl link = links::signUp(base, id, hall, city, email);
        QCOMPARE(QString::fromLatin1(link.toEncoded()), base + u"user.php?"_qs + query);
        // What the site reads back: each value whole, nothing more.
        const QUrlQuery read(QUrl::fromEncoded(link.toEncoded()));
        QCOMPARE(read.queryItemValue(u"softid"_qs, QUrl::FullyDecoded),
                 u"A"_qs + QString::number(id) + u"_"_qs);
        QCOMPARE(read.queryItemValue(u"client"_qs, QUrl::FullyDecoded),
                 hall.trimmed() + u"/"_qs + city.trimmed());
        QCOMPARE(read.hasQueryItem(u"email"_qs), !email.trimmed().isEmpty());
        QCOMPARE(read.queryItemValue(u"email"_qs, QUrl::FullyDecoded), email.trimmed());
        // The count shows up a field that was split: a plain & in the hall would add an item to
        // the expected two or three.
        QCOMPARE(read.queryItems().size(), email.trimmed().isEmpty() ? 2 : 3);
    }

    // A typed address opens as a web page or not at all.
    void typedWebPages_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("page"); // empty: refused
        QTest::newRow("bare host") << u" www.example.com "_qs << u"http://www.example.com"_qs;
        QTest::newRow("host and path") << u"example.com/club?x=1"_qs << u"http://example.com/club?x=1"_qs;
        QTest::newRow("https") << u"https://example.com/"_qs << u"https://example.com/"_qs;
        QTest::newRow("capital scheme") << u"HTTP://example.com"_qs << u"http://example.com"_qs;
        QTest::newRow("blank") << u"   "_qs << QString();
        // A scheme without a host names no page, so it is refused like a blank text.
        QTest::newRow("only the scheme") << u"http://"_qs << QString();
        QTest::newRow("file") << u"file:///etc/passwd"_qs << QString();
        QTest::newRow("javascript") << u"javascript:alert(1)"_qs << QString();
        QTest::newRow("mailto") << u"mailto:a@example.com"_qs << QString();
        QTest::newRow("ftp") << u"ftp://example.com"_qs << QString();
        // What stands before the @ is a user name, so this address leads to evil.example although
        // it seems to begin with bank.example.
        QTest::newRow("user in front") << u"http://bank.example@evil.example"_qs << QString();
        QTest::newRow("blank inside") << u"www.exa mple.com"_qs << QString();
        // A program name is taken for a host name. It reaches the shell as a web address and not
        // as something to run.
        QTest::newRow("a command") << u"calc.exe"_qs << u"http://calc.exe"_qs;
    }
    void typedWebPages() {
        QFETCH(QString, typed);
        QFETCH(QString, page);
        const QUrl u = links::typedWebPage(typed);
        QCOMPARE(u.toString(), page);
        if (!page.isEmpty()) QVERIFY(u.scheme() == u"http"_qs || u.scheme() == u"https"_qs);
    }

    void hallPageCarriesTheWebUserEncoded() {
        // The outer blanks go, the inner one becomes %20, and the & becomes %26 so that it does
        // not end the phall value.
        QCOMPARE(QString::fromLatin1(links::hallPage(base, u"  cue&cushion hall  "_qs).toEncoded()),
                 base + u"index.php?phall=cue%26cushion%20hall"_qs);
    }

    // The help document is the one local file the shell opens; nothing near it gets through.
    void theShellOpensTheHelpFileAndNoOtherFile_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the help file") << u"file:///opt/marovex/MXhelp.html"_qs << true;
        // The path is compared after "Data/.." has been resolved, so another spelling of the same
        // file still opens.
        QTest::newRow("the same file by a detour")
            << u"file:///opt/marovex/Data/../MXhelp.html"_qs << true;
        QTest::newRow("another file beside it") << u"file:///opt/marovex/marovex"_qs << false;
        QTest::newRow("the data folder") << u"file:///opt/marovex/Data/"_qs << false;
        QTest::newRow("same name elsewhere") << u"file:///tmp/MXhelp.html"_qs << false;
        // The path is the right one, but the host part makes it a file on another machine.
        QTest::newRow("on another machine") << u"file://server/opt/marovex/MXhelp.html"_qs << false;
        QTest::newRow("with a query") << u"file:///opt/marovex/MXhelp.html?x=1"_qs << false;
        QTest::newRow("web pages still open") << base << true;
        QTest::newRow("mail links still open") << u"mailto:info@marovex.example"_qs << true;
    }
    void theShellOpensTheHelpFileAndNoOtherFile() {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        ScriptedShell shell;
        shell.setHelpFile(u"/opt/marovex/MXhelp.html"_qs);
        QCOMPARE(shell.open(QUrl(link)), opens);
        ScriptedShell unnamed; // until the help file is named, no file opens
        // Web and mail rows open here too, while the file rows must fail, even the one with the
        // right path: it is setHelpFile() that lets the file through.
        QCOMPARE(unnamed.open(QUrl(link)), opens && !QUrl(link).isLocalFile());
    }

    void theCommandsOpenTheirPages() {
        Linking l;
        // The order is base address, web user, hall, city and e-mail. With the e-mail empty, the
        // sign-up link below ends with the city.
        const HallLinkFields hall{base, u"cuemasters"_qs, u"Cue & Cushion"_qs, u"Springfield"_qs,
                                  QString()};
        // Must come before openHelpFile(), as the shell refuses a file it was not told of. The
        // name is appended directly, so appPath has to end with its separator.
        l.shell.setHelpFile(l.t.app().appPath + links::HelpFileName);
        links::openHelpFile();
        links::openFaq(hall.InfoUrl);
        // Asking for the same page again opens it again: the expected list holds the address
        // twice.
        links::openFaq(hall.InfoUrl);
        links::openHallPage(hall.InfoUrl, hall.WebUser);
        links::openHomePage(hall.InfoUrl);
        links::openSignUpPage(hall);
        // The links are listed in the order of the calls. The sign-up id is the one set for the
        // build, since the hall fields carry none.
        QCOMPARE(l.opened(),
                 (QStringList{
                     QString::fromLatin1(
                         QUrl::fromLocalFile(l.t.app().appPath + u"MXhelp.html"_qs).toEncoded()),
                     base + u"mxhelp/mxfaq.html"_qs, base + u"mxhelp/mxfaq.html"_qs,
                     base + u"index.php?phall=cuemasters"_qs, base,
                     base + u"user.php?softid=A"_qs + QString::number(MAROVEX_INSTALLATION_ID) +
                         u"_&client=Cue%20%26%20Cushion/Springfield"_qs}));
        QVERIFY(l.t.errors.reports.isEmpty());
        QVERIFY(l.t.messages.shown().isEmpty());
    }

    // No program takes the help file: the user is told where it is, once; web links that no
    // program takes stay silent.
    void helpWithoutAProgramSaysWhereItIs() {
        Linking l;
        // From here the shell refuses every link, the named help file included.
        l.shell.setOpens(false);
        const QString path = l.t.app().appPath + links::HelpFileName;
        l.shell.setHelpFile(path);
        links::openHelpFile();
        links::openFaq(base);
        // Exactly one text is expected; a message from openFaq() would be a second.
        QCOMPARE(l.t.messages.texts(), QStringList(links::helpNotShown(path)));
        // The user reads the path with the separators of the platform, not with the forward
        // slashes used inside the program.
        QVERIFY(l.t.messages.texts().first().contains(QDir::toNativeSeparators(path)));
        QCOMPARE(l.t.messages.shown().first().style, int(Msg::OkOnly));
        QVERIFY(l.t.errors.reports.isEmpty());
    }

    // A blank or foreign base, or text typed as an address, opens nothing and shows nothing.
    void badAddressesOpenNothingAndSayNothing() {
        Linking l;
        const HallLinkFields hall{u"   "_qs, u"cuemasters"_qs, u"Hall"_qs, u"City"_qs, {}};
        links::openFaq(hall.InfoUrl);
        links::openFaq(u"calc.exe"_qs);
        links::openHallPage(u"file:///etc/"_qs, hall.WebUser);
        links::openHomePage(u"javascript:alert(1)//"_qs);
        links::openSignUpPage(hall);
        // This stays silent, unlike the case of a named help file that no program takes, where the
        // user is told its place.
        links::openHelpFile(); // the shell was not told of the help file
        // A command line and a plain path have no scheme, so neither is run nor opened as a file.
        ShellOpen(u"rm -rf /"_qs);
        ShellOpen(u"/usr/bin/xterm"_qs);
        // The one call here that gets through. Its blanks are trimmed, and a full page address may
        // carry a query, which a base address may not.
        ShellOpen(u"  https://www.marovex.example/webtour.php?tourid=42  "_qs);
        QCOMPARE(l.opened(), QStringList{base + u"webtour.php?tourid=42"_qs});
        QVERIFY(l.t.errors.reports.isEmpty());
        QVERIFY(l.t.messages.shown().isEmpty());
    }

    void theOpenPictureAndReachUsHandOver() {
        Linking l;
        int opened = 0;
        links::openExistingTour([&] { ++opened; });
        // The callback counts before it throws, so a count of 2 shows that it ran. The RunError
        // does not leave openExistingTour(): it becomes the single error report, and the test goes
        // on. The first callback returns normally and leaves no report.
        links::openExistingTour([&] {
            ++opened;
            throw RunError(53, u"File not found"_qs);
        });
        QCOMPARE(opened, 2);
        QCOMPARE(l.t.errors.reports.size(), 1);
        QCOMPARE(l.t.errors.reports[0].tag, u"imaBCAC"_qs);
        links::showHowToReach();
        QCOMPARE(l.t.windows.opened, QStringList{u"frmWelcome"_qs});
    }
};

QTEST_GUILESS_MAIN(TestLinks)
#include "tst_links.moc"
