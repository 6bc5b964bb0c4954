/*
 * Shows the hall's logo and lets the user replace or reset it. A mouse release on the picture
 * reaches imaHallLogo_Click through the event filter, and the button reaches Command1_Click. Both
 * change the path in the shared record ctx().myhall, save it with SaveHall and pass the result to
 * the hall model. showBuiltIn and showPicture change only the display and the panel's own state,
 * so their callers must keep the record and the model in step. LoadLogo takes the path from the
 * record and never saves.
 */
#include "hall/ui/HallLogoPanel.h"

#include "context/AppContext.h"
#include "hall/HallLogo.h"
#include "platform/FileDialogService.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/ResourcePictures.h"
#include "platform/ui/WidgetColour.h"
#include "records/HallCommands.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// The black box stands this far round the logo's box.
constexpr int Rim = 15;
// The texts start 120 twips right of the black box, which is the logo's width plus a rim on both
// sides.
constexpr int TextLeft = HallModel::LogoWidth + 2 * Rim + 120;
constexpr int TextWidth = HallLogoPanel::WidthTwips - TextLeft;

// The logo box is measured in twips, so a picture's pixel size is converted before it is fitted or
// compared with it.
QSize twipsOf(const QImage& picture) {
    return {twips::fromPx(picture.width()), twips::fromPx(picture.height())};
}
} // namespace

HallLogoPanel::HallLogoPanel(HallModel& hall, std::function<void()> commitPending, QWidget* parent)
    : QWidget(parent)
    , m_hall(hall)
    , m_commitPending(std::move(commitPending)) {
    setObjectName(QStringLiteral("logoSection"));
    resize(twips::size(WidthTwips, HeightTwips));
    m_picture1 = new QWidget(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setAutoFillBackground(true);
    setColour(m_picture1, QPalette::Window, 0x000000);
    m_picture1->setGeometry(
        twips::rect(0, 0, HallModel::LogoWidth + 2 * Rim, HallModel::LogoHeight + 2 * Rim));
    m_logo = new QLabel(m_picture1);
    m_logo->setObjectName(QStringLiteral("imaHallLogo"));
    m_logo->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so its mouse events are caught in eventFilter.
    m_logo->installEventFilter(this);

    auto* caption = new QLabel(QStringLiteral("Local pool hall Logo"), this);
    caption->setObjectName(QStringLiteral("Label2"));
    caption->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true));
    caption->setGeometry(twips::rect(TextLeft, 0, TextWidth, 240));
    auto* advice = new QLabel(QStringLiteral("Click on the logo to load your own.  Use a picture "
                                             "within 88 pixels high by 256 pixels wide."),
                              this);
    advice->setObjectName(QStringLiteral("Label1"));
    advice->setWordWrap(true);
    advice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    advice->setGeometry(twips::rect(TextLeft, 270, TextWidth, 660));
    m_command1 = new QPushButton(QStringLiteral("Reset to Marovex logo"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setAutoDefault(false);
    m_command1->setGeometry(twips::rect(TextLeft, HeightTwips - 375, 2100, 375));
    connect(m_command1, &QPushButton::clicked, this, [this] {
        // Runs first so that a box still being edited commits before the reset saves the hall.
        if (m_commitPending) m_commitPending();
        Command1_Click();
    });
    showBuiltIn();
}

void HallLogoPanel::showBuiltIn() {
    m_builtIn = true;
    m_placement = {QRect(0, 0, HallModel::LogoWidth, HallModel::LogoHeight), false};
    m_logo->setScaledContents(false);
    m_logo->setPixmap(pictures::pixmap(ResourcePictures::picturePath(106)));
    m_logo->setGeometry(twips::rect(Rim, Rim, HallModel::LogoWidth, HallModel::LogoHeight));
}

// fitLogo works from the box's own corner, so the rim is added to x and y when the label is
// placed: a picture at 0, 0 in the box stands at 15, 15 in Picture1. The placement is kept without
// the rim, as placement() reports it.
void HallLogoPanel::showPicture(const QImage& picture) {
    m_builtIn = false;
    m_placement = HallModel::fitLogo(twipsOf(picture), 0);
    m_logo->setScaledContents(m_placement.stretch);
    m_logo->setPixmap(QPixmap::fromImage(picture));
    const QRect& p = m_placement.place;
    m_logo->setGeometry(twips::rect(p.x() + Rim, p.y() + Rim, p.width(), p.height()));
}

void HallLogoPanel::LoadLogo() {
    const HallRecord& h = ctx().myhall;
    if (h.Logo.isEmpty()) {
        showBuiltIn();
        // Set in each branch, so the model's flag agrees with what the panel shows, including
        // after a failed load.
        m_hall.setDefaultLogo(true);
        return;
    }
    const HallModel::LogoFile l = HallModel::readLogo(h.Logo.text());
    if (l.outcome == HallModel::LogoRead::Ok) {
        showPicture(l.image);
        m_hall.setDefaultLogo(false);
        return;
    }
    // The path stays in the record: the picture may come back.
    ctx().msgBox(halllogo::loadFailedMessage(h.Logo.text()), Msg::OkOnly);
    showBuiltIn();
    m_hall.setDefaultLogo(true);
}

// Everything that can refuse the file comes before the first change to the record, so an early
// return has nothing to undo. A cancelled dialog returns without a message.
void HallLogoPanel::imaHallLogo_Click() {
    AppContext& c = ctx();
    FileDialogService::Request request;
    request.folder = c.dataPath;
    request.filter = halllogo::filter();
    const std::optional<FileDialogService::Choice> choice = c.fileDialog->open(request);
    if (!choice) return;
    const QString path = choice->path.trimmed();
    // Each refusal keeps the logo the hall has: its picture, its path, the main window's.
    if (!halllogo::recordKeeps(path)) {
        c.msgBox(halllogo::pathNotKeptMessage(path), Msg::OkOnly);
        return;
    }
    const HallModel::LogoFile l = HallModel::readLogo(path);
    if (l.outcome == HallModel::LogoRead::TooLarge) {
        c.msgBox(halllogo::tooLargeMessage(path), Msg::OkOnly);
        return;
    }
    if (l.outcome != HallModel::LogoRead::Ok) {
        c.msgBox(halllogo::chooseFailedMessage(), Msg::OkOnly);
        return;
    }
    c.myhall.Logo = path;
    // Exceeding the box is only a notice. The picture is still accepted, and showPicture fits it.
    if (HallModel::exceedsBox(twipsOf(l.image))) c.msgBox(halllogo::oversizeMessage(), Msg::OkOnly);
    showPicture(l.image);
    // The new path must be in the record by now, since this saves the hall.
    SaveHall();
    m_hall.showLogo(l.image);
}

// An empty path is what LoadLogo takes as the built-in logo, so clearing it before SaveHall makes
// the reset last.
void HallLogoPanel::Command1_Click() {
    showBuiltIn();
    ctx().myhall.Logo = QString();
    m_hall.showBuiltInLogo();
    SaveHall();
}

bool HallLogoPanel::eventFilter(QObject* watched, QEvent* event) {
    // The release of any mouse button counts. Returning true keeps the label from handling the
    // event as well.
    if (watched == m_logo && event->type() == QEvent::MouseButtonRelease) {
        imaHallLogo_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
