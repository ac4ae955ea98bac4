#pragma once
// The taxes of one item of a branch transfer: the check that the product has tax data for the
// pair of branches (the sending branch's price book for the receiving branch's state, the
// NCM, the tax group of the NCM and regime, the sending branch's regime), and the values of
// the item from its operation, the sending branch's stock row and the tax group.
#include "framework/core/Decimal.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

// What the check reads of a product: whether the pair of branches has the price book, the
// product's NCM, the tax group and regime of the NCM's row, the sending branch's regime.
struct TDadosTributacao {
    bool encontrado = false;
    QString ncm, empresa, nomeEmpresa;
    int grupo = 0, regimeTributacao = 0, regimeEmpresa = 0;
};
// The tax data of each product of a list, read in one statement (a product without any is
// absent or not "encontrado").
QHash<int, TDadosTributacao> LerDadosTributacao(int origem, int destino, const QList<int> &produtos);
// Raises the first missing piece of tax data, in the system's words.
void ConferirDadosTributacao(const TDadosTributacao &dados);
void VerificarDadosTributacao(int origem, int destino, int produto);

struct TTributosItem {
    Decimal valor, valorUnitario, unitarioBase;
    int cfop = 0;
    QString cst, csosn, cstIpi, cstPisCofins, beneficio;
    Decimal pautaIcms, aliqIcms, percReducaoBc, baseIcms, valorIcms, valorIsento, valorOutros;
    Decimal aliqCredSn, valorCredSn;
    Decimal aliqIcmsSt, pautaIcmsSt, percReducaoBcSt, baseIcmsSt, valorIcmsSt;
    Decimal aliqIpi, valorIpi;
    Decimal aliqPis, pautaPis, valorPis, aliqCofins, pautaCofins, valorCofins;
};

// The item's values: quantity in packagings, multiplier, unit value per base unit. Without a
// tax row the values stand and the taxes stay 0.
struct TItemTributavel {
    int produto = 0;
    Decimal qtde, multiplicador, unitario;
};
// Those of every item of a list, in its order, from one statement.
QList<TTributosItem> CalcularTributosItens(int origem, int destino, int operacao, const QList<TItemTributavel> &itens);
TTributosItem CalcularTributosItem(int origem, int destino, int operacao, int produto, const Decimal &qtde, const Decimal &multiplicador,
                                   const Decimal &unitario);

// The nfi columns of the values and taxes.
void PreencherColunasTributos(const TTributosItem &t, QList<std::pair<QString, QVariant>> &colunas);
