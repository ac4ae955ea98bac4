// The representative's follow-up pages: what each statement lists for its filters, the
// totals under the grids, the printed report (drawn to PDF and shown in the print preview)
// and the refusals of printing and exporting.
#include "registers/parties/RCATeste.h"

#include "framework/output/FormExportaArq.h"
#include "registers/parties/representatives/DMRCA.h"
#include "registers/parties/representatives/FormRCA.h"
#include "registers/parties/representatives/PaginaAcompanhamentoRCA.h"
#include "registers/parties/representatives/RelatorioRCA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Two representatives, so that the lists opened for kRCA can be checked for rows that belong to
// kOutroRCA.
constexpr int kRCA = 2650;
constexpr int kOutroRCA = 2651;

class AcompanhamentoRCATest : public RCATeste {
protected:
    void SetUp() override
    {
        RCATeste::SetUp();
        criarRCA(kRCA, QStringLiteral("VENDEDOR DA CARTEIRA"));
        criarRCA(kOutroRCA, QStringLiteral("OUTRO VENDEDOR"));
    }

    // Returns a column as the field formats it, hence "100,10" for 100.10. It reads by position,
    // from 0 to the record count, so an empty result gives an empty list.
    static QStringList coluna(const TDataSet &ds, const char *campo)
    {
        QStringList r;
        const TCampo &c = ds.campo(QString::fromLatin1(campo));
        for (int i = 0; i < ds.quantidadeRegistros(); ++i) r << c.formatar(ds.valorNaPosicao(i, c));
        return r;
    }

    // Inserts one title of type CRC. The single date fills both the due date and the entry date,
    // and the customer is stored as the debtor, ahead of the representative in the argument list
    // although it comes after it in the signature.
    static void titulo(int empresa, int rca, int cliente, const char *sta, const char *valor, const char *venc, int carteira = 1, int tc = 1)
    {
        ExecutarComando(QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdlan, docdevparcod, docrcaparcod, "
                                       "doctccod, doc_cart_codigo) values (:0, 'CRC', :1, :2, :3, :4, :5, :6, :7, :8)"),
                        {empresa, QString::fromLatin1(sta), QString::fromLatin1(valor), QString::fromLatin1(venc), QString::fromLatin1(venc),
                         cliente, rca, tc, carteira});
    }

    // Inserts an invoice of company 2600 whose code is also its number and whose issue and exit
    // dates are equal. It has a single item of quantity 1, so the invoice total is exactly the
    // given value.
    static void nota(int codigo, int rca, int cliente, int opnf, const char *valor, const char *emissao)
    {
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfrcaparcod, nfparcod, nfopnfcod, nfnum, nfserie, nfsta, nfdtemi, nfdtsai) "
                                       "values (:0, 2600, :1, :2, :3, :4, '1', 'NA', :5, :6)"),
                        {codigo, rca, cliente, opnf, codigo, QString::fromLatin1(emissao), QString::fromLatin1(emissao)});
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiqtde, nfivl) values (:0, 1, :1)"), {codigo, QString::fromLatin1(valor)});
    }
};

TEST_F(AcompanhamentoRCATest, CarteiraPorSituacaoEBloqueio)
{
    // The customers differ so that a filter's effect shows in the names: 2660 is blocked and has
    // locality 2600, 2661 has no locality, 2662 will be inactive and 2663 belongs to the other
    // representative.
    criarCliente(2660, QStringLiteral("ARMAZEM BLOQUEADO"), kRCA, QStringLiteral("clibloq = 'S', cliloccod = 2600"));
    criarCliente(2661, QStringLiteral("BAZAR SEM LOCALIDADE"), kRCA);
    criarCliente(2662, QStringLiteral("CASA INATIVA"), kRCA, QStringLiteral("cliloccod = 2601"));
    criarCliente(2663, QStringLiteral("DE OUTRO VENDEDOR"), kOutroRCA, QStringLiteral("cliloccod = 2600"));
    // The situation is a column of par, not of the customer's own row, so it takes a separate
    // update.
    ExecutarComando(QStringLiteral("update par set parsit = 'I' where parcod = 2662"));

    TDMRCA dm;
    struct Caso {
        TFiltroPaginaRCA filtro;
        QStringList nomes;
    };
    // The default filter lists active customers in ascending name order and still includes the
    // blocked ones.
    TFiltroPaginaRCA ativos;
    TFiltroPaginaRCA bloqueados;
    bloqueados.somenteBloqueados = true;
    TFiltroPaginaRCA inativos;
    // The number in situacao depends on the page: here 1 selects inactive customers, for titles 0,
    // 2 and 3 select all, open and settled, and on the collection page 1 selects the open ones.
    inativos.situacao = 1;
    TFiltroPaginaRCA porLocalidade;
    porLocalidade.localidade = QStringLiteral("2600");
    TFiltroPaginaRCA decrescente;
    decrescente.crescente = false;
    const Caso casos[] = {
        {ativos, {QStringLiteral("ARMAZEM BLOQUEADO"), QStringLiteral("BAZAR SEM LOCALIDADE")}},
        {bloqueados, {QStringLiteral("ARMAZEM BLOQUEADO")}},
        {inativos, {QStringLiteral("CASA INATIVA")}},
        {porLocalidade, {QStringLiteral("ARMAZEM BLOQUEADO")}},
        {decrescente, {QStringLiteral("BAZAR SEM LOCALIDADE"), QStringLiteral("ARMAZEM BLOQUEADO")}},
    };
    for (const Caso &c : casos) {
        dm.AbrirCarteira(kRCA, c.filtro);
        EXPECT_EQ(coluna(dm.QueryCli, "pardes"), c.nomes);
    }
    // The last case left the rows in descending order. Reopening with the default filter puts
    // ARMAZEM BLOQUEADO first again, which the highlight list {true, false} further down relies
    // on.
    dm.AbrirCarteira(kRCA, ativos);
    // The panel pads the count to two digits ("02"), while the report parameter carries the plain
    // "2".
    EXPECT_EQ(TextoPainelCarteiraRCA(TotalizarRCA(dm.QueryCli, QString()).quantidade), QStringLiteral("Qt.Clientes: 02"));

    // the printed portfolio draws the blocked customers in red
    const TRelatorioRCA r = MontarRelatorioRCA(TPaginaRCA::Carteira, dm.QueryCli, TotalizarRCA(dm.QueryCli, QString()), QString());
    EXPECT_EQ(r.projeto, QStringLiteral("RCARelCli.RAV"));
    EXPECT_EQ(r.parametro(QStringLiteral("QtdeClientes")), QStringLiteral("2"));
    EXPECT_EQ(r.destacadas, (QList<bool>{true, false}));
}

TEST_F(AcompanhamentoRCATest, TitulosEmAbertoPorStatusEData)
{
    criarCliente(2670, QStringLiteral("CLIENTE A"), kRCA);
    criarCliente(2671, QStringLiteral("CLIENTE B"), kRCA);
    // The first three titles are the ones the open list must show. The other five fall out for one
    // reason apiece: status BA, portfolio 2, another representative, company 1 and status EX.
    titulo(kEmpresaRCA, kRCA, 2670, "LA", "100.10", "2026-01-10");
    titulo(kEmpresaRCA, kRCA, 2671, "LA", "200.20", "2026-02-10", 1, 2);
    titulo(kEmpresaRCA, kRCA, 2670, "LA", "300.30", "2026-03-10");
    titulo(kEmpresaRCA, kRCA, 2670, "BA", "400.00", "2026-01-15");
    titulo(kEmpresaRCA, kRCA, 2670, "LA", "500.00", "2026-01-20", 2);   // another portfolio
    titulo(kEmpresaRCA, kOutroRCA, 2670, "LA", "600.00", "2026-01-20");
    titulo(1, kRCA, 2670, "LA", "700.00", "2026-01-20");
    titulo(kEmpresaRCA, kRCA, 2670, "EX", "800.00", "2026-01-20");

    TDMRCA dm;
    TFiltroPaginaRCA f;
    f.situacao = 2;   // "Em Aberto"
    dm.AbrirTitulos(kEmpresaRCA, kRCA, f);
    const TTotaisPaginaRCA t = TotalizarRCA(dm.QueryTit, QStringLiteral("docv"));
    EXPECT_EQ(t.quantidade, 3);
    // 100.10 + 200.20 + 300.30 = 600.60, summed from the rows of the open dataset.
    EXPECT_EQ(TextoPainelTitulosRCA(t), QStringLiteral("Qt.Títulos: 03              Total: 600,60"));
    EXPECT_EQ(coluna(dm.QueryTit, "docv"), (QStringList{QStringLiteral("100,10"), QStringLiteral("200,20"), QStringLiteral("300,30")}));
    // the summary by charge type has no portfolio condition
    EXPECT_EQ(coluna(dm.QueryTitCob, "tcdes"), (QStringList{QStringLiteral("BOLETO"), QStringLiteral("CARTEIRA")}));
    // Charge type 1 adds 100.10 + 300.30 + 500.00 = 900.40, the 500.00 being the title of
    // portfolio 2 that the detailed list leaves out. Type 2 has just the 200.20.
    EXPECT_EQ(coluna(dm.QueryTitCob, "valor"), (QStringList{QStringLiteral("900,40"), QStringLiteral("200,20")}));

    // A case is a change applied to the open-titles filter, with the number of rows expected
    // afterwards. The description is printed when the count is wrong.
    struct Caso {
        const char *descricao;
        std::function<void(TFiltroPaginaRCA &)> ajuste;
        int quantidade;
    };
    const Caso casos[] = {
        {"todos os títulos", [](TFiltroPaginaRCA &g) { g.situacao = 0; }, 4},
        {"baixados", [](TFiltroPaginaRCA &g) { g.situacao = 3; }, 1},
        {"vencimento em janeiro",
         [](TFiltroPaginaRCA &g) {
             // data = 1 chooses the due date, and the range counts once qualquerData is false. Of
             // the January titles just the 100.10 remains: the 400.00 is settled and the 500.00 is
             // in another portfolio.
             g.data = 1;
             g.qualquerData = false;
             g.de = QDate(2026, 1, 1);
             g.ate = QDate(2026, 1, 31);
         },
         1},
        {"cliente B", [](TFiltroPaginaRCA &g) { g.cliente = QStringLiteral("2671"); }, 1},
        {"cobrança 2", [](TFiltroPaginaRCA &g) { g.cobranca = QStringLiteral("2"); }, 1},
        {"código que não é número", [](TFiltroPaginaRCA &g) { g.cliente = QStringLiteral("x'1"); }, 0},
    };
    for (const Caso &c : casos) {
        // A fresh copy for every case keeps one adjustment from carrying over into the next.
        TFiltroPaginaRCA g = f;
        c.ajuste(g);
        dm.AbrirTitulos(kEmpresaRCA, kRCA, g);
        EXPECT_EQ(dm.QueryTit.quantidadeRegistros(), c.quantidade) << c.descricao;
    }
}

TEST_F(AcompanhamentoRCATest, TrocasBonificacoesDevolucoesECobranca)
{
    criarCliente(2680, QStringLiteral("CLIENTE TROCA"), kRCA);
    criarCliente(2681, QStringLiteral("CLIENTE DE OUTRO"), kOutroRCA);
    // The operation decides which page an invoice belongs to: TR for exchanges, BO for bonuses and
    // DC for returns. 2683 is a return operation too, but with the cancelled status C.
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnftopnfcod, opnfsta) values (2680, 'TR', 'GC'), (2681, 'BO', 'GC'), "
                                   "(2682, 'DC', 'GC'), (2683, 'DC', 'C') on conflict do nothing"));
    // Codes 2680 and 2681 exist both as customers and as operations: the third argument is the
    // customer and the fourth the operation.
    nota(26801, kRCA, 2680, 2680, "600.00", "2026-03-01");
    nota(26802, kRCA, 2680, 2680, "400.00", "2026-03-02");
    nota(26803, kRCA, 2680, 2681, "200.00", "2026-03-03");
    nota(26804, kRCA, 2680, 2682, "150.00", "2026-03-04");
    nota(26805, kRCA, 2681, 2682, "999.00", "2026-03-04");   // a return of another representative's customer
    nota(26806, kRCA, 2680, 2683, "999.00", "2026-03-04");   // cancelled operation

    TDMRCA dm;
    TFiltroPaginaRCA f;
    dm.AbrirTrocas(kEmpresaRCA, kRCA, f);
    // The discount is a percentage typed as text and applied to the sum: 10% of 600 + 400 is 100,
    // leaving 900.
    const TTotaisPaginaRCA trocas = TotalizarFaturamentoRCA(dm.QueryTroca, QStringLiteral("10"));
    EXPECT_EQ(trocas.valor, Decimal(1000));
    EXPECT_EQ(trocas.desconto, Decimal(100));
    EXPECT_EQ(trocas.total(), Decimal(900));
    const QString painel = TextoPainelFaturamentoRCA(QStringLiteral("Qt.Trocas: "), trocas);
    // The panel text is made of fixed-width columns, one of 18 characters and three of 25, so the
    // parts start at 0, 18, 43 and 68. Changing a width moves all the later offsets.
    EXPECT_EQ(painel.size(), 18 + 25 + 25 + 25);
    EXPECT_EQ(painel.mid(0, 18).trimmed(), QStringLiteral("Qt.Trocas: 02"));
    EXPECT_EQ(painel.mid(18, 25).trimmed(), QStringLiteral("Valor: 1.000,00"));
    EXPECT_EQ(painel.mid(43, 25).trimmed(), QStringLiteral("Desconto: 100,00"));
    EXPECT_EQ(painel.mid(68, 25).trimmed(), QStringLiteral("Total: 900,00"));
    EXPECT_EQ(coluna(dm.QueryTroca, "fat_par_des"), (QStringList{QStringLiteral("CLIENTE TROCA"), QStringLiteral("CLIENTE TROCA")}));
    EXPECT_EQ(coluna(dm.QueryTroca, "parfone"), (QStringList{QStringLiteral("33334444"), QStringLiteral("33334444")}));

    dm.AbrirBonificacoes(kEmpresaRCA, kRCA, f);
    const TTotaisPaginaRCA bonus = TotalizarFaturamentoRCA(dm.QueryBon, QStringLiteral("5"));
    EXPECT_EQ(bonus.quantidade, 1);
    // 5% of the single 200.00 bonus invoice.
    EXPECT_EQ(bonus.desconto, Decimal(10));
    EXPECT_EQ(TotalizarFaturamentoRCA(dm.QueryBon, QStringLiteral("abc")).desconto, Decimal(0)) << "a percentage that is not a number counts as 0";

    // the exchanges by issue date of one day only
    TFiltroPaginaRCA dia;
    dia.qualquerData = false;
    dia.data = 0;
    // Equal limits select one whole day, so both ends of the range are inclusive: the invoice of 2
    // March is found and the one of 1 March is not.
    dia.de = dia.ate = QDate(2026, 3, 2);
    dm.AbrirTrocas(kEmpresaRCA, kRCA, dia);
    EXPECT_EQ(coluna(dm.QueryTroca, "fat_vl"), QStringList{QStringLiteral("400,00")});
    dia.data = 3;   // the empty choice adds no date condition
    dm.AbrirTrocas(kEmpresaRCA, kRCA, dia);
    EXPECT_EQ(dm.QueryTroca.quantidadeRegistros(), 2);

    // returns of his customers, cancelled operations left out
    dm.AbrirDevolucoes(kEmpresaRCA, kRCA, f);
    // Invoice 26805 names kRCA but its customer belongs to kOutroRCA, so returns follow the
    // customer's representative and not the one on the invoice. That leaves 26804 with 150.00.
    EXPECT_EQ(coluna(dm.QueryNFDev, "valor"), QStringList{QStringLiteral("150,00")});

    // titles in collection: the representative is the debtor; another customer's code empties the list
    titulo(kEmpresaRCA, 0, kRCA, "LA", "75.00", "2026-04-01");
    titulo(kEmpresaRCA, 0, kRCA, "BA", "25.00", "2026-04-02");
    TFiltroPaginaRCA aberto;
    aberto.situacao = 1;
    // With situacao 1 the settled title of 25.00 is left out and the open one of 75.00 remains.
    dm.AbrirCobranca(kEmpresaRCA, kRCA, aberto);
    EXPECT_EQ(coluna(dm.QCart, "creceb_vl"), QStringList{QStringLiteral("75,00")});
    aberto.cliente = QStringLiteral("2680");
    dm.AbrirCobranca(kEmpresaRCA, kRCA, aberto);
    EXPECT_TRUE(dm.QCart.vazio());
}

TEST_F(AcompanhamentoRCATest, RelatorioDesenhadoEmPaginas)
{
    ExecutarComando(QStringLiteral("insert into loc (loccod, locdes, locmuncod) values (2602, 'VILA', 3550308) on conflict do nothing"));
    // The three-digit padding makes name order equal numeric order, from "CLIENTE 000" to "CLIENTE
    // 149", so the first printed line is predictable.
    for (int i = 0; i < 150; ++i)
        criarCliente(27000 + i, QStringLiteral("CLIENTE %1").arg(i, 3, 10, QChar(u'0')), kRCA, QStringLiteral("cliloccod = 2602"));
    TDMRCA dm;
    dm.AbrirCarteira(kRCA, TFiltroPaginaRCA{});
    TRelatorioRCA r = MontarRelatorioRCA(TPaginaRCA::Carteira, dm.QueryCli, TotalizarRCA(dm.QueryCli, QString()), QString());
    // The header is filled in after the report is built: the rows and totals come from the
    // dataset, while the date line and the representative's data are passed in here.
    DefinirCabecalhoRelatorioRCA(r, DataRelatorioRCA(kEmpresaRCA, QDate(2026, 3, 5)), QStringLiteral("VENDEDOR DA CARTEIRA"),
                                 QString::number(kRCA), QStringLiteral("11 99998888"));
    EXPECT_EQ(r.parametro(QStringLiteral("Data")), QStringLiteral("SAO PAULO, 05 de março de 2026"));
    EXPECT_EQ(r.linhas.size(), 150);
    EXPECT_EQ(r.linhas[0][1], QStringLiteral("CLIENTE 000"));

    // The directory and its files are removed when this object goes out of scope. The QFile below
    // is declared later and so is destroyed, and closed, before that happens.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("carteira.pdf"));
    const int paginas = GravarRelatorioRCAPdf(r, arquivo);
    EXPECT_GT(paginas, 1) << "150 customers do not fit one page";
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    // an empty report still makes its one page with the header and the totals
    TRelatorioRCA vazio = MontarRelatorioRCA(TPaginaRCA::Trocas, dm.QueryTroca, {}, QStringLiteral("10"));
    EXPECT_EQ(vazio.parametro(QStringLiteral("percdesc")), QStringLiteral("10,00"));
    EXPECT_EQ(GravarRelatorioRCAPdf(vazio, pasta.filePath(QStringLiteral("vazio.pdf"))), 1);
}

TEST_F(AcompanhamentoRCATest, JanelaSelecionaImprimeEExporta)
{
    criarCliente(2690, QStringLiteral("CLIENTE DA JANELA"), kRCA, QStringLiteral("clibloq = 'S'"));
    QPointer<TFormRCA> j = abrir<TFormRCA>();
    TPaginaAcompanhamentoRCA *carteira = j->Pagina(TPaginaRCA::Carteira);
    ASSERT_TRUE(carteira);

    // nothing shown: nothing to print, nothing to export
    resp.responder(QStringLiteral("OK"));
    carteira->bbImprimir->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Não há o que ser Impresso")));
    resp.responder(QStringLiteral("OK"));
    carteira->bbExportar->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Selecione o RCA e depois clique em exportar novamente.")));

    // Loading the representative comes first, since the page selects rows for the one currently
    // open. The click then fills the grid and the totals panel.
    j->DM->Abrir(kRCA);
    carteira->bbSelecionar->click();
    EXPECT_EQ(j->DMRCA->QueryCli.quantidadeRegistros(), 1);
    EXPECT_EQ(carteira->PainelTotais->text(), QStringLiteral("Qt.Clientes: 01"));

    // the report in the print preview, with the representative's header
    const TRelatorioRCA r = j->RelatorioPagina(carteira);
    EXPECT_EQ(r.parametro(QStringLiteral("RcaDes")), QStringLiteral("VENDEDOR DA CARTEIRA"));
    EXPECT_EQ(r.parametro(QStringLiteral("RcaCod")), QString::number(kRCA));
    EXPECT_EQ(r.parametro(QStringLiteral("RcaFone")), QStringLiteral("11 99998888"));
    bool previa = false;
    // The callback runs while the preview is on screen, during the click below. It records the
    // dialog's type and then rejects it, so that the click can return.
    resp.responderCom([&](QWidget *d) {
        previa = qobject_cast<QPrintPreviewDialog *>(d) != nullptr;
        static_cast<QDialog *>(d)->reject();
    });
    carteira->bbImprimir->click();
    EXPECT_TRUE(previa);

    // the export dialog offers the page's rows under its name
    QString tituloExportacao;
    resp.responderCom([&](QWidget *d) {
        // The title is copied while the dialog still exists, and the check is made after the click
        // has returned.
        tituloExportacao = d->windowTitle();
        static_cast<QDialog *>(d)->reject();
    });
    carteira->bbExportar->click();
    EXPECT_EQ(tituloExportacao, QStringLiteral("Exportar para Arquivo"));

    // titles: the summarised sub-page has no export
    TPaginaAcompanhamentoRCA *titulos = j->Pagina(TPaginaRCA::TitulosDetalhado);
    EXPECT_TRUE(titulos->bbExportar->isEnabled());
    // Sub-page 1 is the summary. Moving on to 2 must enable the button again, so its state has to
    // follow each change of sub-page.
    titulos->SubPaginas->setCurrentIndex(1);
    EXPECT_FALSE(titulos->bbExportar->isEnabled());
    titulos->SubPaginas->setCurrentIndex(2);
    EXPECT_TRUE(titulos->bbExportar->isEnabled());

    // the returns page shows its grid under its caption
    TPaginaAcompanhamentoRCA *devolucoes = j->Pagina(TPaginaRCA::Devolucoes);
    ASSERT_TRUE(devolucoes);
    // A widget on a tab that is not current reports itself as not visible, so the page must be
    // selected before isVisible is checked.
    j->PageControl1->setCurrentWidget(devolucoes);
    // The first grid's direct parent is expected to be the group box carrying the caption. Placing
    // another container between them would make this cast return null.
    auto *grupo = qobject_cast<QGroupBox *>(devolucoes->Grades.front()->parentWidget());
    ASSERT_TRUE(grupo);
    EXPECT_EQ(grupo->title(), QStringLiteral("N.Fiscais Devolvidas"));
    EXPECT_TRUE(grupo->isVisible());
    delete j;
}

} // namespace
