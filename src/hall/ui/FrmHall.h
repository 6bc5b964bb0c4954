#pragma once

#include "platform/Arr.h"

#include <QDialog>

class HallModel;
class QLineEdit;
class QPushButton;

// What start-up and the main window need of the hall setup window until the real one exists:
// the hall identity fields, shown modally; it loads the hall when it opens and, while the first
// hall setup runs, refuses to close until the seven required fields are filled and the hall is
// saved.
class FrmHall : public QDialog {
    Q_OBJECT
public:
    // Fields in order: Hall, Street, City, State, Country, Area, Phone (required), Ext, Email.
    static constexpr int FieldCount = 9;
    static constexpr int RequiredCount = 7;
    static QString fieldName(int i);

    // An accepted save gives `hall` the identity saved; the first setup's flags are its.
    explicit FrmHall(HallModel& hall, QWidget* parent = nullptr);

    QLineEdit* field(int i) const { return m_fields(i); }
    QPushButton* cmdOK() const { return m_ok; }

    // The fields into myhall and saved: true when accepted.
    bool HallSave();

    static QString firstSetupText();
    static QString requiredText();

    void reject() override; // the Escape key closes through the same check

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();

    HallModel& m_hall;
    Arr<QLineEdit*, FieldCount - 1> m_fields{};
    QPushButton* m_ok = nullptr;
};
