#include "calcutta/ui/FrmCalcutta.h"

#include "context/AppContext.h"
#include "platform/Twips.h"
#include "platform/ui/FittedText.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/ResourcePictures.h"
#include "platform/ui/WidgetColour.h"
#include "platform/ui/WindowLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {
constexpr quint32 Back = 0xC5BB9E;
constexpr quint32 TitleColour = 0x800000;
constexpr int BoxHeight = 210;

QFont sansSerif(double points = 8.25, bool bold = false) {
    return fontfaces::font(fontfaces::Face::MSSansSerif, points, bold);
}

QFont courier() {
    QFont f(u"Courier New"_qs);
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(11); // 8.25 points
    return f;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, QRect place,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setAlignment(align);
    fitted::show(l, text, l->font());
    return l;
}

QLineEdit* box(QWidget* parent, const QString& name, QRect place) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(place);
    return e;
}

} // namespace

FrmCalcutta::FrmCalcutta(QWidget* parent)
    : QDialog(parent, windowlook::FixedDialog) {
    setObjectName(u"frmCalcutta"_qs);
    setWindowTitle(u"Marovex / Calcutta manager"_qs);
    setModal(true);
    setFixedSize(twips::size(WidthTwips, HeightTwips));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, Back);
    setFont(sansSerif());
    // Frames carry their caption on the border line, as the places are laid out for.
    setStyleSheet(u"QGroupBox { border: 1px solid #808080; margin-top: 6px; }"
                  "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px;"
                  " background-color: #9ebbc5; }"_qs);
    m_auction.setTable(this);
    build();
    connect(&m_auction, &Auction::changed, this, &FrmCalcutta::refresh);
    connect(&m_auction, &Auction::focusRequested, this, &FrmCalcutta::focusTarget);
    connect(&m_auction, &Auction::closeRequested, this, [this] {
        QTimer::singleShot(0, this, &QWidget::close);
    });
    Form_Load();
}

FrmCalcutta::~FrmCalcutta() {
    // Nothing the controls report while they go is the user's; they go while the auction they
    // report to is still there.
    m_refreshing = true;
    m_auction.setTable(nullptr);
    for (QObject* o : findChildren<QObject*>()) o->removeEventFilter(this);
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void FrmCalcutta::build() {
    m_picGuard = new QWidget(this);
    m_picGuard->setObjectName(u"PicGuard"_qs);
    m_picGuard->setFocusPolicy(Qt::StrongFocus);
    m_picGuard->setGeometry(twips::rect(75, 1050, 570, 420));

    m_image1 = new QLabel(this);
    m_image1->setObjectName(u"Image1"_qs);
    m_image1->setGeometry(twips::rect(270, 150, 11340, 855));
    m_image1->setPixmap(pictures::pixmap(u":/pictures/calcbanner.png"_qs));
    m_image1->setScaledContents(true);
    // On the banner.
    m_imaStart = new QLabel(m_image1);
    m_imaStart->setObjectName(u"ImaStart"_qs);
    m_imaStart->setGeometry(QRect(twips::point(10770 - 270, 270 - 150), twips::size(705, 480)));
    m_imaStart->setPixmap(pictures::pixmap(u":/pictures/calcstart.png"_qs));
    m_imaStart->setAlignment(Qt::AlignCenter);
    m_imaStart->setAutoFillBackground(true);
    setColour(m_imaStart, QPalette::Window, Back);
    m_imaStart->setToolTip(u"Announce start/end of auction."_qs);
    m_imaStart->installEventFilter(this);
    setLook(m_imaStart, false);

    auto* listing = label(this, u"lblHist4"_qs, u"Event competitor's listing"_qs,
                          twips::rect(1110, 1560, 3000, 255));
    listing->setFont(fontfaces::font(fontfaces::Face::MSSerif, 9.75, true));
    m_lblBIG = new QLabel(this);
    m_lblBIG->setObjectName(u"lblBIG"_qs);
    m_lblBIG->setGeometry(twips::rect(30, 1845, 7125, 240));
    fitted::show(m_lblBIG,
                 u"   Alias                Sex      Hdc              Full name                   "
                 "                                                    Auction winner             "
                 "      Wager"_qs,
                 font());
    m_lstPLR = new QListWidget(this);
    m_lstPLR->setObjectName(u"lstPLR"_qs);
    m_lstPLR->setFont(courier());
    m_lstPLR->setGeometry(twips::rect(15, 2100, 7155, 2130));
    connect(m_lstPLR, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_refreshing || row < 0) return;
        m_auction.lstPLR_Click(row);
    });

    m_lblHist3 = new QLabel(this);
    m_lblHist3->setObjectName(u"lblHist3"_qs);
    m_lblHist3->setGeometry(twips::rect(7500, 1575, 4300, 255));
    m_lblHist3->setAlignment(Qt::AlignCenter);
    m_lblHist3->setFont(fontfaces::font(fontfaces::Face::MSSerif, 9.75, true));
    label(this, u"lblHist0"_qs,
          u"      Date                             Prize                    Position            "
          "Tournament"_qs,
          twips::rect(7170, 1845, 4665, 240));
    m_lstHist = new QListWidget(this);
    m_lstHist->setObjectName(u"lstHist"_qs);
    m_lstHist->setFont(courier());
    m_lstHist->setGeometry(twips::rect(7155, 2100, 4695, 2130));

    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(u"lblStatus"_qs);
    m_lblStatus->setGeometry(twips::rect(2085, 4245, 7710, 345));
    m_lblStatus->setAlignment(Qt::AlignCenter);
    QFont status = sansSerif(12, true);
    status.setItalic(true);
    m_lblStatus->setFont(status);
    m_cmdCalcutta = new QPushButton(u"Print Calcutta report"_qs, this);
    m_cmdCalcutta->setObjectName(u"cmdCalcutta"_qs);
    m_cmdCalcutta->setGeometry(twips::rect(9945, 4260, 1890, 315));
    m_cmdCalcutta->setAutoDefault(false);
    connect(m_cmdCalcutta, &QPushButton::clicked, this, [this] {
        guardFocus();
        m_auction.cmdCalcutta_Click();
    });

    m_frame1 = new CalcuttaTableFrame(*this, this);
    m_frame1->setGeometry(twips::rect(15, 4635, 4035, 3045));
    m_frame2 = new QGroupBox(u"Calcutta summary and details"_qs, this);
    m_frame2->setObjectName(u"Frame2"_qs);
    m_frame2->setGeometry(twips::rect(4125, 4635, 3645, 3045));
    buildSummary();
    auto* image4 = new QLabel(this);
    image4->setObjectName(u"Image4"_qs);
    image4->setPixmap(pictures::pixmap(u":/pictures/calcdeco.png"_qs));
    image4->setGeometry(QRect(twips::point(7875, 4875), image4->pixmap().size()));
    m_frame3 = new QGroupBox(u"Wager information:"_qs, this);
    m_frame3->setObjectName(u"Frame3"_qs);
    m_frame3->setGeometry(twips::rect(8535, 4635, 3315, 3045));
    buildCard();

    // The help icons in the top right corner of their frames.
    const std::array<QGroupBox*, 3> frames{m_frame1, m_frame2, m_frame3};
    const std::array<int, 3> index{0, 2, 3};
    for (size_t i = 0; i < frames.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(u"imaHelp%1"_qs.arg(index.at(i)));
        b->setText(u"?"_qs);
        b->setAutoRaise(true);
        const QRect f = frames.at(i)->geometry();
        b->setGeometry(QRect(QPoint(f.right() - twips::toPx(285), f.top()), twips::size(240, 240)));
        const int icon = index.at(i);
        connect(b, &QToolButton::clicked, this,
                [icon] { ctx().msgBox(calcutta::helpText(icon), Msg::OkOnly); });
        m_imaHelp.at(i) = b;
    }
}

void FrmCalcutta::buildSummary() {
    QWidget* f = m_frame2;
    auto caption = [f](const QString& name, const QString& text, int left, int top, int width) {
        return label(f, name, text, twips::rect(left, top, width, BoxHeight));
    };
    caption(u"lblStampCaption"_qs, u"Gaming Stamp / Calcutta board #"_qs, 90, 255, 2100);
    m_txtStamp = box(f, u"txtStamp"_qs, twips::rect(2220, 240, 1320, BoxHeight + 15));
    m_txtStamp->setMaxLength(12);
    caption(u"lblOrgCaption"_qs, u"Organized by:"_qs, 90, 495, 900);
    m_txtOrg = box(f, u"txtOrg"_qs, twips::rect(1020, 480, 2520, BoxHeight + 15));
    m_txtOrg->setMaxLength(30);
    caption(u"lblRetainCaption"_qs, u"Prize allotment VS Total Calcutta wager: "_qs, 90, 735, 2600);
    m_txtRetain = box(f, u"txtRetain"_qs, twips::rect(2700, 720, 600, BoxHeight + 15));
    m_txtRetain->setAlignment(Qt::AlignCenter);
    caption(u"lblRetainPct"_qs, u"%"_qs, 3330, 735, 200);
    caption(u"lblPerCaption"_qs, u"Remainder:"_qs, 90, 975, 750);
    m_lblPer = caption(u"lblPer"_qs, QString(), 840, 975, 450);
    m_lblPer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption(u"lblGoing"_qs, u"% going to:"_qs, 1320, 975, 780);
    m_optRetain = new OptionGroup(this);
    m_optRetain->setGuard([this] { return m_refreshing; });
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(i == 0 ? u"Hall"_qs : u"Other"_qs, f);
        o->setObjectName(u"OptRetain%1"_qs.arg(i));
        o->setGeometry(twips::rect(i == 0 ? 2130 : 2820, 960, i == 0 ? 660 : 750, BoxHeight + 30));
        o->installEventFilter(this);
        m_optRetain->add(o);
    }
    connect(m_optRetain, &OptionGroup::click, this,
            [this](int i) { m_auction.OptRetain_Click(i); });
    const std::array<QString, 3> charity{u"Beneficiary:"_qs, u"Address:"_qs, u"City/State:"_qs};
    for (int i = 0; i < 3; ++i) {
        const int top = 1230 + i * 225;
        m_charityCaption.at(size_t(i)) =
            caption(u"lblHist%1"_qs.arg(17 + i), charity.at(size_t(i)), 90, top + 15, 900);
        auto* e = box(f, u"txtCharity%1"_qs.arg(i), twips::rect(1020, top, 2520, BoxHeight + 15));
        e->setMaxLength(30);
        m_txtCharity.at(size_t(i)) = e;
    }
    caption(u"lblCurCalcCaption"_qs, u"Current Calcutta:"_qs, 90, 1935, 1050);
    m_lblCurCalc = caption(u"lblCurCalc"_qs, QString(), 1140, 1935, 840);
    m_lblCurCalc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption(u"lblPurseCaption"_qs, u"Ttl Prizes:"_qs, 2040, 1935, 660);
    m_txtpurse = caption(u"txtpurse"_qs, QString(), 2700, 1935, 840);
    m_txtpurse->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblNoPrize = label(f, u"lblNoPrize"_qs, QString::fromUtf16(calcutta::NoPrizeText),
                         twips::rect(90, 2145, 3450, 180), Qt::AlignCenter);
    setColour(m_lblNoPrize, QPalette::WindowText, 0x80);
    m_lblNoPrize->hide();
    const std::array<QString, 8> ranks{u"1st-"_qs, u"2nd-"_qs, u"3rd-"_qs, u"4th-"_qs,
                                       u"5th-"_qs, u"6th-"_qs, u"7th-"_qs, u"8th-"_qs};
    // Places 1 to 4 on the left, 5 to 8 on the right: rank, amount and percentage.
    for (int r = 0; r < 8; ++r) {
        const int left = 90 + (r / 4) * 1755;
        const int top = 2325 + (r % 4) * 180;
        label(f, u"lblRank%1"_qs.arg(r), ranks.at(size_t(r)), twips::rect(left, top, 330, 180));
        QLabel* amount = label(f, u"txtDcent%1"_qs.arg(r), QString(), twips::rect(left + 330, top, 720, 180));
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_txtDcent.at(size_t(r)) = amount;
        QLabel* pct = label(f, u"lblDcent%1"_qs.arg(r), QString(), twips::rect(left + 1080, top, 570, 180));
        pct->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_lblDcent.at(size_t(r)) = pct;
    }
    for (QLabel* l : f->findChildren<QLabel*>()) setColour(l, QPalette::WindowText, TitleColour);

    for (QLineEdit* e : {m_txtStamp, m_txtOrg, m_txtRetain, m_txtCharity.at(0), m_txtCharity.at(1),
                         m_txtCharity.at(2)})
        e->installEventFilter(this);
    const std::array<QLineEdit*, 6> settings{m_txtStamp, m_txtOrg, m_txtCharity.at(0),
                                             m_txtCharity.at(1), m_txtCharity.at(2), m_txtRetain};
    for (int i = 0; i < int(settings.size()); ++i)
        connect(settings.at(size_t(i)), &QLineEdit::textEdited, this,
                [this, i](const QString& t) { m_auction.setSetting(i, t); });
}

void FrmCalcutta::buildCard() {
    QWidget* f = m_frame3;
    struct Row {
        const char16_t* caption;
        int box, top, width;
    };
    const std::array<Row, 7> rows{{{u"Full name:", Auction::NameBox, 255, 2220},
                                   {u"Address:", Auction::AddressBox, 480, 2220},
                                   {u"City, State:", Auction::CityBox, 705, 2220},
                                   {u"Contact :", Auction::ContactBox, 930, 2220},
                                   {u"ID card:", Auction::IdCardBox, 1155, 2220},
                                   {u"Wager $:", Auction::WagerBox, 1380, 630},
                                   {u"Memo:", Auction::MemoBox, 1605, 2220}}};
    for (const Row& r : rows) {
        label(f, u"lblCard%1"_qs.arg(r.box), QString::fromUtf16(r.caption),
              twips::rect(150, r.top, 795, BoxHeight));
        QLineEdit* e = box(f, u"txtWager%1"_qs.arg(r.box), twips::rect(945, r.top, r.width, BoxHeight));
        if (const int limit = Auction::boxLimit(r.box); limit > 0 && r.box != Auction::WagerBox)
            e->setMaxLength(limit);
        e->installEventFilter(this);
        const int i = r.box;
        connect(e, &QLineEdit::textEdited, this, [this, i](const QString& t) { m_auction.setBox(i, t); });
        m_txtWager.at(size_t(r.box)) = e;
    }
    // The amount box is narrow for the largest wagers: their type is condensed to fit.
    QLineEdit* amount = m_txtWager.at(Auction::WagerBox);
    connect(amount, &QLineEdit::textChanged, amount, [amount](const QString& text) {
        const QFont design = sansSerif();
        const QFont shown = fitted::font(design, text + u' ', QSize(amount->width() - 10, amount->height()));
        if (amount->font() != shown) amount->setFont(shown);
    });
    label(f, u"lblHist5"_qs, u"Paid:"_qs, twips::rect(1590, 1380, 390, BoxHeight));
    m_optPaid = new OptionGroup(this);
    m_optPaid->setGuard([this] { return m_refreshing; });
    // Index 0 "No", 1 "Yes".
    auto* no = new QRadioButton(u"No"_qs, f);
    no->setObjectName(u"optPaid0"_qs);
    no->setGeometry(twips::rect(2550, 1380, 600, BoxHeight + 15));
    auto* yes = new QRadioButton(u"Yes"_qs, f);
    yes->setObjectName(u"optPaid1"_qs);
    yes->setGeometry(twips::rect(1980, 1380, 570, BoxHeight + 15));
    m_optPaid->add(no);
    m_optPaid->add(yes);
    connect(m_optPaid, &OptionGroup::click, this, [this](int i) { m_auction.optPaid_Click(i); });

    label(f, u"lblHist11"_qs, u"Auction :"_qs, twips::rect(150, 1830, 795, BoxHeight));
    m_lblWager.at(0) = label(f, u"lblWager0"_qs, QString(), twips::rect(945, 1830, 420, BoxHeight));
    label(f, u"lblHist13"_qs, u"Prize won:"_qs, twips::rect(1380, 1830, 795, BoxHeight));
    m_lblWager.at(2) = label(f, u"lblWager2"_qs, QString(), twips::rect(2175, 1830, 990, BoxHeight));
    label(f, u"lblHist12"_qs, u"Competitor:"_qs, twips::rect(150, 2055, 795, BoxHeight));
    m_lblWager.at(1) = label(f, u"lblWager1"_qs, QString(), twips::rect(945, 2055, 2220, BoxHeight));

    m_image2 = new QLabel(f);
    m_image2->setObjectName(u"Image2"_qs);
    m_image2->setGeometry(twips::rect(150, 2280, 3030, 405));
    m_image2->setPixmap(pictures::pixmap(u":/pictures/calcsold.png"_qs));
    m_image2->setScaledContents(true);
    m_image2->installEventFilter(this);
    m_lblAlias = new QLabel(m_image2);
    m_lblAlias->setObjectName(u"lblAlias"_qs);
    m_lblAlias->setGeometry(QRect(twips::point(510 - 150, 2340 - 2280), twips::size(2430, 240)));
    m_lblAlias->setAlignment(Qt::AlignCenter);
    m_lblAlias->setFont(sansSerif(8.25, true));
    m_lblAlias->installEventFilter(this);
    for (QLabel* l : f->findChildren<QLabel*>()) setColour(l, QPalette::WindowText, TitleColour);

    m_command6 = new QPushButton(u"Register wager info"_qs, f);
    m_command6->setObjectName(u"Command6"_qs);
    m_command6->setGeometry(twips::rect(150, 2700, 1755, 285));
    m_command6->setAutoDefault(false);
    connect(m_command6, &QPushButton::clicked, this, [this] {
        guardFocus();
        m_auction.Command6_Click();
    });
    m_command8 = new QPushButton(u"Print receipt"_qs, f);
    m_command8->setObjectName(u"Command8"_qs);
    m_command8->setGeometry(twips::rect(1950, 2700, 1230, 285));
    m_command8->setAutoDefault(false);
    m_command8->setEnabled(false);
    connect(m_command8, &QPushButton::clicked, this, [this] {
        guardFocus();
        m_auction.Command8_Click();
    });
}

void FrmCalcutta::Form_Load() {
    guard(u"frmCalcuttaL"_qs, [&] {
        if (const QScreen* s = screen()) {
            const QRect r = s->availableGeometry();
            move(r.center() - rect().center());
        }
    });
    m_auction.load();
    guard(u"frmCalcuttaL"_qs, [&] { m_frame1->load(); });
    m_auction.finishLoad();
    refresh();
}

void FrmCalcutta::Show() {
    exec();
}

QToolButton* FrmCalcutta::imaHelp(int i) const {
    return i == 0 ? m_imaHelp.at(0) : i == 2 ? m_imaHelp.at(1) : i == 3 ? m_imaHelp.at(2) : nullptr;
}

void FrmCalcutta::refresh() {
    const QScopedValueRollback<bool> quiet(m_refreshing, true);
    const Auction& a = m_auction;
    auto text = [](QLabel* l, const QString& t) {
        if (l->text() != t) l->setText(t);
    };
    auto edit = [](QLineEdit* e, const QString& t) {
        if (e->text() != t) e->setText(t);
    };
    // The competitor list: only the lines that changed.
    if (m_lstPLR->count() != a.competitors()) {
        m_lstPLR->clear();
        m_lstPLR->addItems(a.lstPLR);
    } else {
        for (int i = 0; i < a.competitors(); ++i)
            if (m_lstPLR->item(i)->text() != a.lstPLR.at(i)) m_lstPLR->item(i)->setText(a.lstPLR.at(i));
    }
    for (int i = 0; i < a.competitors(); ++i)
        if (m_lstPLR->item(i)->data(Qt::UserRole).toInt() != a.lstPLRIds.at(i))
            m_lstPLR->item(i)->setData(Qt::UserRole, a.lstPLRIds.at(i));
    if (m_lstPLR->currentRow() != a.listIndex) m_lstPLR->setCurrentRow(a.listIndex);
    QStringList shownHistory;
    for (int i = 0; i < m_lstHist->count(); ++i) shownHistory << m_lstHist->item(i)->text();
    if (shownHistory != a.lstHist) {
        m_lstHist->clear();
        m_lstHist->addItems(a.lstHist);
    }
    fitted::show(m_lblHist3, a.lblHist3, fontfaces::font(fontfaces::Face::MSSerif, 9.75, true));
    text(m_lblStatus, a.lblStatus);
    text(m_lblAlias, a.lblAlias);
    for (size_t i = 0; i < 3; ++i) text(m_lblWager.at(i), a.lblWager.at(i));
    for (size_t i = 0; i < Auction::BoxCount; ++i) edit(m_txtWager.at(i), a.txtWager.at(i));
    if (m_optPaid->selected() != a.optPaid) m_optPaid->setSelected(a.optPaid);
    m_command8->setEnabled(a.Command8Enabled);
    // The summary and the settings.
    const calcutta::Summary& s = a.summary;
    text(m_lblCurCalc, s.lblCurCalc);
    text(m_txtpurse, s.txtpurse);
    for (size_t i = 0; i < 8; ++i) {
        text(m_txtDcent.at(i), s.txtDcent.at(i));
        text(m_lblDcent.at(i), s.lblDcent.at(i));
    }
    m_lblNoPrize->setVisible(s.lblNoPrize);
    edit(m_txtStamp, a.txtStamp);
    edit(m_txtOrg, a.txtOrg);
    edit(m_txtRetain, a.txtRetain);
    text(m_lblPer, a.lblPer);
    for (size_t i = 0; i < 3; ++i) {
        edit(m_txtCharity.at(i), a.txtCharity.at(i));
        m_txtCharity.at(i)->setVisible(a.OptRetain == 1);
        m_charityCaption.at(i)->setVisible(a.OptRetain == 1);
    }
    if (m_optRetain->selected() != a.OptRetain) m_optRetain->setSelected(a.OptRetain);
    setLook(m_image2, a.soldShown());
    update();
}

void FrmCalcutta::focusTarget(int target) {
    QLineEdit* e = nullptr;
    if (target >= 0 && target < Auction::BoxCount)
        e = m_txtWager.at(size_t(target));
    else if (target == Auction::RetainFocus)
        e = m_txtRetain;
    else if (target == Auction::CharityFocus)
        e = m_txtCharity.at(0);
    if (!e) {
        m_picGuard->setFocus();
        return;
    }
    e->setFocus();
    e->selectAll();
}

void FrmCalcutta::setLook(QLabel* picture, bool raised) {
    if (raised) {
        picture->setFrameStyle(QFrame::Panel | QFrame::Raised);
        picture->setLineWidth(2);
    } else if (picture == m_imaStart) {
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
        picture->setLineWidth(1);
    } else {
        picture->setFrameStyle(QFrame::NoFrame);
    }
}

int FrmCalcutta::boxOf(QObject* watched) const {
    for (size_t i = 0; i < m_txtWager.size(); ++i)
        if (m_txtWager.at(i) == watched) return int(i);
    return -1;
}

bool FrmCalcutta::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const auto focusReason = [event] { return static_cast<QFocusEvent*>(event)->reason(); };
    // A message box or a menu taking the focus is not the user leaving the box.
    const auto leftByUser = [&] {
        const Qt::FocusReason r = focusReason();
        return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
    };
    if (watched == m_imaStart || watched == m_image2 || watched == m_lblAlias) {
        if (type == QEvent::MouseButtonPress) {
            const bool pressed = watched == m_imaStart ? m_auction.ImaStart_MouseDown()
                                                       : m_auction.Image2_MouseDown();
            if (pressed) setLook(watched == m_imaStart ? m_imaStart : m_image2, true);
            return true;
        }
        if (type == QEvent::MouseButtonRelease) {
            if (watched == m_imaStart)
                setLook(m_imaStart, false);
            else if (!m_auction.soldShown())
                setLook(m_image2, false);
            return true;
        }
        return false;
    }
    if (const int b = boxOf(watched); b >= 0) {
        auto* e = m_txtWager.at(size_t(b));
        switch (type) {
        case QEvent::FocusIn:
            if (focusReason() == Qt::ActiveWindowFocusReason) break;
            if (m_auction.boxFocus(b)) QTimer::singleShot(0, e, &QLineEdit::selectAll);
            break;
        case QEvent::FocusOut:
            if (leftByUser()) m_auction.boxLeft(b);
            break;
        case QEvent::MouseButtonPress:
            if (!m_auction.boxPress(b)) return true;
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                return !m_auction.boxKey(b, QChar(13));
            if (k->key() == Qt::Key_Escape) return !m_auction.boxKey(b, QChar(27));
            if (k->key() == Qt::Key_Backspace) return !m_auction.boxKey(b, QChar(8));
            const QString typed = k->text();
            if (typed.isEmpty() || !typed.at(0).isPrint() ||
                (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                break;
            if (!m_auction.boxKey(b, typed.at(0))) return true;
            const int limit = Auction::boxLimit(b);
            if (b == Auction::WagerBox && e->text().size() - e->selectedText().size() >= limit)
                return true;
            break;
        }
        default: break;
        }
        return false;
    }
    if (watched == m_txtRetain) {
        switch (type) {
        case QEvent::MouseButtonPress:
            if (!m_auction.txtRetain_MouseDown()) return true;
            QTimer::singleShot(0, m_txtRetain, &QLineEdit::selectAll);
            break;
        case QEvent::FocusOut:
            if (leftByUser()) m_auction.txtRetain_LostFocus();
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            QChar c;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                c = QChar(13);
            else if (k->key() == Qt::Key_Escape)
                c = QChar(27);
            else if (k->key() == Qt::Key_Backspace)
                c = QChar(8);
            else if (!k->text().isEmpty() && k->text().at(0).isPrint() &&
                     !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                c = k->text().at(0);
            if (!c.isNull() && !m_auction.txtRetain_Key(c)) return true;
            break;
        }
        default: break;
        }
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        const bool charity = watched == m_txtCharity.at(size_t(i));
        if (!charity && !(i == 0 && (watched == m_txtStamp || watched == m_txtOrg))) continue;
        auto* e = static_cast<QLineEdit*>(watched);
        if (type == QEvent::FocusIn && focusReason() != Qt::ActiveWindowFocusReason)
            QTimer::singleShot(0, e, &QLineEdit::selectAll);
        if (type == QEvent::FocusOut && leftByUser())
            m_auction.settingLeft(watched == m_txtStamp ? 0 : watched == m_txtOrg ? 1 : 2 + i);
        if (type == QEvent::MouseButtonPress && charity && i == 0) m_auction.txtCharity0_MouseDown();
        return false;
    }
    if (type == QEvent::MouseButtonRelease && isVisible())
        for (int i = 0; i < 2; ++i)
            if (watched == m_optRetain->option(i)) QTimer::singleShot(0, this, [this] { guardFocus(); });
    return QDialog::eventFilter(watched, event);
}

void FrmCalcutta::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The header lines printed on the window, centred.
    QPainter p(this);
    p.setPen(Qt::black);
    const std::array<int, 3> y{1000, 1400, 7700};
    const std::array<double, 3> size{14, 10, 10};
    for (size_t i = 0; i < 3; ++i) {
        const QFont f = sansSerif(size.at(i), true);
        p.setFont(f);
        const QFontMetrics m(f);
        const QString& t = m_auction.header.at(i);
        const int x = (width() - m.horizontalAdvance(t)) / 2;
        p.drawText(x, twips::toPx(y.at(i)) + m.ascent(), t);
    }
}

void FrmCalcutta::closeEvent(QCloseEvent* event) {
    if (!m_auction.QueryUnload()) {
        event->ignore();
        return;
    }
    m_auction.unload();
    event->accept();
    // Ends the modal run; reject() would ask to close again.
    QDialog::done(QDialog::Rejected);
}

void FrmCalcutta::reject() {
    close();
}

// --- The table editor's host ---
bool FrmCalcutta::settlePendingWager() {
    return m_auction.settlePendingWager();
}
bool FrmCalcutta::saveTable() {
    return m_auction.SaveCalcutta(true);
}
void FrmCalcutta::showPrize() {
    m_auction.ShowPrize();
}
void FrmCalcutta::setCompetitorListEnabled(bool enabled) {
    m_lstPLR->setEnabled(enabled);
}
void FrmCalcutta::guardFocus() {
    m_picGuard->setFocus();
    QApplication::processEvents();
}
bool FrmCalcutta::editing() const {
    return m_frame1->editing();
}
bool FrmCalcutta::balanced() const {
    return m_frame1->TableBalanced();
}
void FrmCalcutta::storeInto(TourRecord& tour) const {
    m_frame1->storeInto(tour);
}
void FrmCalcutta::leaveEditMode() {
    m_frame1->leaveEditMode();
}
