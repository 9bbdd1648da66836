/*
 * Supplies the user-visible formula texts as plain constants. QT_TRANSLATE_NOOP only marks a
 * literal for the translation tools and leaves it unchanged, so each constant stays French until
 * it is passed to host_tr() at the point of use. The French text is also the lookup key: rewording
 * one here loses its translation until the translation files follow.
 */
#pragma once

#include <QtGlobal>

// French source texts of the formula services, translated in the context "TarveloDatas"
// through host_tr().
namespace formula_text {

// Checker messages.
inline constexpr const char *not_correct = QT_TRANSLATE_NOOP("TarveloDatas", "n'est pas correct");
inline constexpr const char *quote_count =
    QT_TRANSLATE_NOOP("TarveloDatas", "le nombre de guillemets n'est pas correct");
inline constexpr const char *at_count =
    QT_TRANSLATE_NOOP("TarveloDatas", "le nombre de '@' n'est pas correct");
// %1: the faulty part of the formula.
inline constexpr const char *invalid_syntax =
    QT_TRANSLATE_NOOP("TarveloDatas", "La syntaxe est invalide : %1");
// %1: the character found right behind a reference. formula_is_valid() appends this text to
// invalid_syntax after " -> ", so "@83@2" names "@83@" in the first part and "2" in the second.
inline constexpr const char *problem_character =
    QT_TRANSLATE_NOOP("TarveloDatas", "Caractère problématique : %1");
inline constexpr const char *bracket_count =
    QT_TRANSLATE_NOOP("TarveloDatas", "le nombre de parenthèses n'est pas correct");
// The double underscore in the middle is intended: the keyword is _ELSE_ directly followed by
// _IF_.
inline constexpr const char *else_if_spelling =
    QT_TRANSLATE_NOOP("TarveloDatas", "La condition doit s'écrire _ELSE__IF_");
// The opening bracket is part of the required spelling, here and in if_spelling.
inline constexpr const char *else_spelling =
    QT_TRANSLATE_NOOP("TarveloDatas", "La condition doit s'écrire _ELSE_(");
inline constexpr const char *if_spelling =
    QT_TRANSLATE_NOOP("TarveloDatas", "La condition doit s'écrire _IF_(");
inline constexpr const char *bad_last_character =
    QT_TRANSLATE_NOOP("TarveloDatas", "La formule se termine par un caractère non valide");

// Labels of the outside functions and of their help.
inline constexpr const char *excel_function = QT_TRANSLATE_NOOP("TarveloDatas", "Fonction Excel");
// Like the other kind labels, meant for %1 of function_label, which gives "Fonction Python : " and
// the name.
inline constexpr const char *python_function = QT_TRANSLATE_NOOP("TarveloDatas", "Fonction Python");
inline constexpr const char *vbs_function = QT_TRANSLATE_NOOP("TarveloDatas", "Fonction VBS");
// %1: the function's kind label, %2: its name.
inline constexpr const char *function_label = QT_TRANSLATE_NOOP("TarveloDatas", "%1 : %2");
inline constexpr const char *argument = QT_TRANSLATE_NOOP("TarveloDatas", "Argument : %1");
inline constexpr const char *function_detail =
    QT_TRANSLATE_NOOP("TarveloDatas", "Détail de la fonction :");

// Conditions in the readable form.
inline constexpr const char *condition_if = QT_TRANSLATE_NOOP("TarveloDatas", "Si");
inline constexpr const char *condition_else = QT_TRANSLATE_NOOP("TarveloDatas", "Sinon");

// Formula field tooltips.
inline constexpr const char *select_reference = QT_TRANSLATE_NOOP(
    "TarveloDatas", "Sélectionner un attribut '@xxx@' et l'info-bulle affichera son nom !");
inline constexpr const char *no_number =
    QT_TRANSLATE_NOOP("TarveloDatas", "Aucun numéro trouvé dans le texte.");
inline constexpr const char *unknown_number =
    QT_TRANSLATE_NOOP("TarveloDatas", "Attention, Numéro d'attribut Inconnu !");

} // namespace formula_text
