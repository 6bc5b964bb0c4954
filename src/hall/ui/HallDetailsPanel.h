#pragma once

#include "hall/HallForm.h"
#include "platform/Arr.h"

#include <QRect>
#include <QWidget>
#include <functional>

class CheckBox;
class HallLogoPanel;
class HallModel;
class HelpIcon;
class ListCombo;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
struct HallRecord;

// The hall window's identity half: the note over it, the identity boxes txtInfo with their key
// filters and leaving rules, the country with its state or province, the e-mail registration
// option, the web addresses with their test links, the four listing lines and the logo. The
// boxes open on the hall record; the window's save copies them back through boxes().
class HallDetailsPanel : public QWidget {
    Q_OBJECT
public:
    // Where the panel stands in the window, in twips.
    static constexpr QRect PlaceTwips{120, 120, 6495, 7755};

    // `msg` shows a message as the window does; `commitPending` moves the focus to the
    // window's guard before a button acts.
    HallDetailsPanel(HallModel& hall, std::function<int(const QString&, int)> msg,
                     std::function<void()> commitPending, QWidget* parent);

    // The boxes, the country with its state and the option as the window opens on `hall`.
    void load(const HallRecord& hall);
    // What the boxes, lists and the option hold, for the save (the feature lines are not here).
    hallform::Boxes boxes() const;
    // The e-mail registration option unchecked by the program, its click not run.
    void uncheckEmailRegistration();
    // The focus to `box`, its whole text selected.
    void focusBox(int box);

    QLineEdit* txtInfo(int i) const { return m_txtInfo(i); }
    ListCombo* cmbCountry() const { return m_cmbCountry; }
    QComboBox* cmbState() const { return m_cmbState; }
    ListCombo* cmbProvince() const { return m_cmbProvince; }
    CheckBox* Check2() const { return m_check2; }
    QLabel* lblidhall10() const { return m_lblidhall10; }
    QToolButton* imaLink(int i) const { return m_imaLink(i); }
    HallLogoPanel* logoSection() const { return m_logoSection; }
    // The help icons of the listing lines (1), the hall name (7) and the e-mail option (8).
    HelpIcon* listingHelp() const { return m_listingHelp; }
    HelpIcon* nameHelp() const { return m_nameHelp; }
    HelpIcon* emailRegistrationHelp() const { return m_emailRegistrationHelp; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBoxes();
    void buildCountry();
    void cmbCountry_Click();
    void txtInfo_LostFocus(int index);
    bool txtInfo_Event(int index, QEvent* event);
    // What the box takes of a typed key: 8 Backspace, 13 Enter, 27 Esc, or a character.
    static bool txtInfo_KeyPress(int index, QChar& key);
    void txtInfo_DblClick();
    void Check2_Click();
    void imaLink_MouseUp(int index);

    std::function<int(const QString&, int)> m_msg;
    Arr<QLineEdit*, 16> m_txtInfo{};
    ListCombo* m_cmbCountry = nullptr;
    QComboBox* m_cmbState = nullptr;
    ListCombo* m_cmbProvince = nullptr;
    CheckBox* m_check2 = nullptr;
    QLabel* m_lblidhall10 = nullptr;
    Arr<QToolButton*, 1> m_imaLink{};
    HallLogoPanel* m_logoSection = nullptr;
    HelpIcon* m_listingHelp = nullptr;
    HelpIcon* m_nameHelp = nullptr;
    HelpIcon* m_emailRegistrationHelp = nullptr;
};
