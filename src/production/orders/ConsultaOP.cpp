/*
 * Builds the filters and the SQL of the production order query; nothing is executed here. Typed
 * fields and marked status lines become a FiltrosConsultaOP, from which SQLConsultaOP makes the
 * statement of the order list together with its values in placeholder order. The remaining
 * functions return fixed statements for the details of an order and for the product and employee
 * lookups, whose numbered parameters the caller supplies.
 */
#include "production/orders/ConsultaOP.h"

#include "framework/core/Excecao.h"
#include "framework/text/TextoParaValor.h"

// The text before " -" is the status code that StatusConsultaOP cuts out and compares, so a new
// line must keep that form.
const QStringList &LinhasStatusConsultaOP()
{
    static const QStringList linhas{QStringLiteral("AA - Aberta"), QStringLiteral("EX - Excluída"), QStringLiteral("PD - Produzida")};
    return linhas;
}

// Turns marked lines into status codes without duplicates: "PD - Produzida" gives PD, and "AA -
// Aberta" gives AA and SP. No marked line gives an empty list, which SQLConsultaOP takes as no
// status condition. An unknown code raises instead of being dropped, since dropping it could widen
// the search unnoticed.
QStringList StatusConsultaOP(const QStringList &linhasMarcadas)
{
    QStringList status;
    for (const QString &linha : linhasMarcadas) {
        const QString codigo = linha.section(QStringLiteral(" -"), 0, 0).trimmed();
        bool conhecido = false;
        for (const QString &fixa : LinhasStatusConsultaOP())
            if (fixa.section(QStringLiteral(" -"), 0, 0) == codigo) conhecido = true;
        if (!conhecido) throw Excecao(QStringLiteral("Status da Ordem de Produção \"%1\" inválido.").arg(linha));
        if (!status.contains(codigo)) status << codigo;
        // an open order stays open once printed
        if (codigo == QLatin1String("AA") && !status.contains(QStringLiteral("SP"))) status << QStringLiteral("SP");
    }
    return status;
}

// Fills the codes and the status; the period and the sort order keep their defaults for the caller
// to set. The label passed with each text names the field it came from.
FiltrosConsultaOP FiltrosConsultaOPDigitados(const QString &opcod, const QString &funcionario, const QString &materiaPrima,
                                             const QString &itemProduzido, const QStringList &linhasMarcadas)
{
    FiltrosConsultaOP f;
    f.opcod = CodigoDigitado(opcod, QStringLiteral("Cod. O.P"));
    f.funcionario = CodigoDigitado(funcionario, QStringLiteral("Funcionário"));
    f.materiaPrima = CodigoDigitado(materiaPrima, QStringLiteral("Matéria Prima"));
    f.itemProduzido = CodigoDigitado(itemProduzido, QStringLiteral("Item Produzido"));
    f.status = StatusConsultaOP(linhasMarcadas);
    return f;
}

// Appends one condition per filter in use and takes each value's placeholder at the same moment,
// so the text and r.valores stay in step. The company comes first: with statuses AA and SP and an
// order number, the values are company, AA, SP, number. The joins repeat an order for every item
// and material, and the distinct folds those rows into one.
TFiltroSQL SQLConsultaOP(const FiltrosConsultaOP &f, int empresa)
{
    TFiltroSQL r;
    QVariantList &v = r.valores;
    // an order is listed through its raw-material rows: one without them never shows
    r.sql = QStringLiteral("select distinct opcod, opcadhorario, opsta, opcadusuparcod, pardes, 0.0000 as custo "
                           "from op "
                           "left join par on parcod = opcadusuparcod "
                           "join opi on opiopcod = opcod "
                           "join opimp on opimpopiopcod = opcod and opimpopiprocod = opiprocod "
                           "where opempparcod = ")
            + ParametroSQL(v, empresa);
    if (!f.status.isEmpty()) {
        QStringList marcas;
        for (const QString &s : f.status) marcas << ParametroSQL(v, s);
        r.sql += QStringLiteral(" and opsta in (") + marcas.join(QStringLiteral(", ")) + u')';
    }
    if (f.opcod) r.sql += QStringLiteral(" and opcod = ") + ParametroSQL(v, *f.opcod);
    // The period applies to date type 0 unless any date is accepted; in the other cases the dates
    // are not even checked.
    if (f.tipoData == 0 && !f.qualquerData) {
        if (!f.inicio.isValid() || !f.fim.isValid()) throw Excecao(QStringLiteral("Informe o período."));
        // one placeholder per statement: they are numbered in the order they are taken
        r.sql += QStringLiteral(" and opcadhorario >= cast(") + ParametroSQL(v, f.inicio);
        // The end is exclusive on the following day, so the whole last day counts: a period ending
        // on the 5th still includes an order entered at 23:59 on the 5th.
        r.sql += QStringLiteral(" as date) and opcadhorario < cast(") + ParametroSQL(v, f.fim) + QStringLiteral(" as date) + 1");
    }
    if (f.itemProduzido) r.sql += QStringLiteral(" and opiprocod = ") + ParametroSQL(v, *f.itemProduzido);
    // Item and material are tested on the same joined row, so with both filters the material must
    // belong to that very item, not just to the same order.
    if (f.materiaPrima) r.sql += QStringLiteral(" and opimpprocod = ") + ParametroSQL(v, *f.materiaPrima);
    if (f.funcionario) r.sql += QStringLiteral(" and opcadusuparcod = ") + ParametroSQL(v, *f.funcionario);
    const QString sentido = f.crescente ? QString() : QStringLiteral(" desc");
    // The order number breaks ties between equal times, in the same direction. Both sort columns
    // are also selected, as a select distinct requires.
    r.sql += f.ordem == 1 ? QStringLiteral(" order by opcod") + sentido
                          : QStringLiteral(" order by opcadhorario") + sentido + QStringLiteral(", opcod") + sentido;
    return r;
}

QString SQLItensConsultaOP()
{
    return QStringLiteral("select opiprocod, proref, prodes, opiqtde, opiqtdeate from opi join pro on opiprocod = procod "
                          "where opiopcod = :0 order by prodes, opiprocod");
}

// Takes the order and then the produced item, because the materials are stored per item of the
// order.
QString SQLMateriasConsultaOP()
{
    return QStringLiteral("select opimpprocod, proref, prodes, opimpqtde from opimp join pro on procod = opimpprocod "
                          "where opimpopiopcod = :0 and opimpopiprocod = :1 order by prodes, opimpprocod");
}

// Same parameters as the materials: the order in :0 and the produced item in :1.
QString SQLCustosConsultaOP()
{
    return QStringLiteral("select opiicpicpcod, icpdes, opiicpicpv from opiicp join icp on icpcod = opiicpicpcod "
                          "where opiicpopiopcod = :0 and opiicpopiprocod = :1 order by opiicpicpcod");
}

// Returns the lots of the whole order in one go; opiloteprocod tells which product each row
// belongs to.
QString SQLLotesConsultaOP()
{
    return QStringLiteral("select lotecod, lotedes, lotepartida, opiloteuvemult, opiloteqtde, opiloteprocod from opilote "
                          "join lote on lotecod = opilotelotecod where opiloteopcod = :0 order by lotecod");
}

QString SQLObservacaoConsultaOP() { return QStringLiteral("select opobs from op where opcod = :0"); }

namespace {
// Products that occur in the table's column, with a stock row of the company and a main packaging.
QString descreverProdutoOrdemConsultaOP(const char *tabela, const char *coluna)
{
    // The table and column names are constants of this unit and go into the text through arg,
    // while the product code and the company remain parameters :0 and :1.
    return QStringLiteral("select distinct prodes as \"Descrição\" from pro join %1 on %2 = procod "
                          "where procod = :0 and exists (select 1 from est where estprocod = procod and estempparcod = :1) "
                          "and exists (select 1 from uve where uveprocod = procod and uvetipo = 'P') order by 1")
        .arg(QString::fromLatin1(tabela), QString::fromLatin1(coluna));
}

QString listarProdutoOrdemConsultaOP(const char *tabela, const char *coluna)
{
    // Joins the main packaging instead of testing that it exists, because the list shows its
    // description. The distinct removes the repetition of a product used in many orders.
    return QStringLiteral("select distinct procod as \"Código\", prodes as \"Descrição\", uvedes as \"Embalagem\" from pro "
                          "join %1 on %2 = procod join uve on uveprocod = procod and uvetipo = 'P' "
                          "where prodes like :0 and exists (select 1 from est where estprocod = procod and estempparcod = :1) "
                          "order by 2")
        .arg(QString::fromLatin1(tabela), QString::fromLatin1(coluna));
}
} // namespace

// Materials are looked up among the products used in opimp and produced items among those in opi,
// so a product that appears in no order is not offered.
QString SQLDescreverMateriaConsultaOP() { return descreverProdutoOrdemConsultaOP("opimp", "opimpprocod"); }
QString SQLListarMateriaConsultaOP() { return listarProdutoOrdemConsultaOP("opimp", "opimpprocod"); }
QString SQLDescreverItemConsultaOP() { return descreverProdutoOrdemConsultaOP("opi", "opiprocod"); }
QString SQLListarItemConsultaOP() { return listarProdutoOrdemConsultaOP("opi", "opiprocod"); }

QString SQLDescreverFuncionarioConsultaOP()
{
    // A null parsit counts as active; without the coalesce the comparison would yield null and
    // leave those employees out.
    return QStringLiteral("select pardes from par join fun on funparcod = parcod where parcod = :0 and coalesce(parsit, 'A') <> 'I'");
}

QString SQLListarFuncionarioConsultaOP()
{
    // Applies the same rule as the description lookup, so a code picked from this list can also be
    // described by it.
    return QStringLiteral("select parcod, pardes as \"Descrição\", parcnpjcpf as \"CPF\" from par join fun on funparcod = parcod "
                          "where pardes like :0 and coalesce(parsit, 'A') <> 'I' order by pardes");
}
