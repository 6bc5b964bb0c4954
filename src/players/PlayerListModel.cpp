/*
 * Serves the player lines to Qt views and brackets each change with the model's notifications; a
 * sorted place is worked out only when a line is added.
 */
#include "players/PlayerListModel.h"

int PlayerListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant PlayerListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const playerlist::Line& l = m_lines[index.row()];
    if (role == Qt::DisplayRole) return l.text;
    if (role == PlayerIdRole) return l.id;
    return {};
}

void PlayerListModel::reset(QList<playerlist::Line> lines) {
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int PlayerListModel::add(const playerlist::Line& line) {
    const int row = playerlist::insertPosition(m_lines, line);
    beginInsertRows({}, row, row);
    m_lines.insert(row, line);
    endInsertRows();
    return row;
}

bool PlayerListModel::replace(int row, const playerlist::Line& line) {
    if (row < 0 || row >= count()) return false;
    // The row keeps its place even when its key changes: an alias going from B to Z stays where B
    // stood, so one dataChanged is enough.
    m_lines[row] = line;
    const QModelIndex at = index(row);
    emit dataChanged(at, at);
    return true;
}
