/*
 * Builds the adding machine from key buttons, a read-only entry and a sign label, and connects
 * them to the machine's logic in both directions. A click goes out to scorecalc::key or
 * scorecalc::equals; the outcome returns through ScoreCalcModel::changed, on which showModel
 * copies the entry and the sign. The panel keeps no number or pending operator of its own.
 * Keyboard focus has one home, the "=" key, because the other keys and the entry refuse it.
 */
#include "play/ui/ScoreCalcPanel.h"

#include "context/AppContext.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/WidgetColour.h"
#include "play/ScoreCalc.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {
// Colours carry red in the lowest byte: 0x00404000 is blue 40, green 40 and no red, a dark teal.
constexpr quint32 PanelBack = 0x00404000;
constexpr quint32 EntryBack = 0x00C0C0C0;
constexpr quint32 SignColour = 0x00FFFFFF;
constexpr quint32 KeyBack = vbcolour::LightGrey;
constexpr quint32 KeyLight = 0x00FFFFFF;
constexpr quint32 KeyShadow = 0x00808080;
constexpr quint32 KeyDark = 0x00404040;

// The keys by index: caption and place (x, y in twips).
struct KeyPlace {
    // The index serves three ends: the slot in m_command1, the object name and the code sent to
    // scorecalc::key.
    int index;
    const char16_t* caption;
    int left;
    int top;
};
// Columns step by 180 twips while a key is 195 wide, so neighbours overlap by 15 and share a
// border. Rows step by exactly one key height, 165.
constexpr KeyPlace Keys[] = {
    {1, u"1", 15, 210}, {2, u"2", 195, 210},  {3, u"3", 375, 210}, {12, u"+", 555, 210},
    {4, u"4", 15, 375}, {5, u"5", 195, 375},  {6, u"6", 375, 375}, {13, u"-", 555, 375},
    {7, u"7", 15, 540}, {8, u"8", 195, 540},  {9, u"9", 375, 540}, {14, u"x", 555, 540},
    {0, u"0", 15, 705}, {10, u"c", 195, 705},
};
constexpr int KeyWidth = 195;
constexpr int KeyHeight = 165;
// "=" starts where "c" ends (195 + 195 = 390) and ends level with the operators (390 + 360 = 555 +
// 195 = 750).
constexpr int EqualsLeft = 390;
constexpr int EqualsWidth = 360;
} // namespace

// The caption is stored for both faces, though paintEvent draws bars in its place for Equals.
CalcKey::CalcKey(const QString& caption, Face face, QWidget* parent)
    : QAbstractButton(parent)
    , m_face(face) {
    setText(caption);
    setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true));
}

QSize CalcKey::sizeHint() const {
    return twips::size(KeyWidth, KeyHeight);
}

void CalcKey::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown();
    p.fillRect(r, vbcolour::toQColor(KeyBack));
    // A raised key; pressed, it sinks.
    p.setPen(vbcolour::toQColor(down ? KeyDark : KeyLight));
    // Top and left come first, so the bottom and right lines drawn after them own the two shared
    // corners.
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(vbcolour::toQColor(down ? KeyLight : KeyDark));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const QRect face = r.adjusted(1, 1, -1, -1).translated(down ? 1 : 0, down ? 1 : 0);
    p.setPen(Qt::black);
    if (m_face == Face::Caption) {
        p.setFont(font());
        p.drawText(face, Qt::AlignCenter, text());
    } else {
        // Two bars, drawn to fit the key.
        const int w = std::max(4, face.width() / 3);
        const int h = std::max(1, face.height() / 8);
        const int gap = std::max(1, face.height() / 8);
        const int x = face.center().x() - w / 2;
        // With a face of 22 by 9 pixels at (1, 1), w is 7 and h and gap are 1. The centre row is
        // 5, so the bars fall on rows 4 and 6, even about the middle.
        const int y = face.center().y() - gap / 2 - h;
        p.fillRect(x, y, w, h, Qt::black);
        p.fillRect(x, y + h + gap, w, h, Qt::black);
    }
    if (hasFocus()) {
        p.setPen(QPen(vbcolour::toQColor(KeyShadow), 1, Qt::DotLine));
        // drawRect covers one pixel more than the rectangle's width and height, so taking 3 off
        // the right and bottom leaves the same inset of 2 on every side.
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
}

ScoreCalcPanel::ScoreCalcPanel(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("fraCalc"));
    resize(twips::size(Width, Height));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, PanelBack);
    hide();

    m_txtinput = new QLineEdit(this);
    m_txtinput->setObjectName(QStringLiteral("txtinput"));
    m_txtinput->setGeometry(twips::rect(150, 15, Width - 150, 180)); // eight digits whole
    m_txtinput->setFrame(false);
    m_txtinput->setAlignment(Qt::AlignCenter);
    m_txtinput->setFont(fontfaces::font(fontfaces::Face::MSSerif, 6.75, true));
    // It only shows the number: the keyboard reaches the machine through the window.
    m_txtinput->setReadOnly(true);
    // A click on the entry would otherwise take the focus away from "=".
    m_txtinput->setFocusPolicy(Qt::NoFocus);
    setColour(m_txtinput, QPalette::Base, EntryBack);
    setColour(m_txtinput, QPalette::Text, 0x00000000);

    m_lblSign = new QLabel(QStringLiteral("+"), this);
    m_lblSign->setObjectName(QStringLiteral("lblSign"));
    m_lblSign->setGeometry(twips::rect(15, 0, 135, 210));
    m_lblSign->setAlignment(Qt::AlignCenter);
    m_lblSign->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 9.75, true));
    setColour(m_lblSign, QPalette::WindowText, SignColour);

    for (const KeyPlace& k : Keys) {
        auto* key = new CalcKey(QString::fromUtf16(k.caption), CalcKey::Face::Caption, this);
        key->setObjectName(QStringLiteral("Command1_%1").arg(k.index));
        key->setGeometry(twips::rect(k.left, k.top, KeyWidth, KeyHeight));
        // The keyboard stays with "=", where the machine sends it back after each key.
        key->setFocusPolicy(Qt::NoFocus);
        const int index = k.index;
        connect(key, &QAbstractButton::clicked, this,
                [index] { scorecalc::key(index); });
        m_command1(k.index) = key;
    }
    m_cmdCalcProcess = new CalcKey(QStringLiteral("="), CalcKey::Face::Equals, this);
    m_cmdCalcProcess->setObjectName(QStringLiteral("cmdCalcProcess"));
    m_cmdCalcProcess->setGeometry(twips::rect(EqualsLeft, 705, EqualsWidth, KeyHeight));
    m_cmdCalcProcess->setFocusPolicy(Qt::StrongFocus);
    connect(m_cmdCalcProcess, &QAbstractButton::clicked, this,
            [] { scorecalc::equals(); });

    const ScoreCalcModel& model = ctx().play.scoreCalc;
    connect(&model, &ScoreCalcModel::changed, this, &ScoreCalcPanel::showModel);
    // Qt remembers a focus request made on a hidden widget and grants it when shown, so a request
    // that comes while the machine is closed is dropped here.
    connect(&model, &ScoreCalcModel::processFocusRequested, this, [this] {
        if (isVisible()) m_cmdCalcProcess->setFocus(Qt::OtherFocusReason);
    });
    // The signal reports later changes only; the state the model already has is shown by this
    // call.
    showModel();
}

void ScoreCalcPanel::showModel() {
    const ScoreCalcModel& m = ctx().play.scoreCalc;
    // setText moves the cursor and clears the selection even for equal text, so it runs only on a
    // difference.
    if (m_txtinput->text() != m.txtinput) m_txtinput->setText(m.txtinput);
    m_lblSign->setText(m.sign());
}
