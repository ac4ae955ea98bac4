#pragma once
// The CPF/CNPJ of a party (par.parcnpjcpf): what each register accepts, how it is stored
// (letters and digits only, letters upper-cased; "*" means "no document") and its mask.
#include "registers/parties/party/PapelParceiro.h"

#include <QString>

inline const QString SemDocumento = QStringLiteral("*");

// 11 digits (or 999.999.999-99) with both check digits right; a text of one repeated
// digit is refused.
bool CPFValido(const QString &texto);
// 14 digits (or 99.999.999/9999-99) with both check digits right; "00000000000000" is refused.
bool CNPJValido(const QString &texto);

// The document as stored: letters and digits only, letters upper-cased ("*" stays "*").
QString ReduzirDocumento(const QString &texto);

// The verdict of a register on a typed document.
struct TAvaliacaoDocumento {
    bool valido = false;
    QString mensagem;   // when not valid: "Informe um CPF válido." ...
    QString mascara;    // the edit mask of the kind it was taken for
};
// An empty document or "*" is valid with no mask (the caller skips the checks).
TAvaliacaoDocumento AvaliarDocumento(const QString &texto, TRegraDocumento regra);
