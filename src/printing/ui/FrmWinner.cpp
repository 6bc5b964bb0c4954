#include "printing/ui/FrmWinner.h"

#include "context/AppContext.h"
#include "platform/Twips.h"
#include "platform/WindowService.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/WindowLook.h"
#include "printing/PrintRun.h"
#include "printing/ResultsPage.h"
#include "printing/ResultsWindow.h"
#include "setup/SetupSummary.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
// 96 dots per inch, in the image's own unit: the window's drawing is made at the reference
// resolution its twips are laid out for.
constexpr int ReferenceDotsPerMeter = 3780;

QImage blankPage() {
    QImage page(twips::size(ResultsPage::Width, ResultsPage::Height), QImage::Format_RGB32);
    page.setDotsPerMeterX(ReferenceDotsPerMeter);
    page.setDotsPerMeterY(ReferenceDotsPerMeter);
    page.fill(Qt::white);
    return page;
}
} // namespace

FrmWinner::FrmWinner(QWidget* parent)
    : QDialog(parent, windowlook::FixedDialog)
    , m_page(blankPage()) {
    setObjectName(QStringLiteral("frmWinner"));
    setModal(true);
    // The drawing takes the window's whole stated size, so its last lines and the button show.
    setFixedSize(twips::size(ResultsPage::Width, ResultsPage::Height));
    m_print = new QPushButton(QStringLiteral("Print"), this);
    m_print->setObjectName(QStringLiteral("Command1"));
    m_print->setGeometry(twips::rect(10650, 7245, 975, 315));
    m_print->setFont(fontfaces::font(fontfaces::Face::MSSerif, 8.25));
    connect(m_print, &QPushButton::clicked, this, &FrmWinner::Command1_Click);
    // Load: the top-left corner of the screen.
    move(0, 0);
}

void FrmWinner::draw() {
    AppContext& c = ctx();
    setWindowTitle(results::caption(c.mytour));
    QImage picture;
    guard(QStringLiteral("DrawPicWin"), [&] {
        m_picture = summary::picture(c.mytour.GameType, m_picture);
        if (m_picture != summary::NoPicture) picture = m_pictures.picture(m_picture).toImage();
    });
    m_page = blankPage();
    {
        ResultsPage page(m_page);
        DrawPicWin(page, picture);
    }
    update();
}

void FrmWinner::Show() {
    draw();
    exec();
}

void FrmWinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_page);
}

void FrmWinner::closeEvent(QCloseEvent* event) {
    if (ctx().closing) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
}

void FrmWinner::Command1_Click() {
    printReport(Report::Ranking);
}
