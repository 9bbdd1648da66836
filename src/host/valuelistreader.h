#pragma once

#include "valuelist.h"

#include <QString>

// Reads the value list files "attrib_<number>.asw" with which a project or the host's Std
// folder adds values to attribute choice lists.
class ValueListReader
{
public:
    // Every list of the folder "asw" in `user_folder` (the catalog's user data folder). False,
    // with `asw_dict` emptied, when that folder does not exist.
    static bool tarvelo_asw_all_loading(const QString &user_folder, AswDict &asw_dict);

    // One file. Its lines are read without duplicates in plain text order (the file's own
    // order is lost): "#" lines are comments, "index|value" gives a value with its index,
    // a line without "|" a value without index; the first occurrence of a value wins.
    static ValueList tarvelo_asw_loading(const QString &asw_file_path);
};
