/*
 * Builds one SELECT that lists stock rows per product packaging, together with its bound values;
 * running it is left to the caller. Typed codes become conditions through a helper that skips
 * empty text and rejects bad numbers, and the combo choices pick ready-made conditions by index.
 * The pieces are appended in the order SQL needs: joins, WHERE, conditions, then the order.
 */
#include "stock/reports/RelacaoEstoque.h"

#include "framework/business/ExpressoesEstoque.h"
#include "stock/counts/AberturaInventario.h"

namespace {

// "7" gives 7 and "0" is accepted, while "7x" and "-1" raise the error that carries the field
// name.
int codigoRelacao(const QString &texto, const char *campo)
{
    bool ok = false;
    const int codigo = texto.trimmed().toInt(&ok);
    if (!ok || codigo < 0) throw ErroFiltroInventario(QStringLiteral("Código inválido: ") + texto.trimmed(), QString::fromLatin1(campo));
    return codigo;
}

void filtroRelacao(TFiltroSQL &s, const QString &texto, const QString &coluna, const char *campo)
{
    if (texto.trimmed().isEmpty()) return;
    ExigirColunaFiltro(coluna);
    s.sql += QStringLiteral(" and ") + coluna + QStringLiteral(" = ") + ParametroSQL(s.valores, codigoRelacao(texto, campo));
}

} // namespace

TFiltroSQL SQLRelacaoEstoque(const TFiltroRelacaoEstoque &f)
{
    TFiltroSQL s;
    // An alternative packaging shows the stock divided by its multiplier: 48 units with uvemult 12
    // show as 4, and a multiplier of 0 gives null. Its available quantity also starts from a
    // different expression than that of the other packagings.
    s.sql = QStringLiteral(
        "select estprocod as \"Código\", proref as \"Ref\", prodes as \"Descrição\", uvedes as \"Embalagem\", "
        "case when uvetipo = 'A' then round(estqtdecont / nullif(uvemult, 0), 2) else round(estqtdecont, 2) end as \"Qtde. Cont.\", "
        "case when uvetipo = 'A' then round(estqtde / nullif(uvemult, 0), 2) else round(estqtde, 2) end as \"Qtde\", "
        "case when uvetipo = 'A' then round(") + ExpressaoEstoqueVenda() + QStringLiteral(", 2) "
        "else round(") + ExpressaoEstoqueDisponivel() + QStringLiteral(", 2) end as \"Qtde. Disp.\", "
        "round(estqtdemin, 1) as \"Qtde Mín.\", estempparcod, parcod, pardes, uvecod, uveun "
        "from pro join est on estprocod = procod left join marcas on marcascod = promarcascod left join uve on uveprocod = procod ");
    // A typed supplier matches any supplier link of the product, principal or not. With none
    // typed, only the principal link is joined, so that a product with several suppliers does not
    // repeat its rows.
    if (!f.fornecedor.trimmed().isEmpty())
        s.sql += QStringLiteral("left join fpe on fpeprocod = estprocod and fpeempparcod = estempparcod and fpeforparcod = ") +
                 ParametroSQL(s.valores, codigoRelacao(f.fornecedor, "fornecedor")) + u' ';
    else
        s.sql += QStringLiteral("left join fpe on fpeprocod = estprocod and fpeempparcod = estempparcod and fpetipo = 'P' ");
    // Opens the WHERE, so each later condition can simply start with " and ".
    s.sql += QStringLiteral("left join par on fpeforparcod = parcod where estforalinha <> 'S'");
    filtroRelacao(s, f.produto, QStringLiteral("estprocod"), "produto");
    filtroRelacao(s, f.empresa, QStringLiteral("estempparcod"), "empresa");
    if (f.disponiveisVenda) s.sql += QStringLiteral(" and estdispven = 'S'");
    filtroRelacao(s, f.fornecedor, QStringLiteral("fpeforparcod"), "fornecedor");
    filtroRelacao(s, f.departamento, QStringLiteral("prodeppcod"), "departamento");
    filtroRelacao(s, f.secao, QStringLiteral("prosecpcod"), "secao");
    filtroRelacao(s, f.categoria, QStringLiteral("procatcod"), "categoria");
    filtroRelacao(s, f.subcategoria, QStringLiteral("proscatcod"), "subcategoria");
    filtroRelacao(s, f.marca, QStringLiteral("promarcascod"), "marca");
    filtroRelacao(s, f.familia, QStringLiteral("profamcod"), "familia");
    // In these four lists index 0 is the empty text, meaning no condition.
    static const QStringList minimo = {QString(), QStringLiteral(" and estqtde > estqtdemin"), QStringLiteral(" and estqtde = estqtdemin"),
                                       QStringLiteral(" and estqtde < estqtdemin")};
    static const QStringList situacao = {QString(), QStringLiteral(" and estqtdebloq > 0"), QStringLiteral(" and estqtdepend > 0")};
    static const QStringList qtde = {QString(), QStringLiteral(" and estqtde > 0"), QStringLiteral(" and estqtde <= 0")};
    static const QStringList embalagem = {QString(), QStringLiteral(" and uvetipo = 'P'"), QStringLiteral(" and uvetipo = 'A'")};
    static const QStringList ordem = {QStringLiteral(" order by estprocod"), QStringLiteral(" order by prodes"), QStringLiteral(" order by proref"),
                                      QStringLiteral(" order by estqtde")};
    // The tail begins with a comma and so needs an ORDER BY before it; an unknown index therefore
    // falls back to the description and not to an empty text. uvecod keeps the packagings of one
    // product in a fixed order.
    s.sql += minimo.value(f.estoqueMinimo) + situacao.value(f.situacao) + qtde.value(f.qtde) + embalagem.value(f.embalagem) +
             ordem.value(f.ordem, ordem[1]) + QStringLiteral(", estprocod, uvecod");
    return s;
}
