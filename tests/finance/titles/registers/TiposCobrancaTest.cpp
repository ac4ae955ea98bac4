// Charge types: the card fee the instalment uses, the bank-slip link of the current company
// only, and the deletes that bonuses and instalments forbid (checked again by the database).
#include "finance/titles/registers/RegistroFinanceiroTeste.h"

#include "finance/titles/registers/FormTC.h"
#include "framework/core/Excecao.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// Saves, links and deletes charge types through their window and then checks the rows behind it.
// Three of the five seeded types are each held by one use in a different table, one is free and
// one serves the bank-slip test. A refused action is expected to leave two traces, its message and
// an unchanged table, while an accepted one returns the dataset to Consulta or removes the row.
// The last test also deletes by plain SQL to show that the rule does not depend on the window.
class TiposCobrancaTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // The link test counts rows of company 1 and compares them with those of company 2, so the
        // current company must be fixed before a window opens.
        EmpresaAtual = 1;
        ExecutarComando(QStringLiteral("insert into boleto (bolcod, boldes, bolcodban) values (45101, 'BOLETO BB', 1), (45102, 'BOLETO ITAU', 341) "
                                       "on conflict do nothing"));
        // 45201, 45202 and 45203 are taken up by the three inserts that follow, one table each, so
        // each refusal has a single possible cause.
        ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tctdoc) values (45201, 'TC EM PARCELA', 'DP'), (45202, 'TC EM BONUS', 'DP'), "
                                       "(45203, 'TC EM ITEM', 'DP'), (45204, 'TC LIVRE', 'DP'), (45205, 'TC BOLETO', 'BO') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgtccod) values (1, 45201, 1, 45201) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into pctbon (pctbonpccod, pctbontccod) values (45202, 45202)"));
        ExecutarComando(QStringLiteral("insert into pcib (pcibpctbonpccod, pcibpctbontccod) values (45203, 45203)"));
    }
};

TEST_F(TiposCobrancaTest, TaxaDeCartaoNaParcela)
{
    struct Caso {
        // Text as typed, with a decimal comma; "" leaves the field untouched.
        const char *taxa;
        bool aceita;
    };
    const Caso casos[] = {{"", false}, {"0", false}, {"2,5", true}};
    // One window serves all the cases, so each must end with no insertion pending before tbNovo is
    // clicked again.
    QPointer<TFormTC> j = abrir<TFormTC>();
    int n = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.taxa);
        // A name of its own for each case lets the count by tcdes find only the row this case
        // tried to save.
        const QString nome = QStringLiteral("CARTAO TAXA %1").arg(++n);
        Clicar(j, "tbNovo");
        DigitarNoCadastro(j, "DBEdit1", nome);
        DigitarNoCadastro(j, "DBEdit2", QStringLiteral("POSC"));
        if (*c.taxa) DigitarNoCadastro(j, "DBEdit4", QString::fromLatin1(c.taxa));
        // click() toggles the box as the user would; the 'S' expected below holds only if a new
        // record starts with it clear.
        qobject_cast<QCheckBox *>(j->controle(QStringLiteral("CheckUsaTaxaCartao")))->click();
        if (!c.aceita) resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbGravar");
        if (c.aceita) {
            EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
            // "2,5" must arrive as the number 2.5. The three 'N' flags were never touched, so they
            // are defaults of a new record.
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from tc where tcdes = :0 and tctaxacartao = 2.5 and tc_usa_tctaxacartao_doc = 'S' "
                                            "and tcbaidoc = 'N' and tclancx = 'N' and tccancdoc = 'N' and tccod > 0"),
                             nome),
                      1);
        } else {
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o percentual da taxa de cartão (maior que 0) para este tipo de cobrança."))) << resp.ultimoTexto().toStdString();
            // A refused save leaves the insertion open with what was typed, so the user can
            // correct it.
            EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Insercao);
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from tc where tcdes = :0"), nome), 0);
            // Drops the refused record so that the next case starts a fresh one in the same
            // window.
            j->QueryCadastro.cancelar();
        }
    }
    delete j;
}

TEST_F(TiposCobrancaTest, BoletoDaEmpresaAtual)
{
    // Company 2 has its link before the window opens; the field must nevertheless be empty, since
    // the current company is 1.
    ExecutarComando(QStringLiteral("insert into tbe (tbeempparcod, tbetccod, tbebolcod) values (2, 45205, 45102)"));
    const QString daEmpresa = QStringLiteral("select tbebolcod from tbe where tbetccod = 45205 and tbeempparcod = :0");
    QPointer<TFormTC> j = abrir<TFormTC>();
    MostrarCadastro(j, 45205);
    EXPECT_TRUE(j->EditBolCod->text().isEmpty());
    struct Passo {
        const char *codigo;
        int esperado;   // 0: no row of company 1
    };
    // The steps build on each other: the first creates the link, the second replaces it and the
    // third removes it, giving 1, 1 and 0 rows for company 1. Changing their order would change
    // what is tested.
    for (const Passo &p : {Passo{"45101", 45101}, Passo{"45102", 45102}, Passo{"", 0}}) {
        SCOPED_TRACE(p.codigo);
        Clicar(j, "tbAlterar");
        j->EditBolCod->setFocus();
        // Emptied first, so that the new code replaces the old one instead of being added to it.
        j->EditBolCod->clear();
        if (*p.codigo) Digitar(j->EditBolCod, QString::fromLatin1(p.codigo));
        Clicar(j, "tbGravar");
        EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
        // Counting as well as reading the value shows that 45102 replaced the earlier link and did
        // not become a second row.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tbe where tbetccod = 45205 and tbeempparcod = 1")), p.esperado ? 1 : 0);
        // When the row is gone the query yields no value, which toInt turns into the expected 0.
        EXPECT_EQ(SelecionarValor(daEmpresa, 1).toInt(), p.esperado);
        EXPECT_EQ(j->EditBolCod->text(), p.esperado ? QString::number(p.esperado) : QString());
        EXPECT_EQ(SelecionarValor(daEmpresa, 2).toInt(), 45102) << "the other company keeps its link";
    }
    delete j;
}

TEST_F(TiposCobrancaTest, ExclusaoRecusadaPeloUso)
{
    struct Caso {
        int chave;
        const char *recusa;   // "" = deleted
    };
    const Caso casos[] = {
        {45201, "Exclusão Rejeitada. Tipo de Cobrança está sendo utilizado em Parcelas da Nota Fiscal!"},
        {45202, "Exclusão Rejeitada. Tipo de Cobrança está sendo utilizado em Bônus de Pedidos de Compra!"},
        {45203, "Exclusão Rejeitada. Tipo de Cobrança está sendo utilizado em Itens Bonificados!"},
        {45204, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        resp.limpar();
        QPointer<TFormTC> j = abrir<TFormTC>();
        MostrarCadastro(j, c.chave);
        const bool recusada = *c.recusa != 0;
        // 45204 has an empty recusa, so its box is a question answered with "Sim"; the others show
        // a notice closed with "OK".
        resp.responder(recusada ? QStringLiteral("OK") : QStringLiteral("Sim"));
        Clicar(j, "tbExcluir");
        // One message per attempt, counted from the limpar above.
        ASSERT_EQ(resp.textos().size(), 1);
        if (recusada) {
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.recusa))) << resp.ultimoTexto().toStdString();
        }
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tc where tccod = :0"), c.chave), recusada ? 1 : 0);
        delete j;
    }
    // the database refuses too, whoever deletes (a use that appeared after the window looked)
    try {
        ExecutarComando(QStringLiteral("delete from tc where tccod = 45201"));
        // Reached only when the delete raised nothing.
        ADD_FAILURE() << "deleted a charge type in use";
    } catch (const std::exception &e) {
        // The exception is caught by hand because its text matters: it must name the use that
        // blocks the delete, not merely report a failure.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Parcelas da Nota Fiscal"))) << e.what();
    }
}

} // namespace
