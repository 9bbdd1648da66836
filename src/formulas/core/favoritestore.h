#pragma once

#include "foundation/tabstorefile.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

// The favourite formulas file: family title -> {"icon": text, "formulas": {title: formula}}.
using FavoriteStoreRead = TabStoreRead;

FavoriteStoreRead favorite_store_read();
// False, with one sentence naming the file and the reason in *error, when it was not written.
bool favorite_store_write(const nlohmann::ordered_json &content, QString *error = nullptr);

// "Formule 01" in the interface language, made unique against the titles (case ignored).
QString favorite_new_formula_title(const QStringList &titles);
// "Favoris" in the interface language, made unique against the family titles.
QString favorite_new_family_title(const QStringList &families);
// The default store: one family holding one formula "@99@".
nlohmann::ordered_json favorite_store_seed(const QString &family, const QString &formula_title);

// Appends a formula to a family of the file and writes it; the new title, empty when nothing
// was stored (no such family, a file that is no object, a failed write). An empty file starts
// from the default store, as the menu offered it. A failed write gives one sentence naming the
// file and the reason in *error.
QString save_config_add_item(const QString &family, const QString &formula,
                             QString *error = nullptr);

// The icon as the file keeps it: a resource without ":/Images/", a user icon without the
// program's icon folder, anything else as it stands.
QString favorite_icon_reduce(const QString &icon);
