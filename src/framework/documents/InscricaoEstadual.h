#pragma once
// State tax registration (inscrição estadual) checks, one check-digit rule per state.
#include <QString>

// The registration's digits and the two-letter state code in; 0 when valid, 1 when not
// (unknown state, wrong length or prefix, wrong check digits). For SP a leading "P" marks
// a rural producer's registration.
int ConsisteInscricaoEstadual(const QString &inscricao, const QString &uf);

// True when the registration is invalid for the state. The exact text "ISENTO" is never
// invalid; otherwise the registration is trimmed and reduced to its digits (for SP a leading
// "P" of a rural producer is kept).
bool InscricaoEstadualInvalida(const QString &inscricao, const QString &uf);
