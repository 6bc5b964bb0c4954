/*
 * Paints the locked setup's summary on white. Each paint event reads the lines and the picture's
 * number from the model again, so a changed summary appears at the next repaint. The model and the
 * pictures are held by reference and must outlive the widget.
 */
#include "setup/ui/SummaryPicture.h"

#include "platform/RunError.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/ResourcePictures.h"
#include "setup/SetupModel.h"

#include <QPainter>

SummaryPicture::SummaryPicture(const SetupModel& model, ResourcePictures& pictures, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_pictures(pictures) {
    setObjectName(QStringLiteral("picLock"));
    resize(twips::size(summary::Width, summary::Height));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void SummaryPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Stays null when the model names no picture or the lookup throws RunError; the lines are
    // drawn either way.
    QImage picture;
    if (m_model.summaryPicture() != summary::NoPicture) {
        try {
            picture = m_pictures.picture(m_model.summaryPicture()).toImage();
        } catch (const RunError& e) {
            // A missing game picture leaves the corner empty; the text is the summary.
            qWarning("The summary's game picture: %s", qUtf8Printable(e.description()));
        }
    }
    summary::draw(p, twips::ReferenceDpi, summary::Width, m_model.summaryLines(), picture,
                  fontfaces::font(fontfaces::Face::MSSerif, 8));
}
