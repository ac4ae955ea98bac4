/*
 * Gathers what an invoice's control copy prints into one TNotaControle, from the header and items
 * down to the party's address and the instalments. The header is read first because the later
 * lookups take their keys from it; the order number comes from the first item and leads to the
 * seller. The execution object carries lookup results from one invoice to the next, so a run over
 * many invoices gains by sharing one. Its entries are filled on first use and not refreshed here,
 * so a register changed during the run keeps its earlier text.
 */
#include "printing/invoice-layouts/DadosNotaControle.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <limits>

// EmpresaAtual must already be set. The setting is read once per object, and a value other than
// "S" after trimming leaves the stock-keeping lookup off.
TExecucaoNotaControle::TExecucaoNotaControle()
{
    abastecimento = ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_abastecimento from conf where confempparcod = :0"), EmpresaAtual))
                        .trimmed() == QLatin1String("S");
}

// A zero quantity gives zero instead of a division by zero: 10 over 4 gives 2.5, 10 over 0 gives
// 0.
Decimal UnitarioNotaControle(const Decimal &valor, const Decimal &quantidade) { return quantidade.ehZero() ? Decimal() : valor / quantidade; }

TNotaControle CarregarNotaControle(int nfcod, TExecucaoNotaControle &ex)
{
    // The volume count falls back in steps: nfnumvol, then nfvol, then 1, with null and zero both
    // counting as absent. With nfnumvol 0 and nfvol 2.6 it is 3.
    const auto nf = AbrirConsulta(
        QStringLiteral("select nfnum, nfserie, nfparcod, nfempparcod, nfopnfcod, nfdemi, coalesce(nfpvcarcod, 0) as car,"
                       " coalesce(nfpesob, 0) as peso, coalesce(nfvc, 0) as valor, coalesce(nfobs, '') as obs,"
                       " case when nfnumvol is null or nfnumvol = 0 then case when nfvol is null or nfvol = 0 then 1 else round(nfvol, 0) end"
                       " else round(nfnumvol, 0) end as vol"
                       " from nf where nfcod = :0"),
        nfcod);
    // Thrown before the execution object is touched, so an unknown code leaves its stored lookups
    // as they were.
    if (nf->vazia()) throw Excecao(QStringLiteral("Nota fiscal não encontrada."));
    TNotaControle n;
    n.nfnum = nf->inteiro(QStringLiteral("nfnum"));
    n.serie = nf->texto(QStringLiteral("nfserie"));
    n.parceiro = nf->inteiro(QStringLiteral("nfparcod"));
    n.empresa = nf->inteiro(QStringLiteral("nfempparcod"));
    n.emissao = nf->data(QStringLiteral("nfdemi"));
    n.carregamento = nf->inteiro(QStringLiteral("car"));
    n.peso = nf->decimal(QStringLiteral("peso"));
    n.valor = nf->decimal(QStringLiteral("valor"));
    n.volumes = nf->decimal(QStringLiteral("vol"));
    n.obs = nf->texto(QStringLiteral("obs"));

    // the items: groupings first (descending), then by description
    {
        // The order matters beyond printing: the first row decides the invoice's order number, and
        // the first row of each grouping its legend and CFOP. The left joins keep an item whose
        // product, stock or gt row is missing.
        const auto q = AbrirConsulta(
            QStringLiteral("select coalesce(nfipprocod, 0) as procod, coalesce(prodes, '') as prodes, coalesce(nfipuveun, '') as un,"
                           " coalesce(nfiqtde, 0) as qtde, coalesce(nfivt, 0) as vt, coalesce(proref, '') as proref,"
                           " coalesce(nfippcod, 0) as pedido, coalesce(cast(nfigtcfopcod as varchar), '') as cfop,"
                           " coalesce(gtlegenda, '') as legenda, coalesce(est_agrupamento, 0) as agr, nfi_val_vendido as vendido"
                           " from nfi left join pro on procod = nfipprocod"
                           " left join est on estprocod = nfipprocod and estempparcod = nfinfempparcod"
                           " left join gt on gtcod = nfigtcod"
                           " where nfinfcod = :0 order by coalesce(est_agrupamento, 0) desc, prodes, nfiseq"),
            nfcod);
        for (q->primeiro(); !q->eof(); q->proximo()) {
            TItemNotaControle i;
            i.procod = q->inteiro(QStringLiteral("procod"));
            i.prodes = q->texto(QStringLiteral("prodes"));
            i.un = q->texto(QStringLiteral("un"));
            i.qtde = q->decimal(QStringLiteral("qtde"));
            i.vt = q->decimal(QStringLiteral("vt"));
            i.proref = q->texto(QStringLiteral("proref"));
            i.pedido = q->inteiro(QStringLiteral("pedido"));
            i.cfop = q->texto(QStringLiteral("cfop"));
            i.legenda = q->texto(QStringLiteral("legenda"));
            i.agrupamento = q->inteiro(QStringLiteral("agr"));
            // invoices issued before the sold value was kept carry none: no discount
            if (!q->nulo(QStringLiteral("vendido"))) {
                // The sold value is per unit, hence the multiplication: 3 units sold at 10 with a
                // line total of 27 add 3 to the discount. A line total above the sold value adds
                // nothing, so it does not offset another item's discount.
                const Decimal vendido = q->decimal(QStringLiteral("vendido")) * i.qtde;
                if (vendido > i.vt) n.desconto += vendido - i.vt;
            }
            n.itens << i;
        }
    }
    // Grouped items stay in n.itens as well, so adding the group totals to the item totals would
    // count them twice. Items with grouping 0 appear in the item list only.
    for (const TItemNotaControle &i : std::as_const(n.itens)) {
        if (i.agrupamento <= 0) continue;
        auto it = n.grupos.find(i.agrupamento);
        if (it == n.grupos.end()) {
            // Two levels: ex.grupos keeps the register's texts for the whole run, n.grupos the
            // totals of this invoice alone. Quantities must not go into the shared one, or they
            // would carry over to the next invoice.
            auto c = ex.grupos.find(i.agrupamento);
            if (c == ex.grupos.end()) {
                const QVariantList r = SelecionarValor(QStringLiteral("select agr_ref, agr_prodes, agr_embalagem, agr_un from agrupamento where agr_id = :0"),
                                                       i.agrupamento)
                                           .toList();
                c = ex.grupos.insert(i.agrupamento, {ValorTexto(r.value(0)), ValorTexto(r.value(1)), ValorTexto(r.value(2)), ValorTexto(r.value(3))});
            }
            TGrupoNotaControle g;
            g.ref = c->ref;
            g.descricao = c->descricao;
            g.embalagem = c->embalagem;
            g.un = c->un;
            g.legenda = i.legenda;
            g.cfop = i.cfop;
            it = n.grupos.emplace(i.agrupamento, g).first;
        }
        // Runs for the group's first item too, which is why the new group starts without totals.
        // Items of 2 for 20 and 3 for 33 give 5 and 53; quantities are added as they stand,
        // without converting units.
        it->second.qtde += i.qtde;
        it->second.valor += i.vt;
    }
    // An invoice whose items come from several orders takes the order of the first item in the
    // sorted list, not the lowest number.
    n.pedido = n.itens.isEmpty() ? 0 : n.itens.first().pedido;
    // The key holds both values the query binds; with the order number alone, equal numbers of two
    // companies would share one seller.
    const QPair<int, int> pedidoEmpresa{n.pedido, n.empresa};
    auto pv = ex.vendedores.constFind(pedidoEmpresa);
    if (pv == ex.vendedores.cend())
        pv = ex.vendedores.insert(pedidoEmpresa,
                                  SelecionarValor(QStringLiteral("select pvparcod, parfan from pv join par on pvcod = :0 and pvempparcod = :1 and pvparcod = parcod"),
                                                  QVariantList{n.pedido, n.empresa})
                                      .toList());
    n.vendedor = ValorTexto(pv->value(0));
    n.vendedorFantasia = ValorTexto(pv->value(1));
    const QVariant codigoOperacao = nf->valor(QStringLiteral("nfopnfcod"));
    // A null operation gets a key of its own, since toLongLong would turn it into 0 and share the
    // entry of code 0. The query still binds the null, which equals no opnfcod.
    const qint64 chaveOperacao = codigoOperacao.isNull() ? std::numeric_limits<qint64>::min() : codigoOperacao.toLongLong();
    auto op = ex.operacoes.constFind(chaveOperacao);
    if (op == ex.operacoes.cend())
        op = ex.operacoes.insert(chaveOperacao,
                                 SelecionarValor(QStringLiteral("select opnfcod, opnfdes from opnf where opnfcod = :0"), codigoOperacao).toList());
    n.operacao = ValorTexto(op->value(0));
    n.operacaoDescricao = ValorTexto(op->value(1));
    // This lookup binds the session's company where the seller's binds the invoice's, so the two
    // keys can differ for the same order.
    const QPair<int, int> pedidoSessao{n.pedido, EmpresaAtual};
    auto apelido = ex.apelidos.constFind(pedidoSessao);
    if (apelido == ex.apelidos.cend())
        apelido = ex.apelidos.insert(pedidoSessao, ValorTexto(SelecionarValor(QStringLiteral("select pv_apelido from pv where pvcod = :0 and pvempparcod = :1"),
                                                                                QVariantList{n.pedido, EmpresaAtual}))
                                                       .trimmed());
    n.apelido = *apelido;
    // a customer gives its delivery address, any other party its own (locality 0)
    auto parte = ex.partes.constFind(n.parceiro);
    // The choice rests on the customer row existing, not on its fields being filled: a customer
    // with a null delivery street gets a blank one, not the party's own. The municipality follows
    // the same choice.
    if (parte == ex.partes.cend())
        parte = ex.partes.insert(
            n.parceiro,
            SelecionarValor(
                QStringLiteral("select coalesce(p.pardes, ''), coalesce(p.parcnpjcpf, ''), coalesce(p.parierg, ''), coalesce(p.parfan, ''),"
                               " coalesce(case when c.cliparcod is null then p.parrua else c.cliruaent end, ''),"
                               " coalesce(case when c.cliparcod is null then p.parbai else c.clibaient end, ''),"
                               " coalesce(case when c.cliparcod is null then p.parcep else c.clicepent end, ''),"
                               " coalesce(case when c.cliparcod is null then p.parfone else c.clifoneent end, ''),"
                               " coalesce(m.mundes, ''), coalesce(m.munufsigla, ''), coalesce(c.cliloccod, 0)"
                               " from par p left join cli c on c.cliparcod = p.parcod"
                               " left join mun m on m.muncod = case when c.cliparcod is null then p.parmuncod else c.climuncodent end"
                               " where p.parcod = :0"),
                n.parceiro)
                .toList());
    const int codigoLocalidade = ValorInteiro(parte->value(10));
    auto localidade = ex.localidades.constFind(codigoLocalidade);
    if (localidade == ex.localidades.cend())
        localidade = ex.localidades.insert(codigoLocalidade,
                                           SelecionarValor(QStringLiteral("select loccod, locdes from loc where loccod = :0"), codigoLocalidade).toList());
    // Columns are read by position, so the indexes must follow the select list above; a column
    // inserted in the middle would shift those after it, including the locality code at 10.
    const auto p = [&](int i) { return ValorTexto(parte->value(i)); };
    n.pardes = p(0);
    n.cnpj = p(1);
    n.ie = p(2);
    n.fantasia = p(3);
    n.rua = p(4);
    n.bairro = p(5);
    n.cep = p(6);
    n.fone = p(7);
    n.municipio = p(8);
    n.uf = p(9);
    n.localidade = ValorTexto(localidade->value(0));
    n.localidadeDescricao = ValorTexto(localidade->value(1));
    // Unlike the lookups above, this one is not kept in the execution object and is queried again
    // for each invoice while the setting is on.
    if (ex.abastecimento) {
        const QVariantList r = SelecionarValor(QStringLiteral("select clirespabas, clirespabasfunparcod,"
                                                              " (select pardes from par where parcod = clirespabasfunparcod)"
                                                              " from cli where cliparcod = :0"),
                                               n.parceiro)
                                   .toList();
        const QVariant resp = r.value(0);
        // The null tests keep an unset choice from being read as the number 0, which means the
        // customer. Null and values other than 0 and 1 give the employee's code and name, as in
        // "12 - NAME".
        n.responsavelAbastecimento = !resp.isNull() && ValorInteiro(resp) == 0   ? QStringLiteral("CLIENTE ")
                                     : !resp.isNull() && ValorInteiro(resp) == 1 ? QStringLiteral("ENTREGADOR ")
                                                                                 : ValorTexto(r.value(1)) + QStringLiteral(" - ") + ValorTexto(r.value(2));
    }
    // The title is found by number, series, party and company together, as the number alone could
    // belong to another document. Instalments in status D are left out; one without a charge type
    // stays, with an empty document.
    const auto pg = AbrirConsulta(QStringLiteral("select cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, coalesce(tctdoc, '') as doc from cpr"
                                                 " join cprpg on cprtipo = 'CRC' and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2"
                                                 " and cprempparcod = :3 and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod"
                                                 " and cprpgsta <> 'D' left join tc on cprpgtccod = tccod order by cprpgcprcod, cprpgcod"),
                                  QVariantList{n.nfnum, n.serie, n.parceiro, n.empresa});
    // The braces fill the instalment by position, so these values must keep the field order of
    // TParcelaNotaControle. An invoice without instalments leaves the list empty.
    for (pg->primeiro(); !pg->eof(); pg->proximo())
        n.parcelas << TParcelaNotaControle{pg->texto(QStringLiteral("cprpgcprcod")), pg->texto(QStringLiteral("cprpgcod")), pg->texto(QStringLiteral("doc")),
                                           pg->data(QStringLiteral("cprpgdvenc")), pg->decimal(QStringLiteral("cprpgv"))};
    return n;
}
