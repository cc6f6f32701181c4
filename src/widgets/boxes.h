#pragma once

// Message boxes and file dialogs. All are modal and show plain text; an empty title becomes the program's name.

#include <QString>

#include <optional>

class QWidget;

namespace hrb {

/// With `seconds` above 0 the box closes by itself.
void tell(QWidget* parent, const QString& text, const QString& title = {}, int seconds = 0);
void warn(QWidget* parent, const QString& text, const QString& title = {}, int seconds = 0);

enum class Answer { yes, no, cancel, retry };

struct AskOptions {
    bool default_no = false; ///< Enter answers "Nie"
    int seconds = 0;         ///< above 0, the box closes by itself as if by Esc
};

/// "Tak" or "Nie"; Esc is "Nie".
bool ask(QWidget* parent, const QString& text, const QString& title = {}, AskOptions options = {});
/// "Tak", "Nie" or "Anuluj"; Esc is "Anuluj".
Answer ask_or_cancel(QWidget* parent, const QString& text, const QString& title = {}, AskOptions options = {});
/// True for "Ponów", false for "Anuluj".
bool ask_retry(QWidget* parent, const QString& text, const QString& title = {}, int seconds = 0);

/// `start` is a folder or a proposed file; `filter` is like "Zdjęcia (*.jpg *.png)".
std::optional<QString> choose_file(QWidget* parent, const QString& title, const QString& start = {},
                                   const QString& filter = {}, const QString& accept_caption = {});
std::optional<QString> choose_folder(QWidget* parent, const QString& title, const QString& start = {});

} // namespace hrb
