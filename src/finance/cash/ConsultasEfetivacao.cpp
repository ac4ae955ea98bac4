#include "finance/cash/ConsultasEfetivacao.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"

#include <QStringList>

namespace {

// The documents of loadings at document-and-title level, with their instalment figures.
// `filtro` is the condition on the carrier invoice row `n` (the loading); `todasParcelas`
// counts cancelled instalments ("X") too; `protocolo` reads each document's authorisation
// protocol (the one-loading list shows it; its summaries and the list of every loading do not,
// so they leave its three lookups out); `umCarregamento` says `filtro` picks one loading: its
// few documents are then gathered once (a materialized CTE) before the operations and the
// instalments are joined, whatever the planner guesses of those tables (an opnf without
// statistics once made a generic plan run the whole union again for every outgoing operation).
// A service's or CT-e's invoice and titles are found through the partial origin indexes of nf
// and cpr (codes > 0: a document of no service or CT-e has 0 or null there, so the rows are the
// same), and an invoice of neither is told by "is null or = 0", which the planner can estimate
// from the columns' statistics (a coalesce made it expect a handful of the list's invoices and
// read every document again for each operation). The result (CTE "efm") has per row: carcod, tipo, empparcod, codigo, titulo, dtemi,
// numero, opnfcod, natureza, opnfsta, opnfesp, tccod, parcod, plpgcod, sta, vldoc, creddevol,
// nprotocolo, temconta, qttit, qttitefet, vl, vlefet, vlaberto, pendente.
// The branches give each column the same type (the literals, the zero credit and the CT-e's
// status cast as the union's), so the planner takes the union as an append of the three, with
// the tables' own statistics and a parallel scan of the invoices.
QString DocumentosCarregamento(const QString &filtro, bool todasParcelas, bool umCarregamento, bool protocolo)
{
    const QString parcelas = todasParcelas ? QString() : QStringLiteral(" and p.cprpgsta <> 'X'");
    // one loading: the operation joined to its gathered documents (the materialized CTE is read,
    // never run again, however the planner joins the operations: a lateral kept apart by
    // "offset 0" added a subquery scan per document to each of the four statements)
    // every loading: the operation joined inside each branch, on the document's own column, whose
    // statistics give the planner the documents' true count (over the union's column it guessed a
    // few hundred of 300 000 and planned everything above for them, serially)
    const QString operacao = umCarregamento
                                 ? QStringLiteral("join opnf o on o.opnfcod = d.opnfcod and o.opnfnat = 'S'")
                                 : QString();
    const auto operacaoRamo = [umCarregamento](const QString &coluna) {
        return umCarregamento ? QString() : QStringLiteral(" join opnf o on o.opnfcod = %1 and o.opnfnat = 'S'").arg(coluna);
    };
    const QString colunasOperacao = umCarregamento ? QString() : QStringLiteral(", o.opnftopnfcod, o.opnfsta, o.opnfesp");
    const QString operacaoDoc = umCarregamento ? QStringLiteral("o") : QStringLiteral("d");
    const auto lerProtocolo = [protocolo](const QString &leitura) {
        return protocolo ? leitura : QStringLiteral("cast(null as varchar(254))");
    };
    return (umCarregamento ? QStringLiteral("efdoc as materialized (") : QStringLiteral("efdoc as (")) + QStringLiteral(
               " select n.nfcarcod as carcod, cast('NF' as varchar(2)) as tipo, n.nfempparcod as empparcod, n.nfcod as codigo,"
               " cast(n.nfdtemi as timestamp) as dtemi, n.nfnum as numero, n.nfopnfcod as opnfcod, n.nftccod as tccod,"
               " n.nfparcod as parcod, n.nfplpgcod as plpgcod, n.nfsta as sta, n.nfvl as vldoc,"
               " n.nfefetusuparcod is not null as carimbado, n.nfvlcreddevol as creddevol,"
               " %4 as nprotocolo, c.cprcod as titulo%7"
               " from nf n%8 left join cpr c on c.cprnfcod = n.nfcod and c.cprempparcod = n.nfempparcod"
               " where (n.nfservcod is null or n.nfservcod = 0) and (n.nfctecod is null or n.nfctecod = 0) %1"
               " union all"
               " select n.nfcarcod, cast('SE' as varchar), s.servempparcod, s.servcod, s.servcadhorario, s.servnfnum, s.servopnfcod, s.servtccod,"
               " s.servcliparcod, s.servplpgcod, s.servsta, n.nfvl, s.servefetusuparcod is not null, cast(0 as numeric),"
               " %5, c.cprcod%7"
               " from serv s%9 join nf n on n.nfservcod = s.servcod and n.nfservcod > 0"
               " left join cpr c on c.cprservcod = s.servcod and c.cprservcod > 0 and c.cprempparcod = s.servempparcod"
               " where true %1"
               " union all"
               " select n.nfcarcod, cast('CT' as varchar), t.cteempparcod, t.ctecod, t.ctecadhorario, t.ctenum, t.cteopnfcod, t.ctetccod,"
               " t.ctedestparcod, t.cteplpgcod, cast(t.ctesta as varchar), n.nfvl, t.cteefetusuparcod is not null, cast(0 as numeric),"
               " %6, c.cprcod%7"
               " from cte t%10 join nf n on n.nfctecod = t.ctecod and n.nfctecod > 0"
               " left join cpr c on c.cprctecod = t.ctecod and c.cprctecod > 0 and c.cprempparcod = t.cteempparcod"
               " where true %1"
               "), efm as ("
               " select d.carcod, d.tipo, d.empparcod, d.codigo, d.titulo, d.dtemi, d.numero, d.opnfcod,"
               " cast(concat(%11.opnftopnfcod, '-', %11.opnfcod) as varchar(30)) as natureza, %11.opnfsta, %11.opnfesp, d.tccod,"
               " d.parcod, d.plpgcod, d.sta, d.vldoc, coalesce(d.creddevol, 0) as creddevol, d.nprotocolo,"
               " d.titulo is not null as temconta,"
               " case when d.titulo is null then 1 else g.qt end as qttit,"
               " case when d.titulo is null then case when d.carimbado then 1 else 0 end else g.qte end as qttitefet,"
               " case when d.titulo is null then d.vldoc else g.vl end as vl,"
               " case when d.titulo is null then case when d.carimbado then d.vldoc else 0 end else g.vle end as vlefet,"
               " case when d.titulo is null then case when d.carimbado then 0 else d.vldoc end else g.vla end as vlaberto,"
               " case when d.titulo is null then not d.carimbado else g.vle < g.vl end as pendente"
               " from efdoc d %3"
               " left join lateral (select count(*) as qt, count(*) filter (where p.cprpgsta = 'E') as qte,"
               " coalesce(sum(p.cprpgv), 0) as vl, coalesce(sum(p.cprpgv) filter (where p.cprpgsta = 'E'), 0) as vle,"
               " coalesce(sum(p.cprpgv) filter (where p.cprpgsta = 'A'), 0) as vla"
               " from cprpg p where p.cprpgcprempparcod = d.empparcod and p.cprpgcprcod = d.titulo%2) g on true"
               ")")
        .arg(filtro, parcelas, operacao, lerProtocolo(QStringLiteral("(select e.nfe_infprot_nprot from nfe e where e.nfenfcod = n.nfcod)")),
             lerProtocolo(QStringLiteral("(select e.nfeserv_infprot_nprot from nfeserv e where e.nfeservservcod = s.servcod)")),
             lerProtocolo(QStringLiteral("(select x.ctexml_infprot_nprot from ctexml x where x.ctexmlctecod = t.ctecod)")), colunasOperacao,
             operacaoRamo(QStringLiteral("n.nfopnfcod")), operacaoRamo(QStringLiteral("s.servopnfcod")), operacaoRamo(QStringLiteral("t.cteopnfcod")),
             operacaoDoc);
}

// The condition of one loading's documents: the loading (the first parameter) bound in each
// branch itself, not read from a CTE (an init plan and a scan of it per branch, on each of the
// four statements that open a loading).
const QString kFiltroUmCarregamento = QStringLiteral("and n.nfcarcod = cast(:0 as integer)");

// The documents of one loading (the first parameter), for the summaries: no protocol.
QString DocumentosDoCarregamento()
{
    return QStringLiteral("with ") + DocumentosCarregamento(kFiltroUmCarregamento, false, true, false);
}

} // namespace

QStringList TextosSituacaoCarregamento() { return {QStringLiteral("Pendentes"), QStringLiteral("Efetivados"), QStringLiteral("Todos")}; }
QStringList TextosSituacaoDocumento()
{
    return {QStringLiteral("Pendentes"), QStringLiteral("Efetivadas"), QStringLiteral("Canceladas"), QStringLiteral("Todas")};
}
QStringList TextosTipoDocumento() { return {QStringLiteral("Todas"), QStringLiteral("Nota Fiscal"), QStringLiteral("Serviço"), QStringLiteral("CTe")}; }

QString SQLCarregamentosEfetivacao()
{
    // prm is read twice: not materialized, so its values stay constants of the plan
    return QStringLiteral("with prm as not materialized (select cast(:0 as integer) as sit, cast(:1 as integer) as emp,"
                          " cast(:2 as integer) as nota, cast(:3 as integer) as cli), ") +
           DocumentosCarregamento(QStringLiteral("and n.nfcarcod > 0 and coalesce(n.nfsta, '') <> 'EX'"), false, false, false) +
           // the documents summed by loading first, on the invoices' own loading column (its statistics
           // give the planner the loadings' count), and the loadings read once for those sums
           QStringLiteral(
               " select c.carempparcod, c.carcod, c.carcadhorario, c.carsta, cs.qttit, cs.qttitefet, cs.vl, cs.vlefet,"
               " cast(case when cs.pendente then 'PENDENTE' else 'EFETIVADO' end as varchar(10)) as situacao,"
               " m.parfan, cast(left(c.carobs, 100) as varchar(100)) as carobs, cs.vlaberto, c.carmotparcod"
               " from prm cross join (select d.carcod, cast(sum(d.qttit) as integer) as qttit, cast(sum(d.qttitefet) as integer) as qttitefet,"
               " sum(d.vl) as vl, sum(d.vlefet) as vlefet, bool_or(d.pendente) as pendente, sum(d.vlaberto) as vlaberto"
               " from efm d cross join prm where coalesce(d.sta, '') <> 'EX' and (prm.emp = 0 or d.empparcod = prm.emp)"
               " group by d.carcod) cs"
               " join car c on c.carcod = cs.carcod"
               " left join par m on m.parcod = c.carmotparcod"
               " where coalesce(c.carsta, '') <> 'EX'"
               " and (prm.nota = 0 or exists (select 1 from nf x where x.nfcarcod = c.carcod and x.nfnum = prm.nota))"
               " and (prm.cli = 0 or exists (select 1 from nf x where x.nfcarcod = c.carcod and x.nfparcod = prm.cli))"
               " and (prm.sit = 2 or (prm.sit = 0) = cs.pendente)"
               " order by c.carcod desc");
}

QVariantList ValoresCarregamentosEfetivacao(const TFiltrosCarregamentos &f)
{
    return {f.situacao, f.empresa, f.notaFiscal, f.cliente};
}

QString SQLDocumentosCarregamento()
{
    // the values bind in the order their marks first appear: the loading's mark in each branch
    // below repeats the first one here
    return QStringLiteral("with prm as (select cast(:0 as integer) as car, cast(:1 as integer) as sit, cast(:2 as integer) as tipo,"
                          " cast(:3 as integer) as tc, cast(:4 as integer) as emp), ") +
           DocumentosCarregamento(kFiltroUmCarregamento, true, true, true) +
           QStringLiteral(
               ", lista as ("
               " select cast('' as varchar(1)) as chk, d.tipo, d.empparcod, d.dtemi, d.numero, d.natureza, t.tctdoc, d.parcod,"
               " pr.parfan, pl.plpgdes, cast(d.qttit as integer) as qttit, d.vl, d.vlefet, d.creddevol,"
               " cast(case when d.sta = 'EX' then 'CANCELADO' when d.pendente then 'PENDENTE' else 'EFETIVADO' end as varchar(10)) as situacao,"
               " cast(case when d.temconta then 'S' else 'N' end as varchar(1)) as temconta, d.codigo, d.sta, d.vldoc as vltotal,"
               " cast(d.qttitefet as integer) as qttitefet, t.tcdes, d.nprotocolo, d.opnfsta, d.opnfesp, d.vlaberto, d.titulo, d.tccod"
               " from efm d left join tc t on t.tccod = d.tccod left join par pr on pr.parcod = d.parcod"
               " left join plpg pl on pl.plpgcod = d.plpgcod"
               ") select lista.* from lista cross join prm"
               " where (prm.emp = 0 or lista.empparcod = prm.emp) and (prm.tc = 0 or lista.tccod = prm.tc)"
               " and (prm.tipo = 0 or lista.tipo = case prm.tipo when 1 then 'NF' when 2 then 'SE' else 'CT' end)"
               " and (prm.sit = 3 or lista.situacao = case prm.sit when 0 then 'PENDENTE' when 1 then 'EFETIVADO' else 'CANCELADO' end)"
               " order by lista.tipo, lista.codigo, lista.numero");
}

QVariantList ValoresDocumentosCarregamento(const TFiltrosDocumentosCarregamento &f)
{
    return {f.carregamento, f.situacao, f.tipo, f.cobranca, f.empresa};
}

QString SQLResumoCobrancaOriginal()
{
    return DocumentosDoCarregamento() +
           QStringLiteral(" select d.tipo, t.tctdoc, t.tcdes, cast(sum(d.qttit) as integer) as qttit,"
                          " cast(sum(d.qttitefet) as integer) as qttitefet, sum(d.vl) as vl, sum(d.vlefet) as vlefet"
                          " from efm d left join tc t on t.tccod = d.tccod where coalesce(d.sta, '') <> 'EX'"
                          " group by d.tipo, t.tctdoc, t.tcdes order by t.tcdes, d.tipo");
}

QString SQLResumoCobrancaDesdobrada()
{
    return DocumentosDoCarregamento() +
           QStringLiteral(", docs as (select distinct d.tipo, o.docempparcod, o.doccod, o.doctccod, o.docv"
                          " from efm d join cde e on e.cdecprpgcprempparcod = d.empparcod and e.cdecprpgcprcod = d.titulo"
                          " join doc o on o.doccod = e.cdedoccod and o.docempparcod = e.cdecprpgcprempparcod"
                          " where coalesce(d.sta, '') <> 'EX' and d.titulo is not null)"
                          " select x.tipo, t.tctdoc, t.tcdes, cast(count(*) as integer) as qtdoc, sum(x.docv) as vl"
                          " from docs x left join tc t on t.tccod = x.doctccod"
                          " group by x.tipo, t.tctdoc, t.tcdes order by t.tcdes, x.tipo");
}

QString SQLResumoOperacao()
{
    return DocumentosDoCarregamento() +
           QStringLiteral(" select d.natureza, cast(sum(d.qttit) as integer) as qttit, cast(sum(d.qttitefet) as integer) as qttitefet,"
                          " sum(d.vl) as vl, sum(d.vlefet) as vlefet from efm d where coalesce(d.sta, '') <> 'EX'"
                          " group by d.natureza order by d.natureza");
}

QString ColunasParcelasEfetivacao()
{
    return QStringLiteral(
        "select cast('' as varchar(1)) as check, p.cprpgdvenc, c.cprdocnum, p.cprpgparc, dv.pardes as devdes, dv.parfan as devfan,"
        " p.cprpgtccod, t.tcdes, p.cprpgdpag, p.cprpgv, p.cprpgbancod, p.cprpgag, p.cprpgcc, p.cprpgnumdoc,"
        " c.cpr_conta_id, ct.conta_descricao as contades, c.cpr_cc_id, cc.cc_descricao as ccdes, p.cprpgnn, c.cprdemi,"
        " c.cprdevparcod, c.cprtipo, c.cprrcaparcod,"
        " cast(concat(c.cprdocnum, '-', c.cprdocserie, '/', p.cprpgcod) as varchar(60)) as parcela, p.cprpgdescv,"
        " p.cprpg_d_competencia, c.cpr_cart_codigo, c.cpr_notafiscal, p.cprpgcprcod, p.cprpgcod, p.cprpgcprempparcod,"
        " p.cprpgsta, p.cprpgfunparcod, p.cprpgdvenco, p.cprpg_arq_remessa, t.tctdoc, b.bandes, p.cprpgbolimpresso,"
        " cast(count(*) over () as integer) as total_carcod, sum(p.cprpgv) over () as total_vl");
}

QString DescricoesParcelasEfetivacao()
{
    return QStringLiteral(" left join tc t on t.tccod = p.cprpgtccod left join par dv on dv.parcod = c.cprdevparcod"
                          " left join conta ct on ct.conta_id = c.cpr_conta_id left join centro_custo cc on cc.cc_id = c.cpr_cc_id"
                          " left join ban b on b.bancod = p.cprpgbancod");
}

QString SQLParcelasEfetivacao(TOrigemEfetivacao origem)
{
    static const char *const origens[][3] = {{"nf", "nfcod", "cprnfcod"}, {"serv", "servcod", "cprservcod"}, {"cte", "ctecod", "cprctecod"}};
    static const char *const empresas[] = {"nfempparcod", "servempparcod", "cteempparcod"};
    if (origem > OrigemCTe) throw Excecao(QStringLiteral("Não foi possível encontrar o tipo de efetivação"));
    const QString tabela = QLatin1String(origens[origem][0]), chave = QLatin1String(origens[origem][1]),
                  coluna = QLatin1String(origens[origem][2]), empresa = QLatin1String(empresas[origem]);
    return ColunasParcelasEfetivacao()
        + QStringLiteral(", o.%2 as origem"
                         " from cpr c join cprpg p on p.cprpgcprcod = c.cprcod and p.cprpgcprempparcod = c.cprempparcod"
                         " join %1 o on o.%2 = c.%3 and o.%4 = c.cprempparcod")
              .arg(tabela, chave, coluna, empresa)
        + DescricoesParcelasEfetivacao()
        + QStringLiteral(" where p.cprpgsta = 'A' and o.%1 = any(:0::integer[])"
                         " order by c.cprdocnum, p.cprpgdvenc, p.cprpgcprcod, p.cprpgcod")
              .arg(chave);
}

QVariantList ValoresParcelasEfetivacao(const QList<int> &documentos)
{
    QList<int> codigos{0};
    codigos += documentos;
    return {ArrayInteirosSQL(codigos)};
}
