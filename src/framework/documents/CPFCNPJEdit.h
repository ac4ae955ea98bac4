#pragma once
// CPF/CNPJ checks bound to an edit.
#include <QChar>

class QLineEdit;

// Checks the edit's text (see ValidarCPFCNPJ). Valid: the number is written back punctuated
// (an alphanumeric CNPJ in capitals, "12.ABC.345/01DE-35"). Invalid: warns "Informe CPF
// válido." or "Informe CNPJ válido.", empties the edit and focuses it. Returns the validity.
bool ValidarCPFCNPJEdit(QLineEdit *edit, QChar tipo);

// Sets the edit's input mask from its content (MascaraCPFCNPJ); an empty edit is left alone.
void AjustarMascaraCPFCNPJ(QLineEdit *edit);
