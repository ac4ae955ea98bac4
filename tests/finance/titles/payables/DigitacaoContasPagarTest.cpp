// The payables window typed as a user types it: dates left with one Tab, the focus passing the
// list buttons and read-only names, an instalment added by Enter on the focused "Incluir".
#include "ContasPagarTeste.h"

#include "finance/titles/payables/FormCPRPag.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/session/DireitosMenu.h"
#include "support/MouseJanela.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace documento_teste::contas_pagar {
namespace {

class DigitacaoContasPagarTest : public BaseJanelaContasPagar {};

// Alt+N, a click on the day of "Dt.Emissão", Tab, 600,00: the value lands in "Valor" and the
// date keeps its day; with the day typed first (01112026) the date is that one.
TEST_F(DigitacaoContasPagarTest, TabSaiDaDataDeEmissao)
{
    TAberturaPorChave chave(QStringLiteral("formcprpag"));
    TFormCPRPag janela;
    Usuario u(&janela);
    u.atalho('N');
    ASSERT_TRUE(janela.Editando());
    const QDate emissao = janela.DBEdit6->date();
    ClicarCaractereData(janela.DBEdit6, 0);
    ASSERT_EQ(Usuario::foco(), janela.DBEdit6);
    u.tab();
    EXPECT_EQ(Usuario::foco(), janela.DBEdit8) << Usuario::nomeFoco().toStdString();
    u.digitar(QStringLiteral("600,00"));
    EXPECT_EQ(janela.DBEdit8->text(), QStringLiteral("600,00"));
    EXPECT_EQ(janela.DBEdit6->date(), emissao);
    ClicarCaractereData(janela.DBEdit6, 0);
    u.digitar(QStringLiteral("01112026"));
    u.tab();
    EXPECT_EQ(janela.DBEdit6->date(), QDate(2026, 11, 1));
    EXPECT_EQ(Usuario::foco(), janela.DBEdit8);
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));   // typing: closing asks to save
    janela.close();
}

// From the partner's code one Tab reaches the account's code (the "Codigo" button, its arrow
// and the partner's names are passed by), and one more the cost centre's.
TEST_F(DigitacaoContasPagarTest, TabPassaBotoesDeListaENomes)
{
    TAberturaPorChave chave(QStringLiteral("formcprpag"));
    TFormCPRPag janela;
    Usuario u(&janela);
    u.atalho('N');
    ASSERT_EQ(Usuario::foco(), janela.EditParCod);
    u.tab();
    EXPECT_EQ(Usuario::foco(), janela.EditContaCod) << Usuario::nomeFoco().toStdString();
    u.tab();
    EXPECT_EQ(Usuario::foco(), janela.EditCCCod) << Usuario::nomeFoco().toStdString();
    u.enter();
    EXPECT_EQ(Usuario::foco(), janela.DBEdit6) << "Enter takes the same road: " << Usuario::nomeFoco().toStdString();
    EXPECT_FALSE(DestacadoCampo(janela.EditParCod));
    EXPECT_FALSE(DestacadoCampo(janela.EditContaCod));
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    janela.close();
}

// A new instalment: its fields typed, Tab out of "Dt.Competência" to "Incluir", Return adds
// instalment 1.
TEST_F(DigitacaoContasPagarTest, EnterNoIncluirAcrescentaAParcela)
{
    TAberturaPorChave chave(QStringLiteral("formcprpag"));
    TFormCPRPag janela;
    Usuario u(&janela);
    u.atalho('N');
    ASSERT_TRUE(janela.Editando());
    ASSERT_TRUE(u.focar(QStringLiteral("EditParcela")));
    u.digitar(QStringLiteral("1"));
    u.tab();
    ASSERT_EQ(Usuario::foco(), janela.Edit2);
    u.digitar(QStringLiteral("600,00"));
    u.tab();
    ASSERT_EQ(Usuario::foco(), janela.MEditVenc);
    const QDate vencimento = hoje.addDays(30);
    u.digitar(vencimento.toString(QStringLiteral("ddMMyyyy")));
    u.tab();
    ASSERT_EQ(Usuario::foco(), janela.EditTCCod) << Usuario::nomeFoco().toStdString();
    u.digitar(QString::number(TcBoleto));
    u.tab();
    ASSERT_EQ(Usuario::foco(), janela.MkEditComp) << Usuario::nomeFoco().toStdString();
    u.tab();
    ASSERT_EQ(Usuario::foco(), janela.bbIncluirParcela) << "one Tab leaves Dt.Competência: " << Usuario::nomeFoco().toStdString();
    EXPECT_EQ(janela.DBGridCP->rowCount(), 0);
    u.enter();
    ASSERT_EQ(janela.DBGridCP->rowCount(), 1) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
    EXPECT_EQ(janela.DBGridCP->item(0, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(janela.DBGridCP->item(0, 2)->text(), QStringLiteral("600,00"));
    EXPECT_EQ(janela.DBGridCP->item(0, 5)->text(), vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    janela.close();
}

} // namespace
} // namespace documento_teste::contas_pagar
