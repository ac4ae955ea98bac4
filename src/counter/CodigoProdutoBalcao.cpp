/*
 * Finds the sellable packagings for a code typed at the counter and keeps the user's search mode
 * between sessions. The mode picks one SQL condition, which LocalizarProdutoDigitado joins to the
 * shared select, the company filter and the seller's restriction. The captions double as the
 * stored form of the mode, so writing and reading go through the two text conversions.
 */
#include "counter/CodigoProdutoBalcao.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/RegistroWindows.h"

namespace {

const QString kRegistroModoCodigo = QStringLiteral("pv_bbpro_Caption");

// The mode's condition on the typed code, fixed text (the value is always bound).
QString CondicaoModoCodigo(ModoCodigoProduto modo)
{
    // The %1 is the number of the bound parameter, filled in by the caller. Product codes are
    // compared as text, so typing "abc" finds nothing instead of failing in a conversion, and
    // "007" does not find product 7.
    switch (modo) {
    case ModoCodigoProduto::Referencia:
        return QStringLiteral("p.proref = cast(:%1 as varchar)");
    case ModoCodigoProduto::CodigoBarras:
        return QStringLiteral("u.uvecodbar = cast(:%1 as varchar)");
    case ModoCodigoProduto::Produto:
        break;
    }
    return QStringLiteral("cast(p.procod as varchar) = cast(:%1 as varchar)");
}

QString SelectProdutoBalcao()
{
    // A null selling flag counts as "S" for both the packaging and the stock row. The caller must
    // restrict e.estempparcod, otherwise a packaging would come back once for each matching est
    // row. The trailing space separates the text from the "where" added later.
    return QStringLiteral("select p.procod, u.uvecod, coalesce(p.prodes, '') as prodes, coalesce(u.uvedes, '') as uvedes, coalesce(u.uveun, '') as uveun "
                          "from pro p join uve u on u.uveprocod = p.procod and coalesce(u.uvedispven, 'S') = 'S' "
                          "join est e on e.estprocod = p.procod and coalesce(e.estdispven, 'S') = 'S' ");
}

// the seller's product list, when he has one
const QString kRestricaoVendedorBalcao =
    QStringLiteral(" and (not exists (select 1 from rcapro r where r.rcaprorcaparcod = :%1) "
                   "or exists (select 1 from rcapro r where r.rcaprorcaparcod = :%2 and r.rcaproprocod = p.procod))");

} // namespace

// These texts are also what GravarModoCodigoProduto stores. Changing one without
// ModoCodigoProdutoDeTexto makes the saved mode fall back to Produto.
QString TextoModoCodigoProduto(ModoCodigoProduto modo)
{
    switch (modo) {
    case ModoCodigoProduto::Referencia:
        return QStringLiteral("Ref.");
    case ModoCodigoProduto::CodigoBarras:
        return QStringLiteral("C.B.");
    case ModoCodigoProduto::Produto:
        break;
    }
    return QStringLiteral("Pro.");
}

ModoCodigoProduto ModoCodigoProdutoDeTexto(const QString &texto)
{
    // Outer spaces are ignored but case is not: "ref." gives Produto.
    const QString t = texto.trimmed();
    if (t == QLatin1String("Ref.")) return ModoCodigoProduto::Referencia;
    if (t == QLatin1String("C.B.")) return ModoCodigoProduto::CodigoBarras;
    return ModoCodigoProduto::Produto;
}

ModoCodigoProduto ProximoModoCodigoProduto(ModoCodigoProduto modo)
{
    switch (modo) {
    case ModoCodigoProduto::Produto:
        return ModoCodigoProduto::Referencia;
    case ModoCodigoProduto::Referencia:
        return ModoCodigoProduto::CodigoBarras;
    case ModoCodigoProduto::CodigoBarras:
        break;
    }
    return ModoCodigoProduto::Produto;
}

ModoCodigoProduto LerModoCodigoProduto() { return ModoCodigoProdutoDeTexto(LerRegistroUsuario(kRegistroModoCodigo)); }

void GravarModoCodigoProduto(ModoCodigoProduto modo) { GravarRegistroUsuario(kRegistroModoCodigo, TextoModoCodigoProduto(modo)); }

std::vector<TEmbalagemLocalizada> LocalizarProdutoDigitado(int empresa, int vendedor, ModoCodigoProduto modo, const QString &codigo)
{
    std::vector<TEmbalagemLocalizada> r;
    const QString texto = codigo.trimmed();
    // A blank code stops here, since comparing with an empty text would match products whose
    // reference or bar code is stored empty.
    if (texto.isEmpty()) return r;
    // The numbers given to arg must follow the order of the bound list: 0 is the code, 1 the
    // company, and 2 and 3 both the seller, who appears twice in the restriction. A seller without
    // rows in rcapro passes its first half and sees all products. Several products may come back,
    // for instance when they share a reference.
    auto q = AbrirConsulta(SelectProdutoBalcao() + QStringLiteral("where ") + CondicaoModoCodigo(modo).arg(0)
                               + QStringLiteral(" and e.estempparcod = :1") + kRestricaoVendedorBalcao.arg(2).arg(3)
                               + QStringLiteral(" order by p.procod, u.uvecod"),
                           {texto, empresa, vendedor, vendedor});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TEmbalagemLocalizada e;
        e.produto = q->inteiro(QStringLiteral("procod"));
        e.embalagem = q->inteiro(QStringLiteral("uvecod"));
        e.descricao = q->texto(QStringLiteral("prodes"));
        e.embalagemDescricao = q->texto(QStringLiteral("uvedes"));
        e.unidade = q->texto(QStringLiteral("uveun"));
        r.push_back(e);
    }
    return r;
}

