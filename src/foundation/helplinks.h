#pragma once

#include <QString>

// Links to the articles of the maker's online help. An article is named by an identifier
// "QLY" and four digits; its address is
//     https://<support host>/Customer/s/article/<id>?name=<id>&language=<language>
// with the support host a build setting and the language the interface language's locale code.

// The start of every article address.
QString help_article_base();
// The article address of an identifier (blanks and case ignored); empty unless it is a "QLY" one.
QString help_get_full_link(const QString &identifier);
// The same for a given interface language.
QString help_get_full_link(const QString &identifier, const QString &language);
// The identifier of an article address; empty for anything else.
QString help_get_short_link(const QString &address);
