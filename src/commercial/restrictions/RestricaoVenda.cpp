/*
 * Reads a company's sales restrictions with a fingerprint of the stored rows, and later replaces
 * the whole list only if that fingerprint still matches. The caller keeps versao from the read and
 * passes it back unchanged as versaoLida. Both sides compute it with the same query over stored
 * rows, never from the lines edited in memory.
 */
#include "commercial/restrictions/RestricaoVenda.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"

namespace {
// the stored list's fingerprint: any row added, removed or changed changes it
QString versaoArmazenada(int empresa)
{
    // The order by keeps the hash stable, since string_agg could otherwise join the same rows in
    // another order. With no rows it yields null, which coalesce turns into comparable text.
    return ValorTexto(SelecionarValor(
        QStringLiteral("select coalesce(md5(string_agg(restrvendaprocod || ':' || restrvendauvecod || ':' || restrvendaqtde || ':' || "
                       "restrvendadias || ':' || coalesce(restrvendacliparcod, 0), ';' order by restrvendaprocod, restrvendauvecod, "
                       "restrvendacliparcod)), '') from restrvenda where restrvendaempparcod = :0"),
        empresa));
}
} // namespace

RestricoesVenda LerRestricoesVenda(int empresa)
{
    RestricoesVenda r;
    TTransacaoAtomica transacao;   // list and fingerprint from one snapshot
    r.versao = versaoArmazenada(empresa);
    // Subselects keep a restriction whose product or packaging finds no match; an inner join would
    // drop it here, and the next save would then delete it.
    auto q = AbrirConsulta(QStringLiteral("select r.restrvendaprocod, r.restrvendauvecod, r.restrvendaqtde, r.restrvendadias, "
                                          "(select prodes from pro where procod = r.restrvendaprocod) as prodes, "
                                          "(select proref from pro where procod = r.restrvendaprocod) as proref, "
                                          "(select uvedes from uve where uvecod = r.restrvendauvecod) as prouvedes "
                                          "from restrvenda r where r.restrvendaempparcod = :0 order by prodes, r.restrvendauvecod"),
                           empresa);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        LinhaRestricaoVenda l;
        l.produto = ValorInteiro(q->valor(0));
        l.embalagem = ValorInteiro(q->valor(1));
        l.quantidade = ValorDecimal(q->valor(2));
        l.dias = ValorInteiro(q->valor(3));
        l.descricao = ValorTexto(q->valor(4));
        l.referencia = ValorTexto(q->valor(5));
        l.embalagemDescricao = ValorTexto(q->valor(6));
        r.linhas << l;
    }
    transacao.confirmar();
    return r;
}

void GravarRestricoesVenda(int empresa, const QList<LinhaRestricaoVenda> &linhas, const QString &versaoLida)
{
    TTransacaoAtomica transacao;
    // one save of a company at a time; the second finds the list changed
    ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(hashtext('restrvenda'), :0)"), empresa);
    // Compared only under the lock: of two users who read the same list, the second waits for the
    // first to commit and then finds another hash.
    if (versaoArmazenada(empresa) != versaoLida) throw Excecao(kMensagemRestricoesAlteradas);
    ExecutarComando(QStringLiteral("delete from restrvenda where restrvendaempparcod = :0 "), empresa);
    // An empty list leaves the company without restrictions. The quantity travels as text and is
    // cast to numeric, avoiding binary floating point.
    for (const LinhaRestricaoVenda &l : linhas)
        ExecutarComando(QStringLiteral("insert into restrvenda (restrvendaempparcod, restrvendaprocod, restrvendauvecod, restrvendaqtde, "
                                       "restrvendadias) values (:0, :1, :2, cast(:3 as numeric), :4)"),
                        {empresa, l.produto, l.embalagem, l.quantidade.paraTexto(), l.dias});
    transacao.confirmar();
}
