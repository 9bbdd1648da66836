#pragma once

#include <QString>

#include <functional>

// Asks whether to save the changes, answered "Ok" or `no_text`. True when the changes are
// dropped or `save` succeeds; false when the question is closed or the save fails, so that the
// caller keeps its window open.
bool ask_save_changes(const QString &question, const QString &no_text,
                      const std::function<bool()> &save);
