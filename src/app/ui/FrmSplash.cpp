/*
 * One black, frameless window serves as start-up splash and as About box. `showPainted` returns
 * with the window still up, while `showModal` runs its own event loop until the window is gone.
 * Closing deletes the object, so it must be created with `new` and not be used after it has
 * closed.
 */
#include "app/ui/FrmSplash.h"

#include "context/AppContext.h"
#include "platform/Twips.h"
#include "platform/ui/ResourcePictures.h"
#include "platform/ui/FontFaces.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

QPoint placeOnScreen(const QSize& windowSize) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect s = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // On a 1024 x 768 screen a window of 424 x 468 lands at (300, 100). The screen's own origin is
    // added because it need not be zero.
    return {s.x() + (s.width() - windowSize.width()) / 2,
            s.y() + (s.height() - windowSize.height()) / 3};
}

FrmSplash::FrmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips::size(7005, 3960));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    m_picture = pictures::pixmap(QStringLiteral(":/pictures/splash.png"));

    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("cmdSplash"));
    m_close->setGeometry(twips::rect(5355, 2925, 960, 315));
    m_close->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true));
    // Hidden for the start-up splash; `mnuATovik_Click` shows it for the About box.
    m_close->hide();
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    setFocusPolicy(Qt::StrongFocus);
    move(placeOnScreen(size()));
}

void FrmSplash::keyPressEvent(QKeyEvent* event) {
    // Any key unloads the window.
    event->accept();
    // Closing also deletes the window, since it has `WA_DeleteOnClose`.
    close();
}

void FrmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!m_picture.isNull()) p.drawPixmap(0, 0, m_picture);
}

void FrmSplash::showModal() {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // The loop ends on destruction, not on hiding. Without `WA_DeleteOnClose` a closed window
    // would leave it running.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    activateWindow();
    setFocus();
    loop.exec();
}

void FrmSplash::showPainted() {
    show();
    QElapsedTimer waited;
    waited.start();
    // The native window may not exist yet, hence the null test first. User input is held back, so
    // no key press can close and delete the window during the wait. Each pass takes about 10 ms,
    // and after a second the painting goes ahead regardless.
    while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    repaint();
    // What was painted goes to the screen now, not at the next turn of the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FrmSplash::mnuATovik_Click(QWidget* owner) {
    const QString tag = QStringLiteral("mnuATovikC");
    FrmSplash* splash = nullptr;
    guard(tag, [&] { splash = new FrmSplash(owner); });
    // `splash` is still null when the construction did not complete.
    if (!splash) return;
    splash->cmdSplash()->show();
    // The object is already deleted when this returns, so the pointer must not be used below.
    guard(tag, [&] { splash->showModal(); });
}
