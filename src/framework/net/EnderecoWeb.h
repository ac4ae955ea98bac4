#pragma once
// Web and e-mail addresses: opened in the desktop's browser or mail program, and downloads.
#include <QString>
#include <QUrl>

// Kind "H": "http://" + the address; any other kind: a new mail to the address with empty
// subject and body. An address that does not make a valid URL is refused with a warning.
QUrl UrlEnderecoWeb(const QString &endereco, const QString &tipo);
bool AbrirEnderecoWeb(const QString &endereco, const QString &tipo);

// Fetches the address into the file; true on success. The file is written only when the
// whole download arrived; a failure leaves any former file untouched.
bool BaixarArquivoURL(const QString &endereco, const QString &arquivo, int limiteMs = 60000);
