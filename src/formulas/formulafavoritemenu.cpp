/*
 * Builds and opens the favourites menu of a formula host, stores a formula chosen from it, and
 * words the formula tooltips. The content comes through the manager when there is one, else from
 * the favourites file, and turns into one submenu per family, the save entry first and the
 * formulas after it. The entries call back the host's functions, each tested before use, so a host
 * may leave some unset. Saving goes to the file first; the manager comes after, either on the
 * stored title or with the formula it has to keep.
 */
#include "formulafavoritemenu.h"

#include "core/favoritestore.h"
#include "formulafavorite.h"

#include "foundation/iconlookup.h"
#include "foundation/icons.h"
#include "foundation/jsontools.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/popupplacement.h"
#include "host/formulaservices.h"
#include "host/tarvelodatas.h"

#include <QCoreApplication>
#include <QGuiApplication>

QString formula_favorite_tooltip(TarveloDatas *tarvelo, const QString &formula)
{
    // Without the translating service the raw formula is given, escaped because Qt would otherwise
    // read its "<" as the start of markup.
    if (tarvelo == nullptr || tarvelo->formulas == nullptr)
        return formula.toHtmlEscaped();
    const QString readable = tarvelo->formulas->formula_translating(formula, true);
    // Unchanged means no attribute was named: the formula's own "<" and ">" are no markup.
    if (readable == formula)
        return QStringLiteral("<p style='white-space:pre'>") + formula.toHtmlEscaped() +
               QStringLiteral("</p>");
    return readable;
}

std::unique_ptr<MyContextMenu> formula_favorite_menu_build(const FavoriteMenuHost &host)
{
    auto menu = std::make_unique<MyContextMenu>(QString(), QIcon(), host.tooltips);
    menu->add_title(QCoreApplication::translate("FormulaFavoriteMenu", "Favoris Formule"));
    // The lambdas hold their own copies of the host's functions, so the menu can outlive the
    // FavoriteMenuHost it was built from.
    menu->add_action(
        get_icon(formula_favorite_icon),
        QCoreApplication::translate("FormulaFavoriteMenu", "Ouvrir le gestionnaire de vos favoris"),
        [open = host.afficher_widget_favoris] {
            if (open)
                open();
        });
    menu->addSeparator();

    const nlohmann::ordered_json content =
        host.manager != nullptr ? host.manager->store_load() : favorite_store_read().content;
    // ordered_json keeps insertion order, so the submenus follow the order of the families in the
    // content.
    for (auto it = content.begin(); it != content.end(); ++it) {
        // A family whose value is no object is left out whole: it gets no submenu, not even one to
        // save in.
        if (!it->is_object())
            continue;
        const QString family = QString::fromStdString(it.key());
        const auto icon_value = it->find("icon");
        const QVariant icon_text = icon_value != it->end() && icon_value->is_string()
                                       ? QVariant(json_text(*icon_value))
                                       : QVariant();
        const QIcon icon =
            get_icon(recherche_image(icon_text, QStringLiteral("attribute_model_show.svg")));
        auto *submenu = new MyContextMenu(family, icon, host.tooltips);
        // addMenu() does not take ownership, so the parent set here is what frees the submenu. The
        // flags are passed again because setParent() alone would reset them and the submenu would
        // stop being a popup.
        submenu->setParent(menu.get(), submenu->windowFlags());
        submenu->add_action(
            get_icon(save_icon),
            QCoreApplication::translate("FormulaFavoriteMenu", "Enregistrer cette formule dans") +
                QStringLiteral(" '") + family + QLatin1Char('\''),
            [save = host.formule_ajouter_favoris, family] {
                if (save)
                    save(family);
            });
        const auto formulas = it->find("formulas");
        // Without list_formulas the submenu keeps its save entry and loses only the formulas to
        // pick.
        if (host.list_formulas && formulas != it->end() && formulas->is_object()) {
            for (auto formula = formulas->begin(); formula != formulas->end(); ++formula) {
                // A hand-edited value that is no text is left out.
                if (!formula->is_string())
                    continue;
                const QString text = json_text(*formula);
                submenu->add_action(
                    icon, QString::fromStdString(formula.key()),
                    [put = host.formule_ajouter, text] {
                        if (put)
                            put(text);
                    },
                    host.tooltips ? formula_favorite_tooltip(host.tarvelo, text) : QString());
            }
        }
        menu->addMenu(submenu);
    }
    return menu;
}

void formula_favorite_menu_open(const FavoriteMenuHost &host)
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    // Compared with ==, so Ctrl and Shift held together still bring the menu.
    if (modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier) {
        if (host.afficher_widget_favoris)
            host.afficher_widget_favoris();
        return;
    }
    const std::unique_ptr<MyContextMenu> menu = formula_favorite_menu_build(host);
    // exec() returns once the menu is closed, so the local pointer keeps it alive long enough.
    menu->exec(find_global_point(host.button));
}

QString formula_favorite_save(const QString &formula, const QString &family,
                              FormulaFavorite *manager, QWidget *main_window)
{
    QString error;
    // Three outcomes: a title, the formula is stored; no title but an error, which is told below;
    // neither, and the function ends without a word.
    const QString title = save_config_add_item(family, formula, &error);
    if (title.isEmpty()) {
        if (error.isEmpty())
            return title;
        // Nothing the user asked for is lost: the manager holds the formula, to be saved from
        // there once the file can be written.
        if (manager != nullptr)
            error += QLatin1Char('\n') +
                     QCoreApplication::translate("FormulaFavoriteMenu",
                                                 "La formule est gardée dans le gestionnaire de "
                                                 "favoris de formules, d'où vous pourrez "
                                                 "l'enregistrer.");
        MessageDialog(error, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                      QString(), QString(), QString(), error_icon);
        if (manager != nullptr)
            manager->formula_fav_keep(main_window, family, formula);
        return title;
    }
    const MessageDialog question(
        QCoreApplication::translate("FormulaFavoriteMenu",
                                    "La formule a bien été ajoutée à vos favoris") +
            QStringLiteral(".\n") +
            QCoreApplication::translate(
                "FormulaFavoriteMenu",
                "Voulez-vous ouvrir le gestionnaire de favoris de formules ?"),
        QString(), QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok, QStringLiteral("Ok"),
        QCoreApplication::translate("FormulaFavoriteMenu", "Non"), QString(), QString(), help_icon);
    // The manager is opened by the title the store gave back, which is what it looks the formula
    // up by.
    if (question.response() == QMessageBox::Ok && manager != nullptr)
        manager->formula_fav_personnaliser(main_window, family, title);
    return title;
}
