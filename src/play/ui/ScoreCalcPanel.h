#pragma once

#include "platform/Arr.h"

#include <QAbstractButton>
#include <QWidget>

class QLabel;
class QLineEdit;
class ScoreCalcModel;

// One key of the adding machine: a small raised key with its caption, or with a picture drawn
// in place of one (the "=" key).
class CalcKey : public QAbstractButton {
    Q_OBJECT
public:
    enum class Face { Caption, Equals };
    CalcKey(const QString& caption, Face face, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Face m_face;
};

// The confirmation window's adding machine, fraCalc: the entry with the pending operator, the
// digit keys, "c", the operators and "=". It shows the machine's model and hands its keys to
// the machine; the window places it under the score box it serves, shows it and previews the
// keyboard for it.
class ScoreCalcPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 765; // twips
    static constexpr int Height = 885;

    explicit ScoreCalcPanel(QWidget* parent);

    QLineEdit* txtinput() const { return m_txtinput; }
    QLabel* lblSign() const { return m_lblSign; }
    // 0..9, 10 "c", 12 "+", 13 "-", 14 "x" (11 is no key).
    QAbstractButton* Command1(int index) const { return m_command1(index); }
    QAbstractButton* cmdCalcProcess() const { return m_cmdCalcProcess; }

private:
    void showModel();

    QLineEdit* m_txtinput = nullptr;
    QLabel* m_lblSign = nullptr;
    Arr<QAbstractButton*, 14> m_command1{};
    QAbstractButton* m_cmdCalcProcess = nullptr;
};
