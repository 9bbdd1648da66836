#pragma once

#include <QString>

#include <functional>
#include <memory>

class FormulaFavorite;
class MyContextMenu;
class QWidget;
class TarveloDatas;

// What the favourites menu of a formula host (the editor window, a formula row) needs of it.
struct FavoriteMenuHost
{
    QWidget *button = nullptr;
    TarveloDatas *tarvelo = nullptr;
    FormulaFavorite *manager = nullptr;
    bool tooltips = true;
    // A read-only row lists no formula to pick.
    bool list_formulas = true;
    std::function<void(const QString &formula)> formule_ajouter;
    std::function<void()> afficher_widget_favoris;
    std::function<void(const QString &family)> formule_ajouter_favoris;
};

// The menu built afresh from the favourites file (written with the default family when it is
// missing or empty), not shown.
std::unique_ptr<MyContextMenu> formula_favorite_menu_build(const FavoriteMenuHost &host);
// Exactly Ctrl or exactly Shift held: the manager without a menu; else the menu under the
// button.
void formula_favorite_menu_open(const FavoriteMenuHost &host);
// Stores the formula at the end of the family, then offers to open the manager on it. The
// title given, empty when nothing was stored. When the file cannot be written, the user is
// told why and the manager opens with the formula in the family, not yet saved.
QString formula_favorite_save(const QString &formula, const QString &family,
                              FormulaFavorite *manager, QWidget *main_window);
// A formula's readable form as a tooltip: markup only where the translation made some.
QString formula_favorite_tooltip(TarveloDatas *tarvelo, const QString &formula);
