#pragma once

#include "printing/PreviewPage.h"
#include "printing/PrintSurface.h"
#include "printing/Report.h"

#include <QDialog>

class QLabel;
class QScrollBar;

// The print preview: the page the run drew, in a fixed viewport with its two scroll bars, and
// the Calcutta report's page selector on the page. It keeps the page's surface while it is
// shown; closing it discards both.
class FrmDraw : public QDialog {
    Q_OBJECT
public:
    explicit FrmDraw(QWidget* parent = nullptr);
    ~FrmDraw() override;

    // The page of `report` as the run drew it; the page picture and the scroll ranges are laid
    // out for the report's paper.
    void setPreview(Preview preview, Report report);
    // Shows the page from its top-left corner, modally, until the user closes the window.
    void Show();

    // The page shown; none before a run gave one.
    const QImage* page() const;
    QWidget* picDraw() const { return m_picDraw; }
    QWidget* PicBack() const { return m_picBack; }
    QWidget* fraPage() const { return m_fraPage; }
    QScrollBar* HScroll1() const { return m_hScroll1; }
    QScrollBar* VScroll1() const { return m_vScroll1; }
    QScrollBar* HScroll2() const { return m_hScroll2; }
    QLabel* lblPage() const { return m_lblPage; }

protected:
    // The wheel and the keys move the page as its scroll bars do: up and down, and across on
    // the 11 x 17 page.
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The selector as the last Calcutta run left it: its pages, and shown once it was asked for.
    void showPageSelector();
    // Draws the page chosen: page 1 by the whole report again, the others by their page.
    void HScroll2_Change(int page);

    Preview m_preview;
    QWidget* m_picBack = nullptr;
    QWidget* m_picDraw = nullptr;
    QWidget* m_fraPage = nullptr;
    QScrollBar* m_hScroll1 = nullptr;
    QScrollBar* m_vScroll1 = nullptr;
    QScrollBar* m_hScroll2 = nullptr;
    QLabel* m_lblPage = nullptr;
};
