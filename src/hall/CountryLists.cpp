/*
 * Holds the country, state and province names and converts between a list index and the text kept
 * in the hall record. Each table becomes a QStringList on first use, and the callers work with
 * indices into those lists. Index 0 is the prompt and means that nothing is chosen: find returns
 * it for text it cannot match, and stored turns it back into blank text. The country index also
 * decides where the state is entered.
 */
#include "hall/CountryLists.h"

#include <array>

namespace countrylists {
namespace {

// Position and spelling both matter. Canada and UnitedStates are the indices 38 and 223 into this
// table, so an entry added or removed before them must move those constants too. The names are
// also what gets stored and later searched for: after a respelling, a record holding the old name
// comes up as the prompt.
constexpr std::array<const char*, 240> countryNames{
    " Select Country", "Afghanistan", "Albania", "Algeria", "American Samoa", "Andorra", "Angola",
    "Anguilla", "Antarctica", "Antigua and Barbuda", "Argentina", "Armenia", "Aruba", "Australia",
    "Austria", "Azerbaidjan", "Bahamas", "Bahrain", "Banglades", "Barbados", "Belarus", "Belgium",
    "Belize", "Benin", "Bermuda", "Bolivia", "Bosnia-Herzegovina", "Botswana", "Bouvet Island",
    "Brazil", "British Indian O. Terr.", "Brunei Darussalam", "Bulgaria", "Burkina Faso",
    "Burundi", "Buthan", "Cambodia", "Cameroon", "Canada", "Cape Verde", "Cayman Islands",
    "Central African Rep.", "Chad", "Chile", "China", "Christmas Island", "Cocos (Keeling) Isl.",
    "Colombia", "Comoros", "Congo", "Cook Islands", "Costa Rica", "Croatia", "Cuba", "Cyprus",
    "Czech Republic", "Czechoslovakia", "Denmark", "Djibouti", "Dominica", "Dominican Republic",
    "East Timor", "Ecuador", "Egypt", "El Salvador", "Equatorial Guinea", "Estonia", "Ethiopia",
    "Falkland Isl.(UK)", "Faroe Islands", "Fiji", "Finland", "France", "France (European Ter.)",
    "French Southern Terr.", "Gabon", "Gambia", "Georgia", "Germany", "Ghana", "Gibraltar",
    "Great Britain (UK)", "Greece", "Greenland", "Grenada", "Guadeloupe (Fr.)", "Guam (US)",
    "Guatemala", "Guinea", "Guinea Bissau", "Guyana", "Guyana (Fr.)", "Haiti",
    "Heard & McDonald Isl.", "Honduras", "Hong Kong", "Hungary", "Iceland", "India", "Indonesia",
    "Iran", "Iraq", "Ireland", "Israel", "Italy", "Ivory Coast", "Jamaica", "Japan", "Jordan",
    "Kazachstan", "Kenya", "Kirgistan", "Kiribati", "Korea (North)", "Korea (South)", "Kuwait",
    "Laos", "Latvia", "Lebanon", "Lesotho", "Liberia", "Libya", "Liechtenstein", "Lithuania",
    "Luxembourg", "Macau", "Madagascar", "Malawi", "Malaysia", "Maldives", "Mali", "Malta",
    "Marshall Islands", "Martinique (Fr.)", "Mauritania", "Mauritius", "Mexico", "Micronesia",
    "Moldavia", "Monaco", "Mongolia", "Montserrat", "Morocco", "Mozambique", "Myanmar", "Namibia",
    "Nauru", "Nepal", "Netherland Antilles", "Netherlands", "Neutral Zone", "New Caledonia (Fr.)",
    "New Zealand", "Nicaragua", "Niger", "Nigeria", "Niue", "Norfolk Island",
    "Northern Mariana Isl.", "Norway", "Oman", "Pakistan", "Palau", "Panama", "Papua New",
    "Paraguay", "Peru", "Philippines", "Pitcairn", "Poland", "Polynesia (Fr.)", "Portugal",
    "Puerto Rico (US)", "Qatar", "Reunion (Fr.)", "Romania", "Russian Federation", "Rwanda",
    "Saint Lucia", "Samoa", "San Marino", "Saudi Arabia", "Senegal", "Seychelles", "Sierra Leone",
    "Singapore", "Slovak Republic", "Slovenia", "Solomon Islands", "Somalia", "South Africa",
    "Soviet Union", "Spain", "Sri Lanka", "St. Helena", "St. Pierre & Miquelon",
    "St. Tome and Principe", "St.Kitts Nevis Anguilla", "St.Vincent & Grenadines", "Sudan",
    "Suriname", "Svalbard & Jan Mayen Is", "Swaziland", "Sweden", "Switzerland", "Syria",
    "Tadjikistan", "Taiwan", "Tanzania", "Thailand", "Togo", "Tokelau", "Tonga",
    "Trinidad & Tobago", "Tunisia", "Turkey", "Turkmenistan", "Turks & Caicos Islands", "Tuvalu",
    "Uganda", "Ukraine", "United Arab Emirates", "United Kingdom", "United States", "Uruguay",
    "US Minor outlying Isl.", "Uzbekistan", "Vanuatu", "Vatican City State", "Venezuela",
    "Vietnam", "Virgin Islands (British)", "Virgin Islands (US)", "Wallis & Futuna Islands",
    "Western Sahara", "Yemen", "Yugoslavia", "Zaire", "Zambia", "Zimbabwe",
};
// The order is not strictly alphabetical (Iowa is 14, Illinois 15), which does no harm because
// find scans from the start. Only the first word of most two-word names is capitalised, and the
// search is case-sensitive: "North Carolina" does not match "North carolina".
constexpr std::array<const char*, 53> stateNames{
    " Select State", "Alabama", "Alaska", "Arkansas", "Arizona", "California", "Colorado",
    "Connecticut", "District of columbia", "Delaware", "Florida", "Georgia", "Hawaii", "Idaho",
    "Iowa", "Illinois", "Indiana", "Kansas", "Kentucky", "Louisiana", "Massachusetts", "Maryland",
    "Maine", "Michigan", "Missouri", "Minnesota", "Mississippi", "Montana", "North carolina",
    "North dakota", "Nebraska", "New hampshire", "New jersey", "New mexico", "New york", "Nevada",
    "Ohio", "Oklahoma", "Oregon", "Pennsylvania", "Puerto Rico", "Rhode island", "South carolina",
    "South dakota", "Tennessee", "Texas", "Utah", "Virginia", "Vermont", "Washington",
    "Wisconsin", "West virginia", "Wyoming",
};
constexpr std::array<const char*, 14> provinceNames{
    " Select Province", "Alberta", "British Colombia", "Manitoba", "New Brunswick",
    "Newfoundland", "North West Territories", "Nova Scotia", "Nunavut", "Ontario",
    "Prince Edward Island", "Quebec", "Saskatchewan", "Yukon",
};

// N is the declared array size, not the number of names written. Too many names fail to compile,
// but too few leave null pointers at the end, which fromLatin1 turns into blank entries, so the
// size must change along with the table.
template <size_t N>
QStringList toList(const std::array<const char*, N>& names) {
    QStringList list;
    list.reserve(qsizetype(N));
    for (const char* n : names) list.append(QString::fromLatin1(n));
    return list;
}

} // namespace

const QStringList& countries() {
    // The list is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    static const QStringList list = toList(countryNames);
    return list;
}

const QStringList& states() {
    static const QStringList list = toList(stateNames);
    return list;
}

const QStringList& provinces() {
    static const QStringList list = toList(provinceNames);
    return list;
}

// Works on the index alone, so it must be given an index into countries(). Everything but 223 and
// 38 gets the free box, including 0, when no country is chosen yet.
StatePlace statePlace(int countryIndex) {
    if (countryIndex == UnitedStates) return StatePlace::StateList;
    if (countryIndex == Canada) return StatePlace::ProvinceList;
    return StatePlace::FreeBox;
}

// Both sides are trimmed, but only the list entry is cut to StoredWidth. The stored text "British
// Indian O. Te" has 20 characters and finds entry 30, "British Indian O. Terr."; the full
// 23-character name would find nothing, so pass the text from the record rather than a long list
// entry.
int find(const QStringList& list, const QString& stored) {
    const QString text = stored.trimmed();
    if (text.isEmpty()) return 0;
    // Starts at 1 so that the prompt's own text is never taken for a choice.
    for (int i = 1; i < list.size(); ++i)
        if (list[i].left(StoredWidth).trimmed() == text) return i;
    return 0;
}

int findCountry(const QString& stored) {
    return find(countries(), stored);
}

QString stored(const QStringList& list, int index) {
    // Covers -1, the index of a typed entry, as well as the prompt and an index past the end.
    // Otherwise the full name is returned, not cut to StoredWidth.
    if (index <= 0 || index >= list.size()) return {};
    return list[index];
}

} // namespace countrylists
