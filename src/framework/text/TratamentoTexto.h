#pragma once
// Text cleaning and searching shared by the whole program. Positions count from 1.
#include <QString>

QString RemoverEspacos(const QString &texto);             // without any blank
QString ApenasNumeros(const QString &texto);              // only "0".."9", in their order
QString ExtrairDigitos(const QString &texto);             // same as ApenasNumeros
QString ApenasAlfanumericos(const QString &texto);        // ASCII digits and letters, letters upper-cased
bool ContemLetras(const QString &texto);                  // some ASCII letter A-Z or a-z
bool ContemVirgula(const QString &texto);
int PosicaoVirgula(const QString &texto);                 // first ",", or the length when none
QString CompactarCaractereRepetido(const QString &texto, QChar caractere);
QString RetirarZerosEsquerda(const QString &texto);       // "0" for a text of zeros, "" for ""
// Without blanks, commas and points, left-padded with "0" up to the width (never cut).
QString CompletarZerosEsquerda(const QString &texto, int largura);
// The code of an item written "12 - CLIENTE" or "12 CLIENTE": the trimmed text up to its
// first "-" or blank, trimmed again.
QString CodigoDoTexto(const QString &item);
// Position of the last occurrence of the pattern, 0 when absent.
int UltimaPosicao(const QString &padrao, const QString &texto);
// Removes one term of an SQL text: mode "u" the last term (a parenthesised call counts as
// one), any other mode the first term up to the next blank or "," outside parentheses.
QString RemoverTermoSQL(const QString &texto, const QString &modo);
