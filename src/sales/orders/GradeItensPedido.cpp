/*
 * Loads the lines of one order into a grid of fixed columns. One query brings the stored figures,
 * TPoliticaPVI derives discounts, taxes and final values from them, and each result is formatted
 * for its column. The titles, the row texts and the ColunaGradeItensPedido enum share one order by
 * position, so a new or moved column must change in all three. The line's sequence, hidden in the
 * first cell during loading, is what SequenciaLinhaGradeItens later reads back.
 */
#include "sales/orders/GradeItensPedido.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "sales/orders/PoliticaPVI.h"
#include "sales/orders/RegrasPrecoPedido.h"

#include <QTableWidget>

// 3 gives "#,##0.000", while 0 or a negative number gives "#,##0.0".
QString FormatoCasasPreco(int casas) { return QStringLiteral("#,##0.") + QString(std::max(1, casas), QLatin1Char('0')); }

int CasasDecimaisPreco(int empresa)
{
    // max() without a group returns one row even when the company has no conf record, so coalesce
    // covers both a missing record and a null setting.
    return ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(max(confnumcasadecpreco), 2) from conf where confempparcod = :0"), empresa));
}

int CarregarGradeItensPedido(QTableWidget *grade, int pedido, int empresa)
{
    static const char *const titulos[cgiColunas] = {"Código",   "Referência", "Produto",    "Embalagem", "Un",     "Marca",          "Ped.Cliente",
                                                    "Qtde",     "Qtde.Atend", "%Desc",      "Vl.Desc",   "Vl.Unit", "Vl.Venda",      "Vl.Total",
                                                    "Vl. ST",   "Vl. IPI",    "Vl.Final Total", "Vl. Final Unit.", "Vl. Tabela", "Inf. Adicional"};
    grade->clear();
    grade->setColumnCount(cgiColunas);
    QStringList nomes;
    // The titles are narrow literals with accented letters, hence the explicit UTF-8 conversion.
    for (const char *t : titulos) nomes << QString::fromUtf8(t);
    grade->setHorizontalHeaderLabels(nomes);
    // The company formats are read once before the loop, which spares further queries for every
    // line.
    const QString preco = FormatoCasasPreco(CasasDecimaisPreco(empresa));
    const QString atendida = FormatoQuantidadeGrade(empresa);
    const QString dois = QStringLiteral("#,##0.00"), quatro = QStringLiteral("#,##0.0000");
    // The left joins keep a line in the grid even when its product, brand or packaging record is
    // missing; its texts are then blank. uvedivunit falls back to 1 rather than 0, so a line
    // without a packaging record counts as one unit per packaging.
    auto q = AbrirConsulta(QStringLiteral("select pviseq, pviprocod, coalesce(proref, '') as proref, coalesce(prodes, '') as prodes, "
                                          "coalesce(pviuvedes, '') as pviuvedes, coalesce(pviuveun, '') as pviuveun, coalesce(marcasdes, '') as marcasdes, "
                                          "coalesce(pvipedcli, 0) as pvipedcli, coalesce(pviqtde, 0) as pviqtde, coalesce(pviqtdeate, 0) as pviqtdeate, "
                                          "coalesce(pvivltab, 0) as pvivltab, coalesce(pvivlven, 0) as pvivlven, coalesce(pvivltotal, 0) as pvivltotal, "
                                          "coalesce(pvivlst, 0) as pvivlst, coalesce(pvivlipi, 0) as pvivlipi, coalesce(uvedivunit, 1) as uvedivunit, "
                                          "coalesce(pviinfadprod, '') as pviinfadprod "
                                          "from pvi left join pro on procod = pviprocod left join marcas on marcascod = promarcascod "
                                          "left join uve on uveprocod = pviprocod and uvecod = pviuvecod "
                                          "where pvipvcod = :0 and pvipvempparcod = :1 order by pviseq"),
                           {pedido, empresa});
    grade->setRowCount(q->quantidadeLinhas());
    int linha = 0;
    for (q->primeiro(); !q->eof(); q->proximo(), ++linha) {
        // Filled by position: sale value, table price, uvedivunit, quantity, ST, IPI. All six come
        // from decimal(), so two swapped entries would still compile and give wrong figures.
        const TPoliticaPVI p{q->decimal(QStringLiteral("pvivlven")), q->decimal(QStringLiteral("pvivltab")), q->decimal(QStringLiteral("uvedivunit")),
                             q->decimal(QStringLiteral("pviqtde")),  q->decimal(QStringLiteral("pvivlst")),  q->decimal(QStringLiteral("pvivlipi"))};
        const int pedCli = q->inteiro(QStringLiteral("pvipedcli"));
        // Must follow the enum order exactly. Vl.Total is the stored pvivltotal, while the
        // discounts, unit value, ST, IPI and final values are worked out by p. A customer order of
        // 0 shows as blank.
        const QString textos[cgiColunas] = {
            QString::number(q->inteiro(QStringLiteral("pviprocod"))),
            q->texto(QStringLiteral("proref")),
            q->texto(QStringLiteral("prodes")),
            q->texto(QStringLiteral("pviuvedes")),
            q->texto(QStringLiteral("pviuveun")),
            q->texto(QStringLiteral("marcasdes")),
            pedCli > 0 ? QString::number(pedCli) : QString(),
            FormatarNumero(preco, p.quantidade),
            FormatarNumero(atendida, q->decimal(QStringLiteral("pviqtdeate"))),
            FormatarNumero(dois, p.PercentualDesconto()),
            FormatarNumero(dois, p.ValorDesconto()),
            FormatarNumero(dois, p.ValorUnitario()),
            FormatarNumero(preco, p.venda),
            FormatarNumero(preco, q->decimal(QStringLiteral("pvivltotal"))),
            FormatarNumero(quatro, p.ValorST()),
            FormatarNumero(quatro, p.ValorIPI()),
            FormatarNumero(dois, p.ValorFinalItem()),
            FormatarNumero(quatro, p.ValorFinalUnitario()),
            FormatarNumero(dois, p.tabela),
            q->texto(QStringLiteral("pviinfadprod")),
        };
        for (int c = 0; c < cgiColunas; ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            // Clears only the editable flag, so cells can still be selected. It is done per item
            // because this function receives the grid ready-made and does not touch its edit
            // triggers.
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            // Relies on the numeric columns being contiguous in the enum, from cgiQtde (7) to
            // cgiVlTabela (18). A text column placed between them would be right-aligned too.
            if (c >= cgiQtde && c <= cgiVlTabela) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grade->setItem(linha, c, item);
        }
        // Set after the cells exist. The visible text of this cell is the product code, so the
        // line's own sequence needs the separate role.
        grade->item(linha, cgiCodigo)->setData(Qt::UserRole, q->inteiro(QStringLiteral("pviseq")));
    }
    if (grade->rowCount() > 0) grade->setCurrentCell(0, 0);
    return grade->rowCount();
}

int SequenciaLinhaGradeItens(const QTableWidget *grade, int linha)
{
    // A row of -1, which currentRow() returns when nothing is selected, gives 0, as does a row
    // without items. Callers should test for 0 before using the result as a line key.
    const QTableWidgetItem *item = linha >= 0 ? grade->item(linha, cgiCodigo) : nullptr;
    return item ? item->data(Qt::UserRole).toInt() : 0;
}
