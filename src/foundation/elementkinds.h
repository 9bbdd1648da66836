#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Catalog element kinds. The code is the language-independent text stored under type_role of
// every catalog cell; the code lists hold, in lower case, the words naming the kind in the
// supported languages, so that a type written in another language is recognised.

inline const QString folder_code = QStringLiteral("Folder");
inline const QString material_code = QStringLiteral("Material");
inline const QString component_code = QStringLiteral("Component");
inline const QString link_code = QStringLiteral("Link");
inline const QString attribute_code = QStringLiteral("Attribute");

// The Russian words of the material, component, link and attribute lists begin with a Latin
// letter, as the databases that use them write them.
extern const QStringList folder_code_list;
extern const QStringList material_code_list;
extern const QStringList component_code_list;
extern const QStringList link_code_list;
extern const QStringList attribute_code_list;

inline const QString folder_icon = QStringLiteral(":/Images/folder.png");
inline const QString material_icon = QStringLiteral(":/Images/material.png");
inline const QString component_icon = QStringLiteral(":/Images/component.png");
inline const QString link_icon = QStringLiteral(":/Images/link.png");
inline const QString attribute_icon = QStringLiteral(":/Images/attribute.png");

// Element-kind filter that the catalog tree views apply to type_role, so that attribute rows
// never show as tree rows; empty in a debug build, which shows them.
extern const QString pattern_filter;

// The kind code named by a word of any supported language (compared in lower case), or an
// empty text when the word names no kind.
QString element_kind_from_word(const QString &word);

// Fonts of the element cells: materials bold, components and links italic, the rest plain.
QFont bold_font();
QFont italic_font();
// The font of a cell of the given kind code.
QFont element_kind_font(const QString &code);
