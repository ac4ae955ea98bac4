/*
 * Lists the invoices that can go into a loading, saves the user's choice and supplies the SELECTs
 * for finding a loading and printing its map. Each invoice read carries an origem (member, free or
 * brought by the search), and that value later decides which condition its update must meet.
 * gravar runs everything in one transaction: it creates or locks the loading, then passes the
 * invoices one by one to incluir or retirar. Those two collect the invoices that can no longer be
 * changed, and a single refusal stops the whole save before it is confirmed.
 */
#include "logistics/loadings/CarregamentoNotas.h"

#include "logistics/loadings/RetiradaNotasCarregamento.h"

#include "framework/business/HistoricoNF.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/search/PadraoPesquisa.h"

#include <QStringList>

namespace {

// One row per invoice: sale invoices ("S"), not excluded, with at least one item of an order of
// the same company that is not a counter order.
const QString kColunasNotasCar = QStringLiteral(
    "select nfcod, nfnum, nfserie, nfempparcod, nfparcod, coalesce(p.pardes, '') as pardes, coalesce(p.parfan, '') as parfan,"
    " cast(coalesce(cliruaent, '') || ' ' || coalesce(clibaient, '') as varchar(254)) as end, nfdemi, opnfcod,"
    " coalesce(opnftopnfcod, '') as opnftopnfcod, coalesce(nfvc, 0) as nfvc, coalesce(nfpesob, 0) as nfpesob,"
    " coalesce(nfvol, 0) as nfvol, coalesce(nf_car_ordenacao, 0) as nf_car_ordenacao, coalesce(mundes, '') as mundes,"
    " coalesce(munufsigla, '') as munufsigla, coalesce(nfpvcarcod, 0) as nfpvcarcod");

// Written as exists and not as a join, so an invoice with several order items is still listed
// once. The coalesce on pvca keeps orders where it is null, which a plain <> would drop.
const QString kNotaDePedido = QStringLiteral(
    " and exists (select 1 from nfi join pv on pvcod = nfippcod and pvempparcod = nfinfempparcod and coalesce(pvca, '') <> 'BL'"
    " where nfinfcod = nfcod)");

// Columns are read by name, so both SELECTs that feed it must supply every alias used here. Only
// members start out marked.
TNotaCarregamento lerNotaCarregamento(const TConsulta &q, TOrigemNotaCar origem)
{
    TNotaCarregamento n;
    n.nfcod = q.inteiro(QStringLiteral("nfcod"));
    n.nfnum = q.inteiro(QStringLiteral("nfnum"));
    n.nfserie = q.texto(QStringLiteral("nfserie"));
    n.nfempparcod = q.inteiro(QStringLiteral("nfempparcod"));
    n.nfparcod = q.inteiro(QStringLiteral("nfparcod"));
    n.pardes = q.texto(QStringLiteral("pardes"));
    n.parfan = q.texto(QStringLiteral("parfan"));
    n.end = q.texto(QStringLiteral("end")).trimmed();
    n.nfdemi = q.data(QStringLiteral("nfdemi"));
    n.opnfcod = q.inteiro(QStringLiteral("opnfcod"));
    n.opnftopnfcod = q.texto(QStringLiteral("opnftopnfcod")).trimmed();
    n.nfvc = q.decimal(QStringLiteral("nfvc"));
    n.nfpesob = q.decimal(QStringLiteral("nfpesob"));
    n.nfvol = q.decimal(QStringLiteral("nfvol"));
    n.ordem = q.inteiro(QStringLiteral("nf_car_ordenacao"));
    n.mundes = q.texto(QStringLiteral("mundes"));
    n.munufsigla = q.texto(QStringLiteral("munufsigla")).trimmed();
    n.nfpvcarcod = q.inteiro(QStringLiteral("nfpvcarcod"));
    n.origem = origem;
    n.marcada = origem == TOrigemNotaCar::Membro;
    return n;
}

QString listaNumerosNotas(const QList<int> &notas)
{
    QStringList t;
    for (int n : notas) t << QString::number(n);
    return t.join(QStringLiteral(", "));
}

} // namespace

// Each ParametroSQL call adds its value to args and gives the placeholder for it, so the text and
// the list must grow together. Municipality 10, state "sp" and company 3 give 10, "SP", 3 and, for
// members, the loading code.
QString SQLNotasCarregamento(const TFiltroNotasCar &f, bool membros, QVariantList &args)
{
    QString sql = kColunasNotasCar +
                  QStringLiteral(" from nf join opnf on opnfcod = nfopnfcod and opnfnat = 'S' and nfsta <> 'EX'"
                                 " join par p on p.parcod = nfparcod join cli on cliparcod = nfparcod join mun on ");
    // The optional filters go into the condition of the join with mun, each ending in "and"
    // because the fixed climuncodent = muncod always follows. As the join is an inner one, they
    // restrict the invoices just as a where would.
    if (f.municipio > 0) {
        sql += QStringLiteral("climuncodent = ") + ParametroSQL(args, f.municipio) + QStringLiteral(" and ");
    }
    if (!f.uf.trimmed().isEmpty()) {
        sql += QStringLiteral("munufsigla = ") + ParametroSQL(args, f.uf.trimmed().toUpper()) + QStringLiteral(" and ");
    }
    sql += QStringLiteral("climuncodent = muncod where nfempparcod = ") + ParametroSQL(args, f.empresa);
    // A null loading code counts as 0, that is, free. Type 'AJ' is left out of the free invoices
    // only; a member of that type still appears, so it can be seen and removed.
    if (membros) {
        sql += QStringLiteral(" and nfpvcarcod = ") + ParametroSQL(args, f.carcod);
    } else {
        sql += QStringLiteral(" and coalesce(nfpvcarcod, 0) = 0 and coalesce(opnftopnfcod, '') <> 'AJ'");
    }
    return sql + kNotaDePedido + (membros ? QStringLiteral(" order by nfparcod, nfnum, nfserie") : QStringLiteral(" order by nfnum, nfserie"));
}

QList<TNotaCarregamento> ListarNotasCarregamento(const TFiltroNotasCar &filtro, TBancoDados *banco)
{
    const TConexaoServico conexao(banco);
    QList<TNotaCarregamento> r;
    // Members and free invoices are read by separate SELECTs, which is how each row gets its
    // origem. args is new on every call, so the placeholders start again from :0.
    const auto ler = [&](bool membros) {
        QVariantList args;
        const QString sql = SQLNotasCarregamento(filtro, membros, args);
        const auto q = conexao.abrir(sql, args);
        for (q->primeiro(); !q->eof(); q->proximo())
            r << lerNotaCarregamento(*q, membros ? TOrigemNotaCar::Membro : TOrigemNotaCar::Livre);
    };
    // Members come first in the result; with neither option set the list is empty.
    if (filtro.membros) ler(true);
    if (filtro.livres) ler(false);
    return r;
}

QList<TNotaCarregamento> BuscarNotasCarregamento(const TFiltroBuscaNotasCar &f, TBancoDados *banco)
{
    const TConexaoServico conexao(banco);
    QVariantList args{f.empresa};
    // Reuses the common columns up to the address and replaces the rest, taking the address from
    // cliruacob and clibaicob. The text searched for must stay identical to the one in
    // kColunasNotasCar: if it were not found, left(-1) would return the whole string and the
    // columns would be doubled. mun is not joined here, so the municipality and state come back
    // empty.
    QString sql = kColunasNotasCar.left(kColunasNotasCar.indexOf(QStringLiteral(" cast(coalesce(cliruaent"))) +
                  QStringLiteral(" cast(coalesce(cliruacob, '') || ' ' || coalesce(clibaicob, '') as varchar(254)) as end, nfdemi, opnfcod,"
                                 " coalesce(opnftopnfcod, '') as opnftopnfcod, coalesce(nfvc, 0) as nfvc, coalesce(nfpesob, 0) as nfpesob,"
                                 " coalesce(nfvol, 0) as nfvol, coalesce(nf_car_ordenacao, 0) as nf_car_ordenacao, '' as mundes,"
                                 " '' as munufsigla, coalesce(nfpvcarcod, 0) as nfpvcarcod"
                                 " from nf join opnf on opnfcod = nfopnfcod and opnfnat = 'S' and nfsta <> 'EX'"
                                 " and coalesce(opnftopnfcod, '') <> 'AJ'"
                                 " join par p on p.parcod = nfparcod join cli on cliparcod = nfparcod where nfempparcod = :0");
    // The period applies only when both dates are valid; with one missing, invoices of any date
    // are returned. between includes both end dates.
    if (!f.qualquerData && f.de.isValid() && f.ate.isValid()) {
        const QString coluna = f.dataVencimento ? QStringLiteral("nfdsai") : QStringLiteral("nfdlan");
        sql += QStringLiteral(" and %1 between ").arg(coluna) + ParametroSQL(args, f.de);
        sql += QStringLiteral(" and ") + ParametroSQL(args, f.ate);
    }
    if (f.cliente > 0) sql += QStringLiteral(" and nfparcod = ") + ParametroSQL(args, f.cliente);
    // Adds a "contains" filter on the value as text: "12" finds 12, 312 and 1250. A blank filter
    // adds nothing, and EscaparLike makes a typed % or _ count as an ordinary character. Invoices
    // with a null column do not match, so a loading filter leaves out those without a loading.
    const auto contem = [&](const QString &texto, const QString &expressao) {
        if (texto.trimmed().isEmpty()) return;
        sql += QStringLiteral(" and cast(%1 as varchar(254)) like ").arg(expressao) +
               ParametroSQL(args, QLatin1Char('%') + EscaparLike(texto.trimmed()) + QLatin1Char('%'));
    };
    contem(f.numero, QStringLiteral("nfnum"));
    contem(f.valor, QStringLiteral("nfvc"));
    contem(f.carregamento, QStringLiteral("nfpvcarcod"));
    sql += kNotaDePedido + QStringLiteral(" order by nfnum, nfserie");
    const auto q = conexao.abrir(sql, args);
    QList<TNotaCarregamento> r;
    for (q->primeiro(); !q->eof(); q->proximo()) r << lerNotaCarregamento(*q, TOrigemNotaCar::Outras);
    for (TNotaCarregamento &n : r) n.marcada = false;
    return r;
}

// The base class is built before the members, so the message has already been made from notas when
// the list is moved into m_notas.
ErroNotasIndisponiveis::ErroNotasIndisponiveis(QList<int> notas)
    : Excecao(notas.size() == 1
                  ? QStringLiteral("A nota fiscal %1 não está mais disponível para este carregamento.").arg(notas.first())
                  : QStringLiteral("As notas fiscais %1 não estão mais disponíveis para este carregamento.").arg(listaNumerosNotas(notas))),
      m_notas(std::move(notas))
{
}

TGravacaoCarregamentoNotas::TGravacaoCarregamentoNotas(TBancoDados *banco) : m_conexao(banco) {}

TResultadoCarregamentoNotas TGravacaoCarregamentoNotas::gravar(const TDadosCarregamentoNotas &d) const
{
    // Checked before the transaction opens, so nothing is written. It also holds for an existing
    // loading: a save cannot leave it with all its invoices unmarked.
    bool algumaMarcada = false;
    for (const TNotaCarregamento &n : d.notas) algumaMarcada = algumaMarcada || n.marcada;
    if (!algumaMarcada) throw Excecao(kMensagemMarqueNota);

    TResultadoCarregamentoNotas r;
    TTransacaoServico transacao(m_conexao, this);
    // A code of zero or less means a new loading. The database supplies both the code and the
    // number, and returning hands them back for the inserts and updates that follow.
    if (d.carcod <= 0) {
        const auto car = m_conexao.abrir(
            QStringLiteral("insert into car (carcod, carempparcod, carnum, carsta, carveicod, carparcod, carmotparcod, carcadusuparcod,"
                           " carcadhorario, caracao) values (nextval('car_carcod_seq'), :0, f_proximo_carnum(:1), 'FT', :2, :3, :4, :5,"
                           " localtimestamp, 'INSERT - CARREGAMENTO POR NOTAS FISCAIS') returning carcod, carnum"),
            QVariantList{d.empresa, d.empresa, CodigoOuNulo(d.veiculo), CodigoOuNulo(d.transportadora), CodigoOuNulo(d.motorista),
                         CodigoOuNulo(d.usuario)});
        r.carcod = car->inteiro(QStringLiteral("carcod"));
        r.carnum = car->inteiro(QStringLiteral("carnum"));
        const QDateTime data = d.dataCarregamento.isValid() ? d.dataCarregamento : m_conexao.dataHoraServidor();
        // Two status rows with the same date. The 'FT' row is needed later:
        // SQLBuscaCarregamentoNotas finds only loadings that have one.
        m_conexao.executar(QStringLiteral("insert into cars (carscarcod,carscarempparcod,carscarsta,carsdhi,carsobs,carsparcod)"
                                          " values (:0,:1,'MT',:2,'Carregamento Montado.',:3), (:4,:5,'FT',:6,'Carregamento faturado.',:7)"),
                           QVariantList{r.carcod, d.empresa, data, CodigoOuNulo(d.usuario), r.carcod, d.empresa, data, CodigoOuNulo(d.usuario)});
    } else {
        // an edited loading: still the company's and not excluded, locked until the end
        const auto car = m_conexao.abrir(QStringLiteral("select carnum, carsta from car where carcod = :0 and carempparcod = :1 for update"),
                                         QVariantList{d.carcod, d.empresa});
        // The lock is taken before the status is tested, so another session cannot exclude the
        // loading between this check and the end of the save.
        if (car->vazia() || car->texto(QStringLiteral("carsta")).trimmed() == QLatin1String("EX"))
            throw Excecao(QStringLiteral("Este carregamento não está mais disponível para alteração."));
        r.carcod = d.carcod;
        r.carnum = car->inteiro(QStringLiteral("carnum"));
        m_conexao.executar(QStringLiteral("update car set carveicod = :0, carparcod = :1, carmotparcod = :2, caraltusuparcod = :3,"
                                          " caralthorario = localtimestamp where carcod = :4 and carempparcod = :5"),
                           QVariantList{CodigoOuNulo(d.veiculo), CodigoOuNulo(d.transportadora), CodigoOuNulo(d.motorista),
                                        CodigoOuNulo(d.usuario), d.carcod, d.empresa});
    }
    // Read once, so all history rows of one save carry the same server time.
    const QDateTime agora = m_conexao.dataHoraServidor();
    QList<int> recusadas;
    for (const TNotaCarregamento &n : d.notas) {
        // A marked member also goes through incluir, to receive the current carrier, vehicle,
        // driver and position, but it does not count as inserted. An unmarked invoice that was not
        // a member needs nothing.
        if (n.marcada) {
            incluir(d, r.carcod, n, agora, recusadas);
            if (n.origem != TOrigemNotaCar::Membro) ++r.inseridas;
        } else if (n.origem == TOrigemNotaCar::Membro) {
            retirar(d, r.carcod, n, agora, recusadas);
            // Counted even when retirar refused the invoice, which does no harm: the refusal makes
            // the check below throw, and r is not returned.
            ++r.retiradas;
        }
    }
    // Waits until the loop has ended, so the message names all the refused invoices and not just
    // the first. It must stay before confirmar, or the accepted ones would be saved without the
    // others.
    if (!recusadas.isEmpty()) throw ErroNotasIndisponiveis(recusadas);
    transacao.confirmar();
    return r;
}

void TGravacaoCarregamentoNotas::incluir(const TDadosCarregamentoNotas &d, int carcod, const TNotaCarregamento &n, const QDateTime &agora,
                                         QList<int> &recusadas) const
{
    // a free invoice only while still free; a member only while still in this loading; one
    // brought by the search wherever it is (moved on purpose); never an excluded one
    QVariantList args{carcod, CodigoOuNulo(d.transportadora), CodigoOuNulo(d.veiculo), CodigoOuNulo(d.motorista), CodigoOuNulo(n.ordem),
                      n.nfcod, d.empresa};
    // The condition is part of the update itself, so the test and the change are one step and
    // another session cannot take the invoice in between. It stays empty for an invoice brought by
    // the search.
    QString condicao;
    if (n.origem == TOrigemNotaCar::Livre) {
        condicao = QStringLiteral(" and coalesce(nfpvcarcod, 0) = 0");
    } else if (n.origem == TOrigemNotaCar::Membro) {
        // args holds seven values, :0 to :6, so the loading code added here becomes :7. A new
        // value in the list above would shift this number. A member whose loading code is now null
        // or 0 is accepted too and attached again.
        condicao = QStringLiteral(" and coalesce(nfpvcarcod, 0) in (0, :7)");
        args << carcod;
    }
    const int linhas = m_conexao.executar(
        QStringLiteral("update nf set nfpvcarcod = :0, nftranspcod = :1, nfveicod = :2, nfmotcod = :3, nf_car_ordenacao = :4,"
                       " nf_trocacar = 'S' where nfcod = :5 and nfempparcod = :6 and nfsta <> 'EX'") +
            condicao,
        args);
    // No row changed means the invoice no longer meets its condition. It is only noted here, and
    // gravar decides after the loop.
    if (linhas != 1) {
        recusadas << n.nfnum;
        return;
    }
    // For a member the update above is all: it gets no new history row and its order is not
    // touched.
    if (n.origem == TOrigemNotaCar::Membro) return;
    historico(d, n, kTextoNotaInserida + QString::number(carcod), agora);
    // Ties one order to the loading, that of the first item by nfiseq that has an order. With
    // items pointing to orders 0, 500 and 700 in that sequence, 500 is chosen. If no item has an
    // order the subquery is null and no row changes.
    m_conexao.executar(QStringLiteral("update pv set pvcarcod = :0 where pvempparcod = :1 and pvcod = (select nfippcod from nfi"
                                      " where nfinfcod = :2 and nfippcod > 0 order by nfiseq, nfippcod limit 1)"),
                       QVariantList{carcod, d.empresa, n.nfcod});
}

void TGravacaoCarregamentoNotas::retirar(const TDadosCarregamentoNotas &d, int carcod, const TNotaCarregamento &n, const QDateTime &agora,
                                         QList<int> &recusadas) const
{
    // The loading code is passed along with the invoice, and a false result is treated like a
    // refused inclusion: noted, with no history row written.
    if (!DesligarNotaCarregamento(m_conexao, n.nfcod, d.empresa, carcod)) {
        recusadas << n.nfnum;
        return;
    }
    historico(d, n, kTextoNotaRetirada + QString::number(carcod), agora);
}

void TGravacaoCarregamentoNotas::historico(const TDadosCarregamentoNotas &d, const TNotaCarregamento &n, const QString &texto,
                                           const QDateTime &agora) const
{
    // the invoice keeps its status: the new row repeats it
    const QString sta = ValorTexto(m_conexao.valor(QStringLiteral("select nfsta from nf where nfcod = :0"), n.nfcod)).trimmed();
    // Number, series and customer come from the list the user worked on; only the status is read
    // again, inside the transaction.
    RegistrarHistoricoNF(m_conexao.banco(), d.empresa, n.nfnum, n.nfserie, n.nfparcod, sta, texto, agora, d.usuario);
}

// A loading that already has an 'MP' row is offered only when the company's confexccarmap is 'S';
// a missing conf row or a null value counts as 'N'. The code is compared as text so that a pattern
// can match part of it, and the highest codes come first.
QString SQLBuscaCarregamentoNotas()
{
    // :0 the typed pattern, :1 the company
    return QStringLiteral("select carcod, carempparcod, carsta from car where cast(carcod as varchar(254)) like :0 and carempparcod = :1"
                          " and carsta <> 'EX' and exists (select 1 from cars where carscarcod = carcod and carscarempparcod = carempparcod"
                          " and carscarsta = 'FT') and (coalesce((select confexccarmap from conf where confempparcod = carempparcod), 'N') = 'S'"
                          " or not exists (select 1 from cars where carscarcod = carcod and carscarempparcod = carempparcod"
                          " and carscarsta = 'MP')) order by carcod desc");
}

// Adds up the item quantities of one loading (:0 the company, :1 the loading) per product and
// packaging. The grouping also includes proqem, nfipuvemult and marcasdes, which are not selected,
// so a product can take more than one row when these differ.
QString SQLMapaNotasCarregamento()
{
    // The left joins keep products without a brand, segment or packaging record, and the coalesces
    // then fall back to prodes and u.uvedes. In the order by, estend and prodes mean the selected
    // columns, so rows are sorted by the text shown, and those without an estend come first.
    return QStringLiteral(
        "select sum(nfiqtde) as qtde, coalesce(nfipuveun, '') as proun, nfipprocod as procod, coalesce(proref, '') as proref,"
        " coalesce(estend, '') as estend, cast(coalesce(segdes, prodes) as varchar(254)) as prodes,"
        " coalesce(ssegdes, u.uvedes, '') as embalagem, 0 as pvcod"
        " from nf join nfi on nfsta <> 'EX' and nfempparcod = :0 and nfpvcarcod = :1 and nfinfcod = nfcod"
        " join opnf on opnfcod = nfopnfcod and opnfnat = 'S' and opnfsta in ('GC','G')"
        " join pro on nfipprocod = procod join est on nfipprocod = estprocod and nfinfempparcod = estempparcod"
        // the product register's products have no older catalogue: their own description and packaging
        " left join marcas on marcascod = promarcascod left join seg on segcod = prosegcod left join sseg on ssegcod = nfipuvessegcod"
        " left join uve u on u.uveprocod = nfipprocod and u.uvecod = nfiuvecod"
        " group by nfipprocod, segdes, ssegdes, prodes, u.uvedes, estend, proref, nfipuveun, proqem, nfipuvemult, marcasdes"
        " order by estend, prodes, procod");
}
