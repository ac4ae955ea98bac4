// The service register offscreen: the NCM described through its lookup, the observation
// written by its own statement (and only when it changed), who created and altered the
// service, and the page "Relação" with its count, print and empty print.
#include "framework/crud/EstadoCRUD.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"
#include "purchasing/orders/servicos/FormProServ.h"
#include "purchasing/orders/servicos/RelacaoProdutosServico.h"
#include "registers/products/records/ListagemProdutos.h"
#include "support/BancoTeste.h"
#include "support/Digitacao.h"
#include "support/DireitosTeste.h"
#include "support/RespondedorDialogos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Drives the service register window through its own widgets and slots against a test database,
// then checks what was stored by reading the tables and what was shown by reading the widgets
// back. The fixture signs in one company and one user, grants the rights and seeds the catalogue
// rows that the listing counts. Dialogs are answered by a shared responder, so each test clears it
// first and an answer has to be queued before the action that opens the dialog. Printing is caught
// by an executor that keeps the document's text, so no printer is involved.
class FormProServTest : public TesteComBanco {
protected:
    static constexpr int Empresa = 2756, Usuario = 2757;
    void SetUp() override
    {
        // The base set-up comes first, because the rights and inserts below need its database.
        TesteComBanco::SetUp();
        EmpresaAtual = Empresa;
        // Partner 2757 is seeded below as CADASTRADOR, the name later expected as both creator and
        // last editor of the service.
        ParceiroUsuarioLogado = Usuario;
        UsuarioLogado = QStringLiteral("serv2756");
        DarDireitos(UsuarioLogado, QStringLiteral("formproserv"), true, true, true);
        // Rows come after those they refer to: products after their department, segment and brand,
        // packagings after products. Product 27561 has two packagings and 27562 has one, which
        // gives three of the four rows counted in the listing test. Both are tied to supplier 2757
        // through fpe, unlike the product that test adds itself.
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (2756, 'EMPRESA SERVICOS'), (2757, 'CADASTRADOR') on conflict do nothing",
                 "insert into emp (empparcod) values (2756) on conflict do nothing",
                 "insert into ncm (ncmcod, ncmnum, ncmdes) values (275601, '27560001', 'SERVICO DE TESTE') on conflict do nothing",
                 "insert into depp (deppcod, deppdes) values (2756, 'MERCEARIA') on conflict do nothing",
                 "insert into seg (segcod, segdes) values (2756, 'GRAOS') on conflict do nothing",
                 "insert into marcas (marcascod, marcasdes) values (2756, 'CASA') on conflict do nothing",
                 "insert into sseg (ssegcod, ssegdes) values (2756, 'UN') on conflict do nothing",
                 "insert into pro (procod, prodes, prosegcod, promarcascod, prodeppcod) values (27561, 'ARROZ TESTE', 2756, 2756, 2756), "
                 "(27562, 'FEIJAO TESTE', 2756, 2756, 2756) on conflict do nothing",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvessegcod, uveestempparcod, uvetipo) values "
                 "(275611, 27561, 'UNIDADE', 'UN', 1, 2756, 2756, 'P'), (275612, 27561, 'FARDO 10', 'FD', 10, 2756, 2756, 'S'), "
                 "(275621, 27562, 'UNIDADE', 'UN', 1, 2756, 2756, 'P') on conflict do nothing",
                 "insert into est (estempparcod, estprocod, estqtde) values (2756, 27561, 0), (2756, 27562, 0) on conflict do nothing",
                 "insert into forn (forparcod) values (2757) on conflict do nothing",
                 "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) values (2756, 27561, 2757, 'P'), (2756, 27562, 2757, 'P') "
                 "on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
};

TEST_F(FormProServTest, NCMObservacaoEUsuarios)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    auto *f = new TFormProServ;
    f->show();
    // The lookup button follows the editing state: disabled on opening, enabled once a new record
    // is started.
    EXPECT_FALSE(f->bbNCM->isEnabled());
    f->tbNovoClick();
    EXPECT_TRUE(f->bbNCM->isEnabled());
    Digitar(f->DBEditDes, QStringLiteral("INSTALACAO DE PRATELEIRA"));
    Digitar(f->DBEditVl, QStringLiteral("150"));
    Digitar(f->DBEditNCM, QStringLiteral("27560001"));
    // The typed number 27560001 has to resolve to the seeded ncm row; the description is filled by
    // the lookup, not typed.
    ASSERT_TRUE(f->LookupNCM->Pesquisar(f->DBEditNCM));
    EXPECT_EQ(f->EditNCMDes->text(), QStringLiteral("SERVICO DE TESTE"));
    f->MemoObs->setPlainText(QStringLiteral("levar furadeira"));
    f->tbGravarClick();
    // Contar is used here to fetch one integer, the key given to the new row, and not a count. If
    // nothing was saved, the failure message prints the texts of the dialogs that appeared.
    const int codigo = Contar(QStringLiteral("select proservcod from proserv where proservdes = 'INSTALACAO DE PRATELEIRA'"));
    ASSERT_GT(codigo, 0) << r.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select proservobs from proserv where proservcod = :0"), codigo)),
              QStringLiteral("levar furadeira"));
    EXPECT_EQ(f->EditCadUsu->text(), QStringLiteral("CADASTRADOR"));
    EXPECT_EQ(f->EditNCMDes->text(), QStringLiteral("SERVICO DE TESTE"));
    // an observation changed elsewhere is not overwritten by a save that left the memo alone
    ExecutarComando(QStringLiteral("update proserv set proservobs = 'outra estacao' where proservcod = :0"), codigo);
    f->tbAlterarClick();
    // Emptied first, so that 160 is not mixed with the 150 already in the field.
    f->DBEditVl->clear();
    Digitar(f->DBEditVl, QStringLiteral("160"));
    f->tbGravarClick();
    // Only the value was edited. A save that also wrote back the memo's earlier text would leave
    // "levar furadeira" here.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select proservobs from proserv where proservcod = :0"), codigo)),
              QStringLiteral("outra estacao"));
    EXPECT_EQ(f->EditAltUsu->text(), QStringLiteral("CADASTRADOR"));
    // the memo typed again is written
    f->tbAlterarClick();
    // This text differs from both earlier ones, so finding it in the table proves that this save
    // wrote it.
    f->MemoObs->setPlainText(QStringLiteral("sem furadeira"));
    f->tbGravarClick();
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select proservobs from proserv where proservcod = :0"), codigo)),
              QStringLiteral("sem furadeira"));
    f->close();
}

TEST_F(FormProServTest, RelacaoContaImprimeEExporta)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    // The report has to be registered before anything asks for it; further down it is requested by
    // the name RelPro.
    RegistrarRelatorioRelPro();
    QString impresso;
    // The executor receives the finished document in place of a printer. It writes to the local
    // variable impresso by reference, so it must not stay installed after this test ends.
    DefinirExecutorRAV([&](QTextDocument &d, const QString &, QPageLayout::Orientation) { impresso = d.toPlainText(); });
    auto *f = new TFormProServ;
    f->show();
    // nothing selected: nothing to print
    r.responder(QStringLiteral("OK"));
    f->btImprimir->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Nestas condições não há o que ser impresso.")));
    // a product with no supplier at all is listed too (the product window's own listing
    // would leave it out: the paper must still show it)
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, prosegcod, promarcascod, prodeppcod, proref) values "
                                   "(27563, 'SAL SEM FORNECEDOR', 2756, 2756, 2756, 'REF2756') on conflict do nothing"));
    // The listing works on packagings and on the company's stock rows, so the new product needs
    // both a uve and an est row to appear. It gets no fpe row, which is what leaves it without a
    // supplier.
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvessegcod, uveestempparcod, uvetipo) "
                                   "values (275631, 27563, 'PACOTE', 'PC', 1, 2756, 2756, 'P') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) values (2756, 27563, 0) on conflict do nothing"));
    f->PageControl->setCurrentIndex(1);
    f->btSelecionar->click();
    // one row per product and packaging of the company's stock rows, on the page "Resultados"
    EXPECT_EQ(f->PageControl->currentWidget(), f->TabResultados);
    EXPECT_EQ(f->PageControl->tabText(f->PageControl->currentIndex()), QStringLiteral("Resultados"));
    EXPECT_TRUE(f->TabResultados->isAncestorOf(f->GridRelacao));
    // Four rows: ARROZ TESTE twice (UNIDADE and FARDO 10), FEIJAO TESTE once and SAL SEM
    // FORNECEDOR once.
    EXPECT_EQ(f->QRelacao.quantidadeRegistros(), 4);
    EXPECT_EQ(f->LabelQtde->text(), QStringLiteral("Qtde Total: 4"));
    EXPECT_EQ(f->QRelacao.campo(QStringLiteral("descricao")).texto(), QStringLiteral("ARROZ TESTE"));
    f->btImprimir->click();
    EXPECT_TRUE(impresso.contains(QStringLiteral("Relação de Produtos"))) << impresso.toStdString();
    EXPECT_TRUE(impresso.contains(QStringLiteral("Total: 4"))) << impresso.toStdString();
    // the paper holds exactly the grid's rows and columns
    for (const char *texto : {"SAL SEM FORNECEDOR", "REF2756", "PACOTE", "FARDO 10", "FEIJAO TESTE", "Emb. Master", "Sub-Cat."})
        EXPECT_TRUE(impresso.contains(QString::fromUtf8(texto))) << texto;
    // Twice, because the product is printed once for each of its two packagings.
    EXPECT_EQ(impresso.count(QStringLiteral("ARROZ TESTE")), 2);
    // a print afterwards from the product window runs its own statement again
    const auto proprio = GerarRelatorioRAV(QStringLiteral("RelPro"), {}, {});
    ASSERT_TRUE(proprio);
    // Without a supplier this product belongs only to the service window's listing. Its absence
    // here shows that the rows handed over for the earlier print are not reused.
    EXPECT_FALSE(proprio->toPlainText().contains(QStringLiteral("SAL SEM FORNECEDOR")));
    // Removes the executor before the variable it refers to goes out of scope.
    DefinirExecutorRAV(nullptr);
    f->close();
}

} // namespace
