#pragma once
// The save and exclusion of an import proposal without its window: header, items and
// expenses in one transaction, the save-time adjustments of the items, a refused save of a
// proposal another station saved after it was read, the expense codes after the highest
// stored one, and the server's unit costs worked out after the commit.
#include "framework/core/Decimal.h"

#include <QMap>
#include <QString>
#include <QList>

struct TItemPropostaImportacao {
    int produto = 0, embalagem = 0;
    Decimal quantidade, valor, frete;
    // the other typed columns of the item by name (only the names of ColunasValorItemProposta)
    QMap<QString, QVariant> valores;
};

struct TDespesaPropostaImportacao {
    int codigo = 0; // 0: new, numbered at the save after the highest stored code
    int tipo = 0;   // pitop
    Decimal cambio, valor;
};

struct TPropostaImportacao {
    int codigo = 0, empresa = 0, fornecedor = 0, cliente = 0;
    int versao = 0; // as read; the save refuses a proposal saved since
    QString numero, numeroProcesso, observacao, situacao;
    Decimal cambioFOB, cambioFrete, ptax, dolarPtax, taxaFuel, taxaOrigem, valorProdutos, frete, outrasDespesas,
        pesoBruto, pesoLiquido;
    int adicoes = 0;
    bool fornecedorEstrangeiro = false;
    QList<TItemPropostaImportacao> itens;
    QList<TDespesaPropostaImportacao> despesas;
};

// The numeric columns of an item a window may type.
const QStringList &ColunasValorItemProposta();
// The columns of an item the save works out (other expenses, origin-fee share, unit values,
// insurance): read back with the proposal so that the list and its totals show them.
const QStringList &ColunasCalculadasItemProposta();
// The columns of an item no window sets (ICMS ST, IOF, pauta values and the like): read with
// the proposal and written back as read by every save.
const QStringList &ColunasLevadasItemProposta();

// Whether the supplier's country is outside Brazil (not 1058).
bool FornecedorEstrangeiroProposta(int fornecedor);

// Checks and saves; new proposals take their code from pi_picod_seq and the server's time.
// Applies to `proposta` what the save set (code, version, adjusted items, expense codes).
// The unit costs are worked out after the commit; their failure leaves the proposal saved
// and is returned as the message to show ("" when none).
QString GravarPropostaImportacao(TPropostaImportacao &proposta, const void *dono);

// Marks the proposal excluded ("EX") and recalculates the company's blocked stock in the
// same transaction; an excluded proposal or one of another company is refused.
void ExcluirPropostaImportacao(int codigo, int empresa, const void *dono);

// Reads a saved proposal with its items (in their order) and expenses.
TPropostaImportacao LerPropostaImportacao(int codigo, int empresa);
