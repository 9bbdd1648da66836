#pragma once

#include <QString>
#include <QStringList>

// Interface sizes, Windows file-name rules and the names of the user icons a folder may carry.

// Point size of the application font and of the fonts set on lists, tables, trees and rows.
constexpr int taille_police = 10;
// Point size of the formula editor, the undo and redo history and the action bar's path list.
constexpr int taille_police_menu = 10;
// Pixel height of the rows of the action bar's path list and of the history popup.
constexpr int menu_ht_ligne = 24;

// Characters a Windows file name may not hold.
inline const QStringList invalid_chars = {
    QStringLiteral("<"),  QStringLiteral(">"), QStringLiteral(":"),
    QStringLiteral("\""), QStringLiteral("/"), QStringLiteral("\\"),
    QStringLiteral("|"),  QStringLiteral("?"), QStringLiteral("*")};
// Names reserved by Windows, compared with the whole trimmed name.
extern const QStringList invalides_mots;

// French names of the user icons; the n-th (counting from 1) is the file "icon_n.png" of the
// program's icons folder.
extern const QStringList datas_icons;
// The file name, without extension, of a user icon name: "icon_n" for a name of datas_icons,
// the name itself otherwise.
QString user_icon_file_name(const QString &name);
