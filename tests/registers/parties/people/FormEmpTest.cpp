// The company register: a new company with its number series in the same save, the head
// office rules, codes checked at save, a failed save, and the delete of the company role.
#include "registers/parties/PapeisTeste.h"

#include "registers/parties/people/FormEmp.h"
#include "registers/parties/people/SequenciasEmpresa.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

class FormEmpTest : public PapeisTeste {
protected:
    void SetUp() override
    {
        PapeisTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into pais (paiscod, paisdes) values (1058, 'BRASIL') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into regtrib (regtribcod, regtribdes) values (3, 'REGIME NORMAL') on conflict do nothing"));
        ExecutarComando(QStringLiteral("update mun set muncodibge = 3550308 where muncod = 3550308 and muncodibge is null"));
        ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (27499, 'MUNICIPIO SEM IBGE', 'SP') on conflict do nothing"));
    }
    void novaEmpresa(TFormEmp *j, const QString &cnpj, const QString &nome)
    {
        Clicar(j, "tbNovo");
        Preencher(j->DBEditParCNPJCPF, cnpj, j->DBEditParDes);
        Preencher(j->DBEditParDes, nome, j->DBEditParFan);
        Preencher(j->DBEditParFan, QStringLiteral("FANTASIA PROPRIA"), j->DBEditParIERG);
        Preencher(j->DBEditParIERG, QStringLiteral("ISENTO"), j->DBEditParDes);
        Preencher(j->findChild<QLineEdit *>(QStringLiteral("DBEditParRua")), QStringLiteral("RUA DA EMPRESA 10"), j->DBEditParDes);
        Preencher(j->findChild<QLineEdit *>(QStringLiteral("DBEditParBai")), QStringLiteral("CENTRO"), j->DBEditParDes);
        Preencher(j->findChild<QLineEdit *>(QStringLiteral("DBEditParCEP")), QStringLiteral("01001000"), j->DBEditParDes);
        Preencher(j->DBEditParMunCod, QStringLiteral("3550308"), j->DBEditParDes);
        Preencher(j->DBEditParPaisCod, QStringLiteral("1058"), j->DBEditParDes);
        Preencher(j->DBEditRegTrib, QStringLiteral("3"), j->DBEditParDes);
    }
};

TEST_F(FormEmpTest, NovaEmpresaComSuasSeries)
{
    QPointer<TFormEmp> j = abrir<TFormEmp>();
    novaEmpresa(j, QStringLiteral("44555666000181"), QStringLiteral("FILIAL NOVA LTDA"));
    EXPECT_EQ(j->DBComboStatus->currentText(), QStringLiteral("Filial")) << "a new company is a branch";
    EXPECT_TRUE(j->PanelMatriz->isVisibleTo(j));
    EXPECT_EQ(j->EditPais->text(), QStringLiteral("BRASIL"));
    Preencher(j->DBEditMatriz, QStringLiteral("700"), j->DBEditParDes);
    EXPECT_EQ(j->EditMatriz->text(), QStringLiteral("EMPRESA"));
    Clicar(j, "tbGravar");
    ASSERT_EQ(j->estadoAtual, tetConsulta) << resp.ultimoTexto().toStdString();
    const int codigo = j->DM->Codigo();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par join emp on empparcod = parcod where parcod = :0 and parcnpjcpf = '44555666000181' "
                                    "and parfan = 'FANTASIA PROPRIA' and empsta = 'F' and empmatrizempparcod = 700 and empregtribcod = 3"),
                     codigo),
              1)
        << "a company keeps its own trade name";
    EXPECT_TRUE(SequenciasEmpresaExistem(codigo));
    EXPECT_EQ(ProximoNumeroEmpresa(TSerieEmpresa::PedidoVenda, codigo), 1);
    EXPECT_EQ(ProximoNumeroEmpresa(TSerieEmpresa::Titulo, codigo), 1);
    EXPECT_EQ(ProximoNumeroEmpresa(TSerieEmpresa::PedidoCompra, codigo), 1);

    // editing the company leaves its series where they are; head office clears the branch link
    Clicar(j, "tbAlterar");
    j->DBComboStatus->setFocus();
    QTest::keyClick(j->DBComboStatus, Qt::Key_Up);   // "Matriz", as the user picks it
    EXPECT_EQ(j->DBComboStatus->currentText(), QStringLiteral("Matriz"));
    EXPECT_FALSE(j->PanelMatriz->isVisibleTo(j));
    Clicar(j, "tbGravar");
    ASSERT_EQ(j->estadoAtual, tetConsulta) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from emp where empparcod = :0 and empsta = 'M' and empmatrizempparcod is null"), codigo), 1);
    EXPECT_EQ(ProximoNumeroEmpresa(TSerieEmpresa::PedidoVenda, codigo), 2);
    delete j;
}

TEST_F(FormEmpTest, RecusasNaGravacao)
{
    QPointer<TFormEmp> j = abrir<TFormEmp>();
    // a CPF is no company document
    Clicar(j, "tbNovo");
    resp.responder(QStringLiteral("OK"));
    Preencher(j->DBEditParCNPJCPF, QStringLiteral("27010000840"), j->DBEditParDes);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe um CNPJ válido."))) << resp.ultimoTexto().toStdString();
    resp.limpar();
    delete j;

    j = abrir<TFormEmp>();
    const int antes = Contar(QStringLiteral("select count(*) from par"));
    novaEmpresa(j, QStringLiteral("11444777000161"), QStringLiteral("EMPRESA RECUSADA"));
    struct Caso {
        const char *nome;
        std::function<void()> preparar;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"sem inscrição estadual", [&] { Preencher(j->DBEditParIERG, QString(), j->DBEditParDes); },
         "É obrigatório o preenchimento do campo \"Inscrição Estadual\""},
        // what every NF-e of the company carries as its issuer's address
        {"sem endereço", [&] {
             Preencher(j->DBEditParIERG, QStringLiteral("ISENTO"), j->DBEditParDes);
             Preencher(j->findChild<QLineEdit *>(QStringLiteral("DBEditParRua")), QString(), j->DBEditParDes);
         },
         "É obrigatório o preenchimento do campo \"Endereço\""},
        {"sem bairro", [&] {
             Preencher(j->findChild<QLineEdit *>(QStringLiteral("DBEditParRua")), QStringLiteral("RUA DA EMPRESA 10"), j->DBEditParDes);
             Preencher(j->findChild<QLineEdit *>(QStringLiteral("DBEditParBai")), QString(), j->DBEditParDes);
         },
         "É obrigatório o preenchimento do campo \"Bairro\""},
        {"sem CEP", [&] {
             Preencher(j->findChild<QLineEdit *>(QStringLiteral("DBEditParBai")), QStringLiteral("CENTRO"), j->DBEditParDes);
             Preencher(j->findChild<QLineEdit *>(QStringLiteral("DBEditParCEP")), QString(), j->DBEditParDes);
         },
         "É obrigatório o preenchimento do campo \"CEP\""},
        {"município sem código do IBGE", [&] {
             Preencher(j->findChild<QLineEdit *>(QStringLiteral("DBEditParCEP")), QStringLiteral("01001000"), j->DBEditParDes);
             Preencher(j->DBEditParMunCod, QStringLiteral("27499"), j->DBEditParDes);
         },
         "Município sem código do IBGE. Informe o código do IBGE no cadastro de municípios."},
        {"regime que não existe", [&] {
             Preencher(j->DBEditParMunCod, QStringLiteral("3550308"), j->DBEditParDes);
             j->DM->QPapel.campo(QStringLiteral("empregtribcod")).definirValor(99);
         },
         "Código \"Regime Tributário\" inexistente!"},
        {"ela mesma como matriz", [&] {
             j->DM->QPapel.campo(QStringLiteral("empregtribcod")).definirValor(3);
             j->DM->QPapel.campo(QStringLiteral("empmatrizempparcod")).definirValor(987001);
         },
         "Código \"Matriz\" inexistente!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbGravar");
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))) << resp.ultimoTexto().toStdString();
        EXPECT_EQ(j->estadoAtual, tetInsercao);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from par")), antes);
    }
    // a failure while writing (the database refuses the company row): nothing stays, no series
    ExecutarComando(QStringLiteral("create or replace function f_teste_falha_emp() returns trigger language plpgsql as $$ "
                                   "begin raise exception 'falha de teste na empresa'; end; $$"));
    ExecutarComando(QStringLiteral("create trigger teste_falha_emp before insert on emp for each row execute function f_teste_falha_emp()"));
    j->DM->QPapel.campo(QStringLiteral("empmatrizempparcod")).limpar();
    const int proximo = Contar(QStringLiteral("select last_value from seq_par")) + 1;
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    ExecutarComando(QStringLiteral("drop trigger teste_falha_emp on emp"));
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("falha de teste na empresa"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->estadoAtual, tetInsercao);
    EXPECT_EQ(j->DBEditParDes->text(), QStringLiteral("EMPRESA RECUSADA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par")), antes);
    for (int c = proximo; c < proximo + 3; ++c) EXPECT_FALSE(SequenciasEmpresaExistem(c));
    // the same record then goes in with its series
    Clicar(j, "tbGravar");
    ASSERT_EQ(j->estadoAtual, tetConsulta) << resp.ultimoTexto().toStdString();
    EXPECT_TRUE(SequenciasEmpresaExistem(j->DM->Codigo()));
    delete j;
}

TEST_F(FormEmpTest, ExclusaoDaEmpresa)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (27401, 'EMPRESA COM FUNCIONARIO', 'X'), "
                                   "(27402, 'EMPRESA SEM USO', 'X'), (27403, 'FUNC', 'FUNC') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod, empsta) values (27401, 'F'), (27402, 'F')"));
    ExecutarComando(QStringLiteral("insert into fun (funparcod, funempparcod) values (27403, 27401)"));
    QPointer<TFormEmp> j = abrir<TFormEmp>();
    MostrarRegistro(j, 27401);
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Exclusão Rejeitada. Empresa está sendo utilizada em Funcionários!")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from emp where empparcod = 27401")), 1);

    MostrarRegistro(j, 27402);
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("tem certeza que deseja excluir a Empresa"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from emp where empparcod = 27402")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = 27402")), 1) << "the party stays";
    delete j;
}

} // namespace
