/*
 * Reconciles cash movements, either by stamping them as checked or by tying them to one line of an
 * imported OFX statement. PorLinhaOfx tells whether a selection qualifies for the second way.
 * SQLResumoOfx and SQLLinhasOfx build the queries that show the statement by day and by line, and
 * ConciliarComOfx takes the code of one such line. What is left on a line is not stored: it is the
 * line's amount minus its live linked movements, so undoing a reconciliation frees the amount by
 * clearing the link.
 */
#include "finance/cash/ConciliacaoCaixa.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <set>

namespace {

// Two parallel lists in the form of SQL arrays: the company and the code at the same position make
// up one movement's key.
struct TChavesMovimentos {
    QString empresas, codigos;
};

TChavesMovimentos ChavesMovimentos(const QList<TMovimentoMarcado> &movimentos)
{
    QList<int> empresas, codigos;
    for (const TMovimentoMarcado &m : movimentos) {
        empresas << m.empresa;
        codigos << m.codigo;
    }
    return {ArrayInteirosSQL(empresas), ArrayInteirosSQL(codigos)};
}

// The condition on the marked movements; its two values (companies, codes) come at n, n + 1.
QString MovimentosMarcados(int n)
{
    // The two arrays are unnested side by side, so movements (1, 10) and (2, 12) match only those
    // pairs and not (1, 12). However many movements are marked, the condition takes just two
    // values, and a caller with values of its own passes the first free number as n.
    return QStringLiteral(" (cxmvempparcod, cxmvcod) in (select e, c from unnest(cast(:%1 as integer[]), cast(:%2 as integer[])) as v(e, c))")
        .arg(n)
        .arg(n + 1);
}

} // namespace

// Returns how many rows really changed. That can be fewer than were marked, because the update
// tests the check date and the status again in the database and skips movements that no longer
// fit.
int TConciliacaoCaixa::Conciliar(const QList<TMovimentoMarcado> &movimentos, bool desfazer)
{
    if (movimentos.isEmpty()) throw Excecao(QStringLiteral("Nenhum título marcado para conciliação."));
    bool algumConciliado = false, algumNao = false;
    // The conditional picks which of the two flags is set, so after the loop both are true only
    // for a mixed selection.
    for (const TMovimentoMarcado &m : movimentos) (m.conciliado ? algumConciliado : algumNao) = true;
    if (algumConciliado && algumNao)
        throw Excecao(QStringLiteral("Seleção contem títulos já conciliados e outros não conciliados. Separe a seleção."));
    // Only undoing asks for this permission.
    if (desfazer && !ModeloPrivAcaoUsuario::PermiteDesconciliarCxmv())
        throw Excecao(QStringLiteral("Usuário sem permissão para estornar conciliação."));
    const TConexaoServico conexao(m_banco);
    const TChavesMovimentos chaves = ChavesMovimentos(movimentos);
    TTransacaoServico transacao(conexao, this);
    // Undoing also clears the OFX link, which gives the amount back to the statement line. The key
    // placeholders start at 0 there, but at 1 when reconciling, where :0 is the user.
    const int alterados =
        desfazer ? conexao.executar(QStringLiteral("update cxmv set cxmvcheckdt = null, cxmvcheckusuparcod = null, cxmvcxmvofxcod = null where") + MovimentosMarcados(0) +
                                        QStringLiteral(" and cxmvcheckdt is not null and cxmvsta = 'B'"),
                                    QVariantList{chaves.empresas, chaves.codigos})
                 : conexao.executar(QStringLiteral("update cxmv set cxmvcheckdt = localtimestamp, cxmvcheckusuparcod = :0 where") +
                                        MovimentosMarcados(1) + QStringLiteral(" and cxmvcheckdt is null and cxmvsta = 'B'"),
                                    QVariantList{ParceiroUsuarioLogado, chaves.empresas, chaves.codigos});
    transacao.confirmar();
    return alterados;
}

// Ties the marked movements to one statement line, or to none if one of them fails a check. A line
// may be matched in several runs, as long as the sum stays within its amount.
QString TConciliacaoCaixa::ConciliarComOfx(int linha, const QList<TMovimentoMarcado> &movimentos)
{
    if (movimentos.isEmpty()) throw Excecao(QStringLiteral("Selecione pelo menos um título no grid de títulos."));
    if (linha <= 0) throw Excecao(QStringLiteral("Selecione um lançamento OFX no extrato detalhado (duplo clique no \"Detalhado\")."));
    const TConexaoServico conexao(m_banco);
    TTransacaoServico transacao(conexao, this);
    // Read before any lock because the line itself tells which box has to be locked first.
    const auto l = conexao.abrir(QStringLiteral("select cxmvofxcxcod, cast(cxmvofxdtposted as date), cxmvofxtrntype, cxmvofxtrnamt from cxmvofx"
                                                " where cxmvofxcod = :0"),
                                 linha);
    if (l->vazia()) throw Excecao(QStringLiteral("Lançamento OFX %1 não encontrado.").arg(linha));
    const int caixa = ValorInteiro(l->valor(0));
    const QDate dia = l->valor(1).toDate();
    const QString tipo = ValorTexto(l->valor(2)).trimmed();
    // the box first, as every cash writer; then the line, so two runs on one line take turns
    conexao.executar(QStringLiteral("select cxcod from cx where cxcod = :0 for update"), caixa);
    conexao.executar(QStringLiteral("select cxmvofxcod from cxmvofx where cxmvofxcod = :0 for update"), linha);
    // Computed under the line's lock, so that matches made by an earlier run are counted. A line
    // of 1000.00 with 600.00 linked has 400.00 left: movements of 250.00 and 150.00 pass, 250.00
    // and 151.00 do not.
    const Decimal restante = ValorDecimal(l->valor(3)) -
                             ValorDecimal(conexao.valor(QStringLiteral("select coalesce(sum(cxmvv), 0) from cxmv where cxmvcxmvofxcod = :0 and cxmvsta <> 'X'"),
                                                        linha));
    const TChavesMovimentos chaves = ChavesMovimentos(movimentos);
    // the movements as they are now, locked: live, of the line's box and kind, not yet matched
    const auto mov = conexao.abrir(QStringLiteral("select cxmvcod, cxmvv, cxmv_d_conc, cxmvcxcod, cxmvtipo, cxmvsta, cxmvcxmvofxcod from cxmv where") +
                                       MovimentosMarcados(0) + QStringLiteral(" order by cxmvempparcod, cxmvcod for update"),
                                   QVariantList{chaves.empresas, chaves.codigos});
    // A movement that is gone returns no row, and one marked twice returns a single row; both make
    // the counts differ and are refused.
    if (mov->quantidadeLinhas() != movimentos.size()) throw Excecao(QStringLiteral("Movimento selecionado não encontrado."));
    Decimal total;
    // Holds the line's day and, from the loop, the conciliation dates the movements already have.
    // The update moves them from those dates to the line's day, so a closed box must block either
    // end; the set tests each day once.
    std::set<QDate> dias{dia};
    for (mov->primeiro(); !mov->eof(); mov->proximo()) {
        const QString codigo = ValorTexto(mov->valor(0));
        if (ValorTexto(mov->valor(5)).trimmed() != QLatin1String("B")) throw Excecao(QStringLiteral("O movimento ") + codigo + QStringLiteral(" está estornado."));
        if (ValorInteiro(mov->valor(3)) != caixa || ValorTexto(mov->valor(4)).trimmed() != tipo)
            throw Excecao(QStringLiteral("O movimento ") + codigo + QStringLiteral(" não é do caixa ou do tipo do lançamento OFX."));
        // Only the OFX link is tested. A movement already checked through Conciliar, without a
        // link, is accepted and gets a new stamp.
        if (ValorInteiro(mov->valor(6)) > 0) throw Excecao(QStringLiteral("O movimento ") + codigo + QStringLiteral(" já está conciliado com o OFX."));
        total += ValorDecimal(mov->valor(1));
        if (!mov->valor(2).isNull()) dias.insert(mov->valor(2).toDate());
    }
    if (total > restante) throw Excecao(QStringLiteral("O valor dos títulos selecionados não pode ser maior que o valor do OFX selecionado."));
    const QDateTime fechamento = UltimoFechamentoCaixa(caixa, conexao.banco());
    for (const QDate &d : dias)
        if (DataBloqueadaPorFechamento(fechamento, d)) throw Excecao(QStringLiteral("Data de Conciliação não permitida. Caixa fechado."));
    // The conciliation date becomes the day the line was posted, not today. Values :0 to :2 are
    // the new contents, so the keys start at 3.
    const int n = conexao.executar(QStringLiteral("update cxmv set cxmvcheckdt = localtimestamp, cxmvcheckusuparcod = :0, cxmv_d_conc = :1,"
                                                  " cxmvcxmvofxcod = :2 where") +
                                       MovimentosMarcados(3),
                                   QVariantList{ParceiroUsuarioLogado, dia, linha, chaves.empresas, chaves.codigos});
    transacao.confirmar();
    return QStringLiteral("%1 título(s) conciliado(s) com sucesso.").arg(n);
}

// True only when all the movements share one box and that box is a bank box with OFX in use. An
// empty selection gives false without a query.
bool TConciliacaoCaixa::PorLinhaOfx(const QList<TMovimentoMarcado> &movimentos) const
{
    if (movimentos.isEmpty()) return false;
    const int caixa = movimentos.first().caixa;
    for (const TMovimentoMarcado &m : movimentos)
        if (m.caixa != caixa) return false;
    return ValorInteiro(TConexaoServico(m_banco).valor(
               QStringLiteral("select count(*) from cx where cxcod = :0 and cxtipo = 'BANCO' and cxusaofx = 'S'"), caixa)) > 0;
}

namespace {

// One statement line with what its live matched movements hold.
const QString &LinhasOfxConciliadas()
{
    // The text stops inside an open where clause: each caller adds its date condition, numbered
    // from :2, and closes the parenthesis. The matched sum is a subquery and not a join, since a
    // join would repeat the line for each movement and inflate the totals of SQLResumoOfx.
    static const QString s = QStringLiteral(
        "select o.*, (select coalesce(sum(m.cxmvv), 0) from cxmv m where m.cxmvcxmvofxcod = o.cxmvofxcod and m.cxmvsta <> 'X') as conciliado"
        "  from cxmvofx o where o.cxmvofxmemo not ilike '%saldo total%' and o.cxmvofxcxcod = :0 and o.cxmvofxtrntype = :1");
    return s;
}

} // namespace

// One row per day, from two days before the reference to two days after: the 10th gives the 8th to
// the 12th, both included. Without a valid reference the window is around today.
TFiltroSQL TConciliacaoCaixa::SQLResumoOfx(int caixa, const QString &tipo, const QDate &referencia)
{
    const QDate dia = referencia.isValid() ? referencia : QDate::currentDate();
    return {QStringLiteral("select cxmvofxempparcod, cxmvofxcxcod, cast(cxmvofxdtposted as date) as cxmvofxdtposted, cxmvofxtrntype,"
                           " sum(cxmvofxtrnamt) as cxmvofxtrnamt, sum(conciliado) as conciliado, sum(cxmvofxtrnamt) - sum(conciliado) as restante"
                           " from (") +
                LinhasOfxConciliadas() +
                QStringLiteral(" and cast(o.cxmvofxdtposted as date) between :2 and :3) as a"
                               " group by cxmvofxempparcod, cxmvofxcxcod, cast(cxmvofxdtposted as date), cxmvofxtrntype"
                               " order by cxmvofxempparcod, cxmvofxcxcod, cast(cxmvofxdtposted as date), cxmvofxtrntype"),
            {caixa, tipo, dia.addDays(-2), dia.addDays(2)}};
}

// The lines behind one day of the summary, each with its own remainder. Here the day is used as
// given, with no fallback to today.
TFiltroSQL TConciliacaoCaixa::SQLLinhasOfx(int caixa, const QString &tipo, const QDate &dia)
{
    return {QStringLiteral("select cast('' as varchar(1)) as check, cxmvofxcod, cxmvofxtrntype, cast(cxmvofxdtposted as date) as cxmvofxdtposted,"
                           " cxmvofxtrnamt, cxmvofxtrnamt - conciliado as restante, cxmvofxchecknum, limpastring(cxmvofxmemo) as cxmvofxmemo from (") +
                LinhasOfxConciliadas() + QStringLiteral(" and cast(o.cxmvofxdtposted as date) = :2) as a order by cxmvofxcod"),
            {caixa, tipo, dia}};
}
