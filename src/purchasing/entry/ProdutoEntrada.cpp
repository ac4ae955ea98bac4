/*
 * Builds the packaging list of a product for entry and reads the packaging chosen, with its
 * multiplier and, for customer returns, its price. The list's SQL and its values come from two
 * functions that test the operation type in the same way, so they must change together.
 * AvisoSemPrecoEntrada words the notice from the book that LerEmbalagemEntrada leaves in the
 * struct.
 */
#include "purchasing/entry/ProdutoEntrada.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

QString SQLEmbalagensEntrada(const QString &tipoOperacao)
{
    // the pattern first: the search dialog binds it as the first value
    QString sql = QStringLiteral("select p.procod as Código, u.uvecod as Embalagem, cast(p.prodes as varchar(254)) as Descrição, "
                                 "u.uvedes as EmbDes, u.uveun as UN, u.uvemult as Mult, p.proref as Referência, u.uvecodbar as Código_Barras "
                                 "from pro p "
                                 "join marcas on marcascod = p.promarcascod "
                                 "join uve u on u.uveprocod = p.procod and u.uvedispentr = 'S' "
                                 "where cast(p.prodes as varchar(254)) like :0 and p.procod = :1 "
                                 "and exists (select 1 from est where est.estprocod = p.procod and est.estempparcod = :2) ");
    // Placeholders :3 and :4 exist only in this branch. ParametrosEmbalagensEntrada adds its last
    // two values under the same condition; a mismatch would leave the statement with too few or
    // too many values.
    if (!ProdutoEntradaLivre(tipoOperacao))
        sql += QStringLiteral("and exists (select 1 from fpe where fpeprocod = p.procod and fpeempparcod = :3 and fpeforparcod = :4) ");
    sql += QStringLiteral("order by Descrição");
    return sql;
}

QVariantList ParametrosEmbalagensEntrada(int produto, int empresa, int fornecedor, const QString &tipoOperacao)
{
    // These fill :1 and :2, since the pattern at :0 is supplied by the dialog. The company is then
    // repeated for :3, before the supplier at :4.
    QVariantList v{produto, empresa};
    if (!ProdutoEntradaLivre(tipoOperacao)) v << empresa;
    if (!ProdutoEntradaLivre(tipoOperacao)) v << fornecedor;
    return v;
}

QString DescricaoProdutoEntrada(int produto, int embalagem)
{
    return SelecionarValor(QStringLiteral("select prodes from pro join marcas on marcascod = promarcascod join uve on uveprocod = procod "
                                          "where uvecod = :0 and procod = :1"),
                           QVariantList{embalagem, produto})
        .toString();
}

// The left join keeps a packaging that has no supplier link, with a multiplier of 0. Encontrada
// stays false only when the product has no such packaging.
TEmbalagemEntrada LerEmbalagemEntrada(int produto, int embalagem, int empresa, int parceiro, const QString &tipoOperacao)
{
    TEmbalagemEntrada e;
    auto q = AbrirConsulta(QStringLiteral("select uvecod, uvedes, uveun, uvemult, coalesce(fpemult, 0) as fpemult from uve "
                                          "left join fpe on fpeprocod = uveprocod and fpeempparcod = :0 and fpeforparcod = :1 "
                                          "where uveprocod = :2 and uvecod = :3"),
                           QVariantList{empresa, parceiro, produto, embalagem});
    if (q->vazia()) return e;
    e.Encontrada = true;
    e.Descricao = q->texto(QStringLiteral("uvedes"));
    e.UN = q->texto(QStringLiteral("uveun"));
    // Other operations end here, so their price book fields keep the defaults and Precificado
    // false does not mean a missing price.
    if (tipoOperacao != QLatin1String("DC")) {
        e.Multiplicador = q->decimal(QStringLiteral("fpemult"));
        return e;
    }
    e.Multiplicador = q->decimal(QStringLiteral("uvemult"));
    e.Livro = ValorInteiro(SelecionarValor(QStringLiteral("select f_livro_do_cliente(:0, :1)"), QVariantList{parceiro, empresa}));
    const Decimal preco = ValorDecimal(
        SelecionarValor(QStringLiteral("select precovlvendaatual from preco where precolpcod = :0 and precoprocod = :1"), QVariantList{e.Livro, produto}));
    // A missing, zero or negative price counts as not priced. A multiplier of 12 at 4.99 gives a
    // Valor of 59.88.
    if (preco > Decimal()) {
        e.Precificado = true;
        e.Valor = (e.Multiplicador * preco).arredondadoPar(2);
    } else {
        // The book's name is read only here, because only the notice about a missing price uses
        // it.
        e.LivroDes = SelecionarValor(QStringLiteral("select lpdes from lp where lpcod = :0"), e.Livro).toString();
    }
    return e;
}

QString AvisoSemPrecoEntrada(const TEmbalagemEntrada &e)
{
    return QStringLiteral("Esse produto não está precificado para o livro desse cliente.\r\nLivro: ") + QString::number(e.Livro) + QLatin1Char(' ') + e.LivroDes;
}
