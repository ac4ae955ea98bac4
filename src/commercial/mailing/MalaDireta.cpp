/*
 * Holds the part of direct mail that needs no window: the customer statement, the spreading of
 * labels over sheets, their drawing, and the layout stored for each company. SQLMalaDireta appends
 * pieces of text and bound values side by side, so the order of its steps matters.
 * DistribuirEtiquetas is pure arithmetic on places. The printing form calls it to check the start
 * and learn the next free place, and DesenharEtiquetasMalaDireta calls it again to draw, so both
 * agree.
 */
#include "commercial/mailing/MalaDireta.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/LayoutTexto.h"

// The names and their order repeat the select list of SQLMalaDireta, including the aliases
// vendedor, visitas_obs, valor and area_venda_des. A column added to one belongs in the other. The
// list is built once and shared by reference.
const QList<QPair<QString, QString>> &CamposMalaDireta()
{
    static const QList<QPair<QString, QString>> campos = {
        {QStringLiteral("cliparcod"), QStringLiteral("Cliente")},
        {QStringLiteral("pardes"), QStringLiteral("Descrição")},
        {QStringLiteral("parfan"), QStringLiteral("Fantasia")},
        {QStringLiteral("parrua"), QStringLiteral("Rua")},
        {QStringLiteral("parbai"), QStringLiteral("Bairro")},
        {QStringLiteral("mundes"), QStringLiteral("Município")},
        {QStringLiteral("munufsigla"), QStringLiteral("UF")},
        {QStringLiteral("parcep"), QStringLiteral("CEP")},
        {QStringLiteral("vendedor"), QStringLiteral(".")},
        {QStringLiteral("cliducomp"), QStringLiteral("Ult. Compra")},
        {QStringLiteral("clidnasc"), QStringLiteral("Dt. Nascimento")},
        {QStringLiteral("parfone"), QStringLiteral("Fone")},
        {QStringLiteral("visitas_obs"), QStringLiteral("Obs da Visita")},
        {QStringLiteral("valor"), QStringLiteral("Valor Ult Ped")},
        {QStringLiteral("cli_av_codigo"), QStringLiteral("Area de Venda")},
        {QStringLiteral("clircaparcod"), QStringLiteral("Vendedor")},
        {QStringLiteral("area_venda_des"), QStringLiteral(".")},
        {QStringLiteral("cli_cabecas_gado"), QStringLiteral("Qtde de Animais")},
    };
    return campos;
}

TFiltroSQL SQLMalaDireta(const TFiltroMalaDireta &f)
{
    // There is no where clause: each " and" extends the on of the join before it, which restricts
    // the rows because all the joins are inner ones. ParametroSQL gets the value list along with
    // the value, so a piece of text and its value must be added in the same step.
    TFiltroSQL r;
    QVariantList &v = r.valores;
    // the main seller's name, the latest performed visit's text and the latest order's value
    r.sql = QStringLiteral(
        "select cliparcod, pardes, parfan, parrua, parbai, mundes, munufsigla, parcep, "
        "cast((select vend.pardes from par vend where vend.parcod = clircaparcod) as varchar(254)) as vendedor, cliducomp, clidnasc, parfone, "
        "cast((select visitas_obs from visitas where visitas_cliparcod = cliparcod and visitas_data_realizacao is not null "
        "order by visitas_data_realizacao desc, visitas_cod desc limit 1) as varchar(254)) as visitas_obs, "
        "(select pvvt from pv where pvcliparcod = cliparcod and pvsta not in ('EX','NC','RJ','RE') order by pvdlanc desc nulls last, pvcod desc limit 1) as valor, "
        "cli_av_codigo, clircaparcod, cast((select av_descricao from area_venda where av_codigo = cli_av_codigo) as varchar(254)) as area_venda_des, "
        "cli_cabecas_gado from cli join par on parcod = cliparcod ");
    // every piece is a condition of the join it follows, so each restricts the list
    if (f.vendedorAlternativo > 0)
        r.sql += QStringLiteral("join clirca on cliparcod = clircacliparcod and clircarcaparcod = ") + ParametroSQL(v, f.vendedorAlternativo) + u' ';
    // Day and month are independent: day 5 with month 0 lists birthdays on the 5th of any month.
    // Customers without a birth date drop out only when one of the two is set, as a comparison
    // with null is not true.
    if (f.diaAniversario > 0) r.sql += QStringLiteral(" and (extract(day from clidnasc) = ") + ParametroSQL(v, f.diaAniversario) + QStringLiteral(") ");
    if (f.mesAniversario > 0) r.sql += QStringLiteral(" and (extract(month from clidnasc) = ") + ParametroSQL(v, f.mesAniversario) + QStringLiteral(") ");
    if (f.vendedor > 0) r.sql += QStringLiteral(" and clircaparcod = ") + ParametroSQL(v, f.vendedor) + u' ';
    // This join is always present, since mundes and munufsigla come from it; a customer whose
    // municipality is not found is not listed. Its on stays open here: the optional conditions end
    // in "and", and the address choice below must follow to complete it.
    r.sql += QStringLiteral(" join mun on ");
    if (f.municipio > 0) r.sql += QStringLiteral("muncod = ") + ParametroSQL(v, f.municipio) + QStringLiteral(" and ");
    if (!f.uf.trimmed().isEmpty()) r.sql += QStringLiteral("munufsigla = ") + ParametroSQL(v, f.uf.trimmed().toUpper()) + QStringLiteral(" and ");
    r.sql += f.enderecoEntrega ? QStringLiteral("muncod = climuncodent ") : QStringLiteral("muncod = parmuncod ");
    if (f.cliente > 0) r.sql += QStringLiteral(" and cliparcod = ") + ParametroSQL(v, f.cliente);
    if (f.areaVenda > 0) r.sql += QStringLiteral(" and cli_av_codigo = ") + ParametroSQL(v, f.areaVenda) + u' ';
    if (f.grupo > 0) r.sql += QStringLiteral(" and cli_cg_codigo = ") + ParametroSQL(v, f.grupo) + u' ';
    if (f.localidade > 0) r.sql += QStringLiteral(" join loc on cliloccod = loccod and cliloccod = ") + ParametroSQL(v, f.localidade);
    if (f.ramo > 0) r.sql += QStringLiteral(" join ra on cliracod = racod and cliracod = ") + ParametroSQL(v, f.ramo);
    // between includes both dates. A customer with no last purchase date is left out as soon as
    // the period applies.
    if (!f.qualquerData) {
        // one statement each: the marks must follow the order of the values
        r.sql += QStringLiteral(" and (cliducomp between ") + ParametroSQL(v, f.compraDe);
        r.sql += QStringLiteral(" and ") + ParametroSQL(v, f.compraAte) + QStringLiteral(") ");
    }
    // Indexed by Ordem, so the columns must stand in the enum's order. Names come only from this
    // array, which keeps the order clause free of typed text.
    static const char *const colunas[] = {"cliparcod", "pardes", "cliducomp", "mundes", "munufsigla"};
    const QString direcao = f.decrescente ? QStringLiteral(" desc") : QString();
    // DataUltimaCompra descending gives " order by cliducomp desc, cliparcod desc": the direction
    // is repeated for the second column.
    r.sql += QStringLiteral(" order by ") + QString::fromLatin1(colunas[int(f.ordem)]) + direcao;
    // customers of one name, date or town keep a fixed order
    if (f.ordem != TFiltroMalaDireta::Codigo) r.sql += QStringLiteral(", cliparcod") + direcao;
    return r;
}

// An empty field still gives its line, so a customer without a trade name keeps the street on the
// third line. The last line joins three fields: "Natal", "RN" and "59000-000" become "Natal-RN
// 59000-000" before the fitting.
QStringList LinhasEtiquetaMalaDireta(const TEnderecoEtiqueta &e, int caracteres)
{
    QStringList linhas;
    for (const QString &t : {e.nome, e.fantasia, e.rua, e.bairro, e.municipio + u'-' + e.uf + u' ' + e.cep})
        linhas << AlinharTexto(t, caracteres, QStringLiteral("e"), true);
    return linhas;
}

QList<TEtiquetaImpressa> DistribuirEtiquetas(const TLayoutGeralEtiqueta &l, int quantidade, TPosicaoEtiqueta p, TPosicaoEtiqueta &proxima)
{
    // Both checks come before the loop, which wraps by comparing for equality: with no columns, or
    // a start beyond them, the count would never meet the limit. proxima is not written when one
    // of them raises.
    if (l.linhasEtiqueta <= 0 || l.colunasEtiqueta <= 0)
        throw Excecao(QStringLiteral("O layout de etiqueta %1 não tem linhas ou colunas de etiquetas.").arg(l.id));
    if (p.linha < 0 || p.coluna < 0 || p.linha >= l.linhasEtiqueta || p.coluna >= l.colunasEtiqueta)
        throw Excecao(QStringLiteral("A etiqueta inicial (Linha %1, Coluna %2) não existe no layout, que tem %3 linha(s) e %4 coluna(s) de etiquetas.")
                          .arg(p.linha + 1)
                          .arg(p.coluna + 1)
                          .arg(l.linhasEtiqueta)
                          .arg(l.colunasEtiqueta));
    QList<TEtiquetaImpressa> r;
    int folha = 1;
    bool folhaCheia = false;
    for (int i = 0; i < quantidade; ++i) {
        // the next sheet starts only when there is a label to put on it
        if (folhaCheia) {
            ++folha;
            folhaCheia = false;
        }
        // p is stored before it advances, so after the loop it already stands on the place
        // following the last label.
        r.append({folha, p});
        // With 2 rows, 3 columns and a start at {1, 2}, the first label ends the sheet: the column
        // wraps to 0, then the row, and folhaCheia is set. A second label goes to sheet 2 at {0,
        // 0}, leaving {0, 1} as next.
        if (++p.coluna == l.colunasEtiqueta) {
            p.coluna = 0;
            if (++p.linha == l.linhasEtiqueta) {
                p.linha = 0;
                folhaCheia = true;
            }
        }
    }
    // With no labels this is the starting place itself; after a label that filled the sheet it is
    // {0, 0}.
    proxima = p;
    return r;
}

void DesenharEtiquetasMalaDireta(TPaginaDesenhada &pagina, const TLayoutGeralEtiqueta &l, const QList<TEnderecoEtiqueta> &enderecos, TPosicaoEtiqueta inicio)
{
    TPosicaoEtiqueta proxima;
    const QList<TEtiquetaImpressa> lugares = DistribuirEtiquetas(l, int(enderecos.size()), inicio, proxima);
    for (int i = 0; i < lugares.size(); ++i) {
        // A page is started only where the sheet number changes, not before the first label.
        // Neighbouring labels are at most one sheet apart, so one new page is enough.
        if (i > 0 && lugares[i].pagina != lugares[i - 1].pagina) pagina.novaPagina();
        pagina.pagina = lugares[i].pagina;
        // Place i belongs to address i, as one place was asked for each address.
        DesenharEtiquetaFolha(pagina, l, lugares[i].posicao.linha, lugares[i].posicao.coluna, LinhasEtiquetaMalaDireta(enderecos[i], l.caracteres));
    }
}

int LayoutMalaDiretaEmpresa(int empresa)
{
    // The form takes 0 as no layout and opens with the layout edits empty.
    return ValorInteiro(SelecionarValor(QStringLiteral("select conflay_etiq_maladireta from conf where confempparcod = :0"), empresa));
}

void GravarLayoutMalaDiretaEmpresa(int empresa, int layout)
{
    // The values follow the marks, layout first, which is the reverse of the function's
    // parameters. Being an update, it changes nothing for a company that has no conf row.
    ExecutarComando(QStringLiteral("update conf set conflay_etiq_maladireta = :0 where confempparcod = :1"), {layout, empresa});
}
