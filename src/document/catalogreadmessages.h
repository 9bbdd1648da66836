#pragma once

#include <QString>

class QStandardItem;

// The sentences the catalog reader tells the user about a catalog file: each names the element
// or the file, says what is wrong with it and what to do. Translated in the context
// "CatalogReadMessages"; what the reader found in detail goes to the log, not here.

// Where an element read into `parent` stands, to follow a noun: "au premier niveau du
// catalogue", "dans le dossier « Murs »", "dans l'ouvrage « Mur »".
QString catalog_place(const QStandardItem *parent);

// A folder without a name attribute, at `place`.
QString catalog_unnamed_folder(const QString &place);
// A link without a name attribute, at `place`.
QString catalog_unnamed_link(const QString &place);
// A material or a component whose code attribute `code_number` is empty or missing.
QString catalog_unnamed_element(const QString &place, const QString &code_number);
// An element with an attribute that has no number: the element is not read.
QString catalog_attribute_without_number(const QString &element, const QString &place);
// An attribute whose number is not a whole number: the attribute is dropped.
QString catalog_attribute_number_invalid(const QString &number, const QString &element);
// An element without any attribute: it is not read.
QString catalog_element_without_attributes(const QString &element, const QString &place,
                                           const QString &code_number);
// A material renamed from `name` to `new_name` because another material has that name.
QString catalog_duplicate_renamed(const QString &name, const QString &place,
                                  const QString &new_name);
// The catalog `path` could not be read, for the reason `reason` (a sentence).
QString catalog_unreadable(const QString &path, const QString &reason);
// The catalog `path` could not be opened, for the system's reason `reason` (a sentence).
QString catalog_cannot_open(const QString &path, const QString &reason);
