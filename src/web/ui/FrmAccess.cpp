/*
 * Lets the user type the four web keys and stores them in the live server's keys file. The
 * constructor lays out the window, load readies it for a showing, and a click on the button checks
 * the boxes, builds one record through webkeys and writes it. The window closes only after a
 * successful write; a blank box or a failed write leaves it open with the typed text still there.
 */
#include "web/ui/FrmAccess.h"

#include "BuildSettings.h"
#include "context/AppContext.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "web/WebKeys.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {
// The file name is joined on without a separator, so appPath has to end in one. Registration goes
// to the live file, not to the local server's.
QString keysPath() {
    return ctx().appPath + webkeys::LiveFileName;
}
} // namespace

FrmAccess::FrmAccess(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAccess"));
    setWindowTitle(QStringLiteral("Marovex / Web Keys"));
    setFixedSize(twips::toPx(4875), twips::toPx(2970));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    const QFont f = fontfaces::font(fontfaces::Face::MSSerif, 8.25);
    const QString orange = QStringLiteral("color: #FFC080;");
    auto* intro = new QLabel(QStringLiteral("Please enter all 4 Web Keys EXACTLY as supplied and "
                                            "hit 'Register new keys'"),
                             this);
    intro->setGeometry(twips::rect(2790, 495, 1755, 750));
    intro->setWordWrap(true);
    intro->setFont(f);
    intro->setStyleSheet(orange);
    // Each line sits 285 twips below the one before: box 0 starts at 1425 and box 3 at 1425 + 855
    // = 2280. The labels start 60 twips lower than their boxes, to line up with the text in them.
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QStringLiteral("Enter Web Key #%1:").arg(i + 1), this);
        l->setGeometry(twips::rect(465, 1485 + 285 * i, 1290, 195));
        l->setFont(f);
        l->setStyleSheet(orange);
        m_key[i] = new QLineEdit(this);
        m_key[i]->setObjectName(QStringLiteral("txtKey%1").arg(i));
        m_key[i]->setGeometry(twips::rect(1800, 1425 + 285 * i, 1140, 285));
        m_key[i]->setFont(f);
    }
    // Index 1 is the second key, the password. The order of the boxes matters, as Command1_Click
    // passes them on by index.
    m_key[1]->setEchoMode(QLineEdit::Password);
    m_register = new QPushButton(this);
    m_register->setObjectName(QStringLiteral("Command1"));
    m_register->setGeometry(twips::rect(3225, 1695, 1140, 600));
    // The button has no text of its own, only the label laid over it, so the accessible name is
    // what a screen reader can announce.
    m_register->setAccessibleName(QStringLiteral("Register new Web keys"));
    // The caption wraps inside the button, as it is too wide for one line.
    auto* caption = new QLabel(QStringLiteral("Register new Web keys"), m_register);
    caption->setObjectName(QStringLiteral("Command1Caption"));
    caption->setGeometry(m_register->rect().adjusted(3, 2, -3, -2));
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(true);
    caption->setFont(f);
    // The label covers nearly the whole button; without this it would receive the clicks itself.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    QObject::connect(m_register, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void FrmAccess::load() {
    // The boxes start empty: what is stored is never shown, and a key is registered only as
    // typed again.
    for (QLineEdit* box : m_key) box->clear();
    if (const QScreen* s = screen()) {
        const QRect a = s->availableGeometry();
        // Centred across, with a third of the spare height above: a window 200 high on a 1040 high
        // area starts 280 below its top.
        move(a.x() + (a.width() - width()) / 2, a.y() + (a.height() - height()) / 3);
    }
}

void FrmAccess::Command1_Click() {
    AppContext& c = ctx();
    // All four keys or none: a registration never writes a blank over a stored key.
    QList<int> missing;
    // Boxes holding only blanks count as empty. With the second and fourth empty, the message
    // names "#2, #4" and the cursor goes to the second.
    for (int i = 0; i < 4; ++i)
        if (m_key[i]->text().trimmed().isEmpty()) missing.append(i);
    if (!missing.isEmpty()) {
        QStringList numbers;
        for (const int i : missing) numbers.append(QStringLiteral("#%1").arg(i + 1));
        c.msgBox(QStringLiteral("Please enter Web Key %1: the Web Keys are registered only all 4 "
                                "together, and nothing was changed.")
                     .arg(numbers.join(QStringLiteral(", "))),
                 Msg::OkOnly);
        m_key[missing.first()]->setFocus();
        return;
    }
    const WebKeysRecord k = webkeys::registered(m_key[0]->text(), m_key[1]->text(),
                                                m_key[2]->text(), m_key[3]->text());
    // On failure the window stays open with its boxes filled, so the user can retry without typing
    // the keys again.
    if (webkeys::write(keysPath(), k) != RecordFile::Save::Ok) {
        c.msgBox(QStringLiteral("The new Web Keys could not be registered: the file %1 could not "
                                "be written.  Please verify that it is not read-only and retry.")
                     .arg(QDir::toNativeSeparators(keysPath())),
                 Msg::OkOnly);
        return;
    }
    // Success means that the file was written; the keys are not tried against the server here.
    c.msgBox(QStringLiteral("Thank you.  The new Web Keys have been registered.  If you "
                            "experience difficulties uploading to the Web, verify that you've "
                            "entered the keys exactly as supplied.  Please do not hesitate to "
                            "contact us at ") +
                 QStringLiteral(MAROVEX_SUPPORT_EMAIL) + QStringLiteral(" for any assistance."),
             Msg::OkOnly);
    accept();
}
