// The special tax groups of a product per state pair: one row per pair (the same pair again is
// the row to change, never a second one), the entry checks, and a save that writes only at
// "&Gravar", reports its failure and keeps what was typed.
#include "registers/products/fiscal/EdicaoEstGT.h"
#include "registers/products/fiscal/FormEstGT.h"

#include "framework/core/Excecao.h"
#include "framework/session/Sessao.h"
#include "registers/parties/CadastroTeste.h"
#include "support/Digitacao.h"
#include "support/EscolhaPesquisa.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

constexpr int kEmpresaGT = 9801, kProdutoGT = 98001;

class EdicaoEstGTTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        EmpresaAtual = kEmpresaGT;
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (:0, 'PRODUTO COM GRUPO ESPECIAL') on conflict do nothing"), kProdutoGT);
        ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes) values (7, 'ESPECIAL RJ'), (8, 'ESPECIAL MG') on conflict do nothing"));
    }
    void TearDown() override
    {
        CadastroTeste::TearDown();
        EmpresaAtual = 0;
    }
    static QString estgt()
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(string_agg(estgtufsiglaorig || estgtufsigladest || estgtgtcod, ',' "
                                                         "order by estgtufsiglaorig, estgtufsigladest), '') from estgt "
                                                         "where estgtestempparcod = :0 and estgtestprocod = :1"),
                                          {kEmpresaGT, kProdutoGT}));
    }
    static QString mensagem(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const std::exception &x) {
            return QString::fromUtf8(x.what());
        }
        return {};
    }
};

TEST_F(EdicaoEstGTTest, UmaLinhaPorParDeEstados)
{
    TEdicaoEstGT e;
    e.Abrir(kEmpresaGT, kProdutoGT);
    e.GravarLinha(QStringLiteral("sp"), QStringLiteral("RJ"), QStringLiteral("7"));
    EXPECT_EQ(estgt(), QString());   // nothing before "&Gravar"
    e.Gravar(this);
    EXPECT_EQ(estgt(), QStringLiteral("SPRJ7"));

    TEdicaoEstGT outra;
    outra.Abrir(kEmpresaGT, kProdutoGT);
    ASSERT_EQ(outra.linhas().size(), 1);
    EXPECT_EQ(outra.linhas()[0].gtdes, QStringLiteral("ESPECIAL RJ"));
    // SP→RJ again is the existing row: the window asks "Registro já existente. O que deseja fazer?"
    EXPECT_EQ(outra.IndicePar(QStringLiteral("SP"), QStringLiteral("RJ")), 0);
    outra.GravarLinha(QStringLiteral("SP"), QStringLiteral("RJ"), QStringLiteral("8"));
    outra.GravarLinha(QStringLiteral("SP"), QStringLiteral("MG"), QStringLiteral("8"));
    outra.Gravar(this);
    EXPECT_EQ(estgt(), QStringLiteral("SPMG8,SPRJ8"));

    outra.ExcluirLinha(QStringLiteral("SP"), QStringLiteral("RJ"));
    outra.ExcluirLinha(QStringLiteral("SP"), QStringLiteral("MG"));
    EXPECT_EQ(mensagem([&] { outra.Gravar(this); }), QStringLiteral("Informe ao menos uma Tributação Especial para o Produto: PRODUTO COM GRUPO ESPECIAL"));
    EXPECT_EQ(estgt(), QStringLiteral("SPMG8,SPRJ8"));
    outra.ExcluirTodos(this);
    EXPECT_EQ(estgt(), QString());
}

TEST_F(EdicaoEstGTTest, EntradaConferidaEFalhaRelatada)
{
    TEdicaoEstGT e;
    e.Abrir(kEmpresaGT, kProdutoGT);
    struct Caso {
        const char *origem, *destino, *grupo, *mensagem;
    };
    const Caso casos[] = {
        {"", "RJ", "7", "Informe o Estado de origem."},
        {"SP", "", "7", "Informe o Estado de Destino."},
        {"SP", "RJ", "", "Informe o grupo de tributação."},
        {"XX", "RJ", "7", "Estado XX não cadastrado."},
        {"SP", "RJ", "4444", "Grupo de tributação 4444 não cadastrado."},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(mensagem([&] { e.GravarLinha(QString::fromUtf8(c.origem), QString::fromUtf8(c.destino), QString::fromUtf8(c.grupo)); }),
                  QString::fromUtf8(c.mensagem));
    EXPECT_TRUE(e.linhas().isEmpty());

    // a group deleted meanwhile: the save fails with the database's message, writes nothing and
    // keeps the typed rows for another try
    ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes) values (9, 'TEMPORARIO') on conflict do nothing"));
    e.GravarLinha(QStringLiteral("SP"), QStringLiteral("RJ"), QStringLiteral("7"));
    e.GravarLinha(QStringLiteral("SP"), QStringLiteral("MG"), QStringLiteral("9"));
    ExecutarComando(QStringLiteral("create function estgt_falha_teste() returns trigger language plpgsql as $$ "
                                   "begin if new.estgtgtcod = 9 then raise exception 'grupo 9 recusado'; end if; return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger estgt_falha_teste before insert on estgt for each row execute function estgt_falha_teste()"));
    EXPECT_TRUE(mensagem([&] { e.Gravar(this); }).contains(QStringLiteral("grupo 9 recusado")));
    EXPECT_EQ(estgt(), QString());
    EXPECT_EQ(e.linhas().size(), 2);
    ExecutarComando(QStringLiteral("drop trigger estgt_falha_teste on estgt"));
    e.Gravar(this);
    EXPECT_EQ(estgt(), QStringLiteral("SPMG9,SPRJ7"));
}

TEST_F(EdicaoEstGTTest, JanelaPerguntaPeloParExistente)
{
    QPointer<TFormEstGT> j = abrir<TFormEstGT>();
    EXPECT_FALSE(j->tbAlterar->isEnabled());
    EXPECT_FALSE(j->GroupEntrada->isEnabled());
    j->EditAux->setText(QString::number(kProdutoGT));
    j->tbBuscar->click();
    EXPECT_EQ(j->EditProDes->text(), QStringLiteral("PRODUTO COM GRUPO ESPECIAL"));
    j->tbAlterar->click();
    ASSERT_TRUE(j->editando());
    EXPECT_FALSE(j->tbSair->isEnabled());

    // an empty group is refused, the row is not added
    j->Edit1->setText(QStringLiteral("SP"));
    j->Edit2->setText(QStringLiteral("RJ"));
    resp.responder(QStringLiteral("OK"));
    j->GravarLinha();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o grupo de tributação.")));
    Reativar(j);
    j->Edit3->setText(QStringLiteral("7"));
    j->GravarLinha();
    EXPECT_EQ(j->DBGridCol->rowCount(), 1);
    EXPECT_EQ(estgt(), QString());
    j->tbGravarClick();
    EXPECT_EQ(estgt(), QStringLiteral("SPRJ7"));
    EXPECT_FALSE(j->editando());
    EXPECT_TRUE(j->tbExcluir->isEnabled());

    // SP→RJ again asks; "Alterar" loads its group into the entry line
    j->tbAlterar->click();
    j->Edit1->setText(QStringLiteral("SP"));
    j->Edit2->setText(QStringLiteral("RJ"));
    resp.responder(QStringLiteral("Alterar"));
    j->VerificarParExistente();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Registro já existente. O que deseja fazer?")));
    EXPECT_EQ(j->Edit3->text(), QStringLiteral("7"));
    Reativar(j);
    j->Edit3->setText(QStringLiteral("8"));
    j->GravarLinha();
    EXPECT_EQ(j->DBGridCol->rowCount(), 1);
    j->tbGravarClick();
    EXPECT_EQ(estgt(), QStringLiteral("SPRJ8"));

    // "&Excluir" removes every row of the product after the confirmation
    resp.responder(QStringLiteral("Sim"));
    j->tbExcluir->click();
    EXPECT_EQ(estgt(), QString());
    EXPECT_EQ(j->DBGridCol->rowCount(), 0);
    delete j;
}

// "A&juda" and F1 open the window's help topic.
TEST_F(EdicaoEstGTTest, AjudaDaJanela)
{
    QPointer<TFormEstGT> j = abrir<TFormEstGT>();
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbAjuda");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Ajuda não disponível para o tópico 71."))) << resp.ultimoTexto().toStdString();
    delete j;
}

// The states are looked up in uf: a state not found, the list button or a space lists them.
TEST_F(EdicaoEstGTTest, EstadosComListaDeUF)
{
    ExecutarComando(QStringLiteral("insert into uf (ufsigla) values ('SP'), ('RJ'), ('MG') on conflict do nothing"));
    QPointer<TFormEstGT> j = abrir<TFormEstGT>();
    j->EditAux->setText(QString::number(kProdutoGT));
    j->tbBuscar->click();
    j->tbAlterar->click();
    ASSERT_TRUE(j->editando());
    Reativar(j);

    // a state not found opens the list on leaving it
    j->Edit1->setFocus();
    QTest::keyClicks(j->Edit1, QStringLiteral("xx"));
    EXPECT_EQ(j->Edit1->text(), QStringLiteral("XX"));
    resp.responderCom(EscolherNaLista(QStringLiteral("SP"), 0));
    j->Edit2->setFocus();
    EXPECT_EQ(j->Edit1->text(), QStringLiteral("SP"));
    Reativar(j);

    // digits are refused; a space opens the list
    j->Edit2->setFocus();
    QTest::keyClicks(j->Edit2, QStringLiteral("1"));
    EXPECT_EQ(j->Edit2->text(), QString());
    resp.responderCom(EscolherNaLista(QStringLiteral("RJ"), 0));
    QTest::keyClick(j->Edit2, Qt::Key_Space);
    QApplication::processEvents();   // the list opens once the key is handled
    EXPECT_EQ(j->Edit2->text(), QStringLiteral("RJ"));
    Reativar(j);

    // the list button
    resp.responderCom(EscolherNaLista(QStringLiteral("MG"), 0));
    j->findChild<QToolButton *>(QStringLiteral("bbUFDest"))->click();
    EXPECT_EQ(j->Edit2->text(), QStringLiteral("MG"));
    EXPECT_EQ(resp.naoEsperados(), 0);
    delete j;
}

} // namespace
