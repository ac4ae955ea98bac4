/*
 * Builds the statements behind the picker of open basket orders and filters the keys typed on its
 * grid; no query runs here. One column table drives the rest: the index a caller passes picks an
 * expression that is spliced into both the search condition and the sort, and the column's kind
 * decides which keys count. Conditions are appended to the SQL while their values go to the list
 * beside it, so text and values must grow together. The describe and list statements at the end
 * serve the basket and customer filters.
 */
#include "production/baskets/BuscaOrdemCesta.h"

#include "framework/core/Excecao.h"

// The expressions go into the SQL text unbound, so they must stay constants of this table. A WHERE
// clause cannot use a select alias, which is why the item count and the customer repeat their
// whole expression. Callers search by position, so the order of the rows matters.
const std::vector<ColunaBuscaOrdemCesta> &ColunasBuscaOrdemCesta()
{
    static const std::vector<ColunaBuscaOrdemCesta> colunas = {
        {"cbpropcod", "Cód.Prop", "cbpropcod", 'N'},
        {"opcod", "OP", "opcod", 'N'},
        {"cbpropcadhorario", "Horário", "cbpropcadhorario", 'D'},
        {"cbpropdes", "Cesta", "cbpropdes", 'T'},
        {"cbpropvl", "Valor", "cbpropvl", 'N'},
        {"cbproppercdesc", "%Desc", "cbproppercdesc", 'N'},
        {"cbpropvlven", "Vl.Ven", "cbpropvlven", 'N'},
        {"qtitens", "Qt.Itens", "(select count(cbpropiprocod) from cbpropi where cbpropicbpropcod=cbpropcod)", 'N'},
        {"cliente", "Cliente", "coalesce(coalesce(c.parfan,c.pardes),cbpropclinome)", 'T'},
        {"vendedor", "Vendedor", "v.parfan", 'T'},
    };
    return colunas;
}

TFiltroSQL SQLBuscaOrdemCesta(const FiltrosBuscaOrdemCesta &f, int empresa)
{
    const auto &colunas = ColunasBuscaOrdemCesta();
    // Only the upper end is refused: with ten columns 0 to 9 are valid and 10 throws, while any
    // negative index means the default search and sort.
    if (f.coluna >= int(colunas.size())) throw Excecao(QStringLiteral("Coluna de busca inválida."));
    TFiltroSQL r;
    QVariantList &v = r.valores;
    // The order is the driving table and the proposal is left joined, so an order without a
    // proposal stays in the list until a later condition requires one.
    r.sql = QStringLiteral("select cbpropcod,opcod,cbpropcadhorario,cbpropdes,cbpropvl,cbproppercdesc,cbpropvlven,"
                           "(select count(cbpropiprocod) from cbpropi where cbpropicbpropcod=cbpropcod) as qtitens,"
                           "coalesce(coalesce(c.parfan,c.pardes),cbpropclinome) as cliente,"
                           "v.parfan as vendedor "
                           "from op "
                           "left join cbprop on opcbpropcod=cbpropcod "
                           "left join par c on cbpropcliparcod=c.parcod "
                           "left join par v on cbpropcadusuparcod=v.parcod "
                           "where opsta='AA' and opempparcod = ")
            + ParametroSQL(v, empresa);
    QString operando;
    // The cast lets LIKE work on numbers and dates as well. Only the column side is upper-cased,
    // so the pattern has to arrive in capitals to match letters.
    if (f.coluna >= 0) operando = QStringLiteral("UPPER(cast(%1 as varchar(254)))").arg(QString::fromLatin1(colunas[f.coluna].expressao));
    else operando = QStringLiteral("cast(cbpropcod as varchar(100))");
    // A LIKE on a null description is never true, so this branch also leaves out orders without a
    // proposal, even with the pattern "%".
    if (f.pesquisaDescricao) {
        // the swap: the typed text searches the description whatever the column
        r.sql += QStringLiteral(" and cbpropdes like ") + ParametroSQL(v, f.padrao) + QStringLiteral(" escape '\\'");
    } else if (f.somenteComProposta) {
        // The explicit null test is needed for columns such as opcod, which are filled even when
        // the order has no proposal.
        r.sql += QStringLiteral(" and cbpropcod is not null and ") + operando + QStringLiteral(" like ") + ParametroSQL(v, f.padrao)
                 + QStringLiteral(" escape '\\'");
    } else if (f.padrao != QLatin1String("%")) {
        // orders without a proposal are listed too; a typed text searches the column
        r.sql += QStringLiteral(" and coalesce(") + operando + QStringLiteral(", '') like ") + ParametroSQL(v, f.padrao)
                 + QStringLiteral(" escape '\\'");
    }
    // The seller's own proposals are a restriction only when proposals are required; otherwise
    // this flag is ignored.
    if (f.somenteComProposta && f.minhasPropostas)
        r.sql += QStringLiteral(" and cbpropcadusuparcod = ") + ParametroSQL(v, f.funcionario);
    // Zero means any basket. A code above 0 also drops orders without a proposal, since their
    // basket column is null.
    if (f.cesta > 0) r.sql += QStringLiteral(" and cbpropcbprocod = ") + ParametroSQL(v, f.cesta);
    if (f.cliente > 0) r.sql += QStringLiteral(" and cbpropcliparcod = ") + ParametroSQL(v, f.cliente);
    // Sorts by the raw expression, not by its text cast, so 9 comes before 10 on a numeric column.
    // The description search ignores the column and stays newest first.
    if (f.coluna >= 0 && !f.pesquisaDescricao)
        r.sql += QStringLiteral(" order by %1 %2").arg(QString::fromLatin1(colunas[f.coluna].expressao),
                                                       f.descendente ? QStringLiteral("desc") : QStringLiteral("asc"));
    else
        r.sql += QStringLiteral(" order by cbpropcadhorario desc");
    r.sql += QStringLiteral(" limit 50");
    return r;
}

QChar FiltrarTeclaBuscaOrdemCesta(QChar tecla, char tipo)
{
    // Backspace, Enter and Escape pass for every column kind, date columns included.
    if (tecla == u'\b' || tecla == u'\r' || tecla == QChar(27)) return tecla;
    if (tipo == 'N') {
        if (tecla.isDigit() || tecla == u'.') return tecla;
        // Numbers cast to text carry a point, so "12,5" has to reach the pattern as "12.5".
        if (tecla == u',') return u'.';
        return {};
    }
    if (tipo != 'T') return {};
    // Capitals match the UPPER applied to the searched column. Accented letters fall outside A to
    // Z and are dropped: "é" becomes "É" and returns a null character.
    const QChar c = tecla.toUpper();
    if ((c >= u'A' && c <= u'Z') || c.isDigit()) return c;
    static const QString aceitos = QStringLiteral(" \"&,-./\\_");
    return aceitos.contains(c) ? c : QChar();
}

// A product can have several stock and packaging rows, and the joins repeat it for each; the limit
// keeps one description.
QString SQLDescreverCestaBusca()
{
    return QStringLiteral("select prodes from est join app on estappcod=appcod and appsigla='CB' join pro on estprocod=procod "
                          "join marcas on promarcascod=marcascod join uve on estprocod=uveprocod and uvetipo='P' where procod=:0 limit 1");
}

// No company is filtered, so distinct folds the rows repeated by the stock of several companies.
// "order by 2" is the description.
QString SQLListarCestaBusca()
{
    return QStringLiteral("select distinct procod as Código, cast(prodes as varchar(100)) as Descrição, uvedes as \"Embalagem\", uveun as \"Un\", "
                          "uvemult as \"Mult\" from est join app on estappcod=appcod and appsigla='CB' join pro on estprocod=procod "
                          "join marcas on promarcascod=marcascod join uve on estprocod=uveprocod and uvetipo='P' "
                          "where prodes like :0 order by 2 ");
}

QString SQLDescreverClienteBusca()
{
    return QStringLiteral("select pardes,parfan from par join cli on parcod=cliparcod where parsit='A' and parcod=:0");
}

QString SQLListarClienteBusca()
{
    return QStringLiteral("select parcod as Código, pardes as Cliente, pardes as Fantasia from par join cli on parcod=cliparcod "
                          "where parsit='A' and pardes ilike :0 order by pardes ");
}
