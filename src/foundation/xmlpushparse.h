#pragma once

#include <QString>

#include <libxml/parser.h>

#include <memory>

class QFile;

// Streams an open XML file through a libxml2 push parser, chunk by chunk, so that neither a
// tree nor a copy of the file is held; the SAX handler sees the elements as they come.
// The parser is made with the file's first bytes, from which libxml2 tells the encoding (a
// byte order mark, or "<?xm" in UTF-16 or UTF-8): made without them, it takes every file for
// UTF-8 and refuses UTF-16 files that are well-formed. A byte order mark wins over the
// declaration's encoding. A handler without its own notation callback gets one that refuses a
// notation without identifier, as libxml2's own handler does.
class XmlPushParse
{
public:
    // `url` only names the file in the parser's errors.
    XmlPushParse(QFile &file, xmlSAXHandler *handler, void *user_data, const char *url);
    ~XmlPushParse();
    XmlPushParse(const XmlPushParse &) = delete;
    XmlPushParse &operator=(const XmlPushParse &) = delete;

    // Null when no parser could be made (or the file could not be read).
    xmlParserCtxtPtr context() const { return m_context; }
    // Parses to the end of the file, or until the parser stops or meets an error. False when
    // the file could not be read or there is no parser.
    bool run();
    // The run tells how far it is through the file (WorkPulse::Progress, in kibibytes): a busy
    // window shown meanwhile fills its bar, for a parse of minutes.
    void show_progress() { m_progress_shown = true; }
    // True while the parser is told that the file ends: an error raised then is that of a file
    // that ends before its document does.
    bool at_end() const { return m_at_end; }
    // False too when bytes of the file are not of its encoding: libxml2 then stops at them
    // without an error, as if the file ended there.
    bool well_formed() const { return m_context && m_context->wellFormed && !m_undecodable; }
    // Bytes the file's encoding cannot decode stopped the parse, at that line (from 1).
    bool undecodable() const { return m_undecodable; }
    int undecodable_line() const { return m_undecodable_line; }
    // Whether an error raised now stems from bytes the decoder could not take: it stopped at
    // them and the parser has used up the text decoded before them. An error met earlier in
    // the text has a cause of its own.
    bool stopped_at_undecodable_bytes() const;
    // The encoding the parser decodes the file with (the byte order mark's, else the
    // declared one, else UTF-8), as libxml2 names it.
    QString encoding() const;

    // The user data a structured error handler (the handler's serror) belongs to. libxml2
    // hands it the parser's user data for parse errors, but the parser context itself for the
    // validity errors of a document type (a repeated value in an attribute list): the data is
    // taken from the error's parser context, whichever path the error came through.
    static void *error_user_data(void *argument, const xmlError *error);
    // Whether an error leaves the file well-formed: namespace slips and validity errors of a
    // document type, which touch nothing a catalog holds.
    static bool leaves_well_formed(const xmlError &error);

private:
    QFile &m_file;
    xmlParserCtxtPtr m_context = nullptr;
    bool m_at_end = false;
    bool m_progress_shown = false;
    bool m_undecodable = false;
    int m_undecodable_line = 0;

    // Whether the decoder of the file's encoding failed on the bytes handed so far (all of
    // them once the parser is told the file ends).
    bool decoder_failed();
    bool decoder_stopped() const;
};
