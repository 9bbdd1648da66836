/*
 * Names the resource pictures by constants and declares the cache that turns such a path into a
 * QIcon. The constants hold text only: a picture is looked for when its path is given to
 * get_icon(), which also uses the path as the key in icons_dict. Being inline variables, they
 * exist once in the program however many sources include them. get_icon() changes the shared hash
 * without a lock when a path is new, so its calls must not run on several threads at once.
 */
#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

// Icons of the program's resources (":/Images/"). Every window, menu and tree row takes its
// icons through get_icon(), which makes each icon once.

inline const QString add_icon = QStringLiteral(":/Images/add.svg");
// The prefix is case-sensitive, as Qt resource paths are on every platform. iconlookup.cpp holds
// the same prefix in a constant of its own, so moving the pictures means changing both.
inline const QString tarvelo_icon = QStringLiteral(":/Images/tarvelo.svg");
// A PNG has a fixed number of pixels, and QIcon does not enlarge it beyond them; the SVG pictures
// are drawn at the size asked for.
inline const QString attribute_add_icon = QStringLiteral(":/Images/attribute_add.png");
inline const QString attribute_add_auto_icon = QStringLiteral(":/Images/attribute_add_auto.png");
// The SVG pictures need Qt's SVG icon plugin at run time; without it they stay blank although
// their paths are right.
inline const QString attribute_model_show_icon =
    QStringLiteral(":/Images/attribute_model_show.svg");
// The extension is part of the path and differs from one constant to the next. A wrong one still
// compiles: get_icon() then finds no file and caches an empty icon under that path.
inline const QString attribute_editable_icon = QStringLiteral(":/Images/attribute_editable.svg");
inline const QString attribute_model_save_icon =
    QStringLiteral(":/Images/attribute_model_save.svg");
// The file name does not follow from the constant's name here, so a search for the picture's uses
// has to start from the path.
inline const QString app_icon = QStringLiteral(":/Images/qly.svg");
// The constant says browser, the file browse.
inline const QString browser_icon = QStringLiteral(":/Images/browse.svg");
inline const QString catalog_icon = QStringLiteral(":/Images/catalog.svg");
inline const QString collapse_all_icon = QStringLiteral(":/Images/collapse_all.png");
inline const QString convert_bdd_icon = QStringLiteral(":/Images/convert_bdd.svg");
inline const QString copy_icon = QStringLiteral(":/Images/copy.svg");
inline const QString cut_icon = QStringLiteral(":/Images/cut.svg");
inline const QString delete_icon = QStringLiteral(":/Images/delete.svg");
inline const QString description_off_icon = QStringLiteral(":/Images/description_off.svg");
inline const QString description_on_icon = QStringLiteral(":/Images/description_on.svg");
// A path to a picture of its own, not the null QIcon that get_icon() gives for a missing file;
// code that tests isNull() tells the two apart.
inline const QString empty_icon = QStringLiteral(":/Images/empty.png");
// get_image_dimensions() hands this path to show_user_message() when the icon file is missing; its
// refusals for size use warning_icon.
inline const QString error_icon = QStringLiteral(":/Images/error.png");
inline const QString excel_icon = QStringLiteral(":/Images/excel.svg");
inline const QString expand_all_icon = QStringLiteral(":/Images/expand_all.png");
inline const QString exit_icon = QStringLiteral(":/Images/exit.png");
inline const QString external_bdd_acca_icon = QStringLiteral(":/Images/external_bdd_acca.png");
inline const QString external_bdd_option_icon = QStringLiteral(":/Images/external_bdd_option.svg");
inline const QString external_bdd_all_icon = QStringLiteral(":/Images/external_bdd_all.png");
inline const QString external_bdd_aj_soft_icon =
    QStringLiteral(":/Images/external_bdd_aj_soft.png");
inline const QString external_bdd_pravia_icon = QStringLiteral(":/Images/external_bdd_pravia.png");
// This constant and the next differ by "_c" alone and name two separate files.
inline const QString external_bdd_zorv_icon = QStringLiteral(":/Images/external_bdd_zorv.png");
inline const QString external_bdd_zorv_c_icon = QStringLiteral(":/Images/external_bdd_zorv_c.png");
inline const QString external_bdd_capmi_icon = QStringLiteral(":/Images/external_bdd_capmi.png");
inline const QString external_bdd_gimi_icon = QStringLiteral(":/Images/external_bdd_gimi.png");
inline const QString external_bdd_pendrix_icon =
    QStringLiteral(":/Images/external_bdd_pendrix.png");
inline const QString external_bdd_progemi_icon =
    QStringLiteral(":/Images/external_bdd_progemi.png");
inline const QString external_bdd_show_icon = QStringLiteral(":/Images/external_bdd_show.svg");
inline const QString external_bdd_synermi_icon =
    QStringLiteral(":/Images/external_bdd_synermi.png");
inline const QString external_bdd_ts_icon = QStringLiteral(":/Images/external_bdd_ts.png");
inline const QString external_bdd_mxdb_icon = QStringLiteral(":/Images/external_bdd_mxdb.png");
// Unlike its neighbours this name has no "_icon" ending, so a search for that ending misses it.
inline const QString external_bdd_dunmere = QStringLiteral(":/Images/external_bdd_dunmere.png");
inline const QString external_bdd_vantrel_icon =
    QStringLiteral(":/Images/external_bdd_vantrel.png");
inline const QString formula_icon = QStringLiteral(":/Images/formula.svg");
inline const QString function_icon = QStringLiteral(":/Images/function.png");
inline const QString formula_favorite_icon = QStringLiteral(":/Images/formula_favorite.svg");
inline const QString favorite_open_icon = QStringLiteral(":/Images/favorite_open.svg");
inline const QString favorite_save_icon = QStringLiteral(":/Images/favorite_save.svg");
inline const QString help_icon = QStringLiteral(":/Images/help.png");
inline const QString hierarchy_show_item_icon = QStringLiteral(":/Images/hierarchy_show_item.svg");
inline const QString information_icon = QStringLiteral(":/Images/information.svg");
inline const QString layer_icon = QStringLiteral(":/Images/layer.png");
inline const QString lock_icon = QStringLiteral(":/Images/lock.svg");
inline const QString merge_icon = QStringLiteral(":/Images/merge.png");
inline const QString move_down_icon = QStringLiteral(":/Images/move_down.svg");
inline const QString move_up_icon = QStringLiteral(":/Images/move_up.svg");
// Separate from empty_icon: the two constants name different files, none.svg and empty.png.
inline const QString none_icon = QStringLiteral(":/Images/none.svg");
inline const QString off_icon = QStringLiteral(":/Images/off.svg");
inline const QString on_icon = QStringLiteral(":/Images/on.svg");
inline const QString open_icon = QStringLiteral(":/Images/open.svg");
inline const QString open_text_editor_icon = QStringLiteral(":/Images/open_text_editor.svg");
inline const QString open_catalog_icon = QStringLiteral(":/Images/open_catalog.svg");
inline const QString options_icon = QStringLiteral(":/Images/options.svg");
// The four order constants also go without the "_icon" ending, and their files bear only the last
// two characters: order_19 is 19.png. The prefix is needed in the code because a C++ name cannot
// begin with a digit.
inline const QString order_az = QStringLiteral(":/Images/az.png");
inline const QString order_za = QStringLiteral(":/Images/za.png");
inline const QString order_19 = QStringLiteral(":/Images/19.png");
inline const QString order_91 = QStringLiteral(":/Images/91.png");
inline const QString paste_icon = QStringLiteral(":/Images/paste.svg");
inline const QString pdf_icon = QStringLiteral(":/Images/pdf.png");
inline const QString refresh_icon = QStringLiteral(":/Images/refresh.png");
inline const QString recent_icon = QStringLiteral(":/Images/recent.svg");
inline const QString reset_icon = QStringLiteral(":/Images/reset.svg");
inline const QString save_icon = QStringLiteral(":/Images/save.svg");
inline const QString save_as_icon = QStringLiteral(":/Images/save_as.svg");
// Easily confused with selection_all_icon below, which names another file in another format; the
// compiler accepts either one in place of the other.
inline const QString select_all_icon = QStringLiteral(":/Images/select_all.svg");
inline const QString select_none_icon = QStringLiteral(":/Images/select_none.svg");
inline const QString selection_all_icon = QStringLiteral(":/Images/selection_all.png");
inline const QString selection_1_icon = QStringLiteral(":/Images/selection_1.png");
inline const QString search_icon = QStringLiteral(":/Images/search.svg");
inline const QString search_clear_icon = QStringLiteral(":/Images/search_clear.svg");
inline const QString search_replace_icon = QStringLiteral(":/Images/search_replace.svg");
inline const QString style_icon = QStringLiteral(":/Images/style.svg");
inline const QString spin_down_icon = QStringLiteral(":/Images/spin_down.svg");
inline const QString spin_up_icon = QStringLiteral(":/Images/spin_up.svg");
inline const QString text_copy_icon = QStringLiteral(":/Images/text_copy.svg");
inline const QString tool_icon = QStringLiteral(":/Images/tool.svg");
inline const QString update_cat_icon = QStringLiteral(":/Images/update_cat.svg");
// The file is plain update.png, whereas update_cat_icon above follows its constant's name.
inline const QString update_app_icon = QStringLiteral(":/Images/update.png");
inline const QString valid_icon = QStringLiteral(":/Images/valid.svg");
inline const QString warning_icon = QStringLiteral(":/Images/warning.svg");
inline const QString windows_close_hover_icon = QStringLiteral(":/Images/windows_close_hover.png");

// Cache of the icons made so far, by resource or file path.
extern QHash<QString, QIcon> icons_dict;

// The icon for a resource or file path, made at most once per path; a path that names no image
// gives an empty icon, cached like any other.
QIcon get_icon(const QString &icon_path);
