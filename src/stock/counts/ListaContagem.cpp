/*
 * Reads the products for count entry with one SELECT assembled from the filters. The inventory and
 * company are bound first, each filled filter then adds its condition and its value, and the
 * ordering closes the text. The rows are copied into plain structures, so the result no longer
 * depends on the query.
 */
#include "stock/counts/ListaContagem.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "stock/counts/AberturaInventario.h"

namespace {

void acrescentarFiltroLista(TFiltroSQL &f, const QString &texto, const QString &coluna, const char *campo)
{
    // A blank text means no filter, while "0" is a real code and does restrict the list.
    if (texto.trimmed().isEmpty()) return;
    bool ok = false;
    const int codigo = texto.trimmed().toInt(&ok);
    // Texts such as "12a", negative numbers and values too large for an int all end here, before
    // any query runs.
    if (!ok || codigo < 0) throw ErroFiltroInventario(QStringLiteral("Código inválido: ") + texto.trimmed(), QString::fromLatin1(campo));
    // A column name cannot be bound as a parameter, so it is joined into the text after this
    // check; the code itself goes in as a value.
    ExigirColunaFiltro(coluna);
    f.sql += QStringLiteral(" and ") + coluna + QStringLiteral(" = ") + ParametroSQL(f.valores, codigo);
}

} // namespace

QList<TLinhaListaContagem> LerListaContagem(int empresa, int inventario, const TFiltroListaContagem &f)
{
    // only the fixed pair of count columns reaches the text
    const QString qtde = f.contagem == 2 ? QStringLiteral("i_qtde2") : QStringLiteral("i_qtde1");
    TFiltroSQL s;
    s.sql = QStringLiteral("select procod, prodes, coalesce(uvedes, '') as uvedes, coalesce(uvecodbar, '') as uvecodbar, "
                           "coalesce(proref, '') as proref, cast(") + qtde +
            QStringLiteral(" as numeric(14,4)) as qtde, estqtde, estqtderes + estqtdebloq + estqtdepend as comprometido "
                           "from est join pro on procod = estprocod "
                           "left join uve on uveprocod = procod and uvetipo = 'P' "
                           "left join itens_inventario on i_inv_id = :0 and i_proid = procod and i_estempparcod = estempparcod "
                           "where estempparcod = :1 and estforalinha <> 'S'");
    // These two take :0 and :1, so they must enter the list before any filter adds its own value.
    s.valores << inventario << empresa;
    // The left join also returns products outside the inventory, with null item columns; this
    // condition drops them.
    if (inventario > 0) s.sql += QStringLiteral(" and i_inv_id is not null");
    acrescentarFiltroLista(s, f.familia, QStringLiteral("profamcod"), "familia");
    // With exists, a product that has several matching supplier rows still appears once. The blank
    // test has to be made here too, otherwise an empty filter would leave a bare exists that drops
    // products without any supplier.
    if (!f.fornecedor.trimmed().isEmpty()) {
        s.sql += QStringLiteral(" and exists (select 1 from fpe where fpeprocod = procod and fpeempparcod = estempparcod");
        acrescentarFiltroLista(s, f.fornecedor, QStringLiteral("fpeforparcod"), "fornecedor");
        s.sql += u')';
    }
    acrescentarFiltroLista(s, f.marca, QStringLiteral("promarcascod"), "marca");
    acrescentarFiltroLista(s, f.departamento, QStringLiteral("prodeppcod"), "departamento");
    acrescentarFiltroLista(s, f.secao, QStringLiteral("prosecpcod"), "secao");
    acrescentarFiltroLista(s, f.categoria, QStringLiteral("procatcod"), "categoria");
    acrescentarFiltroLista(s, f.subcategoria, QStringLiteral("proscatcod"), "subcategoria");
    // A product without a principal packaging has a null uvedispven and is therefore left out as
    // well.
    if (f.disponiveisVenda) s.sql += QStringLiteral(" and uvedispven = 'S' and estdispven = 'S'");
    if (f.condicao == 1) s.sql += QStringLiteral(" and estqtde > 0");
    if (f.condicao == 2) s.sql += QStringLiteral(" and estqtde <= 0");
    static const QStringList ordens = {QStringLiteral("procod"), QStringLiteral("prodes"), QStringLiteral("proref"), QStringLiteral("estqtde")};
    // An order outside 0 to 3 falls back to the description. Descending applies to the chosen
    // column only; procod then settles ties in ascending order, so equal descriptions keep a
    // stable sequence.
    s.sql += QStringLiteral(" order by ") + ordens.value(f.ordem, ordens[1]) + (f.crescente ? QString() : QStringLiteral(" desc")) +
             QStringLiteral(", procod");
    QList<TLinhaListaContagem> r;
    auto q = AbrirConsulta(s.sql, s.valores);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TLinhaListaContagem l;
        l.produto = q->inteiro(QStringLiteral("procod"));
        l.descricao = q->texto(QStringLiteral("prodes"));
        l.embalagem = q->texto(QStringLiteral("uvedes"));
        l.codigoBarras = q->texto(QStringLiteral("uvecodbar"));
        l.referencia = q->texto(QStringLiteral("proref"));
        // A null count stays without a value, so "not counted" remains distinct from a count of
        // zero.
        if (inventario > 0 && !q->nulo(QStringLiteral("qtde"))) l.quantidade = q->decimal(QStringLiteral("qtde"));
        l.estoque = q->decimal(QStringLiteral("estqtde"));
        l.comprometido = q->decimal(QStringLiteral("comprometido"));
        r << l;
    }
    return r;
}
