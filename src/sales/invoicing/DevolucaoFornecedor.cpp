/*
 * Builds the return of goods to a supplier against one of that supplier's entry invoices, from
 * what is still returnable to the saved invoice with its stock movements and optional credit
 * title. Loading reads the entry's items and batches net of active returns and gives the items
 * their fiscal codes. Saving trusts none of those loaded figures: it locks the entry invoice, runs
 * the same reads again, and takes just the quantities, batches and header choices from the
 * request. After the lock the order matters, because item rows feed the header totals and the
 * header total is what the instalments are compared with. A separate query lists which entries of
 * a product can still be returned, oldest first, and single item rows can also be inserted and
 * totalled from outside the save.
 */
#include "sales/invoicing/DevolucaoFornecedor.h"

#include "framework/business/LancamentoTitulos.h"
#include "framework/business/OperacaoFiscal.h"
#include "framework/calendar/PrazosParcelas.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "framework/text/ConversaoValores.h"
#include "sales/invoicing/DevolucaoCliente.h"
#include "sales/invoicing/FiscalDevolucao.h"
#include "registers/products/records/ReservaEstoque.h"

#include <map>
#include <tuple>

namespace {

const QString kHistoricoDevForn = QStringLiteral("LANCAMENTO DE DEVOLUÇÃO PARA FORNECEDOR");
// Shared by the item check, the batch check and the save, which also raises it when a requested
// item or batch has no returnable row at all. To the user, nothing left and too much asked
// therefore read the same.
const QString kMsgDispDevolucaoForn = QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade disponível para devolução!");

// Wraps the Decimal itself in the variant, so a bound quantity does not pass through a
// floating-point number on its way to the statement.
QVariant decDevForn(const Decimal &d) { return QVariant::fromValue(d); }

// value / sold × returned, to the cent, a half to the even cent
Decimal proporcaoDevForn(const Decimal &valor, const Decimal &nota, const Decimal &devolvida)
{
    // A zero or negative quantity on either side gives zero, which also keeps the division below
    // from meeting a zero divisor.
    if (nota <= Decimal() || devolvida <= Decimal()) return Decimal();
    // Rounding happens once, after the multiplication. A value of 1.00 for 8 units with 1 returned
    // is 0.125 and becomes 0.12, while 3.00 for 8 units is 0.375 and becomes 0.38. The insert
    // statement rounds with f_arredondar_par to two places as well.
    return (valor / nota * devolvida).arredondadoPar(2);
}

// The item columns made proportional to the returned quantity. IPI and ST too, whatever the
// company shows in its tax fields: a partial return never carries a whole item's tax.
const char *const kColunasProporcionaisDevForn[] = {
    "nfivl",         "nfibcicms",    "nfivlicms",     "nfibcfcp",       "nfifcpvlqicms",   "nfibcfcpst",  "nfifcpvlqicmsst",
    "nfivlisento",   "nfivloutros",  "nfivldesprat",  "nfivldespnrat",  "nfivldesc",       "nfivloutrasdesp",
    "nfivlfrete",    "nfivlseguro",  "nfivlcredicmssn", "nfivlpis",     "nfivlcofins",     "nfivlipi",    "nfivlicmsst",
    "nfibcicmsst"};

// Copied as the entry invoice's item has them: units, prices, rates, pautas and costs.
const char *const kColunasCopiadasDevForn[] = {
    "nfiuvedes",      "nfiuveun",        "nfiuvemult",     "nfivlunit",      "nfivltabunit",    "nfialiqicms",   "nfivlpautaicms",
    "nfialiqicmsst",  "nfivlpautaicmsst", "nfialiqipi",    "nfivlpautaipi",  "nfialiqpis",      "nfialiqcofins", "nfivlpautapis",
    "nfivlpautacofins", "nfifcpaliqicms", "nfifcpaliqicmsst", "nficustoreal",   "nficustocompra"};

// What the active returns (not "EX") already took back of entry invoices, per entry invoice,
// product and packaging: the one grouped query of what is returnable, for one entry invoice
// or for a supplier's entries. condicao selects the entry invoices on r.nfdevolnfcod.
QString cteDevolvidoDevForn(const QString &condicao)
{
    // The text is spliced into larger statements as the CTE "dev", so condicao must already carry
    // the placeholder numbers of the statement it lands in. The columns nota, p, u and q are what
    // those statements join or union on. Leaving out "EX" is what gives a cancelled return's
    // quantity back: of 10 units with returns of 4 (active) and 3 (cancelled), 6 remain.
    return QStringLiteral("dev as (select r.nfdevolnfcod as nota, d.nfiprocod as p, d.nfiuvecod as u, sum(d.nfiqtde) as q from nfi d "
                          "join nf r on r.nfcod = d.nfinfcod where ") +
           condicao + QStringLiteral(" and r.nfsta <> 'EX' group by 1, 2, 3)");
}

// The items of the entry invoice, one row per product and packaging (values summed, the
// first row's data), with what active returns already took back and the company's stock.
QString sqlItensDevForn()
{
    // An entry may list the same product and packaging on several rows, so vend sums them and prim
    // picks the lowest nfiseq for the data that cannot be summed. Free stock is converted from
    // base units to the packaging: 150 in stock less 30 reserved, with a multiplier of 12, is 10.
    // A zero multiplier turns into null through nullif and ends as 0 instead of a division error.
    // Rows with nothing left are dropped, so a missing row means "not returnable". The four
    // placeholders take the same entry code.
    return QStringLiteral(
        "with vend as (select nfiprocod as p, nfiuvecod as u, sum(nfiqtde) as q, sum(nfivl) as vl, "
        "    sum(nfivl + nfivlfrete + nfivlipi + nfivlicmsst + nfifcpvlqicmsst) as vt from nfi where nfinfcod = :0 group by 1, 2), "
        "%1, "
        "prim as (select distinct on (nfiprocod, nfiuvecod) * from nfi where nfinfcod = :2 order by nfiprocod, nfiuvecod, nfiseq nulls last) "
        "select v.p, v.u, v.q, v.vl, v.vt, v.q - coalesce(d.q, 0) as restante, f.nfiuvedes, f.nfiuveun, f.nfiuvemult, "
        "    coalesce(f.nficfopcod, 0) as cfop, coalesce(f.nficstcod, '') as cst, coalesce(f.nficstipicod, '') as cstipi, "
        "    coalesce(f.nficstpiscofinscod, '') as cstpis, coalesce(f.nficsosncod, '') as csosn, coalesce(f.nficbenef, '') as cbenef, "
        "    pro.proref, pro.prodes, fpe.fpecodproforn, coalesce(e.estqtdepend, 0) as pend, coalesce(e.estqtdecont, 0) as cont, "
        "    coalesce((e.estqtde - e.estqtderes - e.estqtdepend - e.estqtdediverg) / nullif(coalesce(uve.uvemult, f.nfiuvemult), 0), 0) as disp "
        "from vend v join prim f on f.nfiprocod = v.p and f.nfiuvecod = v.u "
        "left join dev d on d.p = v.p and d.u = v.u "
        "join nf n on n.nfcod = :3 "
        "left join pro on pro.procod = v.p "
        "left join uve on uve.uvecod = v.u "
        "left join est e on e.estempparcod = n.nfempparcod and e.estprocod = v.p "
        "left join fpe on fpe.fpeforparcod = n.nfparcod and fpe.fpeempparcod = n.nfempparcod and fpe.fpeprocod = v.p "
        "where v.q - coalesce(d.q, 0) > 0 order by f.nfiseq nulls last, v.p, v.u")
        .arg(cteDevolvidoDevForn(QStringLiteral("r.nfdevolnfcod = :1")));
}

QString sqlLotesDevForn()
{
    // A null packaging is read as 0 on both sides, because null never equals null in a join and
    // the returns of such a batch would otherwise not be subtracted. Callers rely on that 0 and
    // treat it as "no particular packaging".
    return QStringLiteral(
        "with vend as (select nfiloteprocod as p, coalesce(nfiloteuvecod, 0) as u, nfilotelotecod as l, sum(nfiloteqtde) as q "
        "    from nfilote where nfilotenfcod = :0 group by 1, 2, 3), "
        "dev as (select d.nfiloteprocod as p, coalesce(d.nfiloteuvecod, 0) as u, d.nfilotelotecod as l, sum(d.nfiloteqtde) as q "
        "    from nfilote d join nf r on r.nfcod = d.nfilotenfcod where r.nfdevolnfcod = :1 and r.nfsta <> 'EX' group by 1, 2, 3) "
        "select v.p, v.u, v.l, v.q, v.q - coalesce(d.q, 0) as restante, coalesce(lote.lotedes, '') as lotedes "
        "from vend v left join dev d on d.p = v.p and d.u = v.u and d.l = v.l left join lote on lote.lotecod = v.l "
        "where v.q - coalesce(d.q, 0) > 0 order by v.l, v.p, v.u");
}

// What the fiscal mapping needs to know about the two parties, read once per load instead of once
// per item: whether they share a state, and the company's tax regime code.
struct TEstadosDevForn {
    bool mesmoEstado = true;
    int regime = 0;
};

// Compares the state of the company's municipality with the supplier's and reads the company's
// regime in the same round trip. The company is bound twice because it appears as both :0 and :2.
TEstadosDevForn estadosDevForn(int empresa, int fornecedor)
{
    // A party without a municipality yields an empty text, not null, so the comparison has a true
    // or false result. Two parties that both lack one count as being in the same state.
    const QVariantList r = SelecionarValor(QStringLiteral("select coalesce((select m.munufsigla from par p join mun m on m.muncod = p.parmuncod "
                                                          "where p.parcod = :0), '') = coalesce((select m.munufsigla from par p join mun m "
                                                          "on m.muncod = p.parmuncod where p.parcod = :1), ''), "
                                                          "coalesce((select empregtribcod from emp where empparcod = :2), 0)"),
                                           {empresa, fornecedor, empresa})
                               .toList();
    return {r.value(0).toBool(), ValorInteiro(r.value(1))};
}

// The fiscal fields of the return of one item; raises the register's message when a CFOP or
// a PIS/COFINS situation of return cannot be found.
void mapearFiscalDevForn(TItemDevolucaoFornecedor &i, int cfopNota, const QString &cstIPINota, const QString &cstPisNota, const QString &csosnNota,
                         const QString &beneficioNota, const RegistroOperacaoFiscal &op, const TEstadosDevForn &estados)
{
    // The fields are settled one after the other, each with its own fallback. The parameters
    // ending in Nota are the codes of the entry invoice; what is written to the item are the codes
    // the return will carry.
    i.cstIPI = CstIpiDevolucao(cstIPINota);
    if (i.cst.trimmed().isEmpty()) i.cst = QStringLiteral("040");
    // The operation's own CFOP wins, chosen by whether the parties share a state. Just when it is
    // below 1 is one derived from the entry's CFOP, and if that also fails the load stops, since
    // an item row needs a code.
    i.cfop = estados.mesmoEstado ? op.cfopEstadual : op.cfopInterestadual;
    if (i.cfop < 1) i.cfop = CfopDevolucaoRegistrado(cfopNota);
    if (i.cfop < 1)
        throw Excecao(QStringLiteral("O produto: ") + i.descricao + QStringLiteral(" não possui um cfop reverso compatível com o CFOP: ") +
                      QString::number(cfopNota) + QStringLiteral(" para esse fornecedor \r\nou \r\na operação ") + QString::number(op.codigo) +
                      QStringLiteral(" não possui um CFOP padrão configurado.\r\nNão é possivel prosseguir com a devolução."));
    // The same pattern as the CFOP: the operation's situation first, then the return situation
    // registered for the entry's code under the company's regime, then an exception. The second
    // lookup depends on both values, so the same entry code can map differently for companies of
    // different regimes.
    i.cstPisCofins =
        ValorTexto(SelecionarValor(QStringLiteral("select coalesce(opnfpis_cst, '') from opnf where opnfcod = :0"), op.codigo)).trimmed();
    if (i.cstPisCofins.isEmpty())
        i.cstPisCofins = ValorTexto(SelecionarValor(QStringLiteral("select coalesce(cstpiscofins_cstdevol, '') from cstpiscofins "
                                                                   "where cstpiscofins_cod = :0 and cstpiscofins_regtribcod = :1"),
                                                    {cstPisNota.trimmed(), estados.regime}))
                             .trimmed();
    if (i.cstPisCofins.isEmpty())
        throw Excecao(QStringLiteral("O produto: ") + i.descricao + QStringLiteral(" não possui uma CST Pis/Cofins de devolução referente ao CST: ") +
                      cstPisNota.trimmed());
    // The tax group replaces the entry's CSOSN when it has one. Without a group, or with a group
    // whose code is blank, the entry's trimmed code stays.
    const QString csosnGrupo =
        op.grupoTributacaoEstadual > 0
            ? ValorTexto(SelecionarValor(QStringLiteral("select coalesce(gtcsosncod, '') from gt where gtcod = :0"), op.grupoTributacaoEstadual))
                  .trimmed()
            : QString();
    i.csosn = csosnGrupo.isEmpty() ? csosnNota.trimmed() : csosnGrupo;
    i.beneficio = beneficioNota.trimmed();
    // The benefit follows the group that matches the parties' states. When the operation uses tax
    // groups and has one here, the group's benefit replaces the entry's even if it is blank; a
    // blank result is stored as null by the insert.
    const int grupo = estados.mesmoEstado ? op.grupoTributacaoEstadual : op.grupoTributacaoInterestadual;
    if (op.usaGrupoTributacao && grupo > 0)
        i.beneficio = ValorTexto(SelecionarValor(QStringLiteral("select coalesce(b.ben_cbenef, '') from gt join beneficios b on b.ben_id = gt.gt_ben_id "
                                                                "where gt.gtcod = :0"),
                                                 grupo))
                          .trimmed();
}

// Used by the load for display and by the save under its lock, so both see items through the same
// query and the same fiscal rules. The mapping can throw, and one item without a usable CFOP or
// PIS/COFINS situation then stops the whole read, including items the user did not mean to return.
std::vector<TItemDevolucaoFornecedor> lerItensDevForn(int notaEntrada, const RegistroOperacaoFiscal &op, const TEstadosDevForn &estados)
{
    std::vector<TItemDevolucaoFornecedor> r;
    auto c = AbrirConsulta(sqlItensDevForn(), {notaEntrada, notaEntrada, notaEntrada, notaEntrada});
    for (c->primeiro(); !c->eof(); c->proximo()) {
        TItemDevolucaoFornecedor i;
        i.produto = c->inteiro(QStringLiteral("p"));
        i.embalagem = c->inteiro(QStringLiteral("u"));
        i.referencia = c->texto(QStringLiteral("proref"));
        i.descricao = c->texto(QStringLiteral("prodes"));
        i.codigoFornecedor = c->texto(QStringLiteral("fpecodproforn"));
        i.embalagemDes = c->texto(QStringLiteral("nfiuvedes"));
        i.unidade = c->texto(QStringLiteral("nfiuveun"));
        i.mult = c->decimal(QStringLiteral("nfiuvemult"));
        // The quantity of the entry and the quantity left are kept apart on purpose. Proportions
        // divide by qtdeNota, the quantity that the values refer to; limits compare with
        // qtdeDisponivel. Dividing by what is left would inflate the value of a second partial
        // return.
        i.qtdeNota = c->decimal(QStringLiteral("q"));
        i.qtdeDisponivel = c->decimal(QStringLiteral("restante"));
        i.qtdePendDisponivel = c->decimal(QStringLiteral("pend"));
        i.estoqueDisponivel = c->decimal(QStringLiteral("disp"));
        i.estoqueContabil = c->decimal(QStringLiteral("cont"));
        i.valor = c->decimal(QStringLiteral("vl"));
        i.valorTotal = c->decimal(QStringLiteral("vt"));
        i.cst = c->texto(QStringLiteral("cst"));
        // Runs after the description and the CST are filled in, because the mapping puts the
        // description in its error messages and replaces the CST just when it is blank.
        mapearFiscalDevForn(i, c->inteiro(QStringLiteral("cfop")), c->texto(QStringLiteral("cstipi")), c->texto(QStringLiteral("cstpis")),
                            c->texto(QStringLiteral("csosn")), c->texto(QStringLiteral("cbenef")), op, estados);
        r.push_back(i);
    }
    return r;
}

std::vector<TLoteDevolucaoFornecedor> lerLotesDevForn(int notaEntrada)
{
    // The structure is filled by position, so the order of the values here must follow the order
    // of its fields. The two closing zeros are starting quantities, not data from the entry.
    std::vector<TLoteDevolucaoFornecedor> r;
    auto c = AbrirConsulta(sqlLotesDevForn(), {notaEntrada, notaEntrada});
    for (c->primeiro(); !c->eof(); c->proximo())
        r.push_back({c->inteiro(QStringLiteral("p")), c->inteiro(QStringLiteral("u")), c->inteiro(QStringLiteral("l")), c->texto(QStringLiteral("lotedes")),
                     c->decimal(QStringLiteral("q")), c->decimal(QStringLiteral("restante")), Decimal(), Decimal()});
    return r;
}

// The insert of one returned item from the entry invoice's rows of its product and packaging:
// every value in proportion to the returned quantity, rates and prices as they were.
QString sqlInserirItemDevForn()
{
    // Three lists are built together: the column names, the expression selected for each of them,
    // and the sums the proportional ones need. Names and expressions must grow in step, because
    // the insert pairs them by position. To carry another column over, add it to one of the two
    // constant arrays and nothing else here changes.
    QStringList colunas, valores, somas;
    for (const char *c : kColunasCopiadasDevForn) {
        colunas << QString::fromLatin1(c);
        valores << QStringLiteral("f.") + QString::fromLatin1(c);
    }
    for (const char *c : kColunasProporcionaisDevForn) {
        const QString n = QString::fromLatin1(c);
        colunas << n;
        // Divides by the summed quantity of the entry's matching rows, not by one row's. With rows
        // of 6 and 4 units carrying IPI of 3.00 and 2.00, returning 5 gives 5.00 / 10 * 5 = 2.50.
        valores << QStringLiteral("f_arredondar_par(g.") + n + QStringLiteral(" / g.q * p.q, 2)");
        somas << QStringLiteral("sum(") + n + QStringLiteral(") as ") + n;
    }
    // The CTE p names and types the eighteen parameters once, so the rest of the statement can
    // reuse them without binding a value twice. The placeholder order is the contract with the two
    // callers that pass the argument list. f holds at most one row, so at most one item is
    // inserted, and none when the entry has no such product and packaging. The base quantity is
    // the returned one times the multiplier: 3 boxes of 12 store 36.
    return QStringLiteral("with p as (select cast(:0 as numeric) as q, cast(:1 as numeric) as pend, cast(:2 as integer) as nota, "
                          "    cast(:3 as integer) as pro, cast(:4 as integer) as uve, cast(:5 as integer) as nfcod, cast(:6 as integer) as emp, "
                          "    cast(:7 as integer) as par, cast(:8 as integer) as num, cast(:9 as text) as serie, cast(:10 as integer) as seq, "
                          "    cast(:11 as integer) as cfop, cast(:12 as text) as cst, cast(:13 as text) as cstipi, cast(:14 as text) as cstpis, "
                          "    cast(:15 as text) as csosn, cast(:16 as text) as cbenef, cast(:17 as integer) as usu), "
                          "g as (select sum(nfiqtde) as q, ") +
           somas.join(QStringLiteral(", ")) +
           QStringLiteral(" from nfi, p where nfinfcod = p.nota and nfiprocod = p.pro and nfiuvecod = p.uve), "
                          "f as (select nfi.* from nfi, p where nfinfcod = p.nota and nfiprocod = p.pro and nfiuvecod = p.uve "
                          "    order by nfiseq nulls last limit 1) "
                          "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiqtde, "
                          "    nfipqtde, nfiqtdedevolpend, nficfopcod, nficstcod, nficstipicod, nficstpiscofinscod, nficsosncod, nficbenef, "
                          "    nficadhorario, nficadusuparcod, ") +
           colunas.join(QStringLiteral(", ")) +
           QStringLiteral(") select p.nfcod, p.emp, p.par, p.num, p.serie, p.seq, p.pro, p.uve, p.q, p.q * f.nfiuvemult, p.pend, p.cfop, p.cst, "
                          "    nullif(p.cstipi, ''), p.cstpis, nullif(p.csosn, ''), nullif(p.cbenef, ''), localtimestamp, p.usu, ") +
           valores.join(QStringLiteral(", ")) + QStringLiteral(" from p, g, f");
}

// Posts one stock movement through the database function named in funcao; the general and the
// pending ledger take the same arguments. The movement refers to the invoice by its number, not by
// its nfcod.
void movimentarItemDevForn(const QString &funcao, int empresa, const TItemDevolucaoFornecedor &i, const QString &status, const Decimal &qtde,
                           int numero)
{
    // The casts give the server the argument types it needs to find the function, since a bare
    // parameter has no type of its own. The function name is joined into the text and so must come
    // from the code, never from input.
    ExecutarComando(QStringLiteral("select ") + funcao +
                        QStringLiteral("(:0,:1,:2,cast(:3 as text),cast(:4 as text),cast(:5 as numeric),cast(:6 as text),cast(:7 as text),"
                                       "cast(:8 as numeric),cast(:9 as text),cast(:10 as text),:11,:12)"),
                    {empresa, i.produto, i.embalagem, i.embalagemDes, i.unidade, decDevForn(i.mult), QStringLiteral("S"), status, decDevForn(qtde),
                     QString::fromUtf8(TServicoDevolucaoFornecedor::Titulo), kHistoricoDevForn, numero, ParceiroUsuarioLogado});
}

// The batch counterpart of the item movement. The batch code sits right after the multiplier,
// which shifts the later placeholders by one, so the two argument lists cannot be swapped.
void movimentarLoteDevForn(const QString &funcao, int empresa, const TItemDevolucaoFornecedor &i, int lote, const QString &status,
                           const Decimal &qtde, int numero)
{
    ExecutarComando(QStringLiteral("select ") + funcao +
                        QStringLiteral("(:0, :1, :2, cast(:3 as text), cast(:4 as text), cast(:5 as numeric), :6, cast(:7 as text), "
                                       "cast(:8 as text), cast(:9 as numeric), cast(:10 as text), cast(:11 as text), :12, :13)"),
                    {empresa, i.produto, i.embalagem, i.embalagemDes, i.unidade, decDevForn(i.mult), lote, QStringLiteral("S"), status,
                     decDevForn(qtde), QString::fromUtf8(TServicoDevolucaoFornecedor::Titulo), kHistoricoDevForn, numero, ParceiroUsuarioLogado});
}

// The batches of each item must add up to it, returned and pending alike.
void validarLotesDevForn(const TDadosDevolucaoFornecedor &d)
{
    // An item with no batch lines passes untouched, since not every product is tracked by batch.
    // Once one line exists, both sums must match exactly, above as well as below: for an item of
    // 10, batches of 6 and 4 pass, while 6 and 3 or 6 and 5 are refused.
    for (const auto &i : d.itens) {
        bool temLote = false;
        Decimal soma, somaPend;
        for (const auto &l : d.lotes) {
            // A batch line with packaging 0 counts toward the item of its product whatever the
            // item's packaging, matching the 0 the batch query gives to rows without one.
            if (l.produto != i.produto || (l.embalagem != i.embalagem && l.embalagem != 0)) continue;
            temLote = true;
            soma += l.qtde;
            somaPend += l.qtdePendente;
        }
        if (!temLote) continue;
        if (soma != i.qtde) throw Excecao(MensagemSomaLotesDevolucao(i.produto, soma, i.qtde));
        if (somaPend != i.qtdePendente)
            throw Excecao(QStringLiteral(" A quantitdade Pendente devolvida do produto está inferior às somas das quantidades pendentes devolvidas nos "
                                         "lotes. \r\n Produto : ") +
                          QString::number(i.produto) + QStringLiteral("\r\n Quantidade Pendente devolvida calculada nos lotes  : ") +
                          somaPend.paraTexto() + QStringLiteral("\r\n Quantidade Pendente devolvida no item : ") + i.qtdePendente.paraTexto());
    }
}

// The header's totals and weights rebuilt from its items.
void totalizarNotaDevForn(int nfcod)
{
    // Works from the stored item rows, so it can be run again after rows change and gives zeros
    // when there are none. The header's ST field holds ST plus FCP-ST, while the invoice total
    // adds the two separately, once each. Goods 100.00, freight 10.00, IPI 5.00, ST 8.00, FCP-ST
    // 1.00 and discount 4.00 give a total of 120.00 and an ST field of 9.00. An item whose
    // packaging is not registered adds nothing to weights and volume.
    ExecutarComando(
            QStringLiteral("update nf set nfvlpro = s.vl, nfbcicms = s.bc, nfvlicms = s.icms, nfbcicmsst = s.bcst, nfvlicmsst = s.st + s.fcpst, "
                           "nfvlfrete = s.frete, nfvlseguro = s.seguro, nfvldesc = s.descto, nfvloutrasdesp = s.outras, nfvlipi = s.ipi, "
                           "nfvlisento = s.isento, nfvloutros = s.outros, "
                           "nfvl = s.vl + s.frete + s.seguro + s.outras + s.ipi + s.st + s.fcpst - s.descto, "
                           "nfpesobruto = s.pb, nfpesoliq = s.pl, nfvol = s.vol "
                           "from (select coalesce(sum(nfivl), 0) as vl, coalesce(sum(nfibcicms), 0) as bc, coalesce(sum(nfivlicms), 0) as icms, "
                           "  coalesce(sum(nfibcicmsst), 0) as bcst, coalesce(sum(nfivlicmsst), 0) as st, coalesce(sum(nfifcpvlqicmsst), 0) as fcpst, "
                           "  coalesce(sum(nfivlfrete), 0) as frete, coalesce(sum(nfivlseguro), 0) as seguro, coalesce(sum(nfivldesc), 0) as descto, "
                           "  coalesce(sum(nfivloutrasdesp), 0) as outras, coalesce(sum(nfivlipi), 0) as ipi, coalesce(sum(nfivlisento), 0) as isento, "
                           "  coalesce(sum(nfivloutros), 0) as outros, coalesce(sum(coalesce(u.uvepesobruto, 0) * nfiqtde), 0) as pb, "
                           "  coalesce(sum(coalesce(u.uvepesoliq, 0) * nfiqtde), 0) as pl, coalesce(sum(coalesce(u.uvevolume, 0) * nfiqtde), 0) as vol "
                           "  from nfi left join uve u on u.uveprocod = nfiprocod and u.uvecod = nfiuvecod where nfinfcod = :0) s "
                           "where nfcod = :1"),
            {nfcod, nfcod});
}

} // namespace

// Despite the name this is an amount for the returned quantity, not a unit price: an item of
// 100.00 for 4 units with 1 returned gives 25.00. It covers the goods value alone.
Decimal TItemDevolucaoFornecedor::PrecoDevolucao() const { return proporcaoDevForn(valor, qtdeNota, qtde); }

// The same proportion taken over the item's total, which the query builds from goods, freight,
// IPI, ST and FCP-ST.
Decimal TItemDevolucaoFornecedor::TotalDevolucao() const { return proporcaoDevForn(valorTotal, qtdeNota, qtde); }

// Takes no lock, so the quantities it returns are a picture that may be out of date by the time
// the user saves; the save reads them again. It throws when nothing is left to return, while an
// empty batch list is a normal result.
TCargaDevolucaoFornecedor TServicoDevolucaoFornecedor::Carregar(int notaEntrada, int operacao, int empresa)
{
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(operacao, op);
    const int fornecedor = ValorInteiro(SelecionarValor(QStringLiteral("select nfparcod from nf where nfcod = :0"), notaEntrada));
    TCargaDevolucaoFornecedor carga;
    carga.itens = lerItensDevForn(notaEntrada, op, estadosDevForn(empresa, fornecedor));
    if (carga.itens.empty()) throw Excecao(QStringLiteral("Não há ítens disponíveis para devolução."));
    carga.lotes = lerLotesDevForn(notaEntrada);
    return carga;
}

// Returns the first broken rule as a message, or an empty text when the item passes. The order of
// the tests decides which message is shown.
QString TServicoDevolucaoFornecedor::VerificarItem(const RegistroOperacaoFiscal &op, TItemDevolucaoFornecedor &i)
{
    const QString st = op.status.trimmed();
    QString msg;
    // "G" compares with physical stock, "C" with accounting stock and "GC" with both, since a "GC"
    // item that passes the first test falls through to the second. With 5 to return, 10 free and 3
    // in accounting stock, "G" passes and "GC" is refused. Other statuses skip both stock tests
    // and go straight to what is left of the entry.
    if ((st == QLatin1String("G") || st == QLatin1String("GC")) && i.qtde > i.estoqueDisponivel)
        msg = QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade disponível em Estoque!\r\nQtde. Devol.:") +
              i.qtde.paraTextoBR(2) + QStringLiteral("\r\nQtde.       :") + i.estoqueDisponivel.paraTextoBR(2);
    else if ((st == QLatin1String("C") || st == QLatin1String("GC")) && i.qtde > i.estoqueContabil)
        msg = QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade Contábil disponível.\r\nQtde. Devol.:") + i.qtde.paraTextoBR(2) +
              QStringLiteral("\r\nQtde. Cont. :") + i.estoqueContabil.paraTextoBR(2);
    else if (i.qtde > i.qtdeDisponivel)
        msg = kMsgDispDevolucaoForn;
    else if (i.qtdePendente > i.qtdePendDisponivel)
        msg = QStringLiteral("A Quantidade Pendente a devolver deve ser menor ou igual à Quantidade Pendente disponível para devolução!");
    else if (i.qtdePendente > i.qtde)
        msg = QStringLiteral("A Quantidade Pendente a devolver deve ser menor ou igual à Quantidade a Devolver!");
    // A refusal also clears the returned quantity in the caller's item, while the pending quantity
    // keeps its value. Pass a copy when the quantity is still needed afterwards.
    if (!msg.isEmpty()) i.qtde = Decimal();
    return msg;
}

// Compares the batch with the limits it carries itself and changes nothing. The save therefore
// tests the quantity against the freshly read batch before calling this.
QString TServicoDevolucaoFornecedor::VerificarLote(const TLoteDevolucaoFornecedor &l)
{
    if (l.qtde > l.qtdeDisponivel) return kMsgDispDevolucaoForn;
    if (l.qtdePendente > l.qtde) return QStringLiteral("A Quantidade Pendente a devolver deve ser menor ou igual à Quantidade a devolver!");
    return QString();
}

namespace {

// The query of Devolviveis: at most `limite` rows (all when null), oldest first.
std::vector<TDevolvivelFornecedor> lerDevolviveisDevForn(int fornecedor, int empresa, int produto, int notaEntrada, const Decimal &ate,
                                                         const QVariant &limite)
{
    // every item of the supplier's entries one row each, and what the returns took back (the
    // grouped query the other reads share), summed together in one grouping per entry and
    // packaging (no join between them, so the plan the server keeps for the statement cannot
    // loop one over the other); a return to the supplier is an invoice of the same party: its
    // invoices are read through their index, whatever plan the server keeps for the statement
    QString sql = QStringLiteral(
        "with ent as (select n.nfcod as nota, n.nfdtemi, i.nfiuvecod as u, i.nfiqtde as q, i.nfivl as vl, "
        "    coalesce(nullif(i.nfiuvemult, 0), 1) as mult "
        "  from nf n join opnf o on o.opnfcod = n.nfopnfcod and o.opnfnat = 'E' and o.opnftopnfcod in ('AR', 'CO', 'SR') "
        "  join nfi i on i.nfinfcod = n.nfcod "
        "  where n.nfparcod = :0 and n.nfempparcod = :1 and i.nfiprocod = :2 and n.nfsta <> 'EX' ");
    // The list holds the bound values in placeholder order, and its size is the number of the next
    // free placeholder. The three values here are the :0, :1 and :2 of the text above.
    QVariantList a{fornecedor, empresa, produto};
    if (notaEntrada > 0) {
        sql += QStringLiteral(" and n.nfcod = :3 ");
        // The optional filter takes :3 and moves later placeholders up by one, which is why the
        // rest of the text computes its numbers instead of writing them out.
        a << notaEntrada;
    }
    // each value bound once, numbered in the order it appears
    const auto p = [&a](int desloc) { return QStringLiteral(":") + QString::number(a.size() + desloc); };
    // the product's purchase packaging asked once, not once per entry item
    sql += QStringLiteral(" and exists (select 1 from uve where uveprocod = ") + p(0) + QStringLiteral(" and uvetipo = 'P')");
    // Must follow the text that used p(0) and come before the next use of p. With no entry filter
    // the size is 3 here, so p(0) was ":3" and the next one is ":4"; appending too early or too
    // late would bind values to the wrong places.
    a << produto;
    // Entries add to both entrada and saldo, returns subtract from saldo alone. An entry of 10
    // with returns of 4 and 1 sums to entrada 10 and saldo 5. A return whose entry was filtered
    // out has entrada 0 and is removed by the having clause that follows.
    sql += QStringLiteral("), ") +
           cteDevolvidoDevForn(QStringLiteral("r.nfparcod = ") + p(0) + QStringLiteral(" and r.nfempparcod = ") + p(1) +
                               QStringLiteral(" and r.nfdevolnfcod > 0 and d.nfiprocod = ") + p(2)) +
           QStringLiteral(", mov as (select nota, nfdtemi, u, q as entrada, q as saldo, vl, mult from ent "
                          "  union all select nota, null, u, 0, -q, 0, null from dev), ");
    a << fornecedor << empresa << produto;
    // the totals are a plain sum over the groups, worked out once for every row returned; only
    // the oldest `limite` groups are ordered (a bounded sort), and what the earlier ones hold is
    // summed over those alone
    sql += QStringLiteral(
        "livre as (select nota, max(nfdtemi) as nfdtemi, u, sum(entrada) as q, sum(vl) as vl, max(mult) as mult, sum(saldo) as restante "
        "  from mov group by nota, u having sum(entrada) > 0 and sum(saldo) > 0), "
        "tot as (select sum(restante) as total, sum(restante * mult) as total_base from livre), "
        "prim as (select * from livre order by nfdtemi nulls first, nota, u limit cast(") + p(0) + QStringLiteral(" as bigint)), "
        "ordem as (select l.*, coalesce(sum(l.restante) over (order by l.nfdtemi nulls first, l.nota, l.u "
        "  rows between unbounded preceding and 1 preceding), 0) as antes from prim l) "
        "select o.nota as nfcod, n.nfnum, coalesce(trim(n.nfserie), '') as nfserie, o.nfdtemi, cast(") + p(1) +
           QStringLiteral(" as integer) as p, o.u, o.q, o.vl, o.mult, o.restante, "
                          "(select total from tot) as total, (select total_base from tot) as total_base, coalesce(pro.prodes, '') as prodes "
                          "from ordem o join nf n on n.nfcod = o.nota left join pro on pro.procod = cast(") + p(2) +
           QStringLiteral(" as integer) where cast(") + p(3) + QStringLiteral(" as numeric) <= 0 or o.antes < cast(") + p(4) +
           QStringLiteral(" as numeric) order by o.nfdtemi nulls first, o.nota, o.u");
    // The order follows p(0) to p(4) above: the limit, the product twice, and the asked quantity
    // twice. A null limit means no limit to the server.
    a << limite << produto << produto << QVariant::fromValue(ate) << QVariant::fromValue(ate);
    std::vector<TDevolvivelFornecedor> r;
    auto c = AbrirConsulta(sql, a);
    for (c->primeiro(); !c->eof(); c->proximo()) {
        TDevolvivelFornecedor d;
        d.nfcod = c->inteiro(QStringLiteral("nfcod"));
        d.nfnum = c->inteiro(QStringLiteral("nfnum"));
        d.serie = c->texto(QStringLiteral("nfserie"));
        d.emissao = c->valor(QStringLiteral("nfdtemi")).toDate();
        d.produto = c->inteiro(QStringLiteral("p"));
        d.embalagem = c->inteiro(QStringLiteral("u"));
        d.descricao = c->texto(QStringLiteral("prodes"));
        d.qtdeNota = c->decimal(QStringLiteral("q"));
        d.qtdeDisponivel = c->decimal(QStringLiteral("restante"));
        d.valor = c->decimal(QStringLiteral("vl"));
        d.mult = c->decimal(QStringLiteral("mult"));
        // Both totals are the same on each row and cover everything returnable, including rows cut
        // off by the limit or by the quantity asked. totalBase is in base units: 2 boxes of 12 and
        // 5 single units make 29.
        d.totalDisponivel = c->decimal(QStringLiteral("total"));
        d.totalBase = c->decimal(QStringLiteral("total_base"));
        r.push_back(d);
    }
    return r;
}

} // namespace

std::vector<TDevolvivelFornecedor> TServicoDevolucaoFornecedor::Devolviveis(int fornecedor, int empresa, int produto, int notaEntrada,
                                                                          const Decimal &ate)
{
    // a quantity asked is covered, nearly always, by a few of the oldest entries: those are
    // read first, and every row only when all of them were needed and still fall short
    constexpr int primeiras = 64;
    if (ate > Decimal()) {
        auto r = lerDevolviveisDevForn(fornecedor, empresa, produto, notaEntrada, ate, primeiras);
        Decimal coberto;
        for (const auto &d : r) coberto += d.qtdeDisponivel;
        // Fewer than 64 rows means the limit did not cut anything: either there are no more
        // entries or the asked quantity ended the list. With exactly 64 rows the answer is
        // complete just if they cover the quantity. Otherwise the query below runs again without a
        // limit.
        if (int(r.size()) < primeiras || coberto >= ate) return r;
    }
    return lerDevolviveisDevForn(fornecedor, empresa, produto, notaEntrada, ate, QVariant());
}

// Writes one item row with the statement the save uses and a pending quantity of zero. It moves no
// stock, checks no quantity and opens no transaction, and the header keeps its old totals until
// TotalizarNota is called.
void TServicoDevolucaoFornecedor::InserirItem(const TItemInserirDevolucao &i)
{
    ExecutarComando(sqlInserirItemDevForn(), {decDevForn(i.qtde), decDevForn(Decimal()), i.notaEntrada, i.produto, i.embalagem, i.nfcod, i.empresa,
                                              i.fornecedor, i.numero, i.serie, i.seq, i.cfop, i.cst, i.cstIPI, i.cstPisCofins, i.csosn, i.beneficio,
                                              ParceiroUsuarioLogado});
}

void TServicoDevolucaoFornecedor::TotalizarNota(int nfcod) { totalizarNotaDevForn(nfcod); }

std::vector<TParcelaDevolucaoFornecedor> TServicoDevolucaoFornecedor::DividirParcelas(int quantidade, const Decimal &total,
                                                                                      const QDate &primeiroVencimento, int intervalo,
                                                                                      int tipoCobranca)
{
    std::vector<TParcelaDevolucaoFornecedor> r;
    const QList<Decimal> valores = DividirValorParcelas(quantidade, total);
    // Due dates advance by days, not by calendar months: from 10 March with an interval of 30 they
    // are 10 March, 9 April and 9 May. The product is widened to 64 bits before the multiplication
    // so it cannot overflow an int.
    for (int n = 0; n < valores.size(); ++n)
        r.push_back({n + 1, tipoCobranca, valores.at(n), primeiroVencimento.addDays(qint64(n) * intervalo)});
    return r;
}

Decimal TServicoDevolucaoFornecedor::Total(const std::vector<TItemDevolucaoFornecedor> &itens)
{
    Decimal t;
    // Adds amounts already rounded to the cent per item, so the sum equals what a list of those
    // items shows.
    for (const auto &i : itens) t += i.TotalDevolucao();
    return t;
}

int TServicoDevolucaoFornecedor::Gravar(const TDadosDevolucaoFornecedor &d)
{
    // What can be refused from the request and the configuration alone is tested first, before the
    // entry invoice is locked and a number is drawn.
    if (d.operacao <= 0) throw Excecao(QStringLiteral("Informe a operação da nota fiscal."));
    if (d.motivo <= 0) throw Excecao(QStringLiteral("Informe o Motivo da Devolução."));
    if (d.itens.empty()) throw Excecao(QStringLiteral("Informe os itens da nota fiscal."));
    // Compared just when both dates were given; missing dates are filled in later.
    if (d.emissao.isValid() && d.saida.isValid() && d.saida < d.emissao)
        throw Excecao(QStringLiteral("Data de emissão não pode ser posterior à data de saída."));
    Decimal soma;
    for (const auto &i : d.itens) {
        // A negative quantity is refused on the spot, so it cannot offset another line in the sum.
        // A zero is accepted on a single line as long as the whole return is above zero.
        if (i.qtde < Decimal() || i.qtdePendente < Decimal())
            throw Excecao(QStringLiteral("Pelo menos um produto precisa ter a quantidade devolvida maior que zero."));
        soma += i.qtde;
    }
    if (soma <= Decimal()) throw Excecao(QStringLiteral("Pelo menos um produto precisa ter a quantidade devolvida maior que zero."));
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(d.operacao, op);
    const QString tipoEmissao = TipoEmissaoNFParaCodigo(op.tipoEmissao);
    if (op.tipoEmissaoNF.trimmed().isEmpty() || tipoEmissao.isEmpty())
        throw Excecao(QStringLiteral("A operação não tem o Tipo de emissão configurado."));
    const QString status = op.status.trimmed();
    // Batches have to add up to their items for the two statuses that involve physical stock.
    if (status == QLatin1String("G") || status == QLatin1String("GC")) validarLotesDevForn(d);

    const int empresa = EmpresaAtual;
    const bool permiteTitulo =
        ValorTexto(SelecionarValor(QStringLiteral("select coalesce(conf_perm_cpr_nfdev, 'N') from conf where confempparcod = :0"), empresa)).trimmed() ==
        QLatin1String("S");
    const bool destacaIPIST =
        ValorTexto(SelecionarValor(QStringLiteral("select coalesce(empdestacaripistdevolforn, 'N') from emp where empparcod = :0"), empresa))
            .trimmed() == QLatin1String("S");
    // A company without the permission gets its return saved with no title, and the instalments
    // sent are ignored without an error. The checks on them below, and the account and cost centre
    // checks later, apply just when a title will be posted.
    const bool lancarTitulo = permiteTitulo && !d.parcelas.empty();
    if (lancarTitulo) {
        for (const auto &p : d.parcelas) {
            if (p.tipoCobranca <= 0) throw Excecao(QStringLiteral("Informe o Tipo de Cobrança."));
            if (p.valor <= Decimal()) throw Excecao(QStringLiteral("O valor deve ser maior que zero."));
            if (!p.vencimento.isValid()) throw Excecao(QStringLiteral("Informe a data de vencimento da parcela."));
        }
    }

    // Declared outside the transaction body so that the code drawn inside can be returned after it
    // ends.
    int nfcod = 0;
    TControleTransacao::Executar(this, [&] {
        // the entry invoice locked: two returns of it at once cannot both take its last units
        auto nota = AbrirConsulta(QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, nfsta from nf where nfcod = :0 for update"), d.notaEntrada);
        if (nota->vazia()) throw Excecao(QStringLiteral("Selecione a nota fiscal a devolver."));
        // A request without a supplier takes the entry invoice's. One that names a supplier must
        // name the same one, because the return and its title are addressed to that party.
        const int fornecedor = d.fornecedor > 0 ? d.fornecedor : nota->inteiro(QStringLiteral("nfparcod"));
        if (nota->inteiro(QStringLiteral("nfparcod")) != fornecedor)
            throw Excecao(QStringLiteral("A nota fiscal a devolver não é deste fornecedor."));
        const TEstadosDevForn estados = estadosDevForn(empresa, fornecedor);
        // Must stay after the lock. Read earlier, these quantities could miss a return of the same
        // entry that was just being saved, and both would pass the check.
        const auto itensNota = lerItensDevForn(d.notaEntrada, op, estados);
        const auto lotesNota = lerLotesDevForn(d.notaEntrada);
        // what is returned now, checked again under the lock against what is left
        std::map<std::pair<int, int>, Decimal> pedidos;
        // Lines of the same product and packaging are merged before the check. With 5 left, lines
        // of 3 and 4 would each pass alone, but their sum of 7 is refused. Lines with zero
        // quantity are dropped, and the map's order by product and packaging becomes the order of
        // the item rows.
        for (const auto &i : d.itens)
            if (i.qtde > Decimal()) pedidos[{i.produto, i.embalagem}] += i.qtde;
        std::vector<TItemDevolucaoFornecedor> itens;
        for (const auto &[chave, qtde] : pedidos) {
            const TItemDevolucaoFornecedor *base = nullptr;
            for (const auto &n : itensNota)
                if (n.produto == chave.first && n.embalagem == chave.second) base = &n;
            if (!base || qtde > base->qtdeDisponivel) throw Excecao(kMsgDispDevolucaoForn);
            // Starts from the row just read, so values, units and fiscal codes come from the
            // database; the request supplies no more than the quantities.
            TItemDevolucaoFornecedor i = *base;
            i.qtde = qtde;
            for (const auto &t : d.itens)
                if (t.produto == i.produto && t.embalagem == i.embalagem) i.qtdePendente += t.qtdePendente;
            // The check clears the quantity of the item it refuses, so it is given a copy and the
            // item to be saved stays intact.
            TItemDevolucaoFornecedor conferido = i;
            const QString msg = VerificarItem(op, conferido);
            if (!msg.isEmpty()) throw Excecao(msg);
            // The code may come from the operation or from the derived mapping, so it is confirmed
            // here as a registered CFOP of nature 'S' before any row is written.
            if (ValorInteiro(SelecionarValor(QStringLiteral("select cfopcod from cfop where cfopnat='S' and cfopcod=:0"), i.cfop)) <= 0)
                throw Excecao(QStringLiteral("Possui item com CFOP inválido!"));
            itens.push_back(i);
        }
        for (const auto &l : d.lotes) {
            // Lines with neither quantity are skipped. A line with pending units but no returned
            // ones goes on and is refused by VerificarLote, since pending is a part of what is
            // returned.
            if (l.qtde <= Decimal() && l.qtdePendente <= Decimal()) continue;
            const TLoteDevolucaoFornecedor *base = nullptr;
            for (const auto &n : lotesNota)
                if (n.produto == l.produto && n.lote == l.lote && (n.embalagem == l.embalagem || n.embalagem == 0)) base = &n;
            // The limit comes from the batch read under the lock. VerificarLote then looks at the
            // limits inside the request, which may be older, and adds the rule that pending cannot
            // exceed returned.
            if (!base || l.qtde > base->qtdeDisponivel) throw Excecao(kMsgDispDevolucaoForn);
            const QString msg = VerificarLote(l);
            if (!msg.isEmpty()) throw Excecao(msg);
        }
        if (lancarTitulo && op.conta <= 0)
            throw Excecao(QStringLiteral("É necessário configurar uma conta de crédito para a operação de nota fiscal: ") + QString::number(op.codigo));
        if (lancarTitulo && op.centroCusto <= 0)
            throw Excecao(QStringLiteral("É necessário configurar um centro de custo para a operação de nota fiscal: ") + QString::number(op.codigo));

        // number and code inside the transaction: a refused save leaves no gap in the series
        const QVariantList s =
            SelecionarValor(QStringLiteral("select numero, serie from f_seqnf(:0, :1)"), {empresa, d.operacao}).toList();
        // A number of zero or less means that no numbering layout answered for this company and
        // operation, and the save stops before writing.
        const int numero = ValorInteiro(s.value(0));
        if (numero <= 0)
            throw Excecao(QStringLiteral("Não foi possível encontrar um layout de numeração de nota para a operação: ") + QString::number(d.operacao));
        const QString serie = ValorTexto(s.value(1)).trimmed();
        nfcod = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('nf_nfcod_seq')")));
        // One reading of the database clock serves the header, the NF-e row and the title, so
        // their times agree whatever the workstation's clock says. It also supplies the issue date
        // when none was given, and the exit date falls back to the issue date.
        const QDateTime agora = SelecionarValor(QStringLiteral("select localtimestamp")).toDateTime();
        const QDate emissao = d.emissao.isValid() ? d.emissao : agora.date();
        const QDate saida = d.saida.isValid() ? d.saida : emissao;
        // nfdevolnfcod is the link that makes this return count: from here on the queries above
        // subtract its quantities from the entry. The header goes in without totals, which are
        // filled in once its items exist. An empty freight type is stored as "C".
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfespecie, "
                                       "nfmodelo, nfdtemi, nfdtsai, nftipofrete, nfvldesc, nfcadhorario, nfcadusuparcod, nfdevolnfcod, nfdevolnum, "
                                       "nfdevolserie, nfmotivdevolnfcod, nfobs) "
                                       "values (:0, :1, :2, :3, :4, :5, 'FT', :6, :7, '55', :8, :9, :10, 0, :11, :12, :13, :14, :15, :16, :17)"),
                        {nfcod, empresa, fornecedor, numero, serie, d.operacao, tipoEmissao, op.especie.trimmed(), emissao, saida,
                         d.tipoFrete.isEmpty() ? QStringLiteral("C") : d.tipoFrete, agora, ParceiroUsuarioLogado, d.notaEntrada,
                         nota->inteiro(QStringLiteral("nfnum")), nota->texto(QStringLiteral("nfserie")).trimmed(), d.motivo, d.observacao});
        const QString inserirItem = sqlInserirItemDevForn();
        // the stock rows of the items, in ascending product order (the lock order of every writer
        // of est), before the items move them one by one
        QList<int> produtos;
        for (const auto &i : itens) produtos << i.produto;
        TravarEstoqueProdutos(empresa, produtos);
        int seq = 0;
        for (const auto &i : itens) {
            // The arguments follow the placeholder order of sqlInserirItemDevForn. seq is raised
            // before use, so items are numbered from 1.
            ExecutarComando(inserirItem, {decDevForn(i.qtde), decDevForn(i.qtdePendente), d.notaEntrada, i.produto, i.embalagem, nfcod, empresa,
                                          fornecedor, numero, serie, ++seq, i.cfop, i.cst, i.cstIPI, i.cstPisCofins, i.csosn, i.beneficio,
                                          ParceiroUsuarioLogado});
            movimentarItemDevForn(QStringLiteral("f_insert_estmv"), empresa, i, op.status, i.qtde, numero);
            // The pending movement comes on top of the general one, not in place of it. Returning
            // 10 units of which 2 are pending posts 10 in the first and 2 in the second.
            if (i.qtdePendente > Decimal())
                movimentarItemDevForn(QStringLiteral("f_insert_estpendmv"), empresa, i, op.status, i.qtdePendente, numero);
        }
        for (const auto &l : d.lotes) {
            // Repeats the skip of the check above, so a batch line without a returned quantity
            // writes no row and moves no stock.
            if (l.qtde <= Decimal()) continue;
            const TItemDevolucaoFornecedor *item = nullptr;
            for (const auto &i : itens)
                if (i.produto == l.produto && (i.embalagem == l.embalagem || l.embalagem == 0)) item = &i;
            // A batch whose product has no item in this return is refused here, which undoes the
            // rows already written. Without it the batch stock would move with no matching item.
            if (!item) throw Excecao(kMsgDispDevolucaoForn);
            // Packaging, description, unit and multiplier come from the item, so a batch line sent
            // with packaging 0 is stored under the packaging really returned.
            ExecutarComando(QStringLiteral("insert into nfilote (nfilotenfcod, nfilotenfempparcod, nfilotenfparcod, nfilotenfnum, nfilotenfserie, "
                                           "nfiloteprocod, nfiloteuvecod, nfiloteuvedes, nfiloteuveun, nfiloteuvemult, nfilotelotecod, nfiloteqtde, "
                                           "nfiloteqtdedevolpend, nfilotecadhorario, nfilotecadusuparcod) "
                                           "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, localtimestamp, :13)"),
                            {nfcod, empresa, fornecedor, numero, serie, l.produto, item->embalagem, item->embalagemDes, item->unidade,
                             decDevForn(item->mult), l.lote, decDevForn(l.qtde), decDevForn(l.qtdePendente), ParceiroUsuarioLogado});
            movimentarLoteDevForn(QStringLiteral("f_insert_estlotemv"), empresa, *item, l.lote, op.status, l.qtde, numero);
            if (l.qtdePendente > Decimal())
                movimentarLoteDevForn(QStringLiteral("f_insert_estlotependmv"), empresa, *item, l.lote, op.status, l.qtdePendente, numero);
        }
        ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod, nfecadusuparcod, nfecadhorario) "
                                       "values (:0, :1, :2, :3, :4, :5, :6)"),
                        {nfcod, empresa, numero, serie, fornecedor, ParceiroUsuarioLogado, agora});
        // header totals and weights rebuilt from the rows just written
        totalizarNotaDevForn(nfcod);
        // The amounts are repeated as text just in the observation; the item rows and the header
        // keep them as they were calculated. The update comes after the items are written because
        // it sums the stored, rounded values.
        if (!destacaIPIST) {
            // the taxes the company does not show in the fields go to the observation
            const QVariantList t = SelecionarValor(QStringLiteral("select coalesce(sum(nfivlipi), 0), coalesce(sum(nfibcicmsst), 0), "
                                                                  "coalesce(sum(nfivlicmsst), 0) from nfi where nfinfcod = :0"),
                                                   nfcod)
                                       .toList();
            QString obs = d.observacao;
            // Puts the tax text on a line of its own unless the user's text is empty or already
            // ends with a line break.
            if (!obs.isEmpty() && !obs.endsWith(QLatin1Char('\n'))) obs += QStringLiteral("\r\n");
            obs += QStringLiteral("Total IPI:") + ValorDecimal(t.value(0)).paraTextoBR(2) + QStringLiteral(" \r\nBase Calc ICMS ST:") +
                   ValorDecimal(t.value(1)).paraTextoBR(2) + QStringLiteral(" \r\nValor ICMS ST:") + ValorDecimal(t.value(2)).paraTextoBR(2) +
                   QStringLiteral(" ");
            ExecutarComando(QStringLiteral("update nf set nfobs = :0 where nfcod = :1"), {obs, nfcod});
        }
        if (lancarTitulo) {
            // Reads back the total that was just rebuilt, so this must stay after the totals
            // update; the header inserted earlier had none.
            const Decimal nfvl = ValorDecimal(SelecionarValor(QStringLiteral("select nfvl from nf where nfcod = :0"), nfcod));
            TTituloLancamento t;
            t.empresa = empresa;
            t.tipo = QStringLiteral("CRO");
            t.modg = QStringLiteral("NF");
            t.parceiro = fornecedor;
            t.devedor = fornecedor;
            t.docnum = numero;
            t.docserie = serie;
            t.notaFiscal = QString::number(numero);
            t.nfcod = nfcod;
            t.lancamento = agora;
            t.emissao = emissao;
            t.conta = op.conta;
            t.centroCusto = op.centroCusto;
            t.observacao = QStringLiteral("Referente a devolução de Mercadoria");
            t.documentoPorParcela = true;
            t.observacaoDocumento = QStringLiteral("Lancamento automatico ref Devolução para Fornecedor.");
            int n = 0;
            for (const auto &p : d.parcelas) {
                // The title's value is the sum of its instalments, numbered from 1 in the order
                // received, and is compared with the invoice afterwards.
                t.valor += p.valor;
                t.parcelas << TParcelaLancamento{++n, p.tipoCobranca, p.valor, p.vencimento};
            }
            // the title is what the supplier owes for this invoice: its instalments must add up to it
            if (t.valor != nfvl)
                throw Excecao(QStringLiteral("O valor total das parcelas (") + t.valor.paraTextoBR(2) +
                              QStringLiteral(") não confere com o valor da nota fiscal (") + nfvl.paraTextoBR(2) + QStringLiteral(")."));
            // Posted inside the same transaction as the invoice, so a title that cannot be posted
            // takes the return and its stock movements down with it.
            LancamentoTitulos().LancarTitulo(t);
        }
    });
    return nfcod;
}
