/*
 * Shows an error report in a modal box and records whether the user resumes or ends the program.
 * The constructor builds the controls and places the window once; a caller then passes the texts
 * to setMessage and calls WittyShow, which blocks until the box is hidden or closed. The handlers
 * leave the answer in m_msgResult. Resume and End hide the window, which can be shown again where
 * it stood, while the close box also marks it unloaded.
 */
#include "app/ui/MyMsgbox.h"

#include "BuildSettings.h"
#include "context/AppContext.h"
#include "app/ErrorBox.h"
#include "app/ErrorReport.h"
#include "platform/ShellService.h"
#include "platform/Twips.h"
#include "platform/ui/ResourcePictures.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/WindowLook.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {
// The window is 5055 x 4950 twips with its fixed single border and caption; the client area is
// what the frame leaves at the reference metrics (3-pixel borders, 23-pixel caption).
constexpr int FormWidth = 5055;
constexpr int FormHeight = 4950;
constexpr int ClientWidth = FormWidth - 2 * 3 * twips::PerPixel;
constexpr int ClientHeight = FormHeight - (23 + 2 * 3) * twips::PerPixel;

constexpr quint32 BackColor = 0x0080FFFF;
constexpr quint32 MessageColor = 0x00004000;

} // namespace

MyMsgbox::MyMsgbox(QWidget* parent)
    : QDialog(parent, windowlook::FixedDialog) {
    setObjectName(QStringLiteral("MyMsgbox"));
    setWindowTitle(QStringLiteral("Marovex / Error"));
    setFixedSize(twips::size(ClientWidth, ClientHeight));
    setSizeGripEnabled(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vbcolour::toQColor(BackColor));
    setPalette(pal);
    setAutoFillBackground(true);
    m_picture = pictures::pixmap(QStringLiteral(":/pictures/errorbox.png"));

    m_txtMsgBox = new QLabel(this);
    m_txtMsgBox->setObjectName(QStringLiteral("txtMsgBox"));
    m_txtMsgBox->setGeometry(twips::rect(615, 1605, 3885, 2280));
    m_txtMsgBox->setFont(fontfaces::font(fontfaces::Face::Tahoma, 8.25, true));
    QPalette textPal = m_txtMsgBox->palette();
    textPal.setColor(QPalette::WindowText, vbcolour::toQColor(MessageColor));
    m_txtMsgBox->setPalette(textPal);
    // Shown as typed: no markup, no mnemonics.
    m_txtMsgBox->setTextFormat(Qt::PlainText);
    m_txtMsgBox->setWordWrap(true);
    m_txtMsgBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_lblHead = new QLabel(QStringLiteral("Unexpected Error"), this);
    m_lblHead->setObjectName(QStringLiteral("lblHead"));
    m_lblHead->setGeometry(twips::rect(495, 4200, 1620, 195));
    m_lblHead->setAlignment(Qt::AlignCenter);

    const QString captions[] = {QStringLiteral("Resume"), QStringLiteral("Email"),
                                QStringLiteral("End")};
    const int lefts[] = {2115, 2955, 3780};
    // The buttons are numbered 4 to 6, so index - 4 picks the caption and left edge: 5 takes
    // captions[1], "Email", at 2955. The lambda copies index, so each button reports its own
    // number.
    for (int index = 4; index <= 6; ++index) {
        auto* button = new QPushButton(captions[index - 4], this);
        button->setObjectName(QStringLiteral("cmdOk%1").arg(index));
        button->setGeometry(twips::rect(lefts[index - 4], 4170, 765, 285));
        button->setFont(fontfaces::font(fontfaces::Face::MSSerif, 8.25));
        connect(button, &QPushButton::clicked, this, [this, index] { cmdOk_Click(index); });
        m_cmdOk(index) = button;
    }

    Form_Load();
}

void MyMsgbox::Form_Load() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QSize outer = twips::size(FormWidth, FormHeight);
    // Centred across, but with a third of the spare height above the window and two thirds below.
    // Adding the area's origin keeps the box on the primary screen when that does not start at 0,
    // 0.
    move(area.left() + (area.width() - outer.width()) / 2,
         area.top() + (area.height() - outer.height()) / 3);
    // Empties the caption given in the constructor, so the heading is blank when the box appears.
    m_lblHead->clear();
}

void MyMsgbox::setMessage(const QString& msgText, const QString& errReport) {
    m_msgText = msgText;
    m_errReport = errReport;
}

void MyMsgbox::WittyShow() {
    m_txtMsgBox->setText(errorreport::boxText(m_msgText));
    exec();
}

// Qt ends exec() when the dialog is hidden, so hide() is what lets WittyShow return.
void MyMsgbox::cmdOk_Click(int index) {
    switch (index) {
    case 4:
        m_msgResult = ErrorBox::Resume;
        hide();
        break;
    case 5: {
        // The box stays up and keeps its answer: the user still chooses Resume or End. A link
        // that does not open (no mail program) shows nothing.
        const QString body = errorreport::mailBody(m_errReport, MAROVEX_INSTALLATION_ID);
        ctx().shell->open(errorreport::mailLink(QString::fromUtf8(MAROVEX_SUPPORT_EMAIL), body));
        break;
    }
    case 6:
        m_msgResult = ErrorBox::End;
        hide();
        break;
    default: break;
    }
}

// The base handler is not called: QDialog's runs reject() and refuses the close if the dialog is
// still visible, and since reject() does nothing here, the box would stay open.
void MyMsgbox::closeEvent(QCloseEvent* event) {
    m_msgResult = ErrorBox::Resume;
    m_unloaded = true;
    event->accept();
}

// The picture goes unscaled over the background colour and under the labels and buttons, which
// paint after their parent.
void MyMsgbox::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}
