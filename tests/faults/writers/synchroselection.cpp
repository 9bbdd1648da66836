// The library synchronisation's choice of attributes saved to a file of the user's (the
// export button of the synchronisation window).
#include "../writercase.h"
#include "sampleworld.h"

#include "foundation/elementkinds.h"
#include "foundation/jsontools.h"
#include "foundation/ui/browser.h"
#include "library/libraryforms.h"
#include "library/librarysynchro.h"
#include "mainwindow/mainwindow.h"

#include <QFileDialog>
#include <QPushButton>

namespace {

// Relative to the world's root; world.path() makes it a real path, in the arrangement as in the
// action.
const QString target = sample_world::documents + QStringLiteral("Exports/synchro.ini");

WriterCase synchro_selection()
{
    WriterCase writer;
    writer.name = QStringLiteral("synchronisation choice export");
    writer.arrange = [](WriterWorld &world) {
        sample_world::arrange(world);
        // The export replaces a file already there. Its content differs from the selection shown
        // below, so a write that never landed can be told from a finished one.
        write_bytes(world.path(target),
                    R"({"folders_list": [], "materials_list": ["202"], "components_list": []})");
    };
    writer.act = [](WriterWorld &world) {
        Mainwindow window(false, true, world.path(sample_world::catalog));
        if (window.start_failed())
            return false;
        LibrarySynchro dialog(&window, window.tarvelo_datas);
        dialog.show_synchro({}, {{folder_code, {QStringLiteral("207")}},
                                 {material_code, {QStringLiteral("202"), QStringLiteral("207")}}});
        const QString path = world.path(target);
        // Answers the file picker in the user's place. The path is captured by value, so the
        // responder doesn't hang on a local variable.
        Browser::set_responder([path](QFileDialog &picker) {
            picker.selectFile(path);
            return true;
        });
        dialog.ui->bt_export->click();
        // The responder is set on the class, not on this dialog, and would otherwise answer
        // pickers opened later.
        Browser::set_responder(nullptr);
        // Both sides are compared as parsed JSON, so spacing and key order don't matter.
        return json_parse(read_bytes(path)) == dialog.synchro_save_selections();
    };
    writer.targets = QStringList{target};
    return writer;
}

const bool registered = register_writer(synchro_selection());

} // namespace
