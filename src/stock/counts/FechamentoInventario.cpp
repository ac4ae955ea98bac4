/*
 * Closes an open count and turns its stored differences into stock movements. The read-only
 * helpers let the window ask its questions; FecharInventario then locks the inventory row, sets
 * the status and, when applying, runs zerarItens, lancarProdutos and lancarLotes in that order.
 * The steps share no objects in memory: each reads the difference columns of the item and lot
 * tables that the counting or the zeroing left there. An exception in any step undoes them all,
 * the status included.
 */
#include "stock/counts/FechamentoInventario.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "registers/products/records/MovimentoEstoque.h"

namespace {

const QString kHistorico = QStringLiteral("LANCAMENTO DE CONTAGEM DE ESTOQUE");

QString numero(const Decimal &d) { return d.paraTextoBR(2); }

// With zeroing, every uncounted item counts 0, checked against its committed stock like a
// typed count; its differences are taken against the stock now.
void zerarItens(int inventario)
{
    // The largest commitment among the uncounted items is enough to decide: if it is 0, none is
    // committed. With commitments of 0, 4 and 2 the closing is refused and the message shows 4.
    // This must run before the update below, which fills i_qtde1 and would leave nothing for the
    // query to find.
    const Decimal comprometido = ValorDecimal(SelecionarValor(QStringLiteral(
        "select coalesce(max(estqtderes + estqtdebloq + estqtdepend), 0) from itens_inventario "
        "join est on estempparcod = i_estempparcod and estprocod = i_proid where i_inv_id = :0 and i_qtde1 is null"),
        inventario));
    if (comprometido > Decimal(0))
        throw Excecao(QStringLiteral("As quantidades das contagens não podem ser menores do que a soma das quantidades reservadas, "
                                     "bloqueadas e pendentes para esse produto.\r\nSoma: ") +
                      comprometido.paraTexto().replace(u'.', u',') + QStringLiteral("\r\nContagem: 0"));
    // A null count 1 is what marks an item as uncounted; a typed 0 is a count and is left alone.
    // The difference is the whole stock with its sign turned: a stock of 7 gives -7, which
    // lancarProdutos later posts as an exit of 7.
    ExecutarComando(QStringLiteral(
        "update itens_inventario set i_qtde1 = 0, i_qtde2 = 0, i_qtdecont = 0, i_dif_estoque = -estqtde, i_dif_estoque_cont = -estqtdecont "
        "from est where estempparcod = i_estempparcod and estprocod = i_proid and i_inv_id = :0 and i_qtde1 is null"),
        inventario);
    // A lot without a row in estlote counts as stock 0, so its difference is 0 and lancarLotes
    // skips it; without the coalesce the difference would be null.
    ExecutarComando(QStringLiteral(
        "update ilotes_inventario set ilqtde1 = 0, ilqtde2 = 0, ilqtdecont = 0, ildifestoque = -coalesce((select estloteqtde from estlote "
        "where estloteempparcod = ilestempparcod and estloteprocod = ilprocod and estlotelotecod = illotecod), 0) "
        "where ilinvcod = :0 and ilqtde1 is null"),
        inventario);
}

void lancarProdutos(int empresa, int inventario, int funcionario, bool rotativo)
{
    // the stock rows of the counted products that differ, in ascending product order (the lock
    // order of every writer of est), before they are read and moved in description order
    ExecutarComando(QStringLiteral("select 1 from est where estempparcod = :0 and estprocod in (select i_proid from itens_inventario "
                                   "where i_inv_id = :1 and (coalesce(i_dif_estoque, 0) <> 0 or coalesce(i_dif_estoque_cont, 0) <> 0)) "
                                   "order by estprocod for update"),
                    {empresa, inventario});
    // The snapshot keeps the stock figures from before the adjustment, so it must come after the
    // lock, when no other writer can change them, and before the loop, whose movements change est.
    ExecutarComando(QStringLiteral(
        "update itens_inventario set i_estqtde = estqtde, i_estqtderes = estqtderes, i_estqtdebloq = estqtdebloq, "
        "i_estqtdepend = estqtdepend, i_estqtdiverg = estqtdediverg, i_estqtdecont = estqtdecont "
        "from est where estempparcod = i_estempparcod and estprocod = i_proid and i_inv_id = :0 "
        "and (coalesce(i_dif_estoque, 0) <> 0 or coalesce(i_dif_estoque_cont, 0) <> 0)"),
        inventario);
    // The left join keeps a product that has no 'P' row in uve; an inner join would drop its
    // difference without notice.
    auto q = AbrirConsulta(QStringLiteral(
        "select i_proid, coalesce(i_dif_estoque, 0) as dif, coalesce(i_dif_estoque_cont, 0) as difcont, uvecod, uvedes, uveun "
        "from itens_inventario join pro on procod = i_proid "
        "left join uve on uveprocod = i_proid and uvetipo = 'P' "
        "where i_inv_id = :0 and (coalesce(i_dif_estoque, 0) <> 0 or coalesce(i_dif_estoque_cont, 0) <> 0) "
        "order by prodes, i_proid"),
        inventario);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TMovimentoEstoque m;
        m.empresa = empresa;
        m.produto = q->inteiro(QStringLiteral("i_proid"));
        m.embalagem = q->inteiro(QStringLiteral("uvecod"));
        m.descricaoEmbalagem = q->texto(QStringLiteral("uvedes"));
        m.unidade = q->texto(QStringLiteral("uveun"));
        m.multiplicador = 1;
        m.origem = QString::fromLatin1(kTituloControleContagem);
        m.historico = rotativo ? kHistorico + QStringLiteral(" ROTATIVO") : kHistorico;
        m.documento = inventario;
        m.funcionario = funcionario;
        m.parceiro = empresa;
        m.operacao = 0;
        m.tipo = QStringLiteral("CONTAGEM ESTOQUE");
        // The two differences are posted apart, dif as species "G" and difcont as "C", so a
        // product gives one or two movements. The record m is shared by both, and only nature,
        // species and quantity change between them.
        for (const auto &[coluna, especie] : {std::pair{QStringLiteral("dif"), QStringLiteral("G")},
                                              std::pair{QStringLiteral("difcont"), QStringLiteral("C")}}) {
            const Decimal d = q->decimal(coluna);
            // The query brings a product when either difference is not 0, so the other one may be
            // 0 and needs no movement.
            if (d == Decimal(0)) continue;
            // The sign becomes the nature and the quantity stays positive: -3 is posted as "S"
            // with 3, and 2.5 as "E" with 2.5.
            m.natureza = d > Decimal(0) ? QStringLiteral("E") : QStringLiteral("S");
            m.especie = especie;
            m.quantidade = d > Decimal(0) ? d : -d;
            LancarMovimentoEstoque(m);
        }
    }
}

void lancarLotes(int empresa, int inventario, int funcionario)
{
    // The select calls the stock function once for each lot line that has a difference, so no loop
    // is needed here. A null difference counts as 0 and is skipped, and the sign is split as for
    // products: -4 becomes 'S' with 4.
    ExecutarComando(QStringLiteral(
        "select f_insert_estlotemv(:0, ilprocod, uvecod, uvedes, uveun, 1, illotecod, "
        "case when ildifestoque > 0 then 'E' else 'S' end, 'G', abs(ildifestoque), cast(:1 as text), cast(:2 as text), :3, :4) "
        "from ilotes_inventario left join uve on uveprocod = ilprocod and uvetipo = 'P' "
        "where ilinvcod = :3 and coalesce(ildifestoque, 0) <> 0 order by ilprocod, illotecod"),
        {empresa, QString::fromLatin1(kTituloControleContagem), kHistorico, inventario, funcionario});
}

} // namespace

std::optional<QString> VerificarLotesInventario(int inventario)
{
    // Only products under lot control are compared, and those without lot lines fall out in the
    // inner join. Missing counts weigh 0 on both sides: an item counted 10 with lots of 6, 3 and
    // one uncounted sums to 9 and is reported. Of several mismatches, the first by description is
    // returned.
    const QVariantList r = SelecionarValor(QStringLiteral(
        "select procod, prodes, coalesce(i_qtde1, 0), s.soma from itens_inventario "
        "join est on estempparcod = i_estempparcod and estprocod = i_proid and estusacontrolelote = 'S' "
        "join pro on procod = i_proid "
        "join (select ilprocod, sum(coalesce(ilqtde1, 0)) as soma from ilotes_inventario where ilinvcod = :0 group by ilprocod) s "
        "on s.ilprocod = i_proid "
        "where i_inv_id = :0 and coalesce(i_qtde1, 0) <> s.soma order by prodes, procod limit 1"),
        inventario).toList();
    // An empty result reads as product 0, which means that no mismatch was found.
    if (ValorInteiro(r.value(0)) == 0) return std::nullopt;
    return QStringLiteral("A Quatidade informada no produto é diferente das quantidades informadas no(s) lote(s).\r\n"
                          "Produto: ") + QString::number(ValorInteiro(r.value(0))) + QStringLiteral(" - ") + ValorTexto(r.value(1)) +
           QStringLiteral("\r\nQtde. Produto: ") + numero(ValorDecimal(r.value(2))) + QStringLiteral("\r\nQtde. Lote   : ") +
           numero(ValorDecimal(r.value(3)));
}

bool HaContagemAplicar(int inventario, bool zerar)
{
    // Zeroing gives the closing something to apply even when nothing was typed, so the tables are
    // not read.
    if (zerar) return true;
    return ExisteRegistro(QStringLiteral(
        "select 1 where exists (select 1 from itens_inventario where i_inv_id = :0 and (i_qtde1 is not null or i_qtdecont is not null)) "
        "or exists (select 1 from ilotes_inventario where ilinvcod = :0)"),
        inventario);
}

bool ContagensProdutosDivergentes(int inventario)
{
    // An empty count compares as 0: 0 against empty is no divergence, while 5 against empty is.
    return ExisteRegistro(QStringLiteral("select 1 from itens_inventario where i_inv_id = :0 and coalesce(i_qtde1, 0) <> coalesce(i_qtde2, 0)"),
                          inventario);
}

bool ContagensLotesDivergentes(int inventario)
{
    // Same comparison as for products, line by line: two lots with swapped counts diverge even
    // though their sums agree.
    return ExisteRegistro(QStringLiteral("select 1 from ilotes_inventario where ilinvcod = :0 and coalesce(ilqtde1, 0) <> coalesce(ilqtde2, 0)"),
                          inventario);
}

void FecharInventario(int empresa, int inventario, int funcionario, bool aplicar, bool zerar, const QDateTime &horario, const void *dono)
{
    TControleTransacao::Executar(dono, [&] {
        // The lock makes a second station wait here; once the first has finished, the second reads
        // the new status and is refused. A number that does not belong to the company gives no row
        // and ends in the same message.
        const QVariantList inv = SelecionarValor(
            QStringLiteral("select inv_sta, inv_parcial from inventario where inv_id = :0 and inv_empparcod = :1 for update"),
            {inventario, empresa}).toList();
        if (ValorTexto(inv.value(0)) != QLatin1String("AB"))
            throw Excecao(QStringLiteral("Este processo de contagem já foi finalizado."));
        // Closing without applying only changes the status and the finishing user. The return
        // leaves just the lambda, so the counts stay recorded, inv_dt keeps the opening time and
        // no stock moves.
        if (!aplicar) {
            ExecutarComando(QStringLiteral("update inventario set inv_sta = :0, inv_usrfinid = :1 where inv_id = :2 and inv_empparcod = :3"),
                            {QStringLiteral("FN"), funcionario, inventario, empresa});
            return;
        }
        // 'FA' is also the status AbrirInventario looks for when it seeks the company's last
        // inventory; one closed as 'FN' is passed over there.
        ExecutarComando(QStringLiteral("update inventario set inv_sta = :0, inv_usrfinid = :1, inv_dt = :2 where inv_id = :3 and inv_empparcod = :4"),
                        {QStringLiteral("FA"), funcionario, horario, inventario, empresa});
        // Zeroing goes first because it writes the differences that the two posting steps read;
        // after them, the uncounted items would get no movement.
        if (zerar) zerarItens(inventario);
        // Whether the count is rotating comes from the row locked above, not from the caller, and
        // only changes the history text of the product movements.
        lancarProdutos(empresa, inventario, funcionario, ValorTexto(inv.value(1)) == QLatin1String("S"));
        lancarLotes(empresa, inventario, funcionario);
    });
}
