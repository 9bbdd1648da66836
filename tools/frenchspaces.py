#!/usr/bin/env python3
"""Puts the no-break spaces of French typography into the interface's French texts.

    tools/frenchspaces.py            # rewrites src/ and resources/translations/*.ts in place
    tools/frenchspaces.py --check    # lists the texts it would change, changes nothing

French parts "?", "!", ":" and ";" from the word before them, and guillemets from the words
inside them, by a blank that must not break: a no-break space (U+00A0). The texts are the
program's source texts: the string literals given to tr(), translate(), QT_TR_NOOP() and
QT_TRANSLATE_NOOP() in src/, and the translatable strings of the forms (.ui). A breakable blank
becomes a no-break space, a missing one is added. A colon or semicolon is taken where a blank or
the end of the text follows it (not in "C:\\" or "12:30"), a semicolon neither within
parentheses (a formula's arguments) nor at the end of a character reference ("&amp;").

Changing a source text changes its message in every .ts file: the same change is made to the
<source> of each .ts file, so that every translation stays with its message; run the
quillory_lupdate target afterwards, which then finds nothing new. The resources tests check the
texts with the same rule (Punctuation.FrenchTextsKeepTheirSignsWithTheirWords).
"""

import html
import pathlib
import re
import sys

NO_BREAK = "\u00a0"
ROOT = pathlib.Path(__file__).resolve().parent.parent
REFERENCE = re.compile(r"&#?\w+$")
TRANSLATION_CALL = re.compile(
    r'(?:\btr|\btranslate|\bQT_TRANSLATE_NOOP|\bQT_TR_NOOP)\s*\(\s*'
    r'(?:"(?:[^"\\]|\\.)*"\s*,\s*)?(?:"(?:[^"\\]|\\.)*"\s*)*$')


def fixed(text, escaped=False):
    """The text with its signs bound to their words; `escaped`: C++ literal text, whose escape
    sequences ("\\n", '\\"') count as the characters they stand for."""

    def char_after(at):
        if at + 1 >= len(text):
            return ""
        if escaped and text[at + 1] == "\\" and at + 2 < len(text):
            return {"n": "\n", "t": "\t", "r": "\r"}.get(text[at + 2], text[at + 2])
        return text[at + 1]

    out = []
    depth = 0
    for at, sign in enumerate(text):
        before = out[-1] if out else ""
        after = char_after(at)
        if sign == "(":
            depth += 1
        elif sign == ")":
            depth = max(0, depth - 1)
        if sign == "\u00bb" and before == " ":
            out[-1] = NO_BREAK
        elif sign in "?!:;" and at > 0:
            ends = (after == "" or after.isspace() or after == "<" or
                    (sign in "?!" and after in "?!\"')\u00bb"))
            skip = (not ends or before in (NO_BREAK, "?", "!") or
                    (sign == ";" and (depth > 0 or REFERENCE.search("".join(out)))))
            if not skip:
                if before == " ":
                    out[-1] = NO_BREAK
                else:
                    out.append(NO_BREAK)
        if before == "\u00ab" and sign == " ":
            sign = NO_BREAK
        out.append(sign)
    return "".join(out)


def blank_comments(source):
    """The C++ source with its comments blanked (same length), and its string literals' spans
    (inside the quotes), raw literals left out."""
    text = list(source)
    spans = []
    at, size = 0, len(source)
    while at < size:
        c = source[at]
        if source.startswith("//", at):
            while at < size and source[at] != "\n":
                text[at] = " "
                at += 1
        elif source.startswith("/*", at):
            end = source.find("*/", at + 2)
            stop = size if end < 0 else end + 2
            for i in range(at, stop):
                if source[i] != "\n":
                    text[i] = " "
            at = stop
        elif c == "R" and source.startswith('R"', at) and (at == 0 or not source[at - 1].isalnum()):
            open_at = source.find("(", at + 2)
            close = ")" + source[at + 2:open_at] + '"'
            end = source.find(close, open_at)
            at = size if end < 0 else end + len(close)
        elif c in "\"'":
            end = at + 1
            while end < size and source[end] != c and source[end] != "\n":
                end += 2 if source[end] == "\\" else 1
            if c == '"':
                spans.append((at + 1, end))
            at = end + 1
        else:
            at += 1
    return "".join(text), spans


def fix_cpp(source):
    blanked, spans = blank_comments(source)
    pieces, last, changes = [], 0, []
    for start, end in spans:
        # The call the literal belongs to, from the start of its line or statement.
        head = blanked[max(0, start - 1 - 400):start - 1]
        if not TRANSLATION_CALL.search(head):
            continue
        literal = source[start:end]
        new = fixed(literal, escaped=True)
        if new != literal:
            pieces.append(source[last:start])
            pieces.append(new)
            last = end
            changes.append((literal, new))
    pieces.append(source[last:])
    return "".join(pieces), changes


UI_STRING = re.compile(r'<string(?![^>]*notr="true")([^>]*)>([^<]*)</string>')


def fix_ui(source):
    changes = []

    def replace(match):
        text = html.unescape(match.group(2))
        new = fixed(text)
        if new == text:
            return match.group(0)
        changes.append((text, new))
        encoded = new.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        return "<string%s>%s</string>" % (match.group(1), encoded)

    return UI_STRING.sub(replace, source), changes


TS_SOURCE = re.compile(r"<source>(.*?)</source>", re.S)


def ts_escape(text):
    text = (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace("'", "&apos;").replace('"', "&quot;"))
    return text.replace(NO_BREAK, "&#xa0;")


def fix_ts(source):
    changes = []

    def replace(match):
        text = html.unescape(match.group(1))
        new = fixed(text)
        if new == text:
            return match.group(0)
        changes.append((text, new))
        return "<source>%s</source>" % ts_escape(new)

    return TS_SOURCE.sub(replace, source), changes


def main():
    check = "--check" in sys.argv[1:]
    files = sorted((ROOT / "src").rglob("*.cpp")) + sorted((ROOT / "src").rglob("*.h"))
    files += sorted((ROOT / "src").rglob("*.ui"))
    files += sorted((ROOT / "resources" / "translations").glob("*.ts"))
    total = 0
    for path in files:
        source = path.read_text(encoding="utf-8")
        fix = {".ui": fix_ui, ".ts": fix_ts}.get(path.suffix, fix_cpp)
        new, changes = fix(source)
        if not changes:
            continue
        total += len(changes)
        if check:
            for old, _ in changes:
                print("%s: %s" % (path.relative_to(ROOT), old))
        else:
            path.write_text(new, encoding="utf-8")
    print("%d text(s) %s" % (total, "to change" if check else "changed"), file=sys.stderr)
    return 1 if check and total else 0


if __name__ == "__main__":
    sys.exit(main())
