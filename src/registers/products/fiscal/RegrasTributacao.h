#pragma once
// Tax rules: a tax group per NCM (trib) or per product (tribpro) for a regime and a pair of
// states, per product and benefit (tribbenef), and the operations of a transfer between two
// companies (tribtransf). Listing, repeating and saving, without windows.
#include "framework/db/FiltroSQL.h"

#include <QList>
#include <QString>

enum class TipoRegraTributacao { NCM, Produto };

// One row of the rule list: a combination regime x origin x destination of an NCM (chave =
// the NCM number) or of a product (chave = its code), with the stored group or none.
struct RegraTributacao {
    QString chave;
    QString descricaoChave;
    int regtribcod = 0;
    QString regtribdes;
    QString ufOrig;
    QString ufDest;
    int gtcod = 0;
    QString gtdes;
    QString ncm;               // the product's NCM (product list)
    int quantidadeProdutos = 0;   // products of the NCM in the whole register (NCM list)
    bool presente = false;     // a stored rule matched the row
    bool alterado = false;     // the group changed since it was loaded
};

// What narrows the list; empty/0 values do not narrow.
struct FiltroRegrasTributacao {
    enum Situacao { NaoTributado, Tributado, Todos };
    Situacao situacao = Todos;
    QString ncm;
    int produto = 0;
    int fornecedor = 0;
    int familia = 0;
    int departamento = 0;        // through the product's category and its section
    int secao = 0;
    int categoria = 0;
    int subcategoria = 0;
    int catComissao = 0;         // of the stock row (estcecod)
    int aplicacao = 0;           // of the stock row (estappcod)
    int regime = 0;
    int grupo = 0;               // ignored for "Não tributado"
    QString ufOrigem;
    QString ufDestino;
};

// The two conditions lists: product conditions and regime/state conditions, bound values.
TFiltroSQL MontarFiltroRegras(TipoRegraTributacao tipo, const FiltroRegrasTributacao &filtro);

// Every combination of the listed NCMs or products, ordered by key, regime, origin, destination.
QList<RegraTributacao> CarregarRegrasTributacao(TipoRegraTributacao tipo, const FiltroRegrasTributacao &filtro);

// Sets a row's group (a group of 0 or less clears it) and marks it altered when it changed.
void DefinirGrupoRegra(RegraTributacao &regra, int gtcod, const QString &gtdes);

// Copies the group of row `origem` to the other rows of the same key (or of every key when
// todasAsChaves), all of them or only those without a rule (somenteNaoInformados). Returns
// how many rows changed.
int RepetirGrupoRegras(QList<RegraTributacao> &regras, int origem, bool somenteNaoInformados, bool todasAsChaves = false);

// Writes the altered rows in one transaction: the stored rule of each is deleted and, when
// its group is positive, inserted again. Any failure rolls back the whole save (the caller's
// list keeps its values). Afterwards the rows are no longer altered.
void GravarRegrasTributacao(TipoRegraTributacao tipo, QList<RegraTributacao> &regras);

// A rule by product and benefit, written at once in its own transaction (delete, then insert
// when the group is positive): a failed insert keeps the rule that was there.
struct RegraBeneficio {
    int regtribcod = 0;
    QString ufOrig, ufDest;
    int benefcod = 0;
    int procod = 0;
    int gtcod = 0;
};
void GravarRegraBeneficio(const RegraBeneficio &regra);

// The operations of a transfer from one company to another, written at once in its own
// transaction; with no positive operation the rule is deleted.
struct RegraTransferencia {
    int origem = 0;
    int destino = 0;
    int principal = 0;
    int alternativa = 0;
    int alternativa2 = 0;
};
void GravarRegraTransferencia(const RegraTransferencia &regra);

// SQL expression of a product's tax group for readers: f_gt_produto over the given columns
// (company, product, destination state), checked to be plain column names.
QString ExpressaoGrupoTributacaoProduto(const QString &colunaEmpresa, const QString &colunaProduto, const QString &colunaUfDestino);
