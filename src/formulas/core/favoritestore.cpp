/*
 * Keeps the favourite formulas in one JSON file and adds new ones to it. Reading and writing pass
 * through the tab store functions under the same file name. save_config_add_item joins the parts:
 * it reads the store, or builds the default one when it is empty, finds the family, picks a title
 * and writes the whole content back. The title helpers and the seed touch no file.
 */
#include "favoritestore.h"

#include "foundation/formats.h"
#include "foundation/jsontools.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"

#include <QCoreApplication>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("formulas"), QStringLiteral("favoritestore"), function, detail});
}

} // namespace

FavoriteStoreRead favorite_store_read()
{
    return tab_store_read(formula_fav_config_file);
}

bool favorite_store_write(const nlohmann::ordered_json &content, QString *error)
{
    return tab_store_write(formula_fav_config_file, content, error);
}

QString favorite_new_formula_title(const QStringList &titles)
{
    // The number stands outside the translated text, so it is the same in each language.
    const QString base =
        QCoreApplication::translate("FormulaFavorite", "Formule") + QStringLiteral(" 01");
    return titles.isEmpty() ? base : find_new_title(base, titles);
}

QString favorite_new_family_title(const QStringList &families)
{
    return find_new_title(QCoreApplication::translate("FormulaFavorite", "Favoris"), families);
}

nlohmann::ordered_json favorite_store_seed(const QString &family, const QString &formula_title)
{
    // ordered_json keeps the order of insertion, so the icon comes before the formulas.
    nlohmann::ordered_json formulas = nlohmann::ordered_json::object();
    formulas[formula_title.toStdString()] = "@99@";
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    entry["icon"] = ":/Images/attribute_model_show.svg";
    entry["formulas"] = formulas;
    nlohmann::ordered_json content = nlohmann::ordered_json::object();
    content[family.toStdString()] = entry;
    return content;
}

// Only the write can set *error: an unreadable store or an unknown family gives an empty title and
// leaves *error alone.
QString save_config_add_item(const QString &family, const QString &formula, QString *error)
{
    const FavoriteStoreRead store = favorite_store_read();
    // Returning here keeps the write below from replacing a file that could not be understood.
    if (store.state == FavoriteStoreRead::State::unreadable) {
        log_line(QStringLiteral("save_config_add_item"), QStringLiteral("store is no object"));
        return QString();
    }
    // The menu showed the default store when the file could not be seeded.
    nlohmann::ordered_json content =
        store.state == FavoriteStoreRead::State::empty
            ? favorite_store_seed(favorite_new_family_title({}), favorite_new_formula_title({}))
            : store.content;
    QStringList titles;
    nlohmann::ordered_json *target = nullptr;
    for (auto it = content.begin(); it != content.end(); ++it) {
        const QString name = QString::fromStdString(it.key());
        // A skipped family stays in the content and is written back as it was, but it cannot
        // receive the formula and its titles are not counted.
        if (!it->is_object() || !it->contains("formulas") || !(*it)["formulas"].is_object()) {
            log_line(QStringLiteral("save_config_add_item"),
                     QStringLiteral("family skipped : ") + name);
            continue;
        }
        // Titles are gathered from the other families too, so the loop runs on after the wanted
        // one is found.
        for (auto formula = (*it)["formulas"].begin(); formula != (*it)["formulas"].end();
             ++formula)
            titles.append(QString::fromStdString(formula.key()));
        // The pointer leads into content, so no family may be added or removed before the formula
        // is stored.
        if (name == family)
            target = &(*it)["formulas"];
    }
    if (target == nullptr) {
        log_line(QStringLiteral("save_config_add_item"), QStringLiteral("no family : ") + family);
        return QString();
    }
    const QString title = favorite_new_formula_title(titles);
    (*target)[title.toStdString()] = formula.toStdString();
    if (!favorite_store_write(content, error))
        return QString();
    return title;
}

QString favorite_icon_reduce(const QString &icon)
{
    // For example, ":/Images/attribute_model_show.svg" becomes "attribute_model_show.svg".
    const QString resource = QStringLiteral(":/Images/");
    if (icon.startsWith(resource))
        return icon.mid(resource.size());
    if (!app_icon_path.isEmpty() && icon.startsWith(app_icon_path))
        return icon.mid(app_icon_path.size());
    return icon;
}
