#pragma once
// What the tax boxes of the entry item panel recompute when the user leaves them. Every
// box is a text: one that is not a number counts as 0. Results are money rounded to two
// places with a half taken to the even cent.
#include "framework/core/Decimal.h"

#include <QString>

// Money of an entry item: two places, a half to the even digit.
Decimal ArredondarEntrada(const Decimal &valor);
// The number a box holds; a text that is not a number is 0.
Decimal NumeroCaixa(const QString &texto);
// "#0.00" of the item boxes ("18,00").
QString TextoCaixa(const Decimal &valor);

// "Valor ICMS": quantity x pauta / 100 when the pauta is above 0, else base x rate / 100.
Decimal CalcularValorICMSEntrada(const Decimal &quantidade, const Decimal &pauta, const Decimal &base, const Decimal &aliquota);
// "Vl. Outros": value - discount - ICMS base, 0 when value - base is negative.
Decimal CalcularValorOutrosEntrada(const Decimal &valor, const Decimal &desconto, const Decimal &base);
// "Valor Cred" of the Simples credit: (value - discount) x rate / 100.
Decimal CalcularCreditoSNEntrada(const Decimal &valor, const Decimal &desconto, const Decimal &aliquota);
// "Valor ICMS ST": quantity x ST pauta / 100 when above 0, else ST base x ST rate / 100.
Decimal CalcularValorICMSSTEntrada(const Decimal &quantidade, const Decimal &pauta, const Decimal &base, const Decimal &aliquota);
// "Valor IPI", "Vl. PIS", "Vl. COFINS": quantity x pauta / 100 when the pauta is above 0,
// else (value - discount) x rate / 100.
Decimal CalcularValorPorValorEntrada(const Decimal &quantidade, const Decimal &pauta, const Decimal &valor, const Decimal &desconto,
                                     const Decimal &aliquota);

// The texts of the item panel's boxes the exits read and write.
struct TCaixasTributoEntrada {
    QString Qtde, Valor, Desconto;
    QString AliqICMS, PautaICMS, BCICMS, VLICMS, VlOutros;
    QString AliqCredSN, VlCredSN;
    QString AliqICMSST, PautaICMSST, BCST, VLICMSST;
    QString AliqIPI, PautaIPI, VLIPI;
    QString AliqPis, PautaPis, VlPis, AliqCofins, PautaCofins, VlCofins;
};

// The exits: ICMS (rate, base, pauta and the FCP boxes) writes VLICMS and VlOutros.
void SairCaixaICMS(TCaixasTributoEntrada &c);
void SairCaixaCreditoSN(TCaixasTributoEntrada &c);
void SairCaixaICMSST(TCaixasTributoEntrada &c);
// IPI reads the quantity strictly: a text that is not a number raises "'x' is not a valid
// floating point value" and writes nothing.
void SairCaixaIPI(TCaixasTributoEntrada &c);
void SairCaixaPis(TCaixasTributoEntrada &c);
void SairCaixaCofins(TCaixasTributoEntrada &c);

// A box read strictly: raises the platform's conversion error for a text that is not a number.
Decimal NumeroEstrito(const QString &texto);
