#pragma once

#include <QString>

class AttributesDict;
class QStandardItemModel;

// Reader and writer of the host's assigned-library file `ktlg.xml` (and of its favourite
// copies), to and from the editor's two-column model. No widgets: the editor tells the user.
class KtlgFile
{
public:
    enum class LoadResult
    {
        ok,
        unreadable, // missing or not parsable: logged only
        no_makro,   // parsed but without any MakroTyp: the model is left as it was
    };

    // Fills `model` (cleared first) with the kinds and entries that pass the tables' tests.
    static LoadResult ktlg_load(const QString &file_path, QStandardItemModel &model,
                                const AttributesDict &attributes);
    // The document for the model; `version_int` is the host version as a number (-1 unknown).
    static QByteArray ktlg_bytes(const QStandardItemModel &model, int version_int);
    // Backup of an existing file, then the document written through a temporary file.
    static bool ktlg_save(const QString &file_path, const QStandardItemModel &model,
                          int version_int, bool message = true);

    // Resets the header labels of an empty model.
    static void ktlg_model_prepare(QStandardItemModel &model);
};
