#pragma once

#include <QString>

class QStandardItemModel;
class QWidget;
class TarveloDatas;

// The Excel export command of the main window: asks for the target workbook, writes the
// catalog tree into it behind the busy window, tells the user and opens the workbook.
void export_excel_command(QWidget *parent, const TarveloDatas *tarvelo_datas,
                          const QStandardItemModel *model);

// Writes the tree into the workbook at `path`, then tells the user: on success the message,
// then the workbook opened with its program (or, when it cannot be opened, where it was
// written); on failure the error with its reason.
bool export_excel_run(const TarveloDatas *tarvelo_datas, const QStandardItemModel *model,
                      const QString &path);
