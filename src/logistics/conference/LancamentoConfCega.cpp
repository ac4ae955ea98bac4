/*
 * Keeps a blind conference in two tables: a confcega row for the conference and a cci row for each
 * product and packaging counted. The confcega row is created first, since its code keys the items.
 * The chosen loading or order is taken from the TConfCegaAtual passed in, not from the row, and
 * reaches the row only in the save. Counts are checked against what the orders serve and stored as
 * they come in; the save then adds a zero item for each pair not counted. Adding and saving return
 * a message on refusal or on an Excecao inside their transaction, and empty text on success.
 */
#include "logistics/conference/LancamentoConfCega.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/session/Sessao.h"

namespace {

// The items of the conference's loading (its orders of the company) or order: the FROM and
// WHERE of the statements below, with :0 = company and :1 = loading or order.
QString ItensDaConferencia(const TConfCegaAtual &conf)
{
    // Both texts end inside the WHERE, so callers can append further conditions, numbering their
    // own values from :2 on.
    return conf.PorCarregamento
        ? QStringLiteral("pvi join pv on pvcod = pvipvcod and pvempparcod = pvipvempparcod "
                         "where pvempparcod = :0 and pvcarcod = :1")
        : QStringLiteral("pvi join pv on pvcod = pvipvcod and pvempparcod = pvipvempparcod "
                         "where pvempparcod = :0 and pvcod = :1");
}

// Chooses by the same flag as ItensDaConferencia, so the code bound to :1 fits the column it is
// compared with.
int CodigoConferido(const TConfCegaAtual &conf) { return conf.PorCarregamento ? conf.Carregamento : conf.Pedido; }

void InserirItemConferencia(const TConfCegaAtual &conf, int produto, int embalagem, const Decimal &quantidade)
{
    ExecutarComando(QStringLiteral("insert into cci (ccicccod, cciccempparcod, cciprocod, cciuvecod, cciqtde, "
                                   "ccicadusuparcod, ccicadhorario) values (:0, :1, :2, :3, :4, :5, localtimestamp)"),
                    QVariantList{conf.Codigo, conf.Empresa, produto, embalagem, QVariant::fromValue(quantidade),
                                 ParceiroUsuarioLogado});
}

} // namespace

int CriarConferenciaCega(int empresa, bool porCarregamento, bool acumula)
{
    // The user's code goes into ccfunparcod only when par has a row with it; otherwise the column
    // gets 0.
    const bool existe = ExisteRegistro(QStringLiteral("select parcod from par where parcod = :0"), ParceiroUsuarioLogado);
    return ValorInteiro(SelecionarValor(
        QStringLiteral("insert into confcega (ccempparcod, cccadusuparcod, cccadhorario, ccfunparcod, cccarcod, ccpvcod, "
                       "ccsta, ccdata, cc_tipo_conf_cega, cc_modo_produto) "
                       "values (:0, :1, localtimestamp, :2, 0, 0, 'AA', localtimestamp, :3, :4) returning cccod"),
        QVariantList{empresa, ParceiroUsuarioLogado, existe ? ParceiroUsuarioLogado : 0, porCarregamento ? 1 : 0,
                     acumula ? 1 : 0}));
}

QString ValidarEscolhaConferencia(const TConfCegaAtual &conf)
{
    if (conf.PorCarregamento && conf.Carregamento <= 0) return QStringLiteral("É necessário escolher um carregamento.");
    if (!conf.PorCarregamento && conf.Pedido <= 0) return QStringLiteral("É necessário escolher um Pedido.");
    return QString();
}

std::optional<TProdutoConferencia> BuscarProdutoConferencia(const TConfCegaAtual &conf, const QString &codBarras)
{
    const QString codigo = codBarras.trimmed();
    if (codigo.isEmpty() || !ValidarEscolhaConferencia(conf).isEmpty()) return std::nullopt;
    const QString itens = ItensDaConferencia(conf);
    // the packagings with that barcode first, through its index (materialized, so the planner
    // never walks every packaging in code order looking for it); by number: the company and the
    // loading or order of the items (":0", ":1", as ItensDaConferencia writes them), the barcode
    auto q = AbrirConsulta(
        QStringLiteral("with lidas as materialized (select uveprocod, uvecod, uvedes, uvecodbar from uve "
                       "where uvecodbar = :2 and uvedispven = 'S') "
                       "select procod, prodes, lidas.uvecod, lidas.uvedes, lidas.uvecodbar, "
                       "(select count(distinct u2.uvecod) from uve u2 where u2.uvecodbar = lidas.uvecodbar and u2.uveprocod = procod "
                       " and u2.uvedispven = 'S' and exists (select 1 from ")
            + itens
            + QStringLiteral(" and pviprocod = procod and pviuvecod = u2.uvecod)) as embalagens "
                             "from lidas join pro on procod = lidas.uveprocod "
                             "where exists (select 1 from ")
            + itens
            + QStringLiteral(" and pviprocod = procod and pviuvecod = lidas.uvecod) "
                             "and exists (select 1 from est where estempparcod = :0 and estprocod = procod and estdispven = 'S') "
                             "order by procod, lidas.uvecod limit 1"),
        QVariantList{conf.Empresa, CodigoConferido(conf), codigo});
    if (q->vazia()) return std::nullopt;
    TProdutoConferencia p;
    p.Produto = q->inteiro(QStringLiteral("procod"));
    p.Embalagem = q->inteiro(QStringLiteral("uvecod"));
    p.Descricao = q->texto(QStringLiteral("prodes"));
    p.EmbalagemDes = q->texto(QStringLiteral("uvedes"));
    p.CodBarras = q->texto(QStringLiteral("uvecodbar"));
    // When several packagings match, the query keeps the one with the lowest product and packaging
    // codes. If packagings 1 and 6 of one product share the barcode and both are in the
    // conference, the result is Embalagem 1 with Embalagens 2, which tells the caller that the
    // barcode alone does not decide.
    p.Embalagens = q->inteiro(QStringLiteral("embalagens"));
    return p;
}

// A sum over no rows is null, and coalesce makes it 0; a product outside the conference therefore
// has nothing requested, and AdicionarItemConferencia refuses any positive count of it.
Decimal QuantidadeRequisitada(const TConfCegaAtual &conf, int produto, int embalagem)
{
    return ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(pviqtdeate), 0) from ") + ItensDaConferencia(conf)
                                            + QStringLiteral(" and pviprocod = :2 and pviuvecod = :3"),
                                        QVariantList{conf.Empresa, CodigoConferido(conf), produto, embalagem}));
}

QString AdicionarItemConferencia(const TConfCegaAtual &conf, int produto, int embalagem, const Decimal &quantidade)
{
    if (CodigoConferido(conf) <= 0)
        return conf.PorCarregamento ? QStringLiteral("Informe o Carregamento da conferência.")
                                    : QStringLiteral("Informe o Pedido da conferência.");
    if (produto == 0) return QStringLiteral("Informe o produto.");
    if (embalagem == 0) return QStringLiteral("Informe a embalagem de venda.");
    if (!(quantidade > Decimal())) return QStringLiteral("A quantidade deve ser maior que zero!");
    try {
        TTransacaoAtomica transacao;
        // the item row (or the conference row) locked, so two readings of one product add up
        SelecionarValor(QStringLiteral("select cccod from confcega where cccod = :0 for update"), conf.Codigo);
        // Read only once the lock is held. Read before it, two readings of 3 on a stored 4 could
        // both arrive at 7 and one would be lost, instead of reaching 10.
        auto item = AbrirConsulta(QStringLiteral("select cciqtde from cci where ccicccod = :0 and cciprocod = :1 and cciuvecod = :2"),
                                  QVariantList{conf.Codigo, produto, embalagem});
        const bool existe = !item->vazia();
        // The limit below applies to the new total, not to the reading. With 6 served and 4
        // stored, a reading of 3 gives 7 when accumulating and is refused; in typed mode the 3
        // replaces the 4. A total of exactly 6 passes.
        const Decimal nova = conf.AcumulaQuantidade && existe ? item->decimal(QStringLiteral("cciqtde")) + quantidade : quantidade;
        if (nova > QuantidadeRequisitada(conf, produto, embalagem))
            return QStringLiteral("A quantidade informada é SUPERIOR à quantidade requisitada!");
        if (existe)
            ExecutarComando(QStringLiteral("update cci set cciqtde = :0, ccialtusuparcod = :1, ccialthorario = localtimestamp "
                                           "where ccicccod = :2 and cciprocod = :3 and cciuvecod = :4"),
                            QVariantList{QVariant::fromValue(nova), ParceiroUsuarioLogado, conf.Codigo, produto, embalagem});
        else
            InserirItemConferencia(conf, produto, embalagem, nova);
        transacao.confirmar();
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    return QString();
}

QString GravarConferenciaCega(const TConfCegaAtual &conf)
{
    const QString escolha = ValidarEscolhaConferencia(conf);
    if (!escolha.isEmpty()) return escolha;
    // Asked before the zeros are added; afterwards their rows would hide that nothing had been
    // counted.
    if (!ExisteRegistro(QStringLiteral("select 1 from cci where ccicccod = :0"), conf.Codigo))
        return QStringLiteral("É necessário lançar pelo menos um item na conferência.");
    try {
        TTransacaoAtomica transacao;
        // Updating the conference row first also locks it until the transaction ends.
        // AdicionarItemConferencia waits on the same row, so it cannot store a count between the
        // check for a pair and the insert of its zero. The code of the kind not in use is set to
        // 0.
        ExecutarComando(QStringLiteral("update confcega set cccarcod = :0, ccpvcod = :1, ccaltusuparcod = :2, "
                                       "ccalthorario = localtimestamp where cccod = :3"),
                        QVariantList{conf.PorCarregamento ? conf.Carregamento : 0, conf.PorCarregamento ? 0 : conf.Pedido,
                                     ParceiroUsuarioLogado, conf.Codigo});
        // Several orders of a loading can carry the same pair, and distinct brings it once. The
        // served quantity is not filtered, so pairs that serve nothing get an item too.
        auto pares = AbrirConsulta(QStringLiteral("select distinct pviprocod, pviuvecod from ") + ItensDaConferencia(conf)
                                       + QStringLiteral(" order by pviprocod, pviuvecod"),
                                   QVariantList{conf.Empresa, CodigoConferido(conf)});
        for (pares->primeiro(); !pares->eof(); pares->proximo()) {
            const int produto = pares->inteiro(QStringLiteral("pviprocod"));
            const int embalagem = pares->inteiro(QStringLiteral("pviuvecod"));
            // Counted pairs keep their quantity: with three pairs and only the first counted as 5,
            // it stays 5 and the other two get 0. Saving again adds only pairs still lacking.
            if (!ExisteRegistro(QStringLiteral("select 1 from cci where ccicccod = :0 and cciprocod = :1 and cciuvecod = :2"),
                                QVariantList{conf.Codigo, produto, embalagem}))
                InserirItemConferencia(conf, produto, embalagem, Decimal());
        }
        transacao.confirmar();
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    return QString();
}

// Deleting a pair that was not counted changes nothing. A later save puts a deleted pair back as a
// zero item if the loading or order still has it.
void ExcluirItemConferencia(const TConfCegaAtual &conf, int produto, int embalagem)
{
    ExecutarComando(QStringLiteral("delete from cci where ccicccod = :0 and cciprocod = :1 and cciuvecod = :2"),
                    QVariantList{conf.Codigo, produto, embalagem});
}

// The counted items stay in cci. The company in the condition keeps a code belonging to another
// company from being changed.
void ExcluirConferenciaCega(int empresa, int cccod)
{
    ExecutarComando(QStringLiteral("update confcega set ccsta = :0 where cccod = :1 and ccempparcod = :2"),
                    QVariantList{QStringLiteral("EX"), cccod, empresa});
}
