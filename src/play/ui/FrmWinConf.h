#pragma once

#include "platform/Arr.h"
#include "play/WinConfModel.h"

#include <QDialog>

class CaptionFrame;
class CheckBox;
class NumberBox;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class ScoreCalcPanel;

// The winner-confirmation window: the result of one match confirmed, with the loser's games
// and both scores. It shows the confirmation model (ctx().play.winConf), writes what is typed
// back into it and hands its check boxes and buttons to match play. Loaded once with the main
// window and only hidden between uses.
class FrmWinConf : public QDialog {
    Q_OBJECT
public:
    explicit FrmWinConf(QWidget* parent = nullptr);
    ~FrmWinConf() override;

    // Shows the prepared window modally until it answers: true for "Correct" / "Save and
    // Exit".
    bool confirm();

    QLabel* lblMain() const { return m_lblMain; }
    QLabel* lblMess() const { return m_lblMess; }
    QLabel* lblPLY(int i) const { return m_lblPLY(i); }
    QLabel* lblMatch() const { return m_lblMatch; }
    NumberBox* txtMatch() const { return m_txtMatch; }
    NumberBox* txtScore(int i) const { return m_txtScore(i); }
    CheckBox* chkRW() const { return m_chkRW; }
    CheckBox* chkRS() const { return m_chkRS; }
    QWidget* Frame1() const { return m_frame1; }
    QPushButton* cmdTell(int i) const { return m_cmdTell(i); }
    QLabel* Image1() const { return m_image1; }
    QTimer* Timer1() const { return m_timer1; }
    QToolButton* picCalcOn(int i) const { return m_picCalcOn(i); }
    ScoreCalcPanel* fraCalc() const { return m_fraCalc; }
    CaptionFrame* captionFrame() const { return m_captionFrame; }

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showModel();
    void focusBox(WinConfModel::Box box);
    void answer(int index);
    void showCalc();
    bool previewKey(QObject* watched, QEvent* event);

    CaptionFrame* m_captionFrame = nullptr;
    QLabel* m_lblMain = nullptr;
    QLabel* m_lblMess = nullptr;
    Arr<QLabel*, 1> m_lblPLY;
    QWidget* m_frame1 = nullptr;
    Arr<QLabel*, 3> m_label1;
    QLabel* m_lblMatch = nullptr;
    NumberBox* m_txtMatch = nullptr;
    Arr<NumberBox*, 1> m_txtScore;
    Arr<QToolButton*, 1> m_picCalcOn;
    CheckBox* m_chkRW = nullptr;
    CheckBox* m_chkRS = nullptr;
    Arr<QPushButton*, 1> m_cmdTell;
    QLabel* m_image1 = nullptr;
    QTimer* m_timer1 = nullptr;
    ScoreCalcPanel* m_fraCalc = nullptr;
    bool m_previewing = false; // keys are seen before the controls: the adding machine is open
    bool m_showing = false;    // the model is being shown: the check boxes run no click
    bool m_placed = false;
};
