/*
 * Reads orders and their items in two queries and joins them in memory. The first query yields the
 * orders, and their codes, collected on the way, select all the items at once instead of one query
 * per order. A hash from order code to list position then sends each item to its order, while the
 * same item is also added to one overall list. The somenteProgramados flag changes both the date
 * condition and the item sorting.
 */
#include "printing/DadosMapaPedido.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"

namespace {

// Text is trimmed here, so padded database columns reach the layouts without trailing blanks.
QString textoMP(const TConsulta &q, const char *coluna) { return q.texto(QString::fromLatin1(coluna)).trimmed(); }
int inteiroMP(const TConsulta &q, const char *coluna) { return q.inteiro(QString::fromLatin1(coluna)); }
Decimal decimalMP(const TConsulta &q, const char *coluna) { return q.decimal(QString::fromLatin1(coluna)); }

// Only opnf is an inner join: an order without its opnf row is left out, while a missing customer,
// representative, town or route merely leaves those fields empty. The par table is joined twice,
// as c for the customer and r for the representative, hence the prefixed aliases. The casts cut
// the two notes at 254 characters. The text ends inside its where clause so that further " and
// ..." conditions can be appended, and :0 is the company.
const QString kPedidosMapa = QStringLiteral(
    "select pvcod, pvcadhorario, pvplpgcod, plpgdes, plpgcondicao, opnfcod, opnfdes, pvcliparcod,"
    " c.pardes as cli_pardes, c.parfan as cli_parfan, c.parcnpjcpf as cli_parcnpjcpf, c.parierg as cli_parierg,"
    " c.parfone as cli_parfone, c.parrua as cli_parrua, c.parbai as cli_parbai, c.parcep as cli_parcep,"
    " cliruaent, clibaient, mundes, munufsigla, pvrcaparcod, r.pardes as rca_pardes, r.parfone as rca_parfone,"
    " r.parcel as rca_parcel, rotacod, rotades, locseq, loccod, locdes, pvcarcod, pvvltotal, pvvltotalate,"
    " cast(pvobsped as varchar(254)) as pvobsped, cast(pvobsmapa as varchar(254)) as pvobsmapa,"
    " (select count(pviprocod) from pvi where pvipvcod = pvcod and pvipvempparcod = pvempparcod) as qtdeitens"
    " from pv"
    " join opnf on opnfcod = pvopnfcod"
    " left join plpg on plpgcod = pvplpgcod"
    " left join par c on c.parcod = pvcliparcod"
    " left join cli on cliparcod = pvcliparcod"
    " left join par r on r.parcod = pvrcaparcod"
    " left join mun on muncod = climuncodent"
    " left join loc on loccod = cliloccod"
    " left join rota on rotacod = locrotacod"
    " where pvsta <> 'EX' and pvempparcod = :0");

// The address is the second output column, and the sorting below refers to it by that position, so
// a column added before it would change the order. An item of 24.00 with a multiple of 12 gets a
// vlunit of 2.00; a null or zero multiple keeps pvivlven undivided, avoiding a division by zero.
// With proqem 12 and multiple 1 the item is marked "(FRACIONADO)"; with proqem null the coalesce
// compares the multiple with itself and fr stays null.
const QString kItensMapa = QStringLiteral(
    "select pvipvcod, coalesce(nullif(estendresumido, ''), estend, '') as estendresumido, pviprocod, cast(prodes || ' ' || coalesce(pviuvedes, '') as varchar(254)) as prodes,"
    " pviqtde, pviqtdeate, proref, pviuveun, pvivlven,"
    " case when coalesce(pviuvemult, 0) <> 0 then pvivlven / pviuvemult else pvivlven end as vlunit,"
    " case when coalesce(proqem, pviuvemult) <> pviuvemult then '(FRACIONADO)' end as fr"
    " from pvi"
    " join pro on procod = pviprocod"
    " left join est on estprocod = pviprocod and estempparcod = pvipvempparcod"
    " where pvipvcod = any(:0::integer[]) and pvipvempparcod = :1");

} // namespace

TDadosMapaPedido LerDadosMapaPedido(const TFiltroImpressao &filtro, bool somenteProgramados)
{
    TDadosMapaPedido dados;
    const int empresa = EmpresaAtual;
    // Anything but "S", including a missing conf row that reads as empty text, leaves the address
    // out of the sorting.
    dados.quebrarEndereco =
        ValorTexto(SelecionarValor(QStringLiteral("select confquebraend from conf where confempparcod = :0"), empresa)).trimmed() ==
        QLatin1String("S");
    dados.razaoEmpresa = ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), empresa)).trimmed();

    // The company must be the first value: it takes :0, and condicao numbers its own placeholders
    // from the list's size, so an order filter becomes :1.
    QVariantList valores{empresa};
    QString sql = kPedidosMapa + filtro.condicao({{QStringLiteral("P_PVCOD"), QStringLiteral("pvcod")}}, valores);
    // The cast drops the time of day, so an order programmed for later today still counts; one
    // with a null pvdtprog does not pass.
    if (somenteProgramados) sql += QStringLiteral(" and cast(pvdtprog as date) <= current_date");
    sql += QStringLiteral(" order by pvcod");
    QList<int> codigos;
    QHash<int, int> posicao;
    {
        auto q = AbrirConsulta(sql, valores);
        for (q->primeiro(); !q->eof(); q->proximo()) {
            TPedidoMapaPedido p;
            p.pvcod = inteiroMP(*q, "pvcod");
            p.cadastro = q->dataHora(QStringLiteral("pvcadhorario"));
            p.qtdeItens = inteiroMP(*q, "qtdeitens");
            p.plpgcod = inteiroMP(*q, "pvplpgcod");
            p.plpgdes = textoMP(*q, "plpgdes");
            p.plpgcondicao = textoMP(*q, "plpgcondicao");
            p.opnfcod = inteiroMP(*q, "opnfcod");
            p.opnfdes = textoMP(*q, "opnfdes");
            p.cliente = inteiroMP(*q, "pvcliparcod");
            p.clides = textoMP(*q, "cli_pardes");
            p.clifan = textoMP(*q, "cli_parfan");
            p.clicnpj = textoMP(*q, "cli_parcnpjcpf");
            p.cliie = textoMP(*q, "cli_parierg");
            p.clifone = textoMP(*q, "cli_parfone");
            p.clirua = textoMP(*q, "cli_parrua");
            p.clibai = textoMP(*q, "cli_parbai");
            p.clicep = textoMP(*q, "cli_parcep");
            p.ruaent = textoMP(*q, "cliruaent");
            p.baient = textoMP(*q, "clibaient");
            p.mundes = textoMP(*q, "mundes");
            p.uf = textoMP(*q, "munufsigla");
            p.rca = inteiroMP(*q, "pvrcaparcod");
            p.rcades = textoMP(*q, "rca_pardes");
            p.rcafone = textoMP(*q, "rca_parfone");
            p.rcacel = textoMP(*q, "rca_parcel");
            p.rotacod = inteiroMP(*q, "rotacod");
            p.rotades = textoMP(*q, "rotades");
            p.locseq = inteiroMP(*q, "locseq");
            p.loccod = inteiroMP(*q, "loccod");
            p.locdes = textoMP(*q, "locdes");
            p.carregamento = inteiroMP(*q, "pvcarcod");
            p.vltotal = decimalMP(*q, "pvvltotal");
            p.vltotalate = decimalMP(*q, "pvvltotalate");
            p.obsped = textoMP(*q, "pvobsped");
            p.obsmapa = textoMP(*q, "pvobsmapa");
            // Taken before the append, when the list's size equals the index this order is about
            // to get: the first order is stored at 0, the second at 1.
            posicao.insert(p.pvcod, dados.pedidos.size());
            codigos << p.pvcod;
            dados.pedidos << p;
        }
    }
    // With no orders there is nothing to look up, and the result still carries the company name
    // and the address flag.
    if (codigos.isEmpty()) return dados;
    // one list of every order's items (layout 4), or each order's items in turn
    QString ordem = dados.quebrarEndereco ? QStringLiteral("2, prodes, pviprocod") : QStringLiteral("prodes, pviprocod");
    // Sorting by order first keeps each order's items together in the overall list. Without this
    // prefix, as for programmed orders, items of different orders mix by address and description,
    // or by description alone when quebrarEndereco is false.
    if (!somenteProgramados) ordem.prepend(QStringLiteral("pvipvcod, "));
    auto q = AbrirConsulta(kItensMapa + QStringLiteral(" order by ") + ordem, QVariantList{ArrayInteirosSQL(codigos), empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TItemMapaPedido it;
        it.endereco = textoMP(*q, "estendresumido");
        it.procod = inteiroMP(*q, "pviprocod");
        it.prodes = textoMP(*q, "prodes");
        it.qtde = decimalMP(*q, "pviqtde");
        it.qtdeate = decimalMP(*q, "pviqtdeate");
        it.proref = textoMP(*q, "proref");
        it.un = textoMP(*q, "pviuveun");
        it.vlven = decimalMP(*q, "pvivlven");
        it.vlunit = decimalMP(*q, "vlunit");
        it.fr = textoMP(*q, "fr");
        // The lookup finds its order because the query was restricted to the codes stored in
        // posicao. Items arrive already sorted, so appending preserves the order in both lists.
        dados.pedidos[posicao.value(inteiroMP(*q, "pvipvcod"))].itens << it;
        dados.itens << it;
    }
    return dados;
}
