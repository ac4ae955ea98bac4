/*
 * Writes the reviewed counts of an item or a lot back to an open inventory, and builds the SQL for
 * the review grid and the inventory search. Both writes take the same path inside one transaction:
 * lock the inventory row, check the counts against the quantities committed in stock, work out the
 * differences and update. The stock that the differences start from comes from the caller's row,
 * while the committed quantities are read fresh from the database.
 */
#include "stock/counts/RevisaoInventario.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "stock/counts/AberturaInventario.h"
#include "stock/counts/ContagemInventario.h"

namespace {

// An absent count is written as null, not zero; the casts in the updates give such an untyped null
// its numeric type.
QVariant valorOuNulo(const std::optional<Decimal> &d) { return d ? QVariant::fromValue(*d) : QVariant(); }

// The inventory locked and still open, else refused.
void exigirAberto(int inventario)
{
    // "for update" holds the row until the transaction ends, so no other session can change the
    // status between this test and the update. It must therefore run inside the caller's
    // transaction, before anything else.
    if (!ExisteRegistro(QStringLiteral("select 1 from inventario where inv_id = :0 and inv_sta = 'AB' for update"), inventario))
        throw Excecao(QStringLiteral("Este processo de contagem já foi finalizado."));
}

void verificarLote(const Decimal &pendente, const std::optional<Decimal> &contagem)
{
    // A missing count passes, and so does one equal to the limit: with 5 pending, 5 is accepted
    // and 4.5 is refused.
    if (!contagem || *contagem >= pendente) return;
    throw Excecao(QStringLiteral("As quantidades das contagens não podem ser menores do que a soma das quantidades reservadas, "
                                 "bloqueadas e pendentes para esse Lote.\r\nSoma: ") +
                  pendente.paraTexto().replace(u'.', u',') + QStringLiteral("\r\nContagem: ") + contagem->paraTexto().replace(u'.', u','));
}

} // namespace

void GravarItemRevisao(int inventario, const TItemRevisao &i, const void *dono)
{
    TControleTransacao::Executar(dono, [&] {
        exigirAberto(inventario);
        // The company is taken from the inventory itself, so the stock row read belongs to the
        // company being counted.
        const Decimal comprometido = ValorDecimal(SelecionarValor(QStringLiteral(
            "select coalesce(estqtderes + estqtdebloq + estqtdepend, 0) from est join inventario on inv_empparcod = estempparcod "
            "where inv_id = :0 and estprocod = :1"),
            {inventario, i.produto}));
        VerificarQuantidadeContagem(comprometido, i.contagem1);
        // The second count is checked but not written; the update below leaves i_qtde2 as it is.
        VerificarQuantidadeContagem(comprometido, i.contagem2);
        // Count minus stock: a stock of 10 counted as 8 gives -2, a shortage. Without a count the
        // difference is null, so clearing a count also clears its old difference.
        const std::optional<Decimal> dif = i.contagem1 ? std::optional<Decimal>(*i.contagem1 - i.estoque) : std::nullopt;
        const std::optional<Decimal> difCont = i.contabil ? std::optional<Decimal>(*i.contabil - i.estoqueContabil) : std::nullopt;
        ExecutarComando(QStringLiteral("update itens_inventario set i_qtde1 = cast(:0 as numeric), i_qtdecont = cast(:1 as numeric), "
                                       "i_dif_estoque = cast(:2 as numeric), i_dif_estoque_cont = cast(:3 as numeric) "
                                       "where i_inv_id = :4 and i_proid = :5"),
                        {valorOuNulo(i.contagem1), valorOuNulo(i.contabil), valorOuNulo(dif), valorOuNulo(difCont), inventario, i.produto});
    });
}

void GravarLoteRevisao(int inventario, const TLoteRevisao &l, const void *dono)
{
    TControleTransacao::Executar(dono, [&] {
        exigirAberto(inventario);
        // A lot is found by product and lot code together within the inventory's company, and its
        // limit is the pending quantity alone.
        const Decimal pendente = ValorDecimal(SelecionarValor(QStringLiteral(
            "select coalesce(estloteqtdepend, 0) from estlote join inventario on inv_empparcod = estloteempparcod "
            "where inv_id = :0 and estloteprocod = :1 and estlotelotecod = :2"),
            {inventario, l.produto, l.lote}));
        verificarLote(pendente, l.contagem1);
        verificarLote(pendente, l.contagem2);
        const std::optional<Decimal> dif = l.contagem1 ? std::optional<Decimal>(*l.contagem1 - l.estoque) : std::nullopt;
        // The accounting count of a lot is stored as typed, with no difference of its own.
        ExecutarComando(QStringLiteral("update ilotes_inventario set ilqtde1 = cast(:0 as numeric), ilqtdecont = cast(:1 as numeric), "
                                       "ildifestoque = cast(:2 as numeric) where ilinvcod = :3 and ilprocod = :4 and illotecod = :5"),
                        {valorOuNulo(l.contagem1), valorOuNulo(l.contabil), valorOuNulo(dif), inventario, l.produto, l.lote});
    });
}

TFiltroSQL SQLItensRevisao(int inventario, const TFiltroInventario &filtro, int condicao)
{
    TFiltroSQL s;
    // The inventory must be the first value, since the text refers to it as :0 and the filter
    // values follow it.
    s.valores << inventario;
    // In difcont a missing count weighs as zero, so 12 against no second count shows 12. The inner
    // join on est hides items whose product has since gone out of line, while a null estforalinha
    // still counts as in line.
    s.sql = QStringLiteral(
        "select procod, prodes, coalesce(uvedes, '') as uvedes, coalesce(proref, '') as proref, coalesce(uvecodbar, '') as uvecodbar, "
        "i_qtde1, i_qtde2, i_qtdecont, coalesce(i_qtde1, 0) - coalesce(i_qtde2, 0) as difcont, estqtde, i_dif_estoque, "
        "i_dif_estoque_cont, coalesce(u1.pardes, '') as usu1, coalesce(u2.pardes, '') as usu2, "
        "i_estqtde, i_estqtdebloq, i_estqtdepend, i_estqtderes, i_estqtdiverg, "
        "estqtdecont, estcustoreal, coalesce(estusacontrolelote, 'N') as estusacontrolelote, i_qtde2 as qtde2 "
        "from itens_inventario join pro on procod = i_proid "
        "join est on estempparcod = i_estempparcod and estprocod = i_proid and coalesce(estforalinha, 'N') <> 'S' "
        "left join uve on uveprocod = i_proid and uvetipo = 'P' "
        "left join par u1 on u1.parcod = i_usr1 left join par u2 on u2.parcod = i_usr2 "
        "where i_inv_id = :0");
    JuntarFiltroSQL(s, QString(), CondicoesFiltroInventario(filtro));
    // Any condition other than 1 or 2 leaves the stock unrestricted.
    if (condicao == 1) s.sql += QStringLiteral(" and estqtde > 0");
    else if (condicao == 2) s.sql += QStringLiteral(" and estqtde <= 0");
    s.sql += QStringLiteral(" order by prodes, procod");
    return s;
}

QString SQLBuscaInventarios()
{
    // Parameter :0 is a like pattern over the number as text, so "12%" finds 12 as well as 120; :1
    // is the company. A status outside the three known codes shows as empty.
    return QStringLiteral(
        "select inv_id as Contagem, inv_empparcod as Empresa, inv_dt as Data, coalesce(par.pardes, '') as Usuário, "
        "case inv_sta when 'AB' then 'Contagem Aberta' when 'FA' then 'Contagem Finalizada e Aplicada' "
        "when 'FN' then 'Contagem Finalizada e Não Aplicada' else '' end as Situação "
        "from inventario left join par on par.parcod = inv_usrid "
        "where cast(inv_id as varchar(20)) like :0 and inv_empparcod = :1 order by inv_id desc");
}
