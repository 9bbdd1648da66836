#!/usr/bin/env python3
"""Draws the program's pictures and writes them, with their resource file, to src/resources/.

    tools/icons/make_icons.py

SVG icons are written as they are drawn; PNG pictures are rendered by rsvg-convert (Debian
package librsvg2-bin) with the system's DejaVu fonts. The output is committed, so building the
program needs neither this script nor its tools."""

import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import flags  # noqa: E402
import icons  # noqa: E402
import rooms  # noqa: E402
from svg import document  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RESOURCES = os.path.join(ROOT, "src", "resources")
IMAGES = os.path.join(RESOURCES, "images")
QRC = os.path.join(RESOURCES, "icons.qrc")

LANGUAGES = ("cs", "de", "en", "es", "fr", "hr", "it", "ro", "ru", "sk", "sl")

# Every picture the program names, by group; the names (letter case included) are fixed.
EXPECTED = [
    # element kinds
    "folder.png", "material.png", "component.png", "link.png", "attribute.png",
    # tree and view
    "hierarchy_add_child.svg", "hierarchy_add_where.svg", "hierarchy_show_item.svg",
    "selection_all.png", "selection_1.png", "expand_all.png", "collapse_all.png",
    "description_on.svg", "description_off.svg", "detail_show.svg", "detail_hide.svg",
    "move_up.svg", "move_down.svg", "merge.png",
    # editing and search
    "add.svg", "delete.svg", "copy.svg", "cut.svg", "paste.svg", "rename.svg", "undo.svg",
    "redo.svg", "text_copy.svg", "format.png", "select_all.svg", "select_none.svg", "filter.svg",
    "search.svg", "search_clear.svg", "search_replace.svg", "formula_error_search.svg",
    # files, catalogs and program
    "save.svg", "save_as.svg", "open.svg", "open_catalog.svg", "open_text_editor.svg",
    "browse.svg", "refresh.png", "reset.svg", "update.png", "update_cat.svg", "exit.png",
    "options.svg", "tool.svg", "menu.svg", "menu.png", "catalog.svg", "recent.svg",
    "convert_bdd.svg", "demo.png", "std.png", "etc.png", "usr.png", "pdf.png", "excel.svg",
    "image.svg", "email.png", "tarvelo.svg", "qly.svg", "vxp.svg",
    # states and controls
    "information.svg", "help.png", "valid.svg", "warning.svg", "error.png", "lock.svg",
    "none.svg", "empty.png", "on.svg", "off.svg", "spin_up.svg", "spin_down.svg",
    "calendar.svg", "calendar_up.svg", "calendar_down.svg", "windows_close_hover.png",
    "checkbox_on.png", "checkbox_off.png", "checkbox_on_hover.png", "checkbox_off_hover.png",
    "checkbox_disabled.png",
    # attributes, models and order
    "attribute_add.png", "attribute_add_auto.png", "attribute_editable.svg",
    "attribute_model_save.svg", "attribute_model_show.svg", "favorite_open.svg",
    "favorite_save.svg", "order_custom.png", "order_custom2.png", "19.png", "91.png", "az.png",
    "za.png", "property.png",
    # formulas
    "formula.svg", "formula_favorite.svg", "formula_object.svg", "formula_trade.svg",
    "formula_finish.svg", "function.png", "operator.png", "brackets_color.png",
    # graphic attributes
    "style.svg", "line.svg", "pen.svg", "color.png", "hatching.svg", "pattern.svg",
    "surface.svg", "layer.png",
    # rooms
    "room.svg", "room_floor.png", "room_baseboard.png", "room_wall.png", "room_ceilling.png",
    "room_other.png", "room_schema.png",
    *[f"room_{number}_{language}.png" for number in (231, 233, 235) for language in LANGUAGES],
    # language flags
    "AU.png", "CA.png", "CH.png", "CS.png", "DE.png", "EN.png", "ES.png", "FR.png", "HR.png",
    "IT.png", "RO.png", "RU.png", "SK.png", "SL.png",
    # external databases
    "external_bdd_all.png", "external_bdd_show.svg", "external_bdd_option.svg",
    "external_bdd_material_url.png", "external_bdd_component_url.png", "external_bdd_zorv.png",
    "external_bdd_zorv_c.png", "external_bdd_pendrix.png", "external_bdd_dunmere.png",
    "external_bdd_vantrel.png", "external_bdd_gimi.png", "external_bdd_capmi.png",
    "external_bdd_progemi.png", "external_bdd_synermi.png", "external_bdd_pravia.png",
    "external_bdd_aj_soft.png", "external_bdd_acca.png", "external_bdd_ts.png",
    "external_bdd_mxdb.png",
]


def drawings():
    """File name -> (draw function, width, height) of every picture."""
    table = dict(icons.ICONS)
    for name in flags.FLAGS:
        table[name] = (flags.flag(name), flags.WIDTH, flags.HEIGHT)
    table.update(rooms.pictures(LANGUAGES))
    return table


def render(name, draw, width, height, scratch):
    source = document(width, height, draw())
    target = os.path.join(IMAGES, name)
    if name.endswith(".svg"):
        if "<text" in source:
            raise ValueError(f"{name}: SVG icons draw their letters with shapes, not text")
        with open(target, "w", encoding="utf-8") as handle:
            handle.write(source)
        return
    drawing = os.path.join(scratch, name + ".svg")
    with open(drawing, "w", encoding="utf-8") as handle:
        handle.write(source)
    subprocess.run(["rsvg-convert", "--width", str(width), "--height", str(height),
                    "--output", target, drawing], check=True)


def write_qrc(names):
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '    <qresource prefix="/Images">']
    lines += [f'        <file alias="{name}">images/{name}</file>' for name in sorted(names)]
    lines += ['    </qresource>', '</RCC>', '']
    with open(QRC, "w", encoding="utf-8") as handle:
        handle.write("\n".join(lines))


def main():
    if len(EXPECTED) != 189 or len(set(EXPECTED)) != 189:
        sys.exit("the list of pictures must hold 189 distinct names")
    table = drawings()
    missing = sorted(set(EXPECTED) - set(table))
    extra = sorted(set(table) - set(EXPECTED))
    if missing or extra:
        sys.exit(f"drawings and list differ: missing {missing}, extra {extra}")
    if shutil.which("rsvg-convert") is None:
        sys.exit("rsvg-convert is missing: apt-get install librsvg2-bin")

    os.makedirs(IMAGES, exist_ok=True)
    for stale in set(os.listdir(IMAGES)) - set(EXPECTED):
        os.remove(os.path.join(IMAGES, stale))
    only = set(sys.argv[1:])
    with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor() as pool:
        jobs = [pool.submit(render, name, *table[name], scratch)
                for name in EXPECTED if not only or name in only]
        for job in jobs:
            job.result()
    write_qrc(EXPECTED)
    print(f"{len(EXPECTED)} pictures in {os.path.relpath(IMAGES, ROOT)}")


if __name__ == "__main__":
    main()
