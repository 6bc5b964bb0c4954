#pragma once

#include <QString>
#include <QStringList>

// The hall window's three fixed lists: the countries, the states of the United States and the
// provinces of Canada, each with its prompt first, in the order shown.
namespace countrylists {

constexpr int Canada = 38;
constexpr int UnitedStates = 223;
// The width of HallRecord's Country and State fields.
constexpr int StoredWidth = 20;

const QStringList& countries();
const QStringList& states();
const QStringList& provinces();

// Where the state is chosen for the country at `countryIndex`.
enum class StatePlace { StateList, ProvinceList, FreeBox };
StatePlace statePlace(int countryIndex);

// The entry a stored text names: the first whose first StoredWidth characters equal the
// trimmed text, so a name the record cut short is still found; 0 (the prompt) when none does.
int find(const QStringList& list, const QString& stored);
int findCountry(const QString& stored);

// The text a choice stores: blank for the prompt.
QString stored(const QStringList& list, int index);

} // namespace countrylists
