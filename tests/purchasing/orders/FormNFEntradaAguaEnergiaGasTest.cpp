// The utility-bill window offscreen: a model "06" bill refused without its connection type,
// then typed whole, saved with its payable, found again and deleted; the model's boxes.
#include "purchasing/orders/consumo/FormNFEntradaAguaEnergiaGas.h"

#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DireitosTeste.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Runs one utility bill through the window's whole life against the test database, calling the
// form's own methods instead of clicking. SetUp seeds the company, supplier, operation, billing
// type and service that the test later types by code, and sets the session globals to match.
// Dialog answers are queued in the RespondedorDialogos singleton before the call that raises the
// dialog, so their order must follow the order of the questions. TearDown then fails the test if a
// dialog came up unanswered or a queued answer was left over.
class FormNFEntradaAguaEnergiaGasTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The responder is a singleton shared between tests, so it starts empty here and the
        // counts in TearDown belong to this test alone.
        RespondedorDialogos::instancia().limpar();
        // These globals must name the rows inserted below: 9660 is the company and 9662 the
        // logged-in employee's partner.
        EmpresaAtual = 9660;
        ParceiroUsuarioLogado = 9662;
        UsuarioLogado = QStringLiteral("agua96");
        // The rights are given under the same key the test passes to definirChaveMenu; the two
        // strings must stay equal.
        DarDireitos(UsuarioLogado, QStringLiteral("formnfentradaaguaenergiagas"), true, true, true);
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        for (const char *sql : {
                 "insert into par (parcod, pardes, parfan) values (9660, 'EMPRESA AGUA', 'EMP'), (9661, 'SANEAMENTO SA', 'SANEA'), "
                 "(9662, 'FUNCIONARIO', '') on conflict do nothing",
                 "insert into emp (empparcod) values (9660) on conflict do nothing",
                 "insert into conf (confempparcod, confusaautorizacaocpag) values (9660, 'N') on conflict (confempparcod) do update set confusaautorizacaocpag = 'N'",
                 "insert into forn (forparcod) values (9661) on conflict do nothing",
                 "select f_criar_sequencias_empresa(9660)",
                 "insert into tc (tccod, tcdes, tccom) values (9660, 'BOLETO', 'S') on conflict do nothing",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfsit) values (96610, 'ENERGIA', 'G', 'E', 'SE', 'S', 'A')",
                 "insert into proserv (proservcod, proservdes) values (96601, 'CONSUMO') on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        // Both counters are read before limpar(), which resets the responder.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        RespondedorDialogos::instancia().limpar();
        // The posting implementation is global too, so it is removed here and does not carry over
        // into the next test.
        DefinirLancamentoTitulos(nullptr);
    }
};

TEST_F(FormNFEntradaAguaEnergiaGasTest, ContaDeEnergiaDigitadaGravadaEExcluida)
{
    auto *f = new TFormNFEntradaAguaEnergiaGas;
    f->definirChaveMenu(QStringLiteral("formnfentradaaguaenergiagas"));
    f->show();
    f->Novo();
    EXPECT_TRUE(f->editando());
    EXPECT_EQ(f->EditVencimento->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    f->EditFornecedor->setText(QStringLiteral("9661"));
    f->EditOperacao->setText(QStringLiteral("96610"));
    f->EditCobranca->setText(QStringLiteral("9660"));
    f->EditNumero->setText(QStringLiteral("8001"));
    f->EditSerie->setText(QStringLiteral("U"));
    f->EditEmissao->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    f->ComboModelo->setCurrentIndex(1);   // "06"
    EXPECT_TRUE(f->ComboTipoLigacao->isEnabled());
    EXPECT_EQ(f->ComboConsumo->count(), 9);
    // The index matters later: 12 is the voltage group expected in the saved row.
    f->ComboGrupoTensao->setCurrentIndex(12);
    f->EditServico->setText(QStringLiteral("96601"));
    f->EditValor->setText(QStringLiteral("1.250,40"));
    f->EditCFOP->setText(QStringLiteral("1253"));
    f->EditCST->setText(QStringLiteral("090"));
    f->Impostos[QStringLiteral("bcicms")]->setText(QStringLiteral("1.000,00"));
    f->Impostos[QStringLiteral("aliqicms")]->setText(QStringLiteral("18"));
    // setText() does not emit editingFinished, so the calculation is called directly: 1.000,00 at
    // 18% gives 180,00.
    f->CalcularImpostosItem();
    EXPECT_EQ(f->Impostos[QStringLiteral("vlicms")]->text(), QStringLiteral("180,00"));
    f->IncluirItem();
    EXPECT_EQ(f->GridItens->rowCount(), 1);
    // The total follows the item's value, 1.250,40, not the ICMS base of 1.000,00.
    EXPECT_EQ(f->LabelTotal->text(), QStringLiteral("Valor Total : 1.250,40"));
    // no connection type: refused, nothing asked or written
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(f->Gravar());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Informe o Tipo de Ligação")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from serv where servempparcod = 9660")), 0);
    f->ComboTipoLigacao->setCurrentIndex(2);
    // Two answers, in order: "Sim" to the confirmation, then "OK" to the success message checked
    // below.
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    ASSERT_TRUE(f->Gravar());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Entrada gravada com sucesso.")));
    // The key is kept in a local because the queries after the deletion still need it.
    const int servcod = f->nota().servcod;
    // The four columns joined read "06" + "2" + "12" + "FT": model, connection type, voltage group
    // and status. A null in any of them would make the whole result null.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select servmodelo || servcodtipoligacao || servcodgrupotensao || servsta from serv where servcod = :0"),
                                         servcod)),
              QStringLiteral("06212FT"));
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select servvlicms from serv where servcod = :0"), servcod)), Decimal(180));
    EXPECT_EQ(f->ComboTipoLigacao->currentIndex(), 2);
    // deleted
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    ASSERT_TRUE(f->Excluir());
    // Deletion is logical: the row stays in serv and its status becomes "EX".
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select servsta from serv where servcod = :0"), servcod)), QStringLiteral("EX"));
    // closing a new bill asks first; "Cancelar" keeps the window and the bill
    f->Novo();
    RespondedorDialogos::instancia().responder(QStringLiteral("Cancelar"));
    // close() returns false when the window refuses the close event, so the same window can be
    // closed again below.
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->editando());
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    EXPECT_TRUE(f->close());
}

} // namespace
