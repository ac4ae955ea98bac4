/*
 * Drives the payroll windows, simple and complete, through their public methods and widgets, and
 * compares what they show with what reaches the database. Answers to message boxes and search
 * dialogs are queued in the shared RespondedorDialogos before the action that opens them, so the
 * order of those lines matters. Payrolls come either from a window's own NovoMes and Gravar or
 * from helpers that save them first, after which AbrirFolha or the search button brings them on
 * screen. Reports go to a replacement display function that records the request.
 */
#include "FolhaTeste.h"

#include "finance/titles/payroll/FormFolhaPagamento.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/search/FormPesquisa.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTest>

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

namespace folha_teste {
namespace {

class FormFolhaPagamentoTest : public ComTodosOsDireitos<BaseFolha> {};

// The grid's captions are read whole, and the columns fill the grid's width.
TEST_F(FormFolhaPagamentoTest, CabecalhoLegivelEGradeCheia)
{
    auto *j = new TFormFolhaPagamento;
    j->show();
    j->NovoMes(2024, 8);
    // Pending layout and resize events have to run first, otherwise the widths measured below
    // could be those from before the grid got its final size.
    QApplication::processEvents();
    QTableWidget *g = j->DBGridFolhaI;
    // Measured with the header's own font, since the cells or the window may use another one.
    const QFontMetrics medida(g->horizontalHeader()->font());
    int total = 0;
    for (int c = 0; c < g->columnCount(); ++c) {
        const QString titulo = g->horizontalHeaderItem(c)->text();
        // Column 0 holds the check boxes and is left out of the caption check, but its width still
        // counts in the total.
        if (c > 0) EXPECT_GE(g->columnWidth(c), medida.horizontalAdvance(titulo)) << titulo.toStdString();
        total += g->columnWidth(c);
    }
    // A total above the viewport's width is accepted, as the grid can then scroll; a smaller one
    // would leave an empty strip on the right.
    EXPECT_GE(total, g->viewport()->width());
    j->close();
    delete j;
}

TEST_F(FormFolhaPagamentoTest, NovaFolhaAjusteF2EGravacao)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    // Gives the first two rows of the grid a known salary, so the 10 % adjustment below can be
    // checked as 1000 + 100 = 1100.
    ExecutarComando(QStringLiteral("update fun set funfolhasalario = 1000 where funparcod in (4711, 4712)"));
    auto *j = new TFormFolhaPagamento;
    j->NovoMes(2024, 8);
    // every company's employees: the month's one payroll is theirs all
    ASSERT_EQ(j->DBGridFolhaI->rowCount(), 5);
    EXPECT_EQ(j->EditDescricao->text(), QStringLiteral("AGOSTO DE 2024"));
    EXPECT_EQ(j->DBGridFolhaI->item(0, 2)->text(), QStringLiteral("ANA"));

    // F2 on the salary: +10 % for every row; a text that is no number changes nothing
    j->AjustarPercentual(3, QStringLiteral("10"));
    // The first argument of AjustarPercentual is the grid column, 3 for the salary. No row is
    // marked yet, so the adjustment does not depend on the check boxes.
    EXPECT_EQ(j->Linhas()[0].salario, D("1100"));
    EXPECT_EQ(j->Linhas()[1].salario, D("1100"));
    j->AjustarPercentual(3, QStringLiteral("abc"));
    EXPECT_EQ(j->Linhas()[0].salario, D("1100"));
    // the net salary column is computed: nothing to adjust
    j->AjustarPercentual(8, QStringLiteral("10"));
    // Had the 10 % been applied to the net column, this cell would read 1.210,00.
    EXPECT_EQ(j->DBGridFolhaI->item(0, 8)->text(), QStringLiteral("1.100,00"));

    // The check box in column 0 decides whether the line is saved with folhaivalida 'S' or 'N'.
    j->DBGridFolhaI->item(0, 0)->setCheckState(Qt::Checked);
    // no charge type: not saved
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->Gravar(false));
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"Tipo de Cobrança\""))) << resp.ultimoTexto().toStdString();
    // The refused save leaves the window in editing with its rows intact, so filling in the charge
    // type is enough to save the same payroll.
    j->EditTC->setText(QString::number(TcFolha));
    ASSERT_TRUE(j->Gravar(false)) << resp.ultimoTexto().toStdString();
    // The header gets its code from the save; a code above zero shows that the payroll now exists.
    EXPECT_GT(j->Cabecalho().codigo, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from folhai where folhaivalida = 'S' and folhaisalario = 1100 and folhaifunparcod = :0"), Ana), 1);
    // Unmarked employees are saved too: five rows less the one marked leave four lines with 'N'.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from folhai where folhaivalida = 'N'")), 4);
    EXPECT_TRUE(j->tbGerar->isEnabled());
    EXPECT_EQ(resp.naoEsperados(), 0);
    delete j;
}

TEST_F(FormFolhaPagamentoTest, ImprimirPedeORelatorioDaFolhaSalva)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    QList<QPair<QString, QList<QPair<QString, QString>>>> pedidos;
    // Stands in for the report viewer and keeps each request's report name and parameters, so no
    // report is really shown.
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int) { pedidos.append({r.Relatorio(), r.Parametros()}); });
    const TCabecalhoFolha simples = NovaFolha(TTipoFolha::Simples, 3, 2024);
    const TCabecalhoFolha completa = NovaFolha(TTipoFolha::Completa, 4, 2024);
    // Both windows run through the same steps by way of their common base; they differ in the
    // report name and in the name of the parameter that carries the payroll's code.
    struct Caso {
        TFormFolhaPagamentoBase *janela;
        int codigo;
        QString relatorio, parametro;
    } casos[] = {{new TFormFolhaPagamento, simples.codigo, QStringLiteral("zb_folha_pagamento"), QStringLiteral("P_FCOD")},
                 {new TFormFolhaPagamentoCompleta, completa.codigo, QStringLiteral("zb_folha_pagamento_completa"), QStringLiteral("P_FOLHACOD")}};
    for (const Caso &c : casos) {
        // Emptied for each window, so the count of one below covers this window's request alone.
        pedidos.clear();
        // no payroll on screen: said, nothing requested
        resp.responder(QStringLiteral("OK"));
        c.janela->Imprimir();
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe a folha de pagamento."))) << resp.ultimoTexto().toStdString();
        ASSERT_TRUE(c.janela->AbrirFolha(c.codigo));
        // A click on a disabled button does nothing in Qt, so the one request also shows that the
        // button is enabled once a payroll is open.
        c.janela->tbImprimir->click();
        ASSERT_EQ(pedidos.size(), 1);
        EXPECT_EQ(pedidos[0].first, c.relatorio);
        bool achou = false;
        // Searches the whole parameter list, because the request may carry other parameters and
        // their order is not part of the check.
        for (const auto &p : pedidos[0].second) achou = achou || (p.first == c.parametro && p.second == QString::number(c.codigo));
        EXPECT_TRUE(achou) << c.relatorio.toStdString();
        delete c.janela;
    }
    EXPECT_EQ(resp.naoEsperados(), 0);
    // The display function refers to the local list pedidos, so it has to be removed before that
    // list goes out of scope.
    DefinirExibidorRelatorio(nullptr);
}

// The rows of the search dialog, one text per row with its columns joined by "|"; the row
// whose first column is `escolher` is chosen.
std::function<void(QWidget *)> LerEEscolher(QStringList &linhas, const QString &escolher)
{
    // The list is captured by reference and must outlive the dialog, while the key to choose is
    // copied. Rows are appended, so a caller that reuses its list has to clear it first.
    return [&linhas, escolher](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        // This is the dialog's own data set, not a copy: the loop leaves it at the end, and
        // localizar must then place it on the wanted row for Return to choose.
        TDataSet &q = *f->QueryLoc;
        for (q.primeiro(); !q.eof(); q.proximo()) {
            QStringList colunas;
            for (int c = 0; c < q.quantidadeCampos(); ++c) colunas << q.campo(c)->texto();
            linhas << colunas.join(u'|');
        }
        // An empty key, or one that no row has, cancels the dialog; the rows have been collected
        // by then either way.
        if (escolher.isEmpty() || !q.localizar(q.campo(0)->nome(), escolher)) {
            f->reject();
            return;
        }
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
        // Closes a dialog that Return left open, so a choice that did not take shows up in the
        // caller's expectations.
        if (f->isVisible()) f->reject();
    };
}

// Finds a column by its exact caption, so the tests don't depend on column positions. Gives -1
// when no header matches; the callers below use the cell at once, so the caption must be one the
// grid has.
int Coluna(const QTableWidget *grade, const QString &titulo)
{
    for (int c = 0; c < grade->columnCount(); ++c)
        if (grade->horizontalHeaderItem(c) && grade->horizontalHeaderItem(c)->text() == titulo) return c;
    return -1;
}

// "&Novo" offers the available months only, newest first; a saved payroll, once its window is
// closed, is found again through "&Buscar" ("Aberta", no month name for 13 and 14), generated
// ("Gerada"). The complete grid shows the company and the computed amounts.
TEST_F(FormFolhaPagamentoTest, NovoPelosMesesDisponiveisEBuscarReabre)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    // The year comes from the database's clock, which keeps the expected months right in whatever
    // year the test runs.
    const int ano = ValorInteiro(SelecionarValor(QStringLiteral("select cast(extract(year from current_date) as integer)")));
    // Leaves Ana as the only employee to be paid, hence the single row expected in the grid.
    ExecutarComando(QStringLiteral("update fun set fungerarfolha = 'N' where funparcod <> :0"), Ana);
    Padroes(Ana, "1000");
    ExecutarComando(QStringLiteral("update fun set funfolhapercinsalubridade = 20, funfolhapercvaletransp = 6 where funparcod = :0"), Ana);
    // Saved before the window opens, so that month 13 of this year is missing from the months
    // offered and there is a payroll for the search to find later.
    const TCabecalhoFolha decimo = NovaFolha(TTipoFolha::Completa, 13, ano);

    auto *j = new TFormFolhaPagamentoCompleta;
    QStringList meses;
    // Has to be set before the click, because the dialog opens and is answered while the click is
    // being handled.
    resp.responderCom(LerEEscolher(meses, QStringLiteral("%1 - 03").arg(ano)));
    j->tbNovo->click();
    ASSERT_FALSE(meses.isEmpty());
    EXPECT_EQ(meses.first(), QStringLiteral("%1 - 14|%1|13º Dezembro").arg(ano + 1));
    EXPECT_FALSE(meses.contains(QStringLiteral("%1 - 13|%1|13º Novembro").arg(ano)));   // saved already
    // Three years of fourteen months each make 42 entries, less the one already saved: 41.
    EXPECT_EQ(meses.size(), 3 * 14 - 1);
    ASSERT_TRUE(j->Editando());
    EXPECT_EQ(j->EditAno->value(), ano);
    // The combo's index equals the month's number here. The month is fixed once chosen from the
    // list, so the combo stays disabled.
    EXPECT_EQ(j->ComboMes->currentIndex(), 3);
    EXPECT_FALSE(j->ComboMes->isEnabled());
    ASSERT_EQ(j->DBGridFolhaI->rowCount(), 1);
    EXPECT_EQ(j->DBGridFolhaI->item(0, Coluna(j->DBGridFolhaI, QStringLiteral("Empresa")))->text(), QString::number(Empresa));
    // 20 % of the salary of 1000,00 is 200,00; the transport discount in the next check is 6 % of
    // the same 1000,00, so 60,00.
    EXPECT_EQ(j->DBGridFolhaI->item(0, Coluna(j->DBGridFolhaI, QStringLiteral("R$ Insalubridade")))->text(), QStringLiteral("200,00"));
    EXPECT_EQ(j->DBGridFolhaI->item(0, Coluna(j->DBGridFolhaI, QStringLiteral("R$ VT. Desc")))->text(), QStringLiteral("60,00"));
    EXPECT_EQ(j->DBGridFolhaI->item(0, Coluna(j->DBGridFolhaI, QStringLiteral("R$ VR. Desc")))->text(), QStringLiteral("0,00"));
    j->DBGridFolhaI->item(0, 0)->setCheckState(Qt::Checked);
    // 1000,00 of salary plus 200,00. The complete window shows these totals for a payroll not yet
    // saved, unlike the simple one tested further down.
    EXPECT_TRUE(j->LabelTotais->text().contains(QStringLiteral("Total Recebimentos: 1.200,00"))) << j->LabelTotais->text().toStdString();
    // INSS 8 % of 1 200,00 and 6 % of transport
    EXPECT_TRUE(j->LabelTotais->text().contains(QStringLiteral("Total Descontos: 156,00"))) << j->LabelTotais->text().toStdString();
    delete j;   // the new payroll was never saved

    // nothing chosen: nothing happens
    j = new TFormFolhaPagamentoCompleta;
    QStringList nada;
    resp.responderCom(LerEEscolher(nada, QString()));
    j->tbNovo->click();
    EXPECT_FALSE(j->Editando());
    delete j;

    j = new TFormFolhaPagamentoCompleta;
    QStringList folhas;
    resp.responderCom(LerEEscolher(folhas, QString::number(decimo.codigo)));
    j->tbBuscar->click();
    // The columns are code, description, month name, year and status. A single row also shows that
    // the March payroll dropped above left nothing behind.
    EXPECT_EQ(folhas, QStringList{QStringLiteral("%1|FOLHA||%2|Aberta").arg(decimo.codigo).arg(ano)});
    EXPECT_EQ(j->Cabecalho().codigo, decimo.codigo);
    EXPECT_TRUE(j->tbGerar->isEnabled());
    // Changes the status to 'G', which the next search shows as "Gerada".
    j->Gerar(false);
    EXPECT_EQ(j->Cabecalho().status, QStringLiteral("G"));
    folhas.clear();
    resp.responderCom(LerEEscolher(folhas, QString()));
    j->tbBuscar->click();
    EXPECT_EQ(folhas, QStringList{QStringLiteral("%1|FOLHA||%2|Gerada").arg(decimo.codigo).arg(ano)});
    delete j;
}

// The simple window: the charge type's list and description, and six totals read from the
// saved marked lines; an edit not saved does not move them.
TEST_F(FormFolhaPagamentoTest, TotaisDaFolhaSimplesSaoOsSalvos)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    ExecutarComando(QStringLiteral("update fun set funfolhasalario = 1500, funfolhaadicional = 300, funfolhaajudacusto = 200, funfolhadesconto = 100"
                                   " where funparcod = :0"),
                    Ana);
    Adiantamento(9001, Ana, "400", QDate(2024, 8, 20));
    // Saved without any window, so the figures shown later can only have been read back from the
    // database.
    TFolhaPagamento folha(TTipoFolha::Simples);
    TCabecalhoFolha c;
    c.descricao = QStringLiteral("AGOSTO");
    c.mes = 8;
    c.ano = 2024;
    c.cobranca = TcFolha;
    c.vencimento = QDate(2024, 9, 6);
    auto linhas = folha.CarregarFuncionarios(8, 2024, 0);
    linhas[0].marcada = true;   // Ana only
    // The header's code is not set above; the save fills it in, and AbrirFolha needs it.
    folha.Gravar(c, linhas);

    auto *j = new TFormFolhaPagamento;
    ASSERT_TRUE(j->AbrirFolha(c.codigo));
    EXPECT_EQ(j->EditTCDes->text(), QStringLiteral("FOLHA"));
    EXPECT_FALSE(j->bbTC->isEnabled());
    // Net salary: 1500 + 300 + 200 - 100 - 400 = 1500, the same as the salary by coincidence of
    // the values.
    const QString totais = QStringLiteral("Total Salário: 1.500,00    Total Adicional: 300,00    Total Ajuda de Custo: 200,00    "
                                          "Total Desconto: 100,00    Total Adiantamento: 400,00    Total Salário Líquido: 1.500,00");
    EXPECT_EQ(j->LabelTotais->text(), totais);
    j->tbAlterar->click();
    EXPECT_TRUE(j->bbTC->isEnabled());
    // Changes a marked line and marks another one; either would move the totals if they were
    // summed from the grid.
    j->DBGridFolhaI->item(0, 3)->setText(QStringLiteral("9.999,00"));
    j->DBGridFolhaI->item(1, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(j->LabelTotais->text(), totais);
    EXPECT_EQ(resp.naoEsperados(), 0);
    delete j;
}

} // namespace
} // namespace folha_teste
