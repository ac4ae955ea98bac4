#pragma once
// The batch texts of an issued outgoing invoice's items (nfi.nfi_lote): the invoices of the
// company one may look up, one invoice with its items, the typed texts saved in one
// transaction by each item's own key, and the batch-control report ("CtrlLote" up to 12
// items, "CtrlLote2" beyond), drawn in code.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

struct ItemControleLote {
    int nficod = 0;
    int produto = 0;
    QString referencia, descricao, unidade;
    Decimal quantidade;
    QString lote;
};

struct NotaControleLote {
    int nfcod = 0;
    int numero = 0;
    QString serie;
    int cliente = 0, operacao = 0, carregamento = 0, transportadora = 0, vendedor = 0;
    QString nomeCliente, nomeOperacao, nomeTransportadora, nomeVendedor;
    QDate emissao, saida;
    QString tipoFrete;   // "CIF" / "FOB"
    Decimal pesoBruto, pesoLiquido, volumes;
    QList<ItemControleLote> itens;
};

namespace ControleLote {

// The search over the company's outgoing invoices (operation nature "S"), by the number's
// text ("like :0"); the first column is the invoice's key.
QString SqlPesquisa(int empresa);

// The invoice of the company with its items; raises "Nota fiscal não encontrada." otherwise.
NotaControleLote Carregar(int nfcod, int empresa);

// Writes each item's batch text in one transaction (all or none); raises on failure.
void GravarLotes(int nfcod, const QList<ItemControleLote> &itens);

// The report's name for the invoice's item count: "CtrlLote" up to 12, "CtrlLote2" beyond.
QString RelatorioControleLote(int quantidadeItens);

// Registers both reports (once at start-up).
void RegistrarRelatoriosControleLote();

// Prints the invoice's batch control through the report preview; with no invoice shown,
// "Nestas condições não há o que ser impresso." (information).
void Imprimir(int nfcod, int empresa);

} // namespace ControleLote
