/*
 * Builds the two frames of tournament defaults and keeps the race boxes in step with the hall
 * record. A change in a race box runs txtOF_Change, which passes the text to
 * tourdefaults::raceChanged and shows what comes back, so races reach the record while typing. The
 * feature lines are not written from here: the window fetches them through feature() when it
 * saves.
 */
#include "hall/ui/HallDefaultsPanel.h"

#include "context/AppContext.h"
#include "hall/HallForm.h"
#include "hall/TournamentDefaults.h"
#include "hall/ui/HallWindowLook.h"
#include "platform/Twips.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/WidgetColour.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using hallform::FeatureCount;
using halllook::CaptionColour;
using halllook::RowHeight;

namespace {
// A place given in the window's twips, inside the panel.
constexpr halllook::PanelPlaces at{HallDefaultsPanel::PlaceTwips};

HelpIcon* helpIcon(QWidget* parent, int index, int left, int top) {
    return halllook::helpIcon(parent, index, at(left, top));
}
} // namespace

HallDefaultsPanel::HallDefaultsPanel(std::function<int(const QString&, int)> msg, QWidget* parent)
    : QWidget(parent)
    , m_msg(std::move(msg)) {
    // 5130 - 240 = 4890, so the race frame at top + 240 begins on the panel's upper edge, and the
    // feature frame at 6090 with its height of 1170 ends on the lower one, 7260.
    constexpr int top = PlaceTwips.top() - 240; // the heading's, above the panel
    setGeometry(at.place());
    auto* races = new QGroupBox(u"Default race"_qs, this);
    races->setGeometry(at(6690, top + 240, 4770, 930));
    m_raceHelp = helpIcon(this, 3, 11490, top + 240);
    for (int i = 0; i < tourdefaults::RaceCount; ++i) {
        // Three boxes to a row: i = 4 gives column 1 and row 1, so left is 1680 and rowTop 600.
        const int left = 120 + (i % 3) * 1560;
        const int rowTop = 270 + (i / 3) * 330;
        auto* c = new QLabel(tourdefaults::raceCaption(i), races);
        c->setObjectName(u"lblDef%1"_qs.arg(i));
        c->setGeometry(twips::rect(left, rowTop + 30, 1020, 240));
        setColour(c, QPalette::WindowText, CaptionColour);
        auto* box = new NumberBox(NumberBox::Keys::Digits,
                                  u"Only Digits are accepted in this field."_qs, races);
        box->setObjectName(u"txtOF%1"_qs.arg(i));
        box->setAlignment(Qt::AlignCenter);
        box->setGeometry(twips::rect(left + 1050, rowTop, 420, RowHeight));
        connect(box, &NumberBox::message, this, [this](const QString& t) { m_msg(t, Msg::OkOnly); });
        connect(box, &QLineEdit::textChanged, this, [this, i] { txtOF_Change(i); });
        m_txtOF(i) = box;
    }
    auto* features = new QGroupBox(u"Additional default tournament features and highlights"_qs, this);
    features->setGeometry(at(6690, top + 1200, 4770, 1170));
    m_featureHelp = helpIcon(this, 0, 11490, top + 1200);
    for (int i = 0; i < FeatureCount; ++i) {
        auto* box = new QLineEdit(features);
        box->setObjectName(u"txtADD%1"_qs.arg(i));
        box->setMaxLength(60);
        // A pixel of the frame's grey between two lines keeps them apart.
        box->setGeometry(twips::rect(90, 180 + i * 195, 4590, 180));
        box->setFrame(false);
        m_txtADD(i) = box;
    }
}

// The record counts races and features from 1, the boxes from 0. Setting a race box to a different
// text also fires textChanged, so txtOF_Change runs during loading too.
void HallDefaultsPanel::load(HallRecord& hall) {
    for (int i = 0; i < FeatureCount; ++i) m_txtADD(i)->setText(hall.Feature(i + 1).text());
    for (int i = 1; i <= tourdefaults::RaceCount; ++i) {
        if (hall.Race(i) < 1) hall.Race(i) = 0;
        m_txtOF(i - 1)->setText(tourdefaults::raceText(hall.Race(i)));
    }
}

QString HallDefaultsPanel::feature(int i) const {
    return m_txtADD(i)->text();
}

void HallDefaultsPanel::txtOF_Change(int index) {
    NumberBox* box = m_txtOF(index);
    const tourdefaults::RaceEdit e =
        tourdefaults::raceChanged(ctx().myhall, index + 1, box->text());
    // The message comes before the text is replaced, so the refused entry still stands in the box
    // while the user reads it.
    if (e.tooHigh) m_msg(tourdefaults::raceLimitMessage(), Msg::OkOnly);
    if (e.text != box->text()) {
        // Without the blocker, setText would fire textChanged and enter this method again.
        const QSignalBlocker quiet(box);
        box->setText(e.text);
    }
    // Comes last because setText drops the selection.
    if (e.selectAll) box->selectAll();
}
