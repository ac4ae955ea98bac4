#pragma once
// The pre-printed bank slips of six banks (Banco do Brasil 1, Caixa 104, Bradesco 237, Real 356,
// HSBC 399, Unibanco 409): each slip a fixed run of text lines (CP1252, CR LF) closed by a form
// feed, its instruction lines from the bank's configuration in `boleto` (the company's `tbe`
// row of the instalment's charge type, else the bank's lowest `bolcod`) or the defaults (fee
// 2 %, interest 6 % a month, Bradesco 8 %, protest after 5 days). The forms carry barcode and
// line pre-printed; a slip whose values the bank cannot process is refused by name.
#include "framework/core/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

class TDataSet;

struct TConfiguracaoBoleto {
    bool encontrada = false;
    Decimal multa, juros;   // percentages as the register keeps them (2 = 2 %)
    int diasProtesto = 0;
    QStringList linhas;     // bollin1..bollin6
};

// The configuration of the bank for the company and the charge type (see above).
TConfiguracaoBoleto LerConfiguracaoBoleto(int empresa, int tipoCobranca, int banco);

struct TDadosBoleto {
    int banco = 0;
    QDate vencimento, emissao;
    QString documento;
    Decimal valor;
    QString sacado, cnpjcpf, rua, bairro, cep, municipio, uf;
    QString carregamento, rca, apelido;
    QString nossoNumero;
};

// The refusal of a slip whose values the bank cannot process ("" when it can): a value beyond
// the barcode's ten digits of cents, a due date without a factor, an our-number longer than the
// bank's field.
QString RecusaBoleto(const TDadosBoleto &b);

// One slip in the layout of its bank (empty for a bank without one).
QByteArray TextoBoleto(const TDadosBoleto &b, const TConfiguracaoBoleto &configuracao);

// "COBRAR R$ 6,00 DE MULTA APOS VENCIMENTO." and the daily interest line.
QString LinhaMultaBoleto(const Decimal &valor, const Decimal &percentual);
QString LinhaJurosBoleto(const Decimal &valor, const Decimal &percentualMensal);

bool BancoComLayoutBoleto(int banco);

struct TResultadoBoletos {
    QByteArray dados;      // the slips, each closed by a form feed
    QStringList avisos;    // what did not print and why
    int impressos = 0;
};

// The rows in the layouts of their banks (each row's tcban): with a mark column only the rows
// marked "X" of the bank; without, every row. Rows of a bank without a layout, of Banco do Brasil
// without its configuration, and refused slips print nothing and are named in the notices.
TResultadoBoletos BoletosDasLinhas(TDataSet &linhas, const QString &marca, int banco, int empresa);
