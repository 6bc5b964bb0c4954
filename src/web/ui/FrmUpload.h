#pragma once

#include "web/PublishRun.h"
#include "web/UploadMode.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The publishing window: the login, the run's stages with their lamp, and the example link
// while the hall has never been published. Loaded for one showing; it closes itself when a run
// ends other than back at the login.
class FrmUpload : public QDialog {
    Q_OBJECT
public:
    explicit FrmUpload(QWidget* parent = nullptr);
    void Show(UploadMode mode);
    // Sets the mode and lays the window out without showing it (tests drive it shown).
    void load(UploadMode mode);

    QLineEdit* txtUser() const { return m_user; }
    QLineEdit* txtPassword() const { return m_password; }
    QPushButton* cmdPublish() const { return m_publish; }
    QLabel* lblMess() const { return m_mess; }
    QLabel* Label3() const { return m_example; }
    const publish::Run& run() const { return m_run; }
    // The pauses between stages; tests leave them out.
    void setPauses(bool on) { m_pauses = on; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Publish();
    void showView();

    UploadMode m_mode = UploadMode::Tournament;
    publish::Run m_run;
    bool m_pauses = true;
    QLabel* m_type = nullptr;
    QLabel* m_bar[2] = {nullptr, nullptr};
    QLabel* m_mess = nullptr;
    QLabel* m_light = nullptr;
    QLabel* m_messS = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_publish = nullptr;
    QToolButton* m_close = nullptr;
    QLabel* m_example = nullptr;
};
