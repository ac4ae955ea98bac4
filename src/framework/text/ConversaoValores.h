#pragma once
// Converters between the one-letter codes kept in the database and the program's values,
// and the conditional choices. The pairs are given by position in two parallel lists.
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The text paired with the value that compares equal; "" when none (the last match wins).
QString ConverterValorParaTexto(const QVariant &valor, const QStringList &textos, const QVariantList &valores);
// The value paired with the text that matches without regard to case (the last match wins);
// when none matches, *encontrado is false and the result is the first value (or empty).
QVariant ConverterTextoParaValor(const QString &texto, const QStringList &textos, const QVariantList &valores,
                                 bool *encontrado = nullptr);
// The integer paired with the equal value; -1 when none.
int ConverterValorParaInteiro(const QVariant &valor, const QList<int> &inteiros, const QVariantList &valores);
// The value paired with the integer, as ConverterTextoParaValor.
QVariant ConverterInteiroParaValor(int inteiro, const QList<int> &inteiros, const QVariantList &valores,
                                   bool *encontrado = nullptr);

// True/False as "S"/"N".
QString BooleanoParaSN(bool valor);

// Issue kind of an invoice: 0 issued by the company ("P"), 1 issued by another party ("T").
enum TipoEmissaoNF : int { teNFPropria = 0, teNFTerceiros = 1 };
QString TipoEmissaoNFParaCodigo(int tipo);          // "" for an unknown kind
int CodigoParaTipoEmissaoNF(const QString &codigo); // 0 for a text that is neither "P" nor "T"

// Conditional choice: the value for true first, then the value for false.
inline int SeEntaoInteiro(bool condicao, int seVerdadeiro, int seFalso) { return condicao ? seVerdadeiro : seFalso; }
inline bool SeEntaoBooleano(bool condicao, bool seVerdadeiro, bool seFalso) { return condicao ? seVerdadeiro : seFalso; }
inline Decimal SeEntaoReal(bool condicao, const Decimal &seVerdadeiro, const Decimal &seFalso)
{
    return condicao ? seVerdadeiro : seFalso;
}
inline QDateTime SeEntaoReal(bool condicao, const QDateTime &seVerdadeiro, const QDateTime &seFalso)
{
    return condicao ? seVerdadeiro : seFalso;
}
inline QString SeEntaoTexto(bool condicao, const QString &seVerdadeiro, const QString &seFalso)
{
    return condicao ? seVerdadeiro : seFalso;
}
