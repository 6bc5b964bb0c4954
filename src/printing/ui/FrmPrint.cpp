/*
 * Lets the user pick a report, an output and a number of copies, and hands them back as a choice
 * without printing anything itself. Show calls load to reset the window, runs it modally and
 * returns m_choice, which is filled only when Print goes through. The combo's entries and
 * m_outputs run in parallel, shifted by one for "Display only", and selectedOutput converts
 * between them. Changing the report or the output leads to SetDraw, which checks that the printer
 * takes the paper and may switch the report back.
 */
#include "printing/ui/FrmPrint.h"

#include "app/FrameState.h"
#include "context/AppContext.h"
#include "platform/FileDialogService.h"
#include "platform/SoundService.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/PrinterOutput.h"
#include "platform/ui/WidgetColour.h"
#include "printing/PrintRun.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

constexpr quint32 OptionColour = 0x00C0C000;
constexpr quint32 CaptionColour = 0x00FFFFC0;
constexpr quint32 LabelColour = vbcolour::LightGrey;
constexpr quint32 DisabledColour = 0x00606060; // an option the state does not allow, greyed

// The option's caption in its colour, and greyed while it is disabled.
void setOptionColours(QWidget* o) {
    QPalette pal = o->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
        // Active and Inactive share one colour, so the captions do not change when the window
        // loses focus.
        pal.setColor(QPalette::Active, role, vbcolour::toQColor(OptionColour));
        pal.setColor(QPalette::Inactive, role, vbcolour::toQColor(OptionColour));
        pal.setColor(QPalette::Disabled, role, vbcolour::toQColor(DisabledColour));
    }
    o->setPalette(pal);
}

// The report options by number: their top and width (all at x 375, 195 high).
struct OptionPlace {
    int top;
    int width;
};
// Indexed by report number, not by screen order: report 2 is topmost at 660, then come 0 at 945, 1
// at 1230 and 9 at 1515. The rows are 285 twips apart.
constexpr OptionPlace optionPlaces[reports::Count] = {
    {945, 1440},  {1230, 1365}, {660, 1515},  {1800, 1080}, {2370, 720},
    {2085, 1005}, {2655, 1230}, {3225, 1545}, {2940, 1560}, {1515, 1395}};

QFont tahoma() {
    return fontfaces::font(fontfaces::Face::Tahoma, 6.75, true);
}

QString copiesText(int copies) {
    return QString::number(copies) +
           (copies == 1 ? QStringLiteral(" copy") : QStringLiteral(" copies"));
}

} // namespace

FrmPrint::FrmPrint(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Marovex / Tournament Printing"));
    setModal(true);
    setFixedSize(twips::size(5505, 3960));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, 0);

    m_lblSP = new QLabel(this);
    m_lblSP->setObjectName(QStringLiteral("lblSP"));
    m_lblSP->setGeometry(twips::rect(480, 285, 4620, 270));
    m_lblSP->setAlignment(Qt::AlignCenter);
    m_lblSP->setFont(fontfaces::font(fontfaces::Face::MSSerif, 8.25, true));
    setColour(m_lblSP, QPalette::WindowText, CaptionColour);

    m_options = new OptionGroup(this);
    // The options are added in report order, so an option's index in the group is its report
    // number. load, SetDraw and cmdPrint_Click depend on this when they convert between the two.
    for (int k = 0; k < reports::Count; ++k) {
        auto* o = new QRadioButton(reports::caption(Report(k)), this);
        o->setObjectName(QStringLiteral("Option2_%1").arg(k));
        o->setGeometry(twips::rect(375, optionPlaces[k].top, optionPlaces[k].width, 195));
        o->setFont(tahoma());
        setOptionColours(o);
        m_options->add(o);
    }
    connect(m_options, &OptionGroup::click, this, &FrmPrint::Option2_Click);

    auto* label2 = new QLabel(QStringLiteral("Select printer"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setGeometry(twips::rect(2880, 1800, 1635, 180));
    label2->setFont(tahoma());
    setColour(label2, QPalette::WindowText, LabelColour);

    m_combo = new ListCombo(this);
    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_combo->setGeometry(twips::rect(1830, 2145, 3285, 315));
    m_combo->setFont(fontfaces::font(fontfaces::Face::MSSerif, 8.25));
    connect(m_combo, &ListCombo::click, this, &FrmPrint::Combo1_Click);

    const auto button = [&](const char* name, const QString& text, QRect at) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(at);
        b->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press one of them.
        b->setAutoDefault(false);
        return b;
    };
    m_print = button("cmdPrint", QStringLiteral("Print"), twips::rect(2100, 2910, 975, 480));
    m_leftRight[0] =
        button("cmdLeftRight_0", QStringLiteral("<"), twips::rect(3225, 2940, 330, 225));
    m_leftRight[1] =
        button("cmdLeftRight_1", QStringLiteral(">"), twips::rect(3660, 2940, 330, 225));
    m_cancel = button("cmdCancel", QStringLiteral("Cancel"), twips::rect(4140, 2910, 975, 480));
    connect(m_print, &QPushButton::clicked, this, &FrmPrint::cmdPrint_Click);
    connect(m_cancel, &QPushButton::clicked, this, &FrmPrint::cmdCancel_Click);
    // The index is captured by value, because each button must keep its own: 0 lowers the copies
    // and 1 raises them.
    for (int i = 0; i < 2; ++i)
        connect(m_leftRight[i], &QPushButton::clicked, this, [this, i] { cmdLeftRight_Click(i); });

    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(twips::rect(3150, 3270, 885, 195));
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setFont(tahoma());
    // Readable on the black window, in the colour of the printer's label.
    setColour(m_label1, QPalette::WindowText, LabelColour);
}

QRadioButton* FrmPrint::Option2(int index) const {
    return m_options->option(index);
}

int FrmPrint::selectedReport() const {
    return m_options->selected();
}

std::optional<FrmPrint::Choice> FrmPrint::Show(Report report) {
    load(report);
    exec();
    return m_choice;
}

void FrmPrint::load(Report report) {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("frmPrintLoad");
    // Cleared first, so leaving the window by the close box returns none instead of the choice of
    // an earlier showing.
    m_choice.reset();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        // A third of the spare height goes above the window: 1040 pixels free and a window 264
        // high give 258.
        move(free.left() + (free.width() - width()) / 2,
             free.top() + (free.height() - height()) / 3);
    }
    const std::array<bool, reports::Count> on =
        reports::enabled(c.mytour, c.app.frame.enabled(MenuItem::mnuRank), report);
    for (int k = 0; k < reports::Count; ++k) Option2(k)->setEnabled(on[size_t(k)]);
    m_copies = 1;
    showCopies();

    m_outputs.clear();
    m_combo->clear();
    m_combo->addEntry(QStringLiteral("Display only"));
    // A failure here leaves the window usable with the entries added so far, "Display only" at the
    // least.
    guard(tag, [&] {
        m_outputs = c.printers->printers();
        for (const PrinterList::Printer& p : m_outputs)
            m_combo->addEntry(p.pdfFile ? PdfEntry : p.name);
    });
    // The printer chosen last, else the system's default; "Display only" when neither is listed.
    QString current = c.printing.currentPrinter;
    // The default is asked for only when no printer is remembered. A remembered name that is no
    // longer listed ends at entry 0, not at the default.
    if (current.isEmpty()) guard(tag, [&] { current = c.printers->defaultPrinter(); });
    int entry = 0;
    // The shift by one makes room for "Display only": a match at m_outputs[1] selects entry 2.
    for (int i = 0; i < int(m_outputs.size()); ++i)
        if (m_outputs[i].name == current) entry = i + 1;
    m_combo->setListIndex(entry);
    SetDraw(-1);

    // The preselected report is selected even where its rule disables it.
    m_options->setSelected(-1);
    m_options->setSelected(int(report));
    // Combo1_Click can leave either button disabled, so both are enabled at the end, whatever
    // entry is selected.
    m_print->setEnabled(true);
    m_cancel->setEnabled(true);
}

// List index 0 becomes -1 here and gives null, as does an index past the list. The pointer refers
// into m_outputs and holds only until load refills it.
const PrinterList::Printer* FrmPrint::selectedOutput() const {
    const int i = m_combo->listIndex() - 1;
    return i >= 0 && i < int(m_outputs.size()) ? &m_outputs[i] : nullptr;
}

// The index goes on as the kind, so a click also renews the caption, unlike the calls with -1.
void FrmPrint::Option2_Click(int index) {
    SetDraw(index);
}

void FrmPrint::Combo1_Click() {
    AppContext& c = ctx();
    guard(QStringLiteral("combo1C"), [&] {
        const PrinterList::Printer* out = selectedOutput();
        if (!out) {
            // Display only: the preview shows one copy, of a letter page unless asked again.
            m_toPrinter = false;
            m_print->setEnabled(true);
            m_cancel->setEnabled(false);
            for (QPushButton* b : m_leftRight) b->setEnabled(false);
            m_copies = 1;
            showCopies();
            // The larger report falls back to the letter one when this entry is picked. It can
            // still be selected afterwards, since SetDraw checks the paper only for a printer.
            if (selectedReport() == int(Report::Tour11x17))
                m_options->setSelected(int(Report::Tour8x11));
            SetDraw(-1);
            return;
        }
        // Must be set before SetDraw below, whose paper check is skipped while this is false.
        m_toPrinter = true;
        // A printer gone since the list was made cannot be chosen.
        const bool offered = out->pdfFile || c.printers->printers().contains(*out);
        m_print->setEnabled(offered);
        m_cancel->setEnabled(offered);
        // Print and Cancel stay disabled until another entry is picked or the window is loaded
        // again, and the missing printer is not remembered.
        if (!offered) return;
        c.printing.currentPrinter = out->name;
        for (QPushButton* b : m_leftRight) b->setEnabled(true);
        SetDraw(-1);
    });
}

void FrmPrint::SetDraw(int kind) {
    AppContext& c = ctx();
    guard(QStringLiteral("SetDraw"), [&] {
        const PrinterList::Printer* out = selectedOutput();
        // Asked only of a real printer; the preview and the PDF file take the 11 x 17 page without
        // this check. On a refusal the selection drops to the letter report, and the return skips
        // the caption of the refused kind.
        if (m_toPrinter && out && !out->pdfFile && selectedReport() == int(Report::Tour11x17) &&
            !printerTakes(out->name, Paper::Tabloid)) {
            c.msgBox(QStringLiteral("The currently selected printer does not support this paper "
                                    "size.  Please first select 'Display only' to preview."),
                     Msg::OkOnly);
            m_options->setSelected(int(Report::Tour8x11));
            return;
        }
        if (kind >= 0)
            m_lblSP->setText(reports::printingCaption(Report(kind), c.mytour.TourName.text(),
                                                      c.printing.receiptName));
    });
}

void FrmPrint::showCopies() {
    m_label1->setText(copiesText(m_copies));
}

void FrmPrint::cmdLeftRight_Click(int index) {
    const int next = m_copies + (index == 1 ? 1 : -1);
    // At 10 copies ">" would make 11, so it only beeps and the 10 stays; "<" at 1 is refused in
    // the same way.
    if (next < 1 || next > 10) {
        ctx().sound->beep();
        return;
    }
    m_copies = next;
    showCopies();
}

void FrmPrint::cmdPrint_Click() {
    AppContext& c = ctx();
    const int k = selectedReport();
    if (k < 0) return;
    Choice choice;
    choice.report = Report(k);
    choice.copies = m_toPrinter ? m_copies : 1;
    const PrinterList::Printer* out = m_toPrinter ? selectedOutput() : nullptr;
    // Null stands for "Display only" and also for a list index without an output; both become a
    // preview.
    if (!out) {
        choice.output = Output::Preview;
    } else if (out->pdfFile) {
        FileDialogService::Request ask;
        ask.title = PdfEntry;
        ask.folder = QDir::toNativeSeparators(c.dataPath);
        ask.proposedName = reports::pdfFileName(c.mytour.TourName.text(), choice.report);
        ask.filter = QStringLiteral("PDF file (*.pdf)|*.pdf");
        const std::optional<FileDialogService::Choice> file = c.fileDialog->save(ask);
        if (!file) return; // the window stays for another choice
        choice.output = Output::PdfFile;
        choice.pdfPath = file->path;
    } else {
        choice.output = Output::Printer;
        choice.printer = out->name;
    }
    // Stored only once the output is settled, so a cancelled file dialog leaves no half-made
    // choice behind. accept then ends exec, and Show returns this value.
    m_choice = choice;
    accept();
}

void FrmPrint::cmdCancel_Click() {
    // The job is opened only by Print, so there is none to abandon yet.
    m_choice.reset();
    // Ends exec as well, and Show returns none.
    reject();
}
