// Company sections: numbered from 1 within their department, the department chosen only by a
// new section and required to exist.
#include "registers/parties/CadastroSimplesTeste.h"

#include "framework/input/TextoControle.h"
#include "framework/input/VinculoCampo.h"
#include "registers/parties/simple/FormSecE.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

// Groups the section tests on CadastroTeste without adding state. A section is identified by its
// department and its number together, so the queries below filter on secedepecod along with the
// number or the description.
class FormSecETest : public CadastroTeste {};

TEST_F(FormSecETest, NumeracaoPorDepartamentoEDepartamentoFixoNaAlteracao)
{
    ExecutarComando(QStringLiteral("insert into depe (depecod, depedes) values (11, 'VAZIO'), (12, 'COM BURACOS')"));
    // The numbers 1, 2 and 5 tell the possible rules apart: filling the gap would give 3, counting
    // the rows would give 4, and the highest number plus one gives 6.
    ExecutarComando(QStringLiteral("insert into sece (secedepecod, sececod, secedes) values (12, 1, 'A'), (12, 2, 'B'), (12, 5, 'C')"));
    QPointer<TFormSecE> j = abrir<TFormSecE>();
    auto *dep = qobject_cast<QLineEdit *>(j->controle(QStringLiteral("DBEdit2")));
    auto *des = qobject_cast<QLineEdit *>(j->controle(QStringLiteral("DBEdit1")));
    QToolButton *lista = j->campoCodigo(QStringLiteral("secedepecod"))->botao;
    // With no record being inserted, the button that lists departments is off. It follows the same
    // rule as the department edit.
    EXPECT_FALSE(lista->isEnabled());

    // Adds a section as a user does. The focus leaves the department before the description is
    // typed, so the code is looked up first. The number is never typed, as the save assigns it.
    auto incluir = [&](const QString &departamento, const QString &descricao) {
        Clicar(j, "tbNovo");
        EXPECT_EQ(j->focusWidget(), dep) << "a new section starts at its department";
        EXPECT_TRUE(lista->isEnabled());
        Digitar(dep, departamento);
        des->setFocus();
        Digitar(des, descricao);
        Clicar(j, "tbGravar");
    };
    // the first section of a department is 1; after 1, 2 and 5 comes 6
    incluir(QStringLiteral("11"), QStringLiteral("PRIMEIRA"));
    EXPECT_EQ(Contar(QStringLiteral("select sececod from sece where secedepecod = 11 and secedes = 'PRIMEIRA'")), 1);
    incluir(QStringLiteral("12"), QStringLiteral("SEXTA"));
    EXPECT_EQ(Contar(QStringLiteral("select sececod from sece where secedepecod = 12 and secedes = 'SEXTA'")), 6);
    // The number given at the save is also in the window's dataset, with no need to search for the
    // record again.
    EXPECT_EQ(j->QueryCadastro.campo(QStringLiteral("sececod")).inteiro(), 6);
    EXPECT_EQ(TextoControle(j->controle(QStringLiteral("EditDepEDes"))), QStringLiteral("COM BURACOS"));

    // an existing section keeps its department
    Clicar(j, "tbAlterar");
    // Three things must agree on an existing section: the binding forces the field read-only, the
    // edit shows it, and the list button, which would be another way to change the department, is
    // off.
    EXPECT_TRUE(VinculoDoControle(dep)->somenteLeituraForcada());
    EXPECT_TRUE(dep->isReadOnly());
    EXPECT_FALSE(lista->isEnabled());
    des->setFocus();
    des->selectAll();
    Digitar(des, QStringLiteral("SEXTA SECAO"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sece where secedepecod = 12 and sececod = 6 and secedes = 'SEXTA SECAO'")), 1);

    // a department that does not exist: the message on the field, nothing saved
    Clicar(j, "tbNovo");
    // The lock belongs to the edit of an existing section and not to the control, so a new section
    // must lift it again.
    EXPECT_FALSE(VinculoDoControle(dep)->somenteLeituraForcada());
    Digitar(dep, QStringLiteral("99"));
    // Queued before the focus moves, because leaving the field with the unknown code 99 is what
    // opens the list. The later OK answers a different dialog, the message of the save.
    resp.responderTecla(Qt::Key_Escape);   // the lookup's list of departments, given up
    des->setFocus();
    Digitar(des, QStringLiteral("ORFA"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Código \"Dep.\" inexistente!"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->focusWidget(), dep);
    // The refusal leaves the insert open with the focus on the department, ready to be corrected.
    EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Insercao);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sece where secedes = 'ORFA'")), 0);
    // Answers the question asked when the window closes with the insert still open.
    resp.responder(QStringLiteral("Não"));
    j->close();
}

TEST_F(FormSecETest, DepartamentoEscolhidoNaLista)
{
    ExecutarComando(QStringLiteral("insert into depe (depecod, depedes) values (21, 'LOGISTICA REVERSA')"));
    QPointer<TFormSecE> j = abrir<TFormSecE>();
    Clicar(j, "tbNovo");
    resp.responderCom(EscolherNaPesquisa(QStringLiteral("LOGISTICA REV")));
    // Choosing from the list must have the same effect as typing: the code goes to the dataset
    // field and the description to EditDepEDes, with no keystroke in the department edit.
    j->campoCodigo(QStringLiteral("secedepecod"))->botao->click();
    EXPECT_EQ(j->QueryCadastro.campo(QStringLiteral("secedepecod")).inteiro(), 21);
    EXPECT_EQ(TextoControle(j->controle(QStringLiteral("EditDepEDes"))), QStringLiteral("LOGISTICA REVERSA"));
    auto *des = j->controle(QStringLiteral("DBEdit1"));
    des->setFocus();
    Digitar(des, QStringLiteral("DEVOLUCOES"));
    Clicar(j, "tbGravar");
    // The query returns the number itself, and it is 1 because department 21 was created without
    // sections.
    EXPECT_EQ(Contar(QStringLiteral("select sececod from sece where secedepecod = 21 and secedes = 'DEVOLUCOES'")), 1);
    delete j;
}

} // namespace
