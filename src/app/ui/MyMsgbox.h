#pragma once

#include "platform/Arr.h"

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

// The program's error box: shows a report and lets the user resume, mail the report to
// support, or end the program.
class MyMsgbox : public QDialog {
    Q_OBJECT
public:
    explicit MyMsgbox(QWidget* parent = nullptr);

    // The message to show and the report the Email button sends.
    void setMessage(const QString& msgText, const QString& errReport);

    // Puts the message between the box's own words and shows the box modally; returns once it
    // is hidden or closed, with the answer in msgResult().
    void WittyShow();

    // 501 Resume (also after the close box), 503 End. Every way of leaving the box sets it.
    int msgResult() const { return m_msgResult; }

    // True once the close box closed the window: it is done with, the next report loads a new
    // one (and places it afresh).
    bool unloaded() const { return m_unloaded; }

    QLabel* txtMsgBox() const { return m_txtMsgBox; }
    QLabel* lblHead() const { return m_lblHead; }
    QPushButton* cmdOk(int index) const { return m_cmdOk(index); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Escape does nothing: the box has no cancel button, the user must choose.
    void reject() override {}

private:
    void Form_Load();
    void cmdOk_Click(int index);

    QLabel* m_txtMsgBox = nullptr;
    QLabel* m_lblHead = nullptr;
    Arr<QPushButton*, 6> m_cmdOk; // 4 Resume, 5 Email, 6 End
    QPixmap m_picture;
    QString m_msgText;
    QString m_errReport;
    int m_msgResult = 0;
    bool m_unloaded = false;
};
