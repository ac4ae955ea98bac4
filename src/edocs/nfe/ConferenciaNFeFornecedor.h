#pragma once
// The checks of a supplier's NF-e file before any of its values is used, in this order: the
// size, no document type declaration nor entity, the root ("nfeProc" or "NFe"), the layout's
// schema (libxml2, never the network), the reading, the access key (44 digits, its check
// digit, and its CNPJ, model, series and number equal to the document's), the issuer's
// signature and, in an "nfeProc", the authority's protocol of that very key. A file that
// passes every check is harmless and unchanged; whether the signing certificate is the
// issuer's is told in the note read (avisoCertificado), for the user to decide.
#include "edocs/nfe/LeitorNFeFornecedor.h"

#include <QByteArray>
#include <QString>

// The largest file taken: an NF-e of 990 items is far below it.
inline constexpr qint64 TamanhoMaximoNFeFornecedor = 10 * 1024 * 1024;

// "" when the signing certificate carries a CNPJ of the issuer's company (the same CNPJ root,
// as the authority holds); otherwise why not, in the system's words (another company's CNPJ,
// or none at all: a signature bound to no company): a finding for the user to decide on, not
// a refusal.
QString AvisoCertificadoEmitente(const QString &cnpjCertificado, const QString &emitente);

// "" when the file passed and `nota` holds it; otherwise why it was refused, in the system's
// words (nota untouched). pastaSchemas: the folder of the layout's schemas.
QString ConferirNFeFornecedor(const QByteArray &xml, const QString &pastaSchemas, TNotaLidaNFe &nota);
