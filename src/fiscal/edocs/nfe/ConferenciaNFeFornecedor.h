#pragma once
// The checks of a supplier's NF-e file before any of its values is used, in this order: the
// size, no document type declaration nor entity, the root ("nfeProc" or "NFe"), the layout's
// schema (libxml2, never the network), the reading, the access key (44 digits, its check
// digit, and its CNPJ, model, series and number equal to the document's), the issuer's
// signature and, in an "nfeProc", the authority's protocol of that very key. A file that
// passes every check is harmless and the supplier's own, unchanged.
#include "fiscal/edocs/nfe/LeitorNFeFornecedor.h"

#include <QByteArray>
#include <QString>

// The largest file taken: an NF-e of 990 items is far below it.
inline constexpr qint64 TamanhoMaximoNFeFornecedor = 10 * 1024 * 1024;

// "" when the file passed and `nota` holds it; otherwise why it was refused, in the system's
// words (nota untouched). pastaSchemas: the folder of the layout's schemas.
QString ConferirNFeFornecedor(const QByteArray &xml, const QString &pastaSchemas, TNotaLidaNFe &nota);
