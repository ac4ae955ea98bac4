#pragma once
// The cheque number typed in the settlement and renegotiation grids: six digits, not all
// zero, or a CMC-7 line read by the cheque reader (bank, agency, account and number).
#include "framework/documents/LinhaCMC7.h"

#include <QString>
#include <optional>

class TCampo;

// The number typed in the grid, kept by the document-number fields when they are validated.
inline QString NumeroChequeDigitado;

// What the typed text is.
struct TAnaliseNumeroCheque {
    enum Tipo { Valido, LinhaCMC7, LinhaCMC7Invalida, Invalido } tipo = Invalido;
    std::optional<TLinhaCMC7> linha;   // for LinhaCMC7
};
// A 34-character text shaped as a CMC-7 line (separators at 1, 10, 21 and 34).
bool FormatoLinhaCMC7(const QString &texto);
TAnaliseNumeroCheque AnalisarNumeroCheque(const QString &texto);

inline const QString MensagemNumeroChequeInvalido = QStringLiteral("O Número do cheque deve ter um formato de 6 dígitos - 000000.");

// For a charge type of kind "CH": a CMC-7 line fills bank, agency, account and the number;
// a number that is not six digits (or is zero) is refused with the information message; a
// refused or unreadable entry clears the field and cancels the edit (Abortar). Nothing
// happens when NumeroChequeDigitado is empty or the charge type is not a cheque.
void ValidarNumeroCheque(TCampo &campo, int tipoCobranca, TCampo &banco, TCampo &agencia, TCampo &conta);
