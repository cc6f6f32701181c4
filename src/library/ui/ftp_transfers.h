#pragma once

// One FTP operation each, with its messages. They return whether it was done.

#include "library/ftp.h"

class QWidget;

namespace hrb::library {

/// Nothing, after a message, when the server cannot be reached.
std::optional<FtpSession> connect2ftp(QWidget* parent, const FtpAccount& account);

bool FtpGet(QWidget* parent, const FtpAccount& account, const QString& remote, const QString& local, TransferType type);
bool FtpPut(QWidget* parent, const FtpAccount& account, const QString& local, const QString& remote, TransferType type);
bool FptDelete(QWidget* parent, const FtpAccount& account, const QString& remote);
bool FtpCreateDir(QWidget* parent, const FtpAccount& account, const QString& new_pth);

/// Deletes the file of that name in the server's folder `con_fol`.
bool del_ftp(QWidget* parent, const FtpAccount& account, const QString& con_fol, const QString& name);

} // namespace hrb::library
