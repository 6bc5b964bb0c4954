#pragma once

#include "platform/Arr.h"
#include "setup/SetupModel.h"

#include <QDialog>
#include <QTimer>
#include <memory>

class PlayerDatabasePanel;
class QLabel;
class QPushButton;
class RegistrationPanel;
class ResourcePictures;
class SetupSections;
class SummaryPicture;
class ClickLabel;
class FootnoteBox;
class HelpIcon;
class TextBox;

// The tournament setup window. Loaded once with the main window and only hidden when it is
// closed, it shows the setup model and writes the user's changes through it: the caption
// line, the link to the published tournament, the setup sections with the locked summary over
// them, the payout table, the highlights and the manager's footnote. It hosts the players'
// panels: the registration column and the player database column.
class FrmTour : public QDialog {
    Q_OBJECT
public:
    // `pictures`: the pictures it shows (replaced by tests; not owned).
    explicit FrmTour(QWidget* parent = nullptr, ResourcePictures* pictures = nullptr);
    ~FrmTour() override;

    // Shown modally until it is closed (hidden).
    void Show();

    QLabel* lblLocation() const;
    QLabel* lblWebLink() const;
    SetupSections* sections() const { return m_sections; }
    SummaryPicture* picLock() const { return m_picLock; }
    RegistrationPanel* frmRegist() const { return m_frmRegist; }
    PlayerDatabasePanel* playerDatabase() const { return m_playerDatabase; }
    QWidget* PicAdvise() const { return m_picAdvise; }
    QWidget* PicGuard() const { return m_picGuard; }
    QPushButton* Command4() const { return m_command4; }
    ClickLabel* lblComment(int i) const { return m_lblComment(i); }
    TextBox* txtRule(int i) const { return m_txtRule(i); }
    FootnoteBox* txtPublic() const { return m_txtPublic; }
    QLabel* imaDog() const { return m_imaDog; }
    const QTimer& Timer6() const { return m_timer6; }
    // The help icon of that index.
    HelpIcon* imaHelp(int index) const;

    // The box being edited commits: the focus goes to the parking place, and pending events
    // run twice.
    void commitEdit();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // closing by code goes through the same questions
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Form_Load();
    void buildCaptionLine();
    void buildMiddleColumn();
    void buildTextBlock();
    void observeModel();
    void showModel();
    void showCaption();
    void showLocation();
    void showWebLink();
    void showSummary();
    void showTextBlock();
    void showTextBox(SetupModel::Box box, int index);
    QWidget* box(SetupModel::Box box, int index) const;
    void focusBox(SetupModel::Box box, int index);
    void Label9_Click();

    SetupModel& m_model;
    std::unique_ptr<ResourcePictures> m_ownPictures;
    ClickLabel* m_lblLocation = nullptr;
    ClickLabel* m_lblWebLink = nullptr;
    SetupSections* m_sections = nullptr;
    SummaryPicture* m_picLock = nullptr;
    RegistrationPanel* m_frmRegist = nullptr;
    PlayerDatabasePanel* m_playerDatabase = nullptr;
    QWidget* m_picAdvise = nullptr;
    QWidget* m_picGuard = nullptr;
    QPushButton* m_command4 = nullptr;
    Arr<ClickLabel*, 1> m_lblComment{};
    Arr<TextBox*, 5> m_txtRule{}; // 1..5
    FootnoteBox* m_txtPublic = nullptr;
    QLabel* m_imaDog = nullptr;
    QTimer m_timer6;
};
