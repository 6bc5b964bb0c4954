#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <optional>

struct HallRecord;

// What the hall setup window holds in its boxes and lists, and the rules it applies to them:
// how each identity box filters keys, what leaving it does, how the save copies the boxes into
// the hall record and which check refuses the save. The window shows these values; nothing here
// needs a widget.
namespace hallform {

// The identity and listing boxes txtInfo(0..16).
constexpr int BoxCount = 17;
enum Box : int {
    HallBox = 0,
    StreetBox = 1,
    CityBox = 2,
    StateBox = 3,
    PostalBox = 4,
    AreaBox = 5,
    PhoneBox = 6,
    ExtBox = 7,
    EmailBox = 8,
    FaxBox = 9,
    InquiryBox = 10,
    WebBox = 11,
    InfoUrlBox = 12,
    Line1Box = 13, // to Line4Box = 16
};
constexpr int FeatureCount = 5;

struct Boxes {
    std::array<QString, BoxCount> fields;
    int country = 0;  // cmbCountry's entry
    int state = 0;    // cmbState's entry, or -1 with stateText typed
    QString stateText; // cmbState's text, typed or chosen
    int province = 0; // cmbProvince's entry
    bool emailReg = false; // Check2
    std::array<QString, FeatureCount> features; // txtADD(0..4)
};

// The caption of a box and the longest text it takes.
QString caption(int box);
int maxLength(int box);
// Red captions: the seven fields a hall must have.
bool required(int box);

// The boxes as the window opens on `hall`.
Boxes fromRecord(const HallRecord& hall);

// A character typed into `box`: what the box takes in its place, or nothing when it drops it.
std::optional<QChar> typed(int box, QChar c);
// Backspace works in the box (not in the area code and the extension).
bool takesBackspace(int box);
// The web-site box taking the focus while blank shows this, selected.
QString enteredText(int box, const QString& text);
// The text after leaving `box`: the name, street, city and manager capitalised.
QString leftText(int box, const QString& text);

// Leaving the e-mail box with `text` while the registration option is `emailReg`.
enum class EmailLeave { Fine, WrongFormat, NeedsValid };
EmailLeave emailLeft(const QString& text, bool emailReg);
QString emailLeaveMessage(EmailLeave outcome);

// The save's checks, in the order they run.
enum class SaveCheck { Ok, EmailNeedsValid, EmailBadFormat, Required, SingleUnbalanced,
                       DoubleUnbalanced };
// Copies `boxes` into `hall` (copies come before the checks, so a refused save keeps them in
// the record) and returns the first refusal. An e-mail refused while the option is checked
// clears the option in `boxes` and EmailReg.
SaveCheck save(Boxes& boxes, HallRecord& hall, bool singleUnbalanced, bool doubleUnbalanced);
QString saveMessage(SaveCheck check);
// The box to correct after OK on a refusal.
int focusAfter(SaveCheck check);
// Asked after Cancel on a refusal.
QString exitQuestion();

// What a test link or the hall page link says of `text` that is not a web address.
QString notAWebAddress(const QString& text);

QString firstSetupNotice();
// The help icon `index` (0..9; 4 has none); `infoUrl` is the trimmed publishing address.
QString helpText(int index, const QString& infoUrl);

} // namespace hallform
