// Cash boxes and banks: the bank data a bank box needs, the six-digit last cheque, the first
// closing of a new box written with it (and only then), the delete a movement forbids, and the
// bank code typed once.
#include "finance/titles/registers/RegistroFinanceiroTeste.h"

#include "finance/titles/registers/FormCx.h"
#include "finance/titles/registers/TipoCaixa.h"

#include <QLineEdit>

namespace {

// Exercises the cash-box and bank windows by typing records, pressing the toolbar buttons and
// counting rows in cx, cxf and ban afterwards. SetUp fixes the current company and user and seeds
// one box with a movement and one without, which the delete test compares. A refused save leaves
// the record in insertion, so the tests cancel it before going on. Expected messages need their
// answer queued in resp before the click.
class CaixasBancosTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // The company and user are never typed in the tests. The counts look for 1 in cxempparcod
        // and cxffunparcod, so these two values have to match them.
        EmpresaAtual = 1;
        ParceiroUsuarioLogado = 1;
        ExecutarComando(QStringLiteral("insert into ban (bancod, bandes) values (45001, 'BANCO TESTE') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (45601, 1, 'CAIXA COM MOVIMENTO', 'CAIXA'), "
                                       "(45602, 1, 'CAIXA SEM MOVIMENTO', 'CAIXA') on conflict do nothing"));
        // The movement belongs to 45601 only, which is the one difference that matters between the
        // two boxes.
        ExecutarComando(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod) values (1, 45601, 45601) on conflict do nothing"));
    }
    // Sets the dataset field directly instead of using a control of the window, so a test can
    // store any text as the type.
    static void Tipo(TFormCadastroSimples *j, const QString &tipo)
    {
        j->QueryCadastro.campo(QStringLiteral("cxtipo")).definirValor(tipo);
    }
};

// Case does not matter, and a text that is not recognised, or a null one, falls back to Caixa.
TEST_F(CaixasBancosTest, TextoParaTipo)
{
    EXPECT_EQ(TextoParaTipoCaixa(QStringLiteral("banco")), TipoCaixa::Banco);
    EXPECT_EQ(TextoParaTipoCaixa(QStringLiteral("Temporario")), TipoCaixa::Temporario);
    EXPECT_EQ(TextoParaTipoCaixa(QStringLiteral("TRANSITORIO")), TipoCaixa::Caixa);
    EXPECT_EQ(TextoParaTipoCaixa(QString()), TipoCaixa::Caixa);
}

TEST_F(CaixasBancosTest, RegrasDaGravacao)
{
    struct Caso {
        const char *nome, *tipo, *banco, *agencia, *conta, *cheque;
        const char *recusa;   // "" = saved
    };
    // The first three rows are bank boxes that each lack one item. "12345" is refused on a plain
    // box, so the cheque rule does not depend on the type, and "012345" passes because its leading
    // zero counts as a digit. "TRANSITORIO" is saved with no bank data, in line with its fallback
    // to Caixa.
    const Caso casos[] = {
        {"BANCO SEM AGENCIA", "BANCO", "45001", "", "123", "", "Informe a agência."},
        {"BANCO SEM BANCO", "BANCO", "", "1", "123", "", "Informe o banco."},
        {"BANCO SEM CONTA", "BANCO", "45001", "1", "", "", "Informe a conta corrente."},
        {"CHEQUE CURTO", "CAIXA", "", "", "", "12345", "O Cheque deve ter 6 dígitos"},
        {"CHEQUE COM ZERO", "BANCO", "45001", "1234", "998", "012345", ""},
        {"TRANSITORIO", "TRANSITORIO", "", "", "", "", ""},
    };
    QPointer<TFormCx> j = abrir<TFormCx>();
    // Yesterday is taken from the database, so the comparison follows the server's date and not
    // that of the machine running the test.
    const QDate ontem = SelecionarValor(QStringLiteral("select current_date - 1")).toDate();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString nome = QString::fromLatin1(c.nome);
        Clicar(j, "tbNovo");
        DigitarNoCadastro(j, "DBEditDes", nome);
        Tipo(j, QString::fromLatin1(c.tipo));
        // Empty columns are not typed at all, so those fields stay as the new record left them.
        if (*c.banco) DigitarNoCadastro(j, "DBEditBanCod", QString::fromLatin1(c.banco));
        if (*c.agencia) DigitarNoCadastro(j, "DBEditAg", QString::fromLatin1(c.agencia));
        if (*c.conta) DigitarNoCadastro(j, "DBEditCc", QString::fromLatin1(c.conta));
        if (*c.cheque) DigitarNoCadastro(j, "DBEditCheque", QString::fromLatin1(c.cheque));
        const bool recusa = *c.recusa != 0;
        if (recusa) resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbGravar");
        if (recusa) {
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.recusa))) << resp.ultimoTexto().toStdString();
            EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Insercao);
            // The same window serves every case, so the refused record has to be dropped before
            // the next tbNovo.
            j->QueryCadastro.cancelar();
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from cx where cxdes = :0"), nome), 0);
            continue;
        }
        ASSERT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
        // No code was typed, so it is read from the dataset after the save and used to find the
        // rows.
        const int codigo = j->QueryCadastro.campo(QStringLiteral("cxcod")).inteiro();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cx where cxcod = :0 and cxdes = :1 and cxempparcod = 1 and cxsta = 'A'"),
                         QVariantList{codigo, nome}),
                  1);
        // The first closing is dated the day before the save and carries the logged user. The cast
        // to date drops any time of day from the comparison.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxf where cxfcxcod = :0 and cxfcxempparcod = 1 and cxfdfech::date = :1 and cxffunparcod = 1"),
                         QVariantList{codigo, ontem}),
                  1);
        // saved again: no second closing
        Clicar(j, "tbAlterar");
        DigitarNoCadastro(j, "DBEditContaContabil", QStringLiteral("1.1"));
        Clicar(j, "tbGravar");
        EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxf where cxfcxcod = :0"), codigo), 1);
    }
    // refused saves left no closing behind
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxf left join cx on cxcod = cxfcxcod where cxcod is null")), 0);
    delete j;
}

TEST_F(CaixasBancosTest, ExclusaoDeCaixaComMovimento)
{
    for (const int caixa : {45601, 45602}) {
        SCOPED_TRACE(caixa);
        // Clears what the previous round left, so an old message cannot satisfy the check on the
        // last text.
        resp.limpar();
        QPointer<TFormCx> j = abrir<TFormCx>();
        MostrarCadastro(j, caixa);
        const bool recusada = caixa == 45601;
        // The box with a movement only gets a notice to acknowledge, while the other asks for a
        // confirmation.
        resp.responder(recusada ? QStringLiteral("OK") : QStringLiteral("Sim"));
        Clicar(j, "tbExcluir");
        if (recusada) {
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Esse caixa não pode ser excluído pois possui movimentos.")))
                << resp.ultimoTexto().toStdString();
        }
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cx where cxcod = :0"), caixa), recusada ? 1 : 0);
        delete j;
    }
}

// Types code 450 twice; the first save has to succeed for the second to be refused.
TEST_F(CaixasBancosTest, CodigoDoBancoUmaVez)
{
    QPointer<TFormBan> j = abrir<TFormBan>();
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        Clicar(j, "tbNovo");
        DigitarNoCadastro(j, "DBEdit2", QStringLiteral("450"));
        DigitarNoCadastro(j, "DBEdit1", QStringLiteral("banco %1").arg(vez));
        if (vez == 2) resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbGravar");
        if (vez == 2) {
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Código do Banco já cadastrado."))) << resp.ultimoTexto().toStdString();
            j->QueryCadastro.cancelar();
        }
    }
    // The description was typed in small letters and is expected in capitals. Finding 'BANCO 1'
    // also shows that the refused second record did not overwrite the first.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from ban where bancod = 450 and bandes = 'BANCO 1'")), 1);
    MostrarCadastro(j, 450);
    Clicar(j, "tbExcluir");   // asks nothing, deletes nothing
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from ban where bancod = 450")), 1);
    delete j;
}

} // namespace
