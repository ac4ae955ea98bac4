#pragma once
// State tax registration (inscrição estadual) checks, one check-digit rule per state.
#include <QString>

// The registration's digits and the two-letter state code in; 0 when valid, 1 when not
// (unknown state, wrong length or prefix, wrong check digits). For SP a leading "P" marks
// a rural producer's registration.
int ConsisteInscricaoEstadual(const QString &inscricao, const QString &uf);

// "ISENTO" (exempt) in any case, with blanks around it.
bool InscricaoIsenta(const QString &inscricao);
// The registration as stored: "ISENTO" for any spelling InscricaoIsenta accepts, otherwise
// the text unchanged.
QString PadronizarIsento(const QString &inscricao);

// True when the registration is invalid for the state. "ISENTO" (InscricaoIsenta) is never
// invalid. Otherwise the trimmed registration may hold only digits and the punctuation the
// states print (".", "/", "-", blanks), plus for SP a leading "P" of a rural producer; any
// other character makes it invalid. Its digits are then checked by the state's rule.
bool InscricaoEstadualInvalida(const QString &inscricao, const QString &uf);
