/*
 * Writes the status history of invoices and runs the printing of a batch under row locks.
 * MarcarNotasImpressas locks the invoices, picks those that may print, calls the output function,
 * and then adds history through RegistrarHistoricoNF, all in one transaction. A thread-local set,
 * owned by the outermost TExecucaoImpressaoNF, remembers what the current run has claimed so that
 * its later layouts can pass the first-print filter.
 */
#include "framework/business/HistoricoNF.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"

#include <QSet>
#include <QVariantList>

#include <algorithm>

void RegistrarHistoricoNF(TBancoDados *banco, int empresa, int numero, const QString &serie, int parceiro,
                          const QString &status, const QString &observacao, const QDateTime &horario, int usuario)
{
    // An invoice with no open row matches nothing here, and the insert below then writes its first
    // history row. The close must come first: after the insert, this update would close the new
    // row too.
    TConsulta fechar(QStringLiteral("update nfs set nfsdhf =:0 where nfsnfempparcod =:1 and nfsnfparcod =:2 "
                                    "and nfsnfnum = :3 and nfsnfserie =:4 and nfsdhf is null "),
                     banco);
    fechar.definirParametros(QVariantList{horario, empresa, parceiro, numero, serie});
    fechar.executar();
    TConsulta abrir(QStringLiteral("Insert into nfs (nfsnfempparcod,nfsnfparcod,nfsnfnum,nfsnfserie,nfsnfsta,"
                                   "nfsdhi,nfsobs,nfsparcod) values (:0,:1,:2,:3,:4,:5,:6,:7)"),
                    banco);
    // The closing time of the old row and the opening time of the new one are the same value, so
    // the history has no gap.
    abrir.definirParametros(QVariantList{empresa, parceiro, numero, serie, status, horario, observacao, usuario});
    abrir.executar();
}

void RegistrarHistoricoNF(int numero, const QString &serie, int parceiro, const QString &status,
                          const QString &observacao, const QDateTime &horario)
{
    // Executar receives the address of this variable; being static, it is the same address on each
    // call.
    static const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        RegistrarHistoricoNF(nullptr, EmpresaAtual, numero, serie, parceiro, status, observacao, horario, ParceiroUsuarioLogado);
    });
}

namespace {

// The invoices claimed by the print run open on this thread; null outside a run.
thread_local QSet<int> *NotasReivindicadasExecucao = nullptr;

} // namespace

// Only the object that finds no set on this thread creates one. m_externa is fixed before the
// allocation, so a nested object sees the set and leaves its ownership alone.
TExecucaoImpressaoNF::TExecucaoImpressaoNF() : m_externa(NotasReivindicadasExecucao == nullptr)
{
    if (m_externa) NotasReivindicadasExecucao = new QSet<int>;
}

TExecucaoImpressaoNF::~TExecucaoImpressaoNF()
{
    // A nested run must not free the set, because the outer run still needs the claims for its
    // next layouts.
    if (!m_externa) return;
    delete NotasReivindicadasExecucao;
    NotasReivindicadasExecucao = nullptr;
}

QList<int> TExecucaoImpressaoNF::Reivindicadas()
{
    if (!NotasReivindicadasExecucao) return {};
    // QSet has no defined order; sorting gives callers a stable list.
    QList<int> r(NotasReivindicadasExecucao->cbegin(), NotasReivindicadasExecucao->cend());
    std::sort(r.begin(), r.end());
    return r;
}

QList<int> MarcarNotasImpressas(const QList<int> &notas, const QString &observacao, const std::function<bool(const QList<int> &)> &imprimir)
{
    QList<int> marcadas;
    if (notas.isEmpty()) return marcadas;
    static const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // Taking the locks in code order keeps two stations with overlapping batches from
        // deadlocking: lists 3,5 and 5,3 both lock 3 first.
        ExecutarComando(QStringLiteral("select nfcod from nf where nfcod = any(cast(:0 as integer[])) order by nfcod for update"),
                        ArrayInteirosSQL(notas));
        QList<int> livres = notas;
        // An empty note means a first print, which filters the list; a reprint passes it on whole.
        if (observacao.isEmpty()) {
            QList<int> ainda;
            // still unprinted, or claimed by this run under an earlier layout; never a cancelled one
            const auto q = AbrirConsulta(QStringLiteral("select nfcod from nf where nfcod = any(cast(:0 as integer[])) and coalesce(nfsta, '') <> 'EX' "
                                                        "and (nfcod = any(cast(:1 as integer[])) or (coalesce(nfsta, '') <> 'IM' "
                                                        "and not exists (select 1 from nfs where nfsnfempparcod = nfempparcod and nfsnfnum = nfnum "
                                                        "and nfsnfserie = nfserie and nfsnfparcod = nfparcod and nfsnfsta = 'IM')))"),
                                         QVariantList{ArrayInteirosSQL(notas), ArrayInteirosSQL(TExecucaoImpressaoNF::Reivindicadas())});
            for (q->primeiro(); !q->eof(); q->proximo()) ainda << ValorInteiro(q->valor(0));
            // Filtering the original list keeps the caller's order for the output, whatever order
            // the query returned.
            livres.removeIf([&ainda](int nf) { return !ainda.contains(nf); });
        }
        // Returning here leaves marcadas empty, so the caller sees that nothing was marked.
        // imprimir runs while the locks are held, so a slow output makes other stations wait for
        // these invoices.
        if (livres.isEmpty() || !imprimir(livres)) return;
        // Read once after the output, so the whole batch carries the same time.
        const QDateTime agora = DataHoraServidor();
        const auto q = AbrirConsulta(QStringLiteral("select nfcod, nfempparcod, nfnum, nfserie, nfparcod from nf where nfcod = any(cast(:0 as integer[]))"),
                                     ArrayInteirosSQL(livres));
        // The invoices come from a query, so a code repeated in the list gets one history row:
        // 5,3,5 writes one for 5 and one for 3.
        for (q->primeiro(); !q->eof(); q->proximo()) {
            RegistrarHistoricoNF(nullptr, q->inteiro(QStringLiteral("nfempparcod")), q->inteiro(QStringLiteral("nfnum")), q->texto(QStringLiteral("nfserie")),
                                 q->inteiro(QStringLiteral("nfparcod")), QStringLiteral("IM"), observacao, agora, ParceiroUsuarioLogado);
        }
        if (observacao.isEmpty())
            ExecutarComando(QStringLiteral("update nf set nfsta = 'IM' where nfcod = any(cast(:0 as integer[]))"), ArrayInteirosSQL(livres));
        marcadas = livres;
    });
    // Claims are added only after Executar returns, so an exception that leaves it adds none.
    // Reprints are not claimed.
    if (NotasReivindicadasExecucao && observacao.isEmpty())
        for (int nf : std::as_const(marcadas)) NotasReivindicadasExecucao->insert(nf);
    return marcadas;
}
