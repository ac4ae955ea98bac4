#pragma once
// The analysis of a blind conference without its window: each product and packaging of the
// conference's loading (or order) with its count and what its orders serve, the items that
// hold it, the spread of each count over those items, the checks before the release and the
// release itself.
#include "framework/core/Decimal.h"
#include "logistics/conference/LiberacaoConfCega.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

struct TItemAnalise {
    int Pedido = 0;
    QString Status;          // pvsta
    QDateTime Data;          // pvcadhorario
    Decimal Pedida;          // pviqtde
    Decimal Atendida;        // pviqtdeate
    Decimal Carregada;       // pviqtdeatecar, as corrected in the window
};

struct TProdutoAnalise {
    QString CodBarras;
    int Produto = 0;
    int Embalagem = 0;
    QString Descricao;
    QString EmbalagemDes;
    std::optional<Decimal> Separada;   // the count; nothing when the product was not counted
    Decimal Romaneio;                  // what the orders serve
    bool Diferente = false;            // count (0 when none) differs from what was loaded when opened
    std::vector<TItemAnalise> Itens;   // the items with something served, in order code order

    // code, " - ", description, a blank and the packaging's: the line of the release's messages
    QString LinhaProduto() const;
};

struct TAnaliseConfCega {
    int Codigo = 0;
    int Empresa = 0;
    bool PorCarregamento = false;
    int Carregamento = 0;
    int Pedido = 0;
    QDateTime Data;
    QString Status;
    int Funcionario = 0;
    QString FuncionarioNome;
    std::vector<TProdutoAnalise> Produtos;
    QList<TPedidoVolume> Volumes;   // by loading: every order with something served, volume 0
};

// The live conference of the company with that code, read by the given kind; nothing when
// there is none (excluded, of another company or unknown).
std::optional<TAnaliseConfCega> AbrirAnaliseConfCega(int empresa, int cccod, bool porCarregamento);

// Every product's count spread over its items (a product counted above what is served, or
// serving nothing, keeps its items as they are: the release refuses it).
void RatearAnaliseConfCega(TAnaliseConfCega &analise);

// The first product whose count is above what is served or whose items do not add up to it;
// empty when every product passes.
QString ValidarRateioAnalise(const TAnaliseConfCega &analise);

// The release of the analysis: the items' loaded quantities, with the volumes and the title.
TLiberacaoConfCega MontarLiberacaoAnalise(const TAnaliseConfCega &analise, int volumePedido, const QString &acao);
