/*
 * Chooses the SQL text for a search field by field and kind, and supplies the values bound after
 * the code or pattern. The text and its values come from two separate functions, so a caller must
 * give both the same field and context, or the placeholders and values no longer match.
 * ContarEmbalagensVendaProduto runs its query itself, while the other public functions only return
 * text or values. It shares the EmbalagensVenda condition with the list, so both mean the same
 * packagings.
 */
#include "sales/orders/LookupsConsultaPedido.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/search/CriadorSQL.h"
#include "framework/search/EventoSQLLookup.h"
#include "registers/parties/customers/LookupsCliente.h"

namespace {
QString DoCliente(const TSQLLookupCliente &l, int tipo)
{
    return tipo == slDescricao ? l.descricao : tipo == slLista ? l.lista : QString();
}

QString DoCriador(const TCriadorSQL &c, int tipo)
{
    QString sql;
    c.ObterSQL(nullptr, tipo, sql);
    return sql;
}

// Picks one of two UTF-8 literals; an unknown kind gives an empty text. fromUtf8 is needed because
// the column titles carry accents.
QString Par(int tipo, const char *descrever, const char *listar)
{
    return QString::fromUtf8(tipo == slDescricao ? descrever : tipo == slLista ? listar : "");
}
} // namespace

QString SQLPesquisaConsultaPedido(TCampoPesquisaConsultaPV campo, int tipo, const TContextoPesquisaConsultaPV &contexto)
{
    using C = TCampoPesquisaConsultaPV;
    switch (campo) {
    case C::Cliente:
        return Par(tipo, "select pardes from cli join par on parcod = cliparcod and parsit <> 'I' where cliparcod = :0",
                   "select cliparcod as \"Código\", pardes as \"Descrição\", parcnpjcpf as \"CPF\" from cli "
                   "join par on parcod = cliparcod and parsit <> 'I' where pardes like :0 order by pardes");
    // The left join keeps a load that has no driver, and concat_ws skips the null name: number 125
    // alone then reads "125", without a dangling dash. In the list, the pattern "12%" finds codes
    // 12, 120 and 1200.
    case C::Carregamento:
        // listed by the code as text; the description shows the number and the driver
        return Par(tipo, "select concat_ws(' - ', car.carnum::text, p.pardes) from car left join par p on p.parcod = car.carparcod where car.carcod = :0",
                   "select car.carcod as \"Carregamento\", car.carempparcod as \"Empresa\", car.carnum as \"Numero\", p.pardes as \"Motorista\" "
                   "from car left join par p on p.parcod = car.carparcod where car.carcod::text like :0 order by car.carcod desc");
    case C::Rca:
    case C::RcaAlternativo: {
        // a fixed status of the program, never typed: the several-codes list binds nothing but the pattern
        const QString sit = contexto.rcaAtivo ? QStringLiteral("'A'") : QStringLiteral("'I'");
        // arg fills only %1; the code stays bound as :0. The status limits the description too, so
        // with rcaAtivo true the code of an inactive representative finds no row.
        if (tipo == slDescricao) return QStringLiteral("select pardes from rca join par on parcod = rcaparcod and parsit = %1 where rcaparcod = :0").arg(sit);
        if (tipo == slLista)
            return QStringLiteral("select rcaparcod as \"Código\", pardes as \"Descrição\" from rca join par on parcod = rcaparcod and parsit = %1 "
                                  "where pardes like :0 order by pardes").arg(sit);
        return {};
    }
    // coalesce is needed because joining a null opnfsta with || would make the whole description
    // null.
    case C::Operacao:
        return DoCriador(TCriadorSQL(QStringLiteral("opnf"), QStringLiteral("opnfcod"),
                                     QStringLiteral("opnfdes || ' - ' || coalesce(opnfsta, '') as Descricao")), tipo);
    case C::GrupoCliente: return DoCliente(LookupsCliente::GrupoCliente(), tipo);
    case C::AreaVenda: return DoCliente(LookupsCliente::AreaVenda(), tipo);
    case C::Localidade: return DoCliente(LookupsCliente::Localidade(), tipo);
    case C::Promotor: return DoCliente(LookupsCliente::Promotor(), tipo);
    case C::Rota: return DoCriador(TCriadorSQL(QStringLiteral("rota"), QStringLiteral("rotacod"), QStringLiteral("rotades as Descricao")), tipo);
    case C::Supervisor:
        return Par(tipo, "select pardes from supervisor join par on parcod = supparcod where supparcod = :0",
                   "select supparcod as \"Código\", pardes as \"Descrição\" from supervisor join par on parcod = supparcod "
                   "where pardes like :0 order by pardes");
    case C::Departamento:
        return Par(tipo, "select deppdes from depp where deppcod = :0",
                   "select deppcod as \"Código\", deppdes as \"Descrição\" from depp where deppdes like :0 order by deppdes");
    case C::Categoria:
        return Par(tipo, "select catdes from cat where catcod = :0",
                   "select catcod as \"Código\", catdes as \"Descrição\" from cat where catdes like :0 order by catdes");
    case C::Produto:
        // The list stops at the first 100 names in alphabetical order; a product beyond them
        // appears only with a narrower pattern.
        return Par(tipo, "select prodes from pro where procod = :0",
                   "select procod as \"Código\", prodes as \"Descrição\" from pro where prodes like :0 order by prodes limit 100");
    case C::Embalagem:
        // With a product, both texts use :1, which ParametrosPesquisaConsultaPedido supplies under
        // the same test. Without one, the list adds the product's name to tell equal packaging
        // names apart.
        if (contexto.produto > 0)
            return Par(tipo, "select uvedes from uve where uvecod = :0 and uveprocod = :1",
                       "select uvecod as \"Código\", uvedes as \"Embalagem\" from uve where uvedes like :0 and uveprocod = :1 order by uvedes");
        return Par(tipo, "select uvedes from uve where uvecod = :0",
                   "select uvecod as \"Código\", uvedes as \"Embalagem\", prodes as \"Produto\" from uve join pro on procod = uveprocod "
                   "where uvedes like :0 order by prodes, uvedes");
    }
    return {};
}

QVariantList ParametrosPesquisaConsultaPedido(TCampoPesquisaConsultaPV campo, const TContextoPesquisaConsultaPV &contexto)
{
    using C = TCampoPesquisaConsultaPV;
    // Must stay the same test as in the Embalagem case above: a value without its :1, or the
    // reverse, breaks the binding.
    if (campo == C::Embalagem && contexto.produto > 0) return {contexto.produto};
    return {};
}

namespace {
// the product and the company as the placeholders n and n + 1
QString EmbalagensVenda(int n)
{
    // A packaging with no company of its own (null) passes for whichever company is asked. With n
    // = 0 the product is :0 and the company :1, the latter used twice but bound once.
    return QStringLiteral("uveprocod = :%1 and uvecom = 'S' and coalesce(uveestempparcod, :%2) = :%2").arg(n).arg(n + 1);
}
} // namespace

EmbalagensVendaProduto ContarEmbalagensVendaProduto(int produto, int empresa)
{
    EmbalagensVendaProduto r;
    // The window count is taken before limit cuts the rows: for packagings 4, 7 and 9 the single
    // row read holds qtde 3 and uvecod 4.
    auto q = AbrirConsulta(QStringLiteral("select uvecod, uvedes, count(*) over () as qtde from uve where uvecod is not null and ") + EmbalagensVenda(0)
                               + QStringLiteral(" order by uvecod limit 1"),
                           QVariantList{produto, empresa});
    // No row leaves the zeros and the empty name of the struct, so quantidade 0 means nothing to
    // sell.
    if (!q->eof()) {
        r.quantidade = q->inteiro(QStringLiteral("qtde"));
        r.embalagem = q->inteiro(QStringLiteral("uvecod"));
        r.descricao = q->texto(QStringLiteral("uvedes"));
    }
    return r;
}

// Numbering starts at 1 because the pattern takes :0; the values to bind after it are the product,
// then the company.
QString SQLListaEmbalagensVendaProduto()
{
    return QStringLiteral("select uvecod as Código, uvedes as Embalagem, prodes as Descrição, uveun as UN, uvemult as Mult, "
                          "proref as Referência, uve_cod_barras as Código_Barras from uve join pro on procod = uveprocod "
                          "where uvedes like :0 and ")
        + EmbalagensVenda(1) + QStringLiteral(" order by uvecod");
}
