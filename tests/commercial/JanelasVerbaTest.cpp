// Verba contracts through their windows: a contract with its linked supplier invoices saved in
// one transaction (another supplier's or an excluded invoice never links), a money use whose
// discounts exceed the balance refused with nothing written and one within it posted, and the
// listing's parameters.
#include "registers/parties/CadastroSimplesTeste.h"

#include "commercial/verba/FormContratoVerba.h"
#include "commercial/verba/FormRelContratoVerba.h"
#include "commercial/verba/FormUtilizacaoVerba.h"
#include "commercial/verba/NotasContratoVerba.h"
#include "framework/core/Excecao.h"
#include "framework/crud/PainelCadastro.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Runs verba contracts from entry to use against a seeded company with two suppliers, three
// invoices and two payable documents. The contract test links an invoice through the window and
// then calls the saving function directly with invoices it must refuse. The use test spends part
// of a contract's balance as discounts on the documents, and the listing test catches the report
// before it is shown. Typed or clicked input goes in through the window, and the result is read
// from the tables or from the labels.
class JanelasVerbaTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Rows that point to others go first: invoice links before invoices, uses before contracts
        // and documents. The invoices differ in one respect each: 98311 is open and of supplier
        // 98302, 98312 has status 'EX', and 98313 belongs to supplier 98303. Their nfcod comes
        // from the database and is looked up later by Nota.
        for (const char *c :
             {"insert into par (parcod, pardes) values (98301, 'EMPRESA VERBA'), (98302, 'FORNECEDOR VERBA JANELA'), (98303, 'OUTRO FORNECEDOR') "
              "on conflict do nothing",
              "insert into emp (empparcod) values (98301) on conflict do nothing",
              "insert into forn (forparcod) values (98302), (98303) on conflict do nothing",
              "delete from utilizacaonota where utilizacaonotanfcod in (select nfcod from nf where nfempparcod = 98301)",
              "delete from nf where nfempparcod = 98301",
              "insert into opnf (opnfcod, opnfdes) values (98301, 'COMPRA VERBA') on conflict do nothing",
              "insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod) values (98301, 98302, 98311, '1', 'AB', 98301), "
              "(98301, 98302, 98312, '1', 'EX', 98301), (98301, 98303, 98313, '1', 'AB', 98301)",
              "delete from utilizacaodoc where utilizacaodocdoccod in (98331, 98332)",
              "delete from utilizacaoverba where utilizacaoverbacontrverbacod in (select contratoverbacod from contratoverba "
              "where contratoverbaempparcod = 98301)",
              "delete from contratoverba where contratoverbaempparcod = 98301",
              "delete from doc where doccod in (98331, 98332)",
              "insert into doc (doccod, docempparcod, doctipo, docsta, docdevparcod, docv, docdesc, docdvenc) values "
              "(98331, 98301, 'CPF', 'AB', 98302, 500, 0, current_date), (98332, 98301, 'CPF', 'AB', 98302, 500, 0, current_date + 30)"})
            ExecutarComando(QString::fromLatin1(c));
        m_empresa = EmpresaAtual;
        EmpresaAtual = 98301;
    }
    void TearDown() override
    {
        EmpresaAtual = m_empresa;
        // The listing test installs a viewer that holds references to its local variables. It must
        // be removed here, or a report shown later would write to variables that no longer exist.
        DefinirExibidorRelatorio({});
        CadastroTeste::TearDown();
    }
    // Contar is used to fetch a value, not a count: it returns the nfcod of the invoice with this
    // number. That works because SetUp leaves one invoice per number in the company.
    static int Nota(int numero) { return Contar(QStringLiteral("select nfcod from nf where nfempparcod = 98301 and nfnum = :0"), numero); }
    int m_empresa = 0;
};

// The contract and its invoice list are filled on two pages and written by one click on tbGravar.
TEST_F(JanelasVerbaTest, ContratoComSuasNotas)
{
    QPointer<TFormContratoVerba> j = abrir<TFormContratoVerba>();
    EXPECT_EQ(j->Paginas->tabText(0), QStringLiteral("Cadastro"));
    EXPECT_EQ(j->Paginas->tabText(1), QStringLiteral("Notas Fiscais"));
    Clicar(j, "tbNovo");
    EXPECT_EQ(j->dataSet()->campo(QStringLiteral("contratoverbaempparcod")).inteiro(), 98301);
    EXPECT_EQ(j->Dti->date(), QDate::currentDate());
    j->Fornecedor.codigo->setFocus();
    Digitar(j->Fornecedor.codigo, QStringLiteral("98302"));
    // Moving on to the value field makes the supplier's name load.
    j->DBEditValor->setFocus();
    EXPECT_EQ(j->Fornecedor.descricoes[0]->text(), QStringLiteral("FORNECEDOR VERBA JANELA"));
    Digitar(j->DBEditValor, QStringLiteral("100"));
    j->ComboTipo->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
    // the test emits it to have the choice take effect.
    emit j->ComboTipo->activated(1);

    // the invoices: an empty number is refused; the supplier's open invoice links
    j->Paginas->setCurrentIndex(1);
    resp.responder(QStringLiteral("OK"));
    j->bbIncluir->click();
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1), QStringLiteral("Informe o Número da Nota."));
    Reativar(j);
    j->EditNFNum->setFocus();
    Digitar(j->EditNFNum, QStringLiteral("98311"));
    // click() does not move focus. The button is focused first so that the number field is left
    // and the series and supplier load before the invoice is included.
    j->bbIncluir->setFocus();
    EXPECT_EQ(j->Editnfserie->text(), QStringLiteral("1"));
    EXPECT_EQ(j->EditParDes->text(), QStringLiteral("FORNECEDOR VERBA JANELA"));
    j->bbIncluir->click();
    ASSERT_EQ(j->GradeNotas->rowCount(), 1);
    EXPECT_EQ(j->GradeNotas->item(0, 0)->text(), QStringLiteral("98311"));

    Clicar(j, "tbGravar");
    // The code is read after the save, when the contract has its number; the queries below and the
    // refused saves depend on it.
    const int contrato = j->dataSet()->campo(QStringLiteral("contratoverbacod")).inteiro();
    EXPECT_GT(contrato, 0);
    // The kind ends in a space in the compared text, and that space counts when varchar or text
    // values are compared.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from contratoverba where contratoverbacod = :0 and contratoverbaforparcod = 98302 "
                                    "and contratoverbavalortotal = 100 and contratoverbatipoverba = 'Abatimento em duplicata ' "
                                    "and contratoverbastatus = 'Ativa'"),
                     contrato),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from utilizacaonota where utilizacaonotacontrverbacod = :0 and utilizacaonotanfcod = :1"),
                     QVariantList{contrato, Nota(98311)}),
              1);
    j->close();

    // an excluded invoice and another supplier's are refused, nothing of the list changed
    for (int numero : {98312, 98313}) {
        QString mensagem;
        try {
            // The window is passed by, so the refusal has to come from the saving function itself.
            // Each call sends a list holding just the bad invoice.
            GravarNotasContratoVerba(contrato, {NotaContratoVerba{Nota(numero), numero, QStringLiteral("1"), 0, QString()}});
        } catch (const Excecao &e) {
            mensagem = e.mensagem();
        }
        EXPECT_FALSE(mensagem.isEmpty()) << numero;
    }
    // The link to 98311 is still there. Had the function cleared the old list and kept that change
    // when it refused the new one, the count would be 0.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from utilizacaonota where utilizacaonotacontrverbacod = :0"), contrato), 1);
}

// Starts from a contract of 100 and tries discounts of 60 and 50, then 60 and 30.
TEST_F(JanelasVerbaTest, UtilizacaoEmDinheiro)
{
    // The end date in 2999 puts this contract at the top of a list ordered by latest end, so row 0
    // is the right one even when other contracts are listed.
    ExecutarComando(QStringLiteral("insert into contratoverba (contratoverbacod, contratoverbaempparcod, contratoverbaforparcod, contratoverbatipoverba, "
                                   "contratoverbavalortotal, contratoverbastatus, contratoverbadtfim) values "
                                   "(nextval('contratoverba_contratoverbacod_seq'), 98301, 98302, 'Deposito em conta', 100, 'Ativa', '2999-12-31')"));
    QPointer<TFormUtilizacaoVerba> j = abrir<TFormUtilizacaoVerba>();
    ASSERT_GE(j->GradeVerbas->rowCount(), 1);
    EXPECT_EQ(j->GradeVerbas->item(0, 2)->text(), QStringLiteral("FORNECEDOR VERBA JANELA")) << "the latest end first";
    EXPECT_EQ(j->GradeVerbas->item(0, 6)->text(), QStringLiteral("100,00"));
    emit j->GradeVerbas->cellDoubleClicked(0, 0);
    EXPECT_EQ(j->Paginas->currentIndex(), 1);
    EXPECT_EQ(j->rgTipoUtilizacao->checkedId(), -1) << "no kind chosen at first";
    j->rbDinheiro->click();
    // Choosing money lists the supplier's two seeded documents of 500 each.
    ASSERT_EQ(j->DBGrid2->rowCount(), 2);
    EXPECT_EQ(j->StatusSaldo->text(), QStringLiteral("Saldo disponível: R$ 100.00"));
    j->DBGrid2->item(0, 9)->setText(QStringLiteral("60,00"));
    j->DBGrid2->item(1, 9)->setText(QStringLiteral("50,00"));
    // The double click marks a row for use. Both rows together ask for 60 + 50 = 110 of the 100
    // available, hence the -10.00 remaining.
    for (int i : {0, 1}) emit j->DBGrid2->cellDoubleClicked(i, 0);
    EXPECT_EQ(j->StatusRestante->text(), QStringLiteral("Valor restante: R$ -10.00"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1), kMensagemSaldoVerbaExcedido);
    Reativar(j);
    // The refusal must come before anything is written: no use exists for the contract.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from utilizacaoverba where utilizacaoverbacontrverbacod = :0"), j->contrato()), 0);

    // Only the second discount changes. The first 60 and both marks are still in the grid, so the
    // next save uses 60 + 30 = 90.
    j->DBGrid2->item(1, 9)->setText(QStringLiteral("30,00"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from utilizacaoverba where utilizacaoverbacontrverbacod = :0 "
                                    "and utilizacaoverbavalorutilizado = 90"),
                     j->contrato()),
              1);
    // Each document receives its own discount. The query accepts the two amounts on either
    // document, so the order of the grid rows does not matter.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod in (98331, 98332) and docdesc in (60, 30)")), 2);
    // The balance is brought up to date in the open window: 100 - 90 = 10.
    EXPECT_EQ(j->StatusSaldo->text(), QStringLiteral("Saldo disponível: R$ 10.00"));
    j->close();
}

// Checks how the choices in the window become the text parameters of the report, without producing
// one.
TEST_F(JanelasVerbaTest, ParametrosDaRelacao)
{
    QPointer<TFormRelContratoVerba> j = abrir<TFormRelContratoVerba>();
    j->Dti->setDate(QDate(2026, 1, 1));
    j->Dtf->setDate(QDate(2026, 12, 31));
    j->RGEx->button(2)->click();
    j->cbOrdem->setCurrentIndex(2);
    // The order is sent counting from one, so index 2 in the combo becomes "3", while the status
    // button with id 2 goes as "2". No supplier was chosen, which is sent as "0".
    QList<QPair<QString, QString>> esperados{{QStringLiteral("P_DTDE"), QStringLiteral("01/01/2026")},
                                             {QStringLiteral("P_DTATE"), QStringLiteral("31/12/2026")},
                                             {QStringLiteral("P_FORN"), QStringLiteral("0")},
                                             {QStringLiteral("P_STA"), QStringLiteral("2")},
                                             {QStringLiteral("P_ORDEM"), QStringLiteral("3")}};
    QString relatorio;
    QList<QPair<QString, QString>> enviados;
    int formato = -1;
    // Replaces the viewer and keeps what it is given. The initial -1 in formato would remain if
    // the viewer were never called.
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int f) {
        relatorio = r.Relatorio();
        enviados = r.Parametros();
        formato = f;
    });
    j->rgFormato->button(1)->click();
    j->bbImprimir->click();
    EXPECT_EQ(relatorio, QStringLiteral("zb_contrato_verba"));
    EXPECT_EQ(formato, 1);
    // Looking up each pair leaves the parameter order free and allows others besides these.
    for (const auto &p : esperados) EXPECT_TRUE(enviados.contains(p)) << p.first.toStdString() << "=" << p.second.toStdString();
    j->close();
}

} // namespace
