/*
 * Lists the pending payable instalments that match a filter and approves the ones chosen. The list
 * is only text and values for the caller to run; nothing it showed is relied on when approving, as
 * the run reads and locks the rows again. Approval goes in passes over the same rows: read, check,
 * draw codes, write, then close the titles. The checks end before the first write, and the writes
 * count only once the transaction is confirmed at the end.
 */
#include "finance/titles/payables/AprovacaoContasPagar.h"

#include "finance/titles/model/DocumentoParcela.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/search/PadraoPesquisa.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QSet>

#include <map>
#include <set>
#include <tuple>

namespace {
// Builds a "contains" pattern: " 123 " becomes "%123%". The typed text goes through EscaparLike
// before the outer wildcards are added, so those two stay outside the escaping.
QString ContemAprov(const QString &texto) { return u'%' + EscaparLike(texto.trimmed()) + u'%'; }
} // namespace

TFiltroSQL SQLAprovacaoContasPagar(const TFiltroAprovacaoCPag &f)
{
    TFiltroSQL r;
    // Both the title and the instalment must be "P", the same double test Aprovar makes. The left
    // joins keep instalments whose partner, charge type or account has no row, with those names
    // null.
    r.sql = QStringLiteral(
        "select cast(' ' as char(1)) as check, cprpgcprempparcod, cprpgfunparcod, cprpg_d_lanc, cprpg_d_competencia, cprcod, cprpgcprcod, cprpgcod,"
        " cprdocnum, cprdocserie, cprdevparcod, pardes, parfan, cprpgdvenc, cprpgv, cprpgtccod, tcdes, cprpgobs, cprpg_arq_remessa, cprpgparc,"
        " cprpg_email_enviado, cprtipo, cprpgdescv, cprpgmoradiav, cprobs, cpr_cart_codigo, cpr_conta_id, cprdemi, cpr_cc_id, cprrcaparcod, cprdlan,"
        " cprempparcod, cprparcod, cprpgdvenco, conta_descricao, cpr_notafiscal"
        " from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod"
        " left join par on cprdevparcod = parcod left join tc on tccod = cprpgtccod left join conta on conta_id = cpr_conta_id"
        " where cprsta = 'P' and cprpgsta = 'P' and cprtipo in ('CPO','CPF') and cprempparcod = :0");
    r.valores << f.empresa;
    // Each piece of SQL numbers its placeholders from :0 again while the values go into one list,
    // so a condition and its value must be added together and in the same order.
    const auto condicao = [&r](const QString &sql, const QVariant &valor) {
        r.sql += sql;
        r.valores << valor;
    };
    // The period applies only with both dates valid; one date alone filters nothing.
    if (!f.qualquerData && f.de.isValid() && f.ate.isValid()) {
        const QString campo = f.tipoData == 0 ? QStringLiteral("cprpg_d_lanc") : QStringLiteral("cprpgdvenc");
        r.sql += QStringLiteral(" and ") + campo + QStringLiteral(" >= :0 and ") + campo + QStringLiteral(" < :1");
        // The end is the midnight after the last day, excluded. From 1 to 31 March gives >= 1
        // March 00:00 and < 1 April 00:00, so an instalment at 18:00 on the 31st is still listed.
        r.valores << QDateTime(f.de, QTime(0, 0)) << QDateTime(f.ate.addDays(1), QTime(0, 0));
    }
    if (f.parceiro > 0) condicao(QStringLiteral(" and cprdevparcod = :0"), f.parceiro);
    if (f.cobranca > 0) condicao(QStringLiteral(" and cprpgtccod = :0"), f.cobranca);
    if (f.usuario > 0) condicao(QStringLiteral(" and cprfunparcod = :0"), f.usuario);
    if (!f.notaFiscal.trimmed().isEmpty()) condicao(QStringLiteral(" and cast(cprdocnum as varchar) like :0"), ContemAprov(f.notaFiscal));
    if (!f.documento.trimmed().isEmpty()) condicao(QStringLiteral(" and cpr_notafiscal like :0"), ContemAprov(f.documento));
    if (!f.nossoNumero.trimmed().isEmpty()) condicao(QStringLiteral(" and cprpgnn like :0"), ContemAprov(f.nossoNumero));
    // A flag of its own switches this filter on, so a value of 0 can be searched for too.
    if (f.comValor) condicao(QStringLiteral(" and cprpgv = :0"), QVariant::fromValue(f.valor));
    if (!f.obs.trimmed().isEmpty()) condicao(QStringLiteral(" and upper(cprpgobs) like :0"), ContemAprov(f.obs.toUpper()));
    static const char *const ordens[] = {"cast(cprpgdvenc as date)", "pardes", "cprpgv", "cpr_notafiscal", "cprdocnum"};
    const QString direcao = f.crescente ? QString() : QStringLiteral(" desc");
    // A column name cannot be bound as a parameter, so it comes from the fixed list, with the
    // index held to 0..4: 9 sorts as 4. "desc" applies to the chosen column only; title and
    // instalment codes follow ascending, so equal values keep a steady order.
    r.sql += QStringLiteral(" order by ") + QString::fromLatin1(ordens[qBound(0, f.ordem, 4)]) + direcao + QStringLiteral(", cprcod, cprpgcod");
    return r;
}

TAprovacaoContasPagar::TAprovacaoContasPagar(TBancoDados *banco) : m_conexao(banco) {}

void TAprovacaoContasPagar::ExigirAutorizacao()
{
    if (!ModeloPrivAcaoUsuario::PermitirAutorizarContasAPagarPendente()) throw Excecao(MensagemSemAutorizacaoAprovacao);
}

// The run in few round trips: every instalment locked and read in one statement (key order,
// the lock order of every settlement), the document codes drawn at once, then per instalment
// one statement for its document, link and apportionment and one for the hook f_tratar_cpr and
// its status (the hook runs first, seeing the document written and the instalment still "P"),
// and the titles' status in one statement at the end. The checks are made in the rows' order,
// with the messages of a run that read each instalment again before writing it.
QList<int> TAprovacaoContasPagar::Aprovar(const QList<TParcelaAprovacao> &parcelas)
{
    // Asked here as well as being callable on its own, and before the transaction opens, so a
    // refused user locks nothing.
    ExigirAutorizacao();
    QList<int> documentos;
    TTransacaoServico transacao(m_conexao, this);
    if (parcelas.isEmpty()) {
        transacao.confirmar();
        return documentos;
    }
    // Three parallel lists: unnest pairs them by position, so the entries at index i must describe
    // the same instalment.
    QList<int> empresas, codigos, numeros;
    for (const auto &a : parcelas) {
        empresas << a.empresa;
        codigos << a.titulo;
        numeros << a.parcela;
    }
    // What the locked read found for one instalment: whether it may still be approved, and the
    // document fields that come from the database. The due date and account the approver may have
    // changed are added later.
    struct Lida {
        bool pendente = false;
        TDocumentoParcela d;
    };
    std::map<std::tuple<int, int, int>, Lida> lidas;
    {
        const auto q = m_conexao.abrir(
            QStringLiteral("select cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgsta, cprsta, cprtipo, cprdlan, cprpgv, cprpgtccod, cprpgdescv,"
                           " cprpgmoradiav, cprparcod, cprobs, cprpgdvenco, cprpg_d_competencia, cpr_cart_codigo, cprdocnum, cprdemi, cpr_cc_id,"
                           " cprrcaparcod, cprpgparc, cprprovisionado"
                           " from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod"
                           " where (cprpgcprempparcod, cprpgcprcod, cprpgcod) in (select * from unnest(:0::integer[], :1::integer[], :2::integer[]))"
                           " order by 1, 2, 3 for update of cprpg, cpr"),
            QVariantList{ArrayInteirosSQL(empresas), ArrayInteirosSQL(codigos), ArrayInteirosSQL(numeros)});
        for (q->primeiro(); !q->eof(); q->proximo()) {
            Lida l;
            // Pending means "P" on both rows: an instalment still "P" under a title already "A" is
            // refused as approved.
            l.pendente = q->texto(QStringLiteral("cprpgsta")).trimmed() == QLatin1String("P") && q->texto(QStringLiteral("cprsta")).trimmed() == QLatin1String("P");
            TDocumentoParcela &d = l.d;
            d.tipo = q->texto(QStringLiteral("cprtipo")).trimmed();
            d.lancamento = q->dataHora(QStringLiteral("cprdlan"));
            // A null date is not read, so the field keeps the value TDocumentoParcela starts with.
            if (!q->nulo(QStringLiteral("cprpgdvenco"))) d.vencimentoOriginal = q->data(QStringLiteral("cprpgdvenco"));
            if (!q->nulo(QStringLiteral("cprpg_d_competencia"))) d.competencia = q->data(QStringLiteral("cprpg_d_competencia"));
            if (!q->nulo(QStringLiteral("cprdemi"))) d.emissao = q->dataHora(QStringLiteral("cprdemi"));
            d.valor = q->decimal(QStringLiteral("cprpgv"));
            d.desconto = q->decimal(QStringLiteral("cprpgdescv"));
            d.juros = q->decimal(QStringLiteral("cprpgmoradiav"));
            d.cobranca = q->inteiro(QStringLiteral("cprpgtccod"));
            d.parceiro = q->inteiro(QStringLiteral("cprparcod"));
            d.obs = q->texto(QStringLiteral("cprobs"));
            d.carteira = q->inteiro(QStringLiteral("cpr_cart_codigo"));
            d.notaFiscal = q->nulo(QStringLiteral("cprdocnum")) ? QString() : q->texto(QStringLiteral("cprdocnum"));
            d.numero = d.notaFiscal;
            d.centroCusto = q->inteiro(QStringLiteral("cpr_cc_id"));
            d.representante = q->inteiro(QStringLiteral("cprrcaparcod"));
            d.parc = q->texto(QStringLiteral("cprpgparc"));
            // A null stays an invalid QVariant, which keeps it apart from an empty text.
            d.provisionado = q->nulo(QStringLiteral("cprprovisionado")) ? QVariant() : QVariant(q->texto(QStringLiteral("cprprovisionado")));
            lidas[{q->inteiro(QStringLiteral("cprpgcprempparcod")), q->inteiro(QStringLiteral("cprpgcprcod")), q->inteiro(QStringLiteral("cprpgcod"))}] = l;
        }
    }
    // an instalment ticked twice is approved by its first row: the second finds it approved
    std::set<std::tuple<int, int, int>> aprovadas;
    // This loop finishes before a sequence number is drawn or a row written, so one bad instalment
    // refuses the run early. Drawn sequence numbers are not given back by a rollback in
    // PostgreSQL, so a refusal here also wastes none.
    for (const auto &a : parcelas) {
        const std::tuple<int, int, int> chave{a.empresa, a.titulo, a.parcela};
        const auto it = lidas.find(chave);
        if (it == lidas.end()) throw Excecao(QStringLiteral("A parcela %1 do título %2 não foi encontrada.").arg(a.parcela).arg(a.titulo));
        if (!it->second.pendente || aprovadas.count(chave))
            throw Excecao(QStringLiteral("A parcela %1 do título %2 já foi aprovada.").arg(a.parcela).arg(a.titulo));
        aprovadas.insert(chave);
    }

    QList<int> novos;
    {
        // One number per row of generate_series: three instalments draw three codes, say 501, 502
        // and 503, and the ascending order gives them to rows 0, 1 and 2 of the request.
        const auto q = m_conexao.abrir(QStringLiteral("select nextval('seq_doc') as c from generate_series(1, cast(:0 as integer)) order by c"),
                                       int(parcelas.size()));
        for (q->primeiro(); !q->eof(); q->proximo()) novos << int(q->grande(QStringLiteral("c")));
    }
    QList<QPair<int, int>> titulos;   // in the rows' order, each once
    QSet<QPair<int, int>> vistos;
    for (int i = 0; i < parcelas.size(); ++i) {
        const TParcelaAprovacao &a = parcelas[i];
        // A copy, completed below with the approver's values. The key is sure to be in the map,
        // because the check loop above threw for a missing one.
        TDocumentoParcela d = lidas[{a.empresa, a.titulo, a.parcela}].d;
        d.empresa = a.empresa;
        d.titulo = a.titulo;
        d.parcela = a.parcela;
        // The due date and account come from the approver's row, not from the database; the
        // instalment's earlier date remains in vencimentoOriginal.
        d.vencimento = a.vencimento;
        d.conta = a.conta;
        const int doccod = novos.value(i);
        TComandoDocumentoParcela c = ComandoDocumentoParcela(d, doccod);
        // The apportionment update joins the document's own statements; its three values must
        // follow theirs in the same order.
        c.escritas << QStringLiteral("update rateio_conta set rc_doccod = :0 where rc_cprcod = :1 and rc_cprempparcod = :2");
        c.valores << doccod << a.titulo << a.empresa;
        m_conexao.executar(c.texto(), c.valores);
        // the hook first (a step the update waits for), then the instalment's status
        m_conexao.executar(QStringLiteral("with h as materialized (select * from f_tratar_cpr(:0)) update cprpg set cprpgsta = 'E'"
                                          " where cprpgcprempparcod = :1 and cprpgcprcod = :2 and cprpgcod = :3 and exists (select from h)"),
                           QVariantList{doccod, a.empresa, a.titulo, a.parcela});
        if (!vistos.contains({a.empresa, a.titulo})) {
            vistos.insert({a.empresa, a.titulo});
            titulos << qMakePair(a.empresa, a.titulo);
        }
        documentos << doccod;
    }
    QList<int> empresasTitulos, codigosTitulos;
    for (const auto &t : titulos) {
        empresasTitulos << t.first;
        codigosTitulos << t.second;
    }
    // Runs after all the instalments are updated, so it sees them as "E". A title with three
    // instalments of which two were approved still has a "P" and stays pending; approving the
    // third later turns it into "A".
    m_conexao.executar(QStringLiteral("update cpr set cprsta = 'A' where (cprempparcod, cprcod) in (select * from unnest(:0::integer[], :1::integer[]))"
                                      " and not exists (select 1 from cprpg where cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod"
                                      " and cprpgsta = 'P')"),
                       QVariantList{ArrayInteirosSQL(empresasTitulos), ArrayInteirosSQL(codigosTitulos)});
    // Nothing is kept before this point: an exception from any statement above leaves the method
    // without reaching it.
    transacao.confirmar();
    return documentos;
}
