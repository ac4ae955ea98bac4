/*
 * Finds loadings with removable invoices, lists those invoices and takes the chosen ones out in
 * one transaction. The search and the list share one condition on open instalments, so a loading
 * is offered only if its list would have rows. RetirarNotasCarregamento locks the loading,
 * detaches invoice by invoice through DesligarNotaCarregamento and records the exclusion when none
 * is left. That helper opens no transaction itself, so its two updates belong to whatever the
 * caller has open.
 */
#include "logistics/loadings/RetiradaNotasCarregamento.h"

#include "framework/core/Excecao.h"
#include "logistics/loadings/HistoricoCarregamento.h"
#include "framework/db/ConsultasSQL.h"

namespace {
// An invoice of its company with an open instalment of its receivable title.
const QString kNotaComParcelaAberta = QStringLiteral(
    " and exists (select 1 from cpr join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod and cprpgsta = 'A'"
    " where cprdocnum = nfnum and cprdocserie = nfserie and cprdevparcod = nfparcod and cprempparcod = nfempparcod)");
} // namespace

QString SQLBuscaCarregamentoRetirada()
{
    // The code is compared as text, so the pattern "12%" finds 12 and 120 alike; the highest code
    // comes first.
    return QStringLiteral("select carcod, carsta from car where cast(carcod as varchar(254)) like :0 and carempparcod = :1 and carsta <> 'EX'"
                          " and exists (select 1 from cars where carscarcod = carcod and carscarempparcod = carempparcod and carscarsta = 'FT')"
                          " and exists (select 1 from nf where nfpvcarcod = carcod and nfempparcod = carempparcod") +
           kNotaComParcelaAberta + QStringLiteral(") order by carcod desc");
}

QList<TNotaRetirada> ListarNotasRetirada(int carcod, int empresa, TBancoDados *banco)
{
    const TConexaoServico conexao(banco);
    const auto q = conexao.abrir(QStringLiteral("select nfcod, nfnum, nfserie, nfempparcod, nfparcod, nfdemi, coalesce(pardes, '') as cliente"
                                                " from nf left join par on parcod = nfparcod where nfpvcarcod = :0 and nfempparcod = :1") +
                                     kNotaComParcelaAberta + QStringLiteral(" order by nfnum, nfserie"),
                                 QVariantList{carcod, empresa});
    QList<TNotaRetirada> r;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TNotaRetirada n;
        n.nfcod = q->inteiro(QStringLiteral("nfcod"));
        n.nfnum = q->inteiro(QStringLiteral("nfnum"));
        n.nfserie = q->texto(QStringLiteral("nfserie"));
        n.nfempparcod = q->inteiro(QStringLiteral("nfempparcod"));
        n.nfparcod = q->inteiro(QStringLiteral("nfparcod"));
        n.cliente = q->texto(QStringLiteral("cliente"));
        n.nfdemi = q->data(QStringLiteral("nfdemi"));
        r << n;
    }
    return r;
}

bool DesligarNotaCarregamento(const TConexaoServico &conexao, int nfcod, int empresa, int carcod)
{
    // Matching the loading in the where clause makes this a check and a write in one step: an
    // invoice already moved or detached touches no row.
    const int linhas = conexao.executar(
        QStringLiteral("update nf set nfpvcarcod = null, nftranspcod = null, nfveicod = null, nfmotcod = null, nf_car_ordenacao = null"
                       " where nfcod = :0 and nfempparcod = :1 and nfpvcarcod = :2"),
        QVariantList{nfcod, empresa, carcod});
    if (linhas != 1) return false;
    // Only the order of the first item that has one is released: items with nfippcod 0, 15 and 20
    // in sequence free order 15. If no item has an order the subquery is null and nothing matches.
    // The row count is not tested, so an order no longer in this loading is no error.
    conexao.executar(QStringLiteral("update pv set pvcarcod = null where pvempparcod = :0 and pvcarcod = :1 and pvcod = (select nfippcod"
                                    " from nfi where nfinfcod = :2 and nfippcod > 0 order by nfiseq, nfippcod limit 1)"),
                     QVariantList{empresa, carcod, nfcod});
    return true;
}

TResultadoRetiradaNotas RetirarNotasCarregamento(int carcod, int empresa, const QList<int> &notas, int usuario, TBancoDados *banco)
{
    if (notas.isEmpty()) throw Excecao(kMensagemMarqueNotaRetirada);
    const TConexaoServico conexao(banco);
    static const int dono = 0;
    TTransacaoServico transacao(conexao, &dono);
    // The row lock makes a second removal from the same loading wait. Without it, two users each
    // taking one of the last two invoices could both still count the other's, and neither would
    // exclude the loading.
    const auto car = conexao.abrir(QStringLiteral("select carsta from car where carcod = :0 and carempparcod = :1 for update"),
                                   QVariantList{carcod, empresa});
    if (car->vazia() || car->texto(QStringLiteral("carsta")).trimmed() == QLatin1String("EX"))
        throw Excecao(QStringLiteral("Este carregamento não está mais disponível para retirada de notas."));
    TResultadoRetiradaNotas r;
    for (int nfcod : notas) {
        // A code repeated in the list fails on its second turn, because the first already cleared
        // nfpvcarcod; the exception then leaves before confirmar, as it does for any refused
        // invoice.
        if (!DesligarNotaCarregamento(conexao, nfcod, empresa, carcod)) {
            const int numero = ValorInteiro(conexao.valor(QStringLiteral("select nfnum from nf where nfcod = :0"), nfcod));
            throw Excecao(QStringLiteral("A nota fiscal %1 não está mais neste carregamento.").arg(numero));
        }
        ++r.retiradas;
    }
    // Counts every invoice still attached, not just those with an open instalment: of three
    // invoices with two listed and removed, one remains and the loading stays.
    if (ValorInteiro(conexao.valor(QStringLiteral("select count(*) from nf where nfempparcod = :0 and nfpvcarcod = :1"),
                                   QVariantList{empresa, carcod})) == 0) {
        // The history goes out on this same connection so that the exclusion stands or falls with
        // the removals.
        RegistrarHistoricoCarregamento(carcod, empresa, StatusCarregamento::Excluido, kTextoCarregamentoSemNotas,
                                       TFechamentoHistorico::StatusAtual, usuario, conexao.banco());
        r.carregamentoExcluido = true;
    }
    transacao.confirmar();
    return r;
}
