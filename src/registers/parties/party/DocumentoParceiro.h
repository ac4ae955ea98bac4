#pragma once
// The CPF/CNPJ of a party (par.parcnpjcpf): what each register accepts, how it is stored
// (letters and digits only, letters upper-cased; "*" means "no document") and its mask.
#include "registers/parties/party/PapelParceiro.h"

#include <QString>

inline const QString SemDocumento = QStringLiteral("*");

// 11 digits (or 999.999.999-99) with both check digits right; a text of one repeated
// digit is refused (ValidarCPFCNPJ).
bool CPFValido(const QString &texto);
// 14 characters (or 99.999.999/9999-99), numeric or alphanumeric (12 digits or letters, two
// digits; lower case taken as capitals), with both check digits right; a text of one
// repeated digit is refused (ValidarCPFCNPJ).
bool CNPJValido(const QString &texto);

// The document as stored: letters and digits only, letters upper-cased ("*" stays "*").
QString ReduzirDocumento(const QString &texto);

// The verdict of a register on a typed document.
struct TAvaliacaoDocumento {
    bool valido = false;
    QString mensagem;   // when not valid: "Informe um CPF válido." ...
    QString mascara;    // the edit mask of the kind it was taken for
};
// An empty document or "*" is valid with no mask (the caller skips the checks). A letter or
// digit outside ASCII ("５") makes the document invalid, never empty.
TAvaliacaoDocumento AvaliarDocumento(const QString &texto, TRegraDocumento regra);
