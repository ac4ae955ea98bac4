/*
 * Validates, saves and cancels purchase orders in pc (header), pci (items) and pcpg (instalments).
 * GravarPedidoCompra checks a copy of the order, gives it the plan's instalments when it has none,
 * and writes header, items, taxes, instalments and the earlier layout's columns in one
 * transaction, in an order that lets later steps read what earlier ones wrote. Changing an order
 * first locks its row and compares its version, which each save or deletion raises. The question
 * functions return a text for the caller to ask, empty when there is nothing to ask.
 */
#include "purchasing/orders/GravacaoPedidoCompra.h"

#include "framework/calendar/ParcelamentoPlano.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/Sessao.h"
#include "purchasing/orders/DadosProdutoCompra.h"

#include <QSet>

namespace {

// Keeps the value as a Decimal inside the QVariant, so that it is not turned into a floating-point
// number here.
QVariant dec(const Decimal &d) { return QVariant::fromValue(d); }

// Leaves by exception, so callers need no return after it; inside the transaction it also stops
// the writes that would follow.
void falhar(const QString &mensagem) { throw Excecao(mensagem); }

// The component's amount for the whole line: 2,50 per package at quantity 10 gives 25,00. Nothing
// is rounded here.
Decimal porEmbalagem(const TItemPedidoGravar &i, TComponenteCusto c)
{
    return i.calculo.componente(c).valorEmbalagem * i.calculo.quantidade;
}

// Stops at the first failure, so the order of these checks is the order in which the user meets
// the messages.
void conferir(const TPedidoCompra &p)
{
    if (p.cobranca <= 0) falhar(QStringLiteral("Selecione o Tipo de Cobrança do pedido."));
    if (p.fornecedor <= 0) falhar(QStringLiteral("Selecione o Fornecedor do pedido."));
    if (p.operacao <= 0) falhar(QStringLiteral("Selecione a Operação do pedido."));
    if (p.plano <= 0) falhar(QStringLiteral("Selecione o Plano de Pagamento do pedido."));
    if (!p.dataProgramacao.isValid())
        falhar(QStringLiteral("É obrigatório o preenchimento do campo Dt Programação"));
    // Delivery on the launch day itself is accepted, and without a launch date the comparison is
    // skipped. GravarPedidoCompra fills in a new order's missing date before calling, so that the
    // rule applies to it too.
    if (p.dataLancamento.isValid() && p.dataLancamento > p.dataProgramacao)
        falhar(QStringLiteral("A data de programação para entrega não pode ser anterior à data de lançamento do pedido."));
    if (p.itens.isEmpty()) falhar(QStringLiteral("Informe os itens de pedido."));
    QSet<int> produtos;
    for (const TItemPedidoGravar &i : p.itens) {
        if (i.produto <= 0) falhar(QStringLiteral("Selecione o Produto."));
        if (i.calculo.valorUnitario <= Decimal(0)) falhar(QStringLiteral("O campo Pr.Compra precisa ser prenchido"));
        if (i.calculo.quantidade <= Decimal(0)) falhar(QStringLiteral("O campo Qt.Compra precisa ser prenchido"));
        // gravarItens stores items by order and product, so a second line of the same product
        // would overwrite the first through its on conflict clause.
        if (produtos.contains(i.produto)) falhar(QStringLiteral("O produto %1 está repetido no pedido.").arg(i.produto));
        produtos.insert(i.produto);
        // Asked for each item at every save, so a product blocked after it was put on the order
        // also stops later changes to that order.
        if (ValorTexto(SelecionarValor(QStringLiteral("select pronaocompra from pro where procod = :0"), i.produto)) == QLatin1String("S"))
            falhar(QStringLiteral("Produto bloqueado para compra."));
    }
}

// The header's codes as the window's lookups define them, read by the save before anything is
// drawn or written: a supplier of the purchasing types, an active entry operation of a purchase
// type, an available plan, a charge type for purchases and a representative of the order's
// supplier.
void conferirCadastros(const TPedidoCompra &p)
{
    const struct {
        const QString &sql;
        int codigo;
        const char *rotulo;
    } codigos[] = {{kSqlPedidoFornecedor, p.fornecedor, "Fornecedor"},
                   {kSqlPedidoOperacao, p.operacao, "Operação"},
                   {kSqlPedidoPlano, p.plano, "Plano"},
                   {kSqlPedidoCobranca, p.cobranca, "Cobrança"}};
    for (const auto &c : codigos)
        if (!ExisteRegistro(c.sql, c.codigo)) falhar(MensagemCodigoInexistente(QString::fromUtf8(c.rotulo)));
    // The representative is optional: only a code above 0 is looked up, together with the
    // supplier, so that one belonging to another supplier is refused.
    if (p.representante > 0 && !ExisteRegistro(kSqlPedidoRepresentante, {p.representante, p.fornecedor}))
        falhar(MensagemCodigoInexistente(QStringLiteral("Representante")));
}

// Locks an order being changed; refuses it when no longer open or saved by someone else
// since it was read.
void travar(const TPedidoCompra &p)
{
    // "for update of p" locks the order's row alone, since PostgreSQL does not allow a lock on the
    // nullable side of an outer join. The lock lasts until the transaction ends, so nobody can
    // change status or version between these checks and the writes.
    const QVariantList r = SelecionarValor(
        QStringLiteral("select p.pcsta, p.pcversao, coalesce(u.pardes, '') from pc p left join par u on u.parcod = p.pcaltusuparcod "
                       "where p.pccod = :0 and p.pcempparcod = :1 for update of p"),
        {p.codigo, p.empresa}).toList();
    // An order that is not found gives an empty list, whose first value reads as empty text.
    if (r.value(0).toString().isEmpty())
        falhar(QStringLiteral("O pedido %1 não existe nesta empresa.").arg(p.codigo));
    if (r.value(0).toString() != QLatin1String("AA"))
        falhar(QStringLiteral("Gravação Cancelada! O pedido %1 não está mais em aberto (situação %2).").arg(p.codigo).arg(r.value(0).toString()));
    // If the window read version 4 and another save has made it 5, this save is refused instead of
    // overwriting the other one.
    if (r.value(1).toInt() != p.versao)
        falhar(QStringLiteral("Gravação Cancelada! O pedido %1 foi alterado por %2 depois de aberto nesta tela.")
                   .arg(p.codigo).arg(r.value(2).toString()));
}

void gravarCabecalho(TPedidoCompra &p, const TTotaisPedido &t)
{
    // A new order takes its number from the sequence and gets a bare row, so that the update below
    // can fill the header for new and changed orders alike. The code stays in p for the item and
    // instalment steps.
    if (p.codigo == 0) {
        p.codigo = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pc_pccod_seq')")));
        ExecutarComando(QStringLiteral("insert into pc (pccod, pcsta, pccadusuparcod, pccadhorario, pcversao) "
                                       "values (:0, 'AA', :1, localtimestamp, 0)"),
                        {p.codigo, ParceiroUsuarioLogado});
        p.versao = 0;
    } else {
        ExecutarComando(QStringLiteral("update pc set pcaltusuparcod = :0, pcalthorario = localtimestamp where pccod = :1"),
                        {ParceiroUsuarioLogado, p.codigo});
    }
    // The place in this list is the placeholder's number: p.empresa is :0 and p.codigo, the last,
    // is :19. A value added in the middle shifts all the numbers after it.
    const QVariantList v{p.empresa, p.fornecedor, CodigoOuNulo(p.representante), p.operacao, p.plano, p.cobranca,
                         p.dataProgramacao, p.tipoFrete, dec(p.qtdeDias), dec(t.total), dec(t.frete), dec(t.ipi), dec(t.st),
                         dec(t.outrasDesp), dec(t.despForn), dec(t.desconto), dec(t.icms), dec(t.pisCofins),
                         p.observacao, p.codigo};
    ExecutarComando(QStringLiteral(
        "update pc set pcempparcod = :0, pcforparcod = :1, pcrepparcod = :2, pcopnfcod = :3, pcplpgcod = :4, pctccod = :5, "
        "pcdtprog = :6, pctipofrete = :7, pcqtdedias = :8, pcvltotal = :9, pcvlfrete = :10, pcvlipi = :11, pcvlst = :12, "
        "pcvloutrasdesp = :13, pcvldespforn = :14, pcvldesc = :15, pcvlicms = :16, pcvlpiscofins = :17, pcobs = :18, "
        "pcversao = pcversao + 1 where pccod = :19"),
                    QVariant(v));
    // Follows the update's pcversao + 1 without reading it back: a new order goes from 0 to 1, one
    // locked at version 4 goes to 5. This holds because travar has already found both numbers
    // equal.
    ++p.versao;
}

void gravarItens(const TPedidoCompra &p)
{
    // Rows of products no longer on the order are deleted first; the others are then inserted or
    // updated in place, so a row that stays keeps its creation user and time.
    QVariantList produtos;
    for (const TItemPedidoGravar &i : p.itens) produtos << i.produto;
    // The products travel as one text, such as 12,40, which the database splits into an array. The
    // list has at least one product, because conferir refuses an order without items.
    ExecutarComando(QStringLiteral("delete from pci where pcipccod = :0 and not (pciprocod = any (string_to_array(:1::text, ',')::int[]))"),
                    {p.codigo, [&] {
                         QStringList t;
                         for (const QVariant &v : produtos) t << v.toString();
                         return t.join(QLatin1Char(','));
                     }()});
    // Must match the column order of the insert, with percent, unit value and package value for
    // each component: Frete fills :15 to :17, IPI :18 to :20, and so on to CredPisCofins at :36 to
    // :38.
    static const TComponenteCusto ordem[] = {TComponenteCusto::Frete, TComponenteCusto::IPI, TComponenteCusto::ST,
                                             TComponenteCusto::OutrasDesp, TComponenteCusto::DespForn, TComponenteCusto::Desconto,
                                             TComponenteCusto::CredICMS, TComponenteCusto::CredPisCofins};
    for (const TItemPedidoGravar &i : p.itens) {
        const TItemPedidoCompra &c = i.calculo;
        // every placeholder is bound by its place in the statement
        QVariantList v{p.codigo, p.empresa, i.produto, CodigoOuNulo(i.embalagem), i.descricaoEmbalagem, i.unidade,
                       dec(c.multiplicador), dec(c.multiplicador), dec(c.quantidade), dec(c.valorUnitario), dec(c.valorEmbalagem),
                       dec(c.valorEmbalagem), dec(c.custoCompra()), dec(c.custoReal()), ParceiroUsuarioLogado};
        for (TComponenteCusto k : ordem) {
            const TValoresComponente &l = c.componente(k);
            v << dec(l.percentual) << dec(l.valorUnitario) << dec(l.valorEmbalagem);
        }
        // These are :39 to :43. The first four give the weight as quantity times multiplier times
        // the packing's gross weight: 10 x 12 x 0,5 gives 60, and the result is 0 when no packing
        // weight is found.
        v << dec(c.quantidade) << dec(c.multiplicador) << CodigoOuNulo(i.embalagem) << i.produto
          << QString(c.aproveitaCreditoICMS ? QStringLiteral("S") : QStringLiteral("N"));
        // On a row that already exists, the user and time sent as creation data go to the columns
        // of the last change instead.
        ExecutarComando(QStringLiteral(
            "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvedes, pciuveun, pciuvemult, pcimultentr, pciqtde, "
            "pcivlun, pcivl, pcivlvensug, pcicustocompra, pcicustoreal, pcicadusuparcod, pcicadhorario, "
            "pcipercfrete, pcivlunfrete, pcivlfrete, pcipercipi, pcivlunipi, pcivlipi, pcipercst, pcivlunst, pcivlst, "
            "pcipercoutrasdesp, pcivlunoutrasdesp, pcivloutrasdesp, pcipercoutrasdespforn, pcivlunoutrasdespforn, pcivloutrasdespforn, "
            "pcipercdesc, pcivlundesc, pcivldesc, pciperccredicms, pcivluncredicms, pcivlcredicms, pciperccredpiscofins, pcivluncredpiscofins, pcivlcredpiscofins, "
            "pcipeso, pciaprovcredicms) "
            "select :0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, localtimestamp, "
            ":15, :16, :17, :18, :19, :20, :21, :22, :23, :24, :25, :26, :27, :28, :29, :30, :31, :32, :33, :34, :35, :36, :37, :38, "
            ":39::numeric * :40::numeric * coalesce((select uvepesobruto from uve where uvecod = :41 and uveprocod = :42), 0), :43 "
            "on conflict (pcipccod, pciprocod) do update set pcipcempparcod = excluded.pcipcempparcod, pciuvecod = excluded.pciuvecod, "
            "pciuvedes = excluded.pciuvedes, pciuveun = excluded.pciuveun, pciuvemult = excluded.pciuvemult, "
            "pcimultentr = excluded.pcimultentr, pciqtde = excluded.pciqtde, pcivlun = excluded.pcivlun, pcivl = excluded.pcivl, "
            "pcivlvensug = excluded.pcivlvensug, pcicustocompra = excluded.pcicustocompra, pcicustoreal = excluded.pcicustoreal, "
            "pcialtusuparcod = excluded.pcicadusuparcod, pcialthorario = excluded.pcicadhorario, "
            "pcipercfrete = excluded.pcipercfrete, pcivlunfrete = excluded.pcivlunfrete, pcivlfrete = excluded.pcivlfrete, "
            "pcipercipi = excluded.pcipercipi, pcivlunipi = excluded.pcivlunipi, pcivlipi = excluded.pcivlipi, "
            "pcipercst = excluded.pcipercst, pcivlunst = excluded.pcivlunst, pcivlst = excluded.pcivlst, "
            "pcipercoutrasdesp = excluded.pcipercoutrasdesp, pcivlunoutrasdesp = excluded.pcivlunoutrasdesp, "
            "pcivloutrasdesp = excluded.pcivloutrasdesp, pcipercoutrasdespforn = excluded.pcipercoutrasdespforn, "
            "pcivlunoutrasdespforn = excluded.pcivlunoutrasdespforn, pcivloutrasdespforn = excluded.pcivloutrasdespforn, "
            "pcipercdesc = excluded.pcipercdesc, pcivlundesc = excluded.pcivlundesc, pcivldesc = excluded.pcivldesc, "
            "pciperccredicms = excluded.pciperccredicms, pcivluncredicms = excluded.pcivluncredicms, pcivlcredicms = excluded.pcivlcredicms, "
            "pciperccredpiscofins = excluded.pciperccredpiscofins, pcivluncredpiscofins = excluded.pcivluncredpiscofins, "
            "pcivlcredpiscofins = excluded.pcivlcredpiscofins, pcipeso = excluded.pcipeso, pciaprovcredicms = excluded.pciaprovcredicms"),
                        QVariant(v));
    }
}

// The entry CFOP of the order's operation: its in-state one when the supplier lies in the
// company's state (or either state is unknown), else its interstate one.
QVariant cfopEntradaPedido(const TPedidoCompra &p)
{
    // Joining on true keeps the operation's row even when a partner has no city, whose state then
    // counts as unknown. With the supplier in SP and the company in PR the interstate CFOP is
    // taken, or the in-state one when the operation has no other.
    const QVariant cfop = SelecionarValor(
        QStringLiteral("select case when coalesce(f.uf, '') = '' or coalesce(e.uf, '') = '' or f.uf = e.uf then o.opnfcfopcode "
                       "else coalesce(o.opnfcfopcodi, o.opnfcfopcode) end "
                       "from opnf o left join (select m.munufsigla as uf from par x join mun m on m.muncod = x.parmuncod where x.parcod = :1) f on true "
                       "left join (select m.munufsigla as uf from par x join mun m on m.muncod = x.parmuncod where x.parcod = :2) e on true "
                       "where o.opnfcod = :0"),
        {p.operacao, p.fornecedor, p.empresa});
    // Without a usable CFOP an integer null is returned, so that no 0 is stored as a code.
    return ValorInteiro(cfop) > 0 ? cfop : QVariant(QMetaType(QMetaType::Int));
}

// The ICMS of each item as its dialog showed it (rate, CST, base reduction; read from the
// product's tax data when the item came without them) and the operation's CFOP and PIS/COFINS
// CST; the base and value follow from the line's value in gravarLeiauteAnterior.
void gravarTributosItens(const TPedidoCompra &p)
{
    // Runs after gravarItens, whose rows it updates, and before gravarLeiauteAnterior, which
    // calculates from the rate and reduction set here. CFOP and PIS/COFINS CST depend on the
    // operation and the partners, not on the item, so they are read once.
    const QVariant cfop = cfopEntradaPedido(p);
    const QVariant cstPisCofins = SelecionarValor(QStringLiteral("select nullif(trim(opnfpis_cst), '') from opnf where opnfcod = :0"), p.operacao);
    for (const TItemPedidoGravar &i : p.itens) {
        Decimal aliquota = i.aliquotaICMS, reducao = i.reducaoBaseICMS;
        QString cst = i.cst;
        // The flag decides, not the values: an informed rate of 0 is kept, and only an item
        // without informed taxes costs the extra product read.
        if (!i.tributosInformados) {
            const TDadosProdutoCompra d = CarregarDadosProduto(i.produto);
            aliquota = d.aliquota;
            reducao = d.reducao;
            cst = d.cst;
        }
        // A CST that is blank after trimming is written as null, not as empty text.
        ExecutarComando(QStringLiteral("update pci set pcialiqicms = :0, pcigtcst = :1, pci_perc_gtpercrbcicms = :2, pcigtcfopcod = :3, "
                                       "pcipis_cst = :4, pcicofins_cst = :5 where pcipccod = :6 and pciprocod = :7"),
                        {dec(aliquota), cst.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(cst.trimmed()), dec(reducao), cfop,
                         cstPisCofins, cstPisCofins, p.codigo, i.produto});
    }
}

void gravarParcelas(const TPedidoCompra &p)
{
    // All instalments are replaced instead of compared, so that a renumbered or removed one leaves
    // no old row behind.
    ExecutarComando(QStringLiteral("delete from pcpg where pcpgpccod = :0"), p.codigo);
    for (const TParcelaPedido &pg : p.parcelas)
        ExecutarComando(QStringLiteral("insert into pcpg (pcpgpcempparcod, pcpgpccod, pcpgcod, pcpgtccod, pcpgvl, pcpgdtvenc) "
                                       "values (:0, :1, :2, :3, :4, :5)"),
                        {p.empresa, p.codigo, pg.numero, CodigoOuNulo(pg.cobranca), dec(pg.valor.arredondado(2)), pg.vencimento});
}

// The columns of the earlier order layout that goods entry against an order reads (its items'
// line values, IPI and sub-segment, the order's accounting value and expected delivery, each
// term's days, percent, value and due date), filled from what was just written. The accounting
// value is what the terms carry (value + IPI), so that the entry's instalments, scaled by the
// invoice's accounting value over it, add up to the invoice.
void gravarLeiauteAnterior(const TPedidoCompra &p)
{
    // The four statements depend on their order: line values, ICMS from those values, header
    // totals from items and instalments, then percentages from the header total. A package value
    // of 120,00 at quantity 10 gives a line of 1200,00; with a base reduction of 10 the ICMS base
    // is 1080,00, and a rate of 18 makes the ICMS 194,40. A rate of 0 gives a base of 0.
    ExecutarComando(QStringLiteral(
        "update pci i set pciprcompra = i.pcivl * i.pciqtde, pciprcompraun = i.pcivlun, pciprbruto = i.pcivl * i.pciqtde, "
        "pci_custo_vipi = i.pcivlipi * i.pciqtde, pci_custo_aliqipi = i.pcipercipi, pcipcsta = 'AA', "
        "pciuvessegcod = (select u.uvessegcod from uve u where u.uvecod = i.pciuvecod and u.uveprocod = i.pciprocod) "
        "where i.pcipccod = :0"),
                    p.codigo);
    // the ICMS base (the line's value less the base reduction) and value at the item's rate
    ExecutarComando(QStringLiteral(
        "update pci i set pci_perc_vbcicms = b.perc, pci_valor_vbcicms = b.base, pcivicms = round(b.base * i.pcialiqicms / 100, 2) "
        "from (select pcicod, case when pcialiqicms > 0 then 100 - pci_perc_gtpercrbcicms else 0 end as perc, "
        "case when pcialiqicms > 0 then round(pciprcompra * (100 - pci_perc_gtpercrbcicms) / 100, 2) else 0 end as base "
        "from pci where pcipccod = :0) b where i.pcicod = b.pcicod"),
                    p.codigo);
    // pcvt is the sum of the instalments; without any, that sum is null and the items plus IPI
    // stand in. Both subselects are aggregates without grouping, so each gives exactly one row and
    // the header is updated even when nothing matches.
    ExecutarComando(QStringLiteral(
        "update pc set pcdlan = pccadhorario::date, pcdemi = pccadhorario::date, pcdpe = pcdtprog, pcea = 'S', "
        "pcvt_bruto = s.bruto, pcvt_custo_vipi = s.ipi, pcqtdetitens = s.itens, "
        "pcvt = coalesce(t.valor, s.bruto + s.ipi), pcvt_prcontabil = coalesce(t.valor, s.bruto + s.ipi), "
        "pcvt_vbcicms = s.bc, pcvt_vicms = s.icms "
        "from (select coalesce(sum(pciprcompra), 0) as bruto, coalesce(sum(pci_custo_vipi), 0) as ipi, "
        "coalesce(sum(pci_valor_vbcicms), 0) as bc, coalesce(sum(pcivicms), 0) as icms, "
        "count(*) as itens from pci where pcipccod = :0) s, "
        "(select sum(pcpgvl) as valor from pcpg where pcpgpccod = :0) t where pccod = :0"),
                    p.codigo);
    // Needs the pcvt set just before. An order created on 01/03 with an instalment due on 31/03
    // gets 30 days, and 330,00 of a pcvt of 1320,00 gets 25 percent. A pcvt of 0 gives 0 percent
    // instead of a division by zero.
    ExecutarComando(QStringLiteral(
        "update pcpg g set pcpgvalor = g.pcpgvl, pcpgdvenc = g.pcpgdtvenc, pcpgpz = g.pcpgdtvenc - c.pccadhorario::date, "
        "pcpgperc = case when c.pcvt > 0 then g.pcpgvl * 100 / c.pcvt else 0 end from pc c where c.pccod = g.pcpgpccod and g.pcpgpccod = :0"),
                    p.codigo);
}

} // namespace

// Adds up the lines without rounding: 120,00 at quantity 10 and 50,00 at quantity 2 make a total
// of 1300,00. IPI is summed apart, which is why the comparison with the instalments uses
// totalComIPI and not total.
TTotaisPedido SomarTotaisPedido(const QList<TItemPedidoGravar> &itens)
{
    TTotaisPedido t;
    for (const TItemPedidoGravar &i : itens) {
        t.total += i.calculo.valorEmbalagem * i.calculo.quantidade;
        t.frete += porEmbalagem(i, TComponenteCusto::Frete);
        t.ipi += porEmbalagem(i, TComponenteCusto::IPI);
        t.st += porEmbalagem(i, TComponenteCusto::ST);
        t.outrasDesp += porEmbalagem(i, TComponenteCusto::OutrasDesp);
        t.despForn += porEmbalagem(i, TComponenteCusto::DespForn);
        t.desconto += porEmbalagem(i, TComponenteCusto::Desconto);
        t.icms += porEmbalagem(i, TComponenteCusto::CredICMS);
        t.pisCofins += porEmbalagem(i, TComponenteCusto::CredPisCofins);
    }
    return t;
}

QList<TParcelaPedido> GerarParcelasPedido(int plano, const Decimal &valor, int cobranca)
{
    QList<TParcelaPedido> r;
    // Nothing to divide gives an empty list, and the plan is not read.
    if (valor <= Decimal(0)) return r;
    // The value is rounded to cents before it is divided, the same precision at which
    // ParcelasConferem compares. All the instalments take the order's charge type, and the time of
    // the due date is dropped.
    const TParcelamentoPlano plan(plano, valor.arredondado(2));
    for (const TParcela &p : plan.Parcelas()) r.append({p.Numero, cobranca, p.Valor, p.Vencimento.date()});
    return r;
}

// The sum is rounded once, at the end: three instalments of 33,333 add up to 99,999 and match
// 100,00. An empty list counts as 0, so it matches only a value that rounds to 0.
bool ParcelasConferem(const QList<TParcelaPedido> &parcelas, const Decimal &valor)
{
    Decimal soma;
    for (const TParcelaPedido &p : parcelas) soma += p.valor;
    return soma.arredondado(2) == valor.arredondado(2);
}

// Only builds the text; asking and recalculating are left to the caller. GravarPedidoCompra makes
// the same comparison but refuses the save, so a difference has to be settled before it.
QString PerguntaRecalculoParcelas(const QList<TParcelaPedido> &parcelas, const Decimal &valor)
{
    if (ParcelasConferem(parcelas, valor)) return {};
    Decimal soma;
    for (const TParcelaPedido &p : parcelas) soma += p.valor;
    return QStringLiteral("Valor do pedido difere do valor das contas a pagar lançadas.\r\nValor do pedido:  %1\r\nValor das Contas: %2\r\n"
                          "Deseja que o sistema recalcule automaticamente?")
        .arg(valor.paraTextoBR(2), soma.paraTextoBR(2));
}

QString PerguntaValorMinimo(int fornecedor, const Decimal &valor)
{
    const Decimal minimo = ValorDecimal(SelecionarValor(QStringLiteral("select fornvlminpedcompra from forn where forparcod = :0"), fornecedor));
    // No minimum, or a value that reaches it, asks nothing: with a minimum of 500,00 an order of
    // 500,00 passes silently and one of 499,99 brings up the question.
    if (minimo <= Decimal(0) || minimo <= valor) return {};
    return QStringLiteral("O valor do pedido é menor do que o valor mínimo para pedido para esse fornecedor.\r\nTem certeza que deseja "
                          "continuar?\r\nValor Mínimo:%1\r\nValor Pedido:%2")
        .arg(minimo.paraTextoBR(2), valor.paraTextoBR(2));
}

void ValidarParcelaDigitada(const TParcelaPedido &p)
{
    if (p.numero <= 0) falhar(QStringLiteral("Informe o codigo da parcela."));
    if (p.cobranca <= 0) falhar(QStringLiteral("Informe a cobrança da parcela."));
    if (p.valor <= Decimal(0)) falhar(QStringLiteral("Informe o valor da parcela."));
    if (!p.vencimento.isValid()) falhar(QStringLiteral("Informe a data de vencimento da parcela."));
    // Today itself is refused: on 10/05 the earliest accepted due date is 11/05.
    // GravarPedidoCompra applies this to all the instalments, so changing an older order also
    // needs due dates still to come.
    if (p.vencimento <= DataHoraServidor().date())
        falhar(QStringLiteral("A data de vencimento da parcela deve ser posterior à data de hoje."));
}

int GravarPedidoCompra(TPedidoCompra &pedido, const void *dono)
{
    // All the work is done on this copy, so a save that fails leaves the caller's order as it was,
    // without a code or version that was never stored.
    TPedidoCompra p = pedido;
    if (p.empresa == 0) p.empresa = EmpresaAtual;
    if (p.codigo == 0 && !p.dataLancamento.isValid()) p.dataLancamento = DataHoraServidor().date();
    // conferir goes first because it ensures the positive codes and the items that the following
    // steps count on. Both checks run before the transaction, so a refused order takes no number
    // from the sequence.
    conferir(p);
    conferirCadastros(p);
    const TTotaisPedido totais = SomarTotaisPedido(p.itens);
    // Instalments already present are kept; the plan is used only when there are none. Generated
    // ones pass through the same validation below, so a plan instalment due today is refused as
    // well.
    if (p.parcelas.isEmpty()) p.parcelas = GerarParcelasPedido(p.plano, totais.totalComIPI(), p.cobranca);
    for (const TParcelaPedido &pg : p.parcelas) ValidarParcelaDigitada(pg);
    // IPI is part of what is owed: goods of 1200,00 with IPI of 120,00 need instalments of
    // 1320,00.
    if (!ParcelasConferem(p.parcelas, totais.totalComIPI()))
        falhar(QStringLiteral("Valor do pedido difere do valor das contas a pagar lançadas.\r\nValor do pedido:  %1\r\nValor das Contas: %2")
                   .arg(totais.totalComIPI().paraTextoBR(2), [&] {
                       Decimal s;
                       for (const TParcelaPedido &pg : p.parcelas) s += pg.valor;
                       return s.paraTextoBR(2);
                   }()));
    TControleTransacao::Executar(dono, [&] {
        // Has to be kept before gravarCabecalho, which gives p a code and so ends the difference
        // between a new and an existing order.
        const bool novo = p.codigo == 0;
        if (!novo) travar(p);
        // products that leave the order lose their quantity on order too
        const bool saemProdutos = !novo && [&] {
            // Asked before gravarItens, because that step deletes the very rows looked for. With
            // products 3 and 7 stored and 3 and 9 now on the order, product 7 makes this true.
            QStringList t;
            for (const TItemPedidoGravar &i : p.itens) t << QString::number(i.produto);
            return ExisteRegistro(QStringLiteral("select 1 from pci where pcipccod = :0 and not (pciprocod = any (string_to_array(:1::text, ',')::int[]))"),
                                  {p.codigo, t.join(QLatin1Char(','))});
        }();
        gravarCabecalho(p, totais);
        gravarItens(p);
        gravarTributosItens(p);
        // The header's weight is the sum of the item weights, so it can be set only after
        // gravarItens has written them.
        ExecutarComando(QStringLiteral("update pc set pcpeso = (select coalesce(sum(pcipeso), 0) from pci where pcipccod = :0) where pccod = :0"),
                        p.codigo);
        gravarParcelas(p);
        gravarLeiauteAnterior(p);
        // When products have left, their rows no longer belong to the order, so the call names the
        // company alone; otherwise it is limited to this order.
        if (saemProdutos)
            ExecutarComando(QStringLiteral("select f_tratar_estoquecompra(:0)"), p.empresa);
        else
            ExecutarComando(QStringLiteral("select f_tratar_estoquecompra(:0, :1)"), {p.empresa, p.codigo});
    });
    // Reached only when nothing was thrown. The new version has to go back to the caller: with the
    // old one, its next save would be refused by travar as a change made by someone else.
    pedido.codigo = p.codigo;
    pedido.versao = p.versao;
    pedido.empresa = p.empresa;
    pedido.dataLancamento = p.dataLancamento;
    pedido.parcelas = p.parcelas;
    return p.codigo;
}

// The order is not removed: its status becomes EX, pcobs is replaced by a fixed text, and items
// and instalments stay stored.
void ExcluirPedidoCompra(int codigo, int empresa, const void *dono)
{
    TControleTransacao::Executar(dono, [&] {
        const int n = ExecutarComando(
            QStringLiteral("update pc set pcsta = 'EX', pcobs = :0, pcaltusuparcod = :1, pcalthorario = localtimestamp, pcversao = pcversao + 1 "
                           "where pccod = :2 and pcempparcod = :3 and pcsta = 'AA'"),
            {kObservacaoPedidoExcluido, ParceiroUsuarioLogado, codigo, empresa});
        // The where clause checks and changes the status in one statement, so no earlier lock is
        // needed. Zero rows means an unknown order, another company's or one no longer in status
        // AA; the message does not tell them apart.
        if (n == 0) throw Excecao(QStringLiteral("Exclusão Cancelada! Este pedido não mais está disponível para exclusão."));
        ExecutarComando(QStringLiteral("select f_tratar_estoquecompra(:0, :1)"), {empresa, codigo});
    });
}
