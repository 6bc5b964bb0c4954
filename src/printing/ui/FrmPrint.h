#pragma once

#include "platform/PrinterList.h"
#include "printing/PrintChoice.h"
#include "printing/Report.h"

#include <QDialog>
#include <QList>
#include <optional>

class ListCombo;
class OptionGroup;
class QLabel;
class QPushButton;
class QRadioButton;

// The print window: the reports the tournament's state allows, the output ("Display only", the
// system's printers, a PDF file) and the copies. It only chooses; the run opens the output once
// the window is gone.
class FrmPrint : public QDialog {
    Q_OBJECT
public:
    // What Print hands to the run.
    using Choice = PrintChoice;
    using Output = PrintChoice::Output;

    explicit FrmPrint(QWidget* parent = nullptr);

    // Loads the window with `report` preselected and shows it modally; the choice made with
    // Print, none after Cancel or the close box.
    std::optional<Choice> Show(Report report);
    // Form_Load: the window's state for `report`, as Show starts it.
    void load(Report report);

    QRadioButton* Option2(int index) const;
    int selectedReport() const; // -1 when none is selected
    ListCombo* Combo1() const { return m_combo; }
    QPushButton* cmdPrint() const { return m_print; }
    QPushButton* cmdCancel() const { return m_cancel; }
    QPushButton* cmdLeftRight(int index) const { return m_leftRight[index ? 1 : 0]; }
    QLabel* lblSP() const { return m_lblSP; }
    QLabel* Label1() const { return m_label1; }
    int copies() const { return m_copies; }
    const std::optional<Choice>& choice() const { return m_choice; }

    // The Combo1 entry of the PDF file.
    static inline const QString PdfEntry = QStringLiteral("Print to PDF file\u2026");

private:
    void Option2_Click(int index);
    void Combo1_Click();
    void cmdLeftRight_Click(int index);
    void cmdPrint_Click();
    void cmdCancel_Click();
    // The surface's preparation for the selected report and output: the paper the printer must
    // take, and unless kind is -1 the caption of what will be printed.
    void SetDraw(int kind);
    void showCopies();
    // The output of the selected Combo1 entry; the printer's entry in m_outputs, or none.
    const PrinterList::Printer* selectedOutput() const;

    OptionGroup* m_options = nullptr;
    ListCombo* m_combo = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_leftRight[2] = {};
    QLabel* m_lblSP = nullptr;
    QLabel* m_label1 = nullptr;
    QList<PrinterList::Printer> m_outputs; // Combo1's entries after "Display only"
    int m_copies = 1;
    bool m_toPrinter = false;
    std::optional<Choice> m_choice;
};
