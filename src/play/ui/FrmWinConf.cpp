/*
 * Builds the confirmation dialog and keeps it in step with WinConfModel. User edits and clicks go
 * into the model and on to the play and scorecalc procedures; what these change comes back through
 * the models' signals to showModel, focusBox and showCalc. m_showing marks the time when showModel
 * itself is setting widgets, and m_previewing the time when the application-wide key filter is
 * installed for the adding machine. The model has to be filled before confirm runs, which blocks
 * until the window is answered and returns what winConfOk says.
 */
#include "play/ui/FrmWinConf.h"

#include "context/AppContext.h"
#include "platform/Twips.h"
#include "platform/WindowService.h"
#include "platform/ui/CaptionFrame.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/LabelAndFrame.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/WidgetColour.h"
#include "play/ScoreCalc.h"
#include "play/WinConf.h"
#include "play/ui/ScoreCalcPanel.h"
#include "printing/PrintRun.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

using Box = WinConfModel::Box;

namespace {
// A twip is 1/1440 inch, so at 96 dpi 15 of them make a pixel and the width comes to 337 pixels.
constexpr int Width = 5055; // twips, with the border and caption
constexpr int Height = 4950;
constexpr int FrameLeft = 570;
constexpr int FrameTop = 3645;
constexpr int FrameWidth = 3960;
constexpr int FrameHeight = 375;
// The adding machine stands under its box, a little to the left of it.
constexpr int CalcLeftOfBox = 505 - FrameLeft;
constexpr int CalcMargin = 45; // below it, when the window grows to hold it

// The outer size includes the border and caption, so two borders come off the width, and two
// borders plus the caption off the height.
QSize clientSize() {
    return twips::size(Width, Height) -
           QSize(2 * CaptionFrame::Border, 2 * CaptionFrame::Border + CaptionFrame::TitleHeight);
}

// The adding machine's button: a small calculator.
QPixmap calculatorPicture() {
    QPixmap pix(12, 13);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setPen(vbcolour::toQColor(0x00202020));
    p.setBrush(vbcolour::toQColor(0x00404000));
    p.drawRect(0, 0, 11, 12);
    p.fillRect(2, 2, 8, 3, vbcolour::toQColor(0x00C0C0C0));
    // Keys two pixels wide at x 2, 5 and 8 end at pixel 9, flush with the display above them; the
    // rows fall at y 6, 8 and 10.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.fillRect(2 + col * 3, 6 + row * 2, 2, 1, vbcolour::toQColor(vbcolour::LightGrey));
    return pix;
}

// Returns the widget with its own type, so that creating, naming and placing fit in one
// expression. The position is relative to the widget's parent.
template <class W>
W* place(W* w, const QString& name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(twips::rect(left, top, width, height));
    return w;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top,
              int width, int height) {
    QLabel* l = kit::label(parent, name, text, twips::rect(left, top, width, height));
    l->setTextFormat(Qt::PlainText); // names are never markup
    return l;
}
} // namespace

FrmWinConf::FrmWinConf(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmWinConf"));
    setWindowTitle(QStringLiteral("Marovex"));
    setModal(true);
    setColour(this, QPalette::Window, 0x00000000);
    setColour(this, QPalette::WindowText, 0x00FFFFFF);
    const QFont sans = fontfaces::font(fontfaces::Face::MSSansSerif, 8.25);
    setFont(sans);
    // No control box: its own border and caption, whatever the window manager would add.
    m_captionFrame = new CaptionFrame(this);
    m_captionFrame->setClientSize(clientSize());
    QWidget* const client = m_captionFrame->client();

    m_lblMain = label(client, QStringLiteral("lblMain"), QString(), 120, 105, 4695, 255);
    m_lblMain->setAlignment(Qt::AlignCenter);
    m_lblMain->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true));
    m_lblMess = label(client, QStringLiteral("lblMess"), QString(), 240, 360, 4455, 1560);
    m_lblMess->setWordWrap(true);
    m_lblMess->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    QFont name = fontfaces::font(fontfaces::Face::Tahoma, 14.25, true);
    name.setItalic(true);
    for (int i = 0; i <= 1; ++i) {
        m_lblPLY(i) = label(client, QStringLiteral("lblPLY%1").arg(i), QString(),
                            i == 0 ? 240 : 2520, 1920, 2295, 405);
        m_lblPLY(i)->setAlignment(Qt::AlignCenter);
        m_lblPLY(i)->setFont(name);
        // Both names start in NameColour, and showModel recolours only the winner's, so the
        // loser's name never blinks.
        setColour(m_lblPLY(i), QPalette::WindowText, WinConfModel::NameColour);
    }

    m_chkRW = place(new CheckBox(QStringLiteral("Record games won"), client),
                    QStringLiteral("chkRW"), 1320, 2640, 2415, 255);
    m_chkRS = place(new CheckBox(QStringLiteral("Record scores"), client), QStringLiteral("chkRS"),
                    1320, 2970, 2415, 255);
    for (CheckBox* box : {m_chkRW, m_chkRS}) {
        setColour(box, QPalette::WindowText, 0x00C0C000);
        // showModel ticks the boxes from code with m_showing set. The guard lets a box tell that
        // from a user's click, so that redrawing need not run the handlers, which would notify and
        // lead back to showModel.
        box->setGuard([this] { return m_showing; });
    }
    connect(m_chkRW, &CheckBox::clickEvent, this, [this] {
        ctx().play.winConf.recordGames = m_chkRW->isChecked();
        play::recordGamesChanged();
    });
    connect(m_chkRS, &CheckBox::clickEvent, this, [this] {
        ctx().play.winConf.recordScores = m_chkRS->isChecked();
        play::recordScoresChanged();
    });

    // The result boxes, in one row: the winner's half under the winner, the loser's under the
    // loser.
    m_frame1 = place(new QWidget(client), QStringLiteral("Frame1"), FrameLeft, FrameTop, FrameWidth,
                     FrameHeight);
    m_frame1->setAutoFillBackground(true);
    setColour(m_frame1, QPalette::Window, 0x00B1C3AF);
    setColour(m_frame1, QPalette::WindowText, 0x00000000);
    const QString won = QStringLiteral("Won:");
    const QString score = QStringLiteral("Score:");
    // The row is tight: its captions in a smaller face, each ending where its box begins.
    const QFont caption = fontfaces::font(fontfaces::Face::MSSansSerif, 6.75);
    // The loser's half starts at 1980, half of FrameWidth. Right-aligned captions meet their
    // boxes: Label1_2 runs from 1980 to 2340, where txtMatch begins.
    m_label1(0) = label(m_frame1, QStringLiteral("Label1_0"), won, 0, 75, 360, 225);
    m_lblMatch = label(m_frame1, QStringLiteral("lblMatch"), QString(), 360, 75, 285, 225);
    m_label1(1) = label(m_frame1, QStringLiteral("Label1_1"), score, 600, 75, 435, 225);
    m_label1(2) = label(m_frame1, QStringLiteral("Label1_2"), won, 1980, 75, 360, 225);
    m_label1(3) = label(m_frame1, QStringLiteral("Label1_3"), score, 2640, 75, 390, 225);
    for (int i = 0; i <= 3; ++i) {
        m_label1(i)->setFont(caption);
        m_label1(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    const QString digits = QString::fromUtf16(DigitsOnlyText);
    m_txtMatch = place(new NumberBox(NumberBox::Keys::Digits, digits, m_frame1),
                       QStringLiteral("txtMatch"), 2340, 45, 300, 285); // two digits
    // Enter passes the games box without a word.
    m_txtMatch->setCommitKeys(NumberBox::Enter);
    for (int i = 0; i <= 1; ++i) {
        m_txtScore(i) =
            place(new NumberBox(NumberBox::Keys::Digits, digits, m_frame1),
                  QStringLiteral("txtScore%1").arg(i), i == 0 ? 1035 : 3030, 45, 660, 285);
        m_txtScore(i)->setMaxLength(WinConfModel::ScoreLength);
        m_txtScore(i)->installEventFilter(this);
        m_picCalcOn(i) = place(new QToolButton(m_frame1), QStringLiteral("picCalcOn%1").arg(i),
                               i == 0 ? 1710 : 3690, 60, 240, 255);
        m_picCalcOn(i)->setIcon(calculatorPicture());
        m_picCalcOn(i)->setIconSize(QSize(12, 13));
        m_picCalcOn(i)->setToolTip(QStringLiteral("Adding machine"));
        // A click leaves the focus where it is; the machine takes it when it opens.
        m_picCalcOn(i)->setFocusPolicy(Qt::NoFocus);
        connect(m_picCalcOn(i), &QToolButton::clicked, this,
                [i] { scorecalc::boxButton(i); });
        // textEdited comes only from the user's edits, so the setText calls in showModel are not
        // written back to the model. No notify is needed, as the box already shows the text.
        connect(m_txtScore(i), &QLineEdit::textEdited, this,
                [i](const QString& t) { ctx().play.winConf.scores(i) = t; });
    }
    connect(m_txtMatch, &QLineEdit::textEdited, this,
            [](const QString& t) { ctx().play.winConf.loserGames = t; });
    for (NumberBox* box : {m_txtMatch, m_txtScore(0), m_txtScore(1)})
        connect(box, &NumberBox::message, this, [](const QString& text) { ctx().msgBox(text); });

    for (int i = 0; i <= 1; ++i) {
        m_cmdTell(i) = place(new QPushButton(client), QStringLiteral("cmdTell%1").arg(i),
                             i == 0 ? 1080 : 2520, 4110, 1335, 375);
        // Enter in a box is no answer.
        m_cmdTell(i)->setAutoDefault(false);
        connect(m_cmdTell(i), &QPushButton::clicked, this, [this, i] { answer(i); });
    }
    m_image1 =
        label(client, QStringLiteral("Image1"), QStringLiteral("Print"), 4200, 4140, 600, 300);
    m_image1->setToolTip(QStringLiteral("Print tournament's results and scores"));
    m_image1->setAlignment(Qt::AlignCenter);
    m_image1->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter acts on the mouse release instead.
    m_image1->installEventFilter(this);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // Half a second per colour makes a full blink one second. The timer is started by showModel,
    // once the model says the name is blinking.
    m_timer1->setInterval(500);
    connect(m_timer1, &QTimer::timeout, this, [] { play::winConfBlinkTick(); });

    m_fraCalc = new ScoreCalcPanel(client);

    // Connected after all the widgets exist, because the slots touch them. The direct calls to
    // showModel and showCalc then bring in what the models already hold, which no signal will
    // announce.
    const WinConfModel& model = ctx().play.winConf;
    connect(&model, &WinConfModel::changed, this, &FrmWinConf::showModel);
    connect(&model, &WinConfModel::focusRequested, this, &FrmWinConf::focusBox);
    connect(&ctx().play.scoreCalc, &ScoreCalcModel::changed, this, &FrmWinConf::showCalc);
    connect(&model, &WinConfModel::moved, this,
            [this, &model] { move(twips::point(model.left, model.top)); });
    showModel();
    showCalc();

    // Centred across the screen, a third of the way down; later uses keep where it was put.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        move(s.x() + (s.width() - frameGeometry().width()) / 2,
             s.y() + (s.height() - frameGeometry().height()) / 3);
    }
}

// The application-wide filter is in place only while the adding machine is open. A window
// destroyed in that state takes it off before its child widgets go.
FrmWinConf::~FrmWinConf() {
    if (m_previewing) qApp->removeEventFilter(this);
}

// The first showModel picks up fields the caller set without notifying, such as the heading. The
// answer is read from winConfOk and not from exec, since both buttons close the dialog through
// accept.
bool FrmWinConf::confirm() {
    AppContext& c = ctx();
    showModel();
    play::winConfShown();
    exec();
    m_timer1->stop();
    return c.play.winConfOk != 0;
}

void FrmWinConf::showModel() {
    const WinConfModel& m = ctx().play.winConf;
    m_showing = true;
    m_lblMain->setText(m.heading);
    m_lblMess->setText(m.message);
    for (int i = 0; i <= 1; ++i) m_lblPLY(i)->setText(m.names(i));
    setColour(m_lblPLY(0), QPalette::WindowText, m.nameColour);
    // Champion mode overrides the separate show flags here and below, so they need not be cleared
    // for it.
    m_lblPLY(1)->setVisible(m.loserShown && !m.championMode);
    m_chkRW->setChecked(m.recordGames);
    m_chkRS->setChecked(m.recordScores);
    m_chkRW->setVisible(m.checksShown && !m.championMode);
    m_chkRS->setVisible(m.checksShown && !m.championMode);
    m_frame1->setVisible(m.frameShown && !m.championMode);
    m_lblMatch->setText(m.race > 0 ? QString::number(m.race) : QString());
    // A box being typed in already holds what the model holds.
    if (m_txtMatch->text() != m.loserGames) m_txtMatch->setText(m.loserGames);
    for (int i = 0; i <= 1; ++i)
        if (m_txtScore(i)->text() != m.scores(i)) m_txtScore(i)->setText(m.scores(i));
    for (QWidget* w : {static_cast<QWidget*>(m_txtMatch), static_cast<QWidget*>(m_lblMatch),
                       static_cast<QWidget*>(m_label1(0)), static_cast<QWidget*>(m_label1(2))})
        w->setVisible(m.gamesShown);
    for (QWidget* w : {static_cast<QWidget*>(m_txtScore(0)), static_cast<QWidget*>(m_txtScore(1)),
                       static_cast<QWidget*>(m_picCalcOn(0)), static_cast<QWidget*>(m_picCalcOn(1)),
                       static_cast<QWidget*>(m_label1(1)), static_cast<QWidget*>(m_label1(3))})
        w->setVisible(m.scoresShown);
    for (int i = 0; i <= 1; ++i) m_cmdTell(i)->setText(m.buttons(i));
    // Starting a running timer would restart its interval, and showModel runs on every change of
    // the model, so frequent changes could hold the blink back.
    if (m.blinking && !m_timer1->isActive()) m_timer1->start();
    if (!m.blinking) m_timer1->stop();
    m_showing = false;
}

// A request made while the window or the box is hidden is dropped, not kept for later.
void FrmWinConf::focusBox(Box box) {
    NumberBox* b = box == Box::LoserGames    ? m_txtMatch
                   : box == Box::WinnerScore ? m_txtScore(0)
                                           : m_txtScore(1);
    // Only a box that shows can take the focus.
    if (!b->isVisibleTo(this) || !isVisible()) return;
    b->setFocus(Qt::OtherFocusReason);
    b->selectAll();
}

// Both answers end in QDialog::accept; winConfOk, -1 or 0, tells them apart. After a refusal the
// window stays open.
void FrmWinConf::answer(int index) {
    if (play::winConfAnswered(index)) accept();
}

// winConfClosing sets winConfOk to 0, so confirm returns false; the base class then hides the
// window.
void FrmWinConf::reject() {
    // Esc or a close request: never taken as "Correct".
    play::winConfClosing();
    QDialog::reject();
}

void FrmWinConf::showCalc() {
    const ScoreCalcModel& m = ctx().play.scoreCalc;
    if (m.open) {
        // Under the box it serves; the window grows while it would stand past the foot.
        const QWidget* box = m_txtScore(m.calcBox);
        // Box coordinates are relative to m_frame1, so the frame's position is added.
        // CalcLeftOfBox is 505 - 570, or 65 twips to the left. QRect's bottom is the last row
        // inside the box, hence the + 1.
        m_fraCalc->move(m_frame1->x() + box->x() + twips::toPx(CalcLeftOfBox),
                        m_frame1->y() + box->geometry().bottom() + 1);
        const QSize client = clientSize();
        const int foot = m_fraCalc->geometry().bottom() + 1 + twips::toPx(CalcMargin);
        // The height starts again from clientSize each time, so growth never adds up: with 300
        // pixels, a foot at 360 gives 360 and one at 250 keeps 300.
        m_captionFrame->setClientSize(QSize(client.width(), std::max(client.height(), foot)));
        m_fraCalc->raise();
    } else {
        m_captionFrame->setClientSize(clientSize());
    }
    m_fraCalc->setVisible(m.open);
    // showCalc runs on every change of the machine, so the filter is touched only when the machine
    // has opened or closed since the last call.
    if (m.open != m_previewing) {
        m_previewing = m.open;
        if (m_previewing)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }
}

// While the machine is open the filter sits on the application, so keys come here whichever
// control has the focus. Returning true keeps the key from that control.
bool FrmWinConf::previewKey(QObject* watched, QEvent* event) {
    if (!m_previewing || !keypreview::firstDelivery(watched, event, this)) return false;
    const int code = keypreview::keyAscii(*static_cast<QKeyEvent*>(event));
    // Tab still moves the focus; keys that type nothing are the controls' own.
    if (code == 0 || code == '\t') return false;
    return scorecalc::previewKey(code);
}

// The open machine has first claim on a key, ahead of boxKey. Events not taken here go on to the
// base class.
bool FrmWinConf::eventFilter(QObject* watched, QEvent* event) {
    if (previewKey(watched, event)) return true;
    if (watched == m_image1 && event->type() == QEvent::MouseButtonRelease) {
        // "Print tournament's results and scores".
        printReport(Report::MatchResults);
        return true;
    }
    for (int i = 0; i <= 1; ++i) {
        if (watched != m_txtScore(i)) continue;
        // The event is noted but not swallowed, so the box still takes the focus.
        if (event->type() == QEvent::FocusIn) scorecalc::boxFocused(i);
        // "+", "-", "x", "*" and Enter open the adding machine and never reach the box.
        if (event->type() == QEvent::KeyPress &&
            scorecalc::boxKey(i, keypreview::keyAscii(*static_cast<QKeyEvent*>(event))))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
