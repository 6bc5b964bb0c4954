#pragma once

#include "app/FrameAnimations.h"
#include "platform/Arr.h"

#include <QDialog>
#include <QPixmap>
#include <QTimer>

class QLabel;

// The welcome window: a greeting, a waving flag chosen by the user's locale, three mail links to
// the maker and a picture button that closes it. Shown modally at first run and from the Help
// menu; each showing starts the flag from its first frame.
class FrmWelcome : public QDialog {
    Q_OBJECT
public:
    // `localeId`: the user's Windows locale id; -1 reads it from the system's locale.
    explicit FrmWelcome(QWidget* parent = nullptr, int localeId = -1);

    QLabel* Label1() const { return m_label1; }
    QLabel* Picture1() const { return m_picture1; }
    QLabel* Image1() const { return m_image1; }
    QLabel* Image2() const { return m_image2; }
    QLabel* imaMail(int i) const { return m_mail(i); }
    QTimer* Timer1() { return &m_timer1; }
    const anim::WelcomeFlag& flag() const { return m_flag; }

    // The maker's addresses: information, sales, support.
    static QString mailAddress(int index);
    void imaMail_Click(int index);

    static QString welcomeText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Timer1_Timer();

    anim::WelcomeFlag m_flag;
    QPixmap m_background;
    QPixmap m_strip;
    QLabel* m_label1 = nullptr;
    QLabel* m_picture1 = nullptr;
    QLabel* m_image1 = nullptr;
    QLabel* m_image2 = nullptr;
    Arr<QLabel*, 2> m_mail{};
    QTimer m_timer1;
};
