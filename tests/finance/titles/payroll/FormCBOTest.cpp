/*
 * Exercises the CBO register window through its controls: a duplicate code is refused, a new code
 * is saved, a description is changed and a code used by a job function can't be deleted. The steps
 * share one window and the rows seeded at the start, so their order matters.
 */
#include "registers/parties/CadastroSimplesTeste.h"

#include "finance/titles/payroll/FormCBO.h"

#include <QLineEdit>

namespace {

class FormCBOTest : public CadastroTeste {
protected:
    // Replaces the content of a named control. The ASSERT leaves only this helper when the control
    // isn't found; the calling test goes on.
    static void PreencherCBO(TFormCadastroSimples *j, const char *controle, const QString &texto)
    {
        QWidget *c = j->controle(QString::fromLatin1(controle));
        ASSERT_TRUE(c) << controle;
        c->setFocus();
        if (auto *e = qobject_cast<QLineEdit *>(c)) e->selectAll();
        Digitar(c, texto);
    }
};

TEST_F(FormCBOTest, CodigoDigitadoUnicoEEmUsoNaoSai)
{
    ExecutarComando(QStringLiteral("insert into cbo (cbocod, cbodes) values (252105, 'ADMINISTRADOR'), (142105, 'GERENTE')"));
    // This row makes 142105 a code in use, which the deletion at the end depends on.
    ExecutarComando(QStringLiteral("insert into func (funccod, funcdes, funccbocod) values (4790, 'GERENCIA', 142105)"));
    auto *j = abrir<TFormCBO>();
    Clicar(j, "tbNovo");
    PreencherCBO(j, "DBEditCod", QStringLiteral("252105"));
    PreencherCBO(j, "DBEdit1", QStringLiteral("outro"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Código Brasileiro de Ocupação já cadastrado."))) << resp.ultimoTexto().toStdString();
    // Only the code is retyped: the description "outro" remains from the refused attempt and is
    // stored as 'OUTRO'.
    PreencherCBO(j, "DBEditCod", QStringLiteral("414105"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbo where cbocod = 414105 and cbodes = 'OUTRO'")), 1);

    // a changed description keeps the number and passes the check
    MostrarCadastro(j, 252105);
    Clicar(j, "tbAlterar");
    PreencherCBO(j, "DBEdit1", QStringLiteral("ADMINISTRADOR GERAL"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbo where cbocod = 252105 and cbodes = 'ADMINISTRADOR GERAL'")), 1);

    MostrarCadastro(j, 142105);
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Exclusão Rejeitada. C.B.O está sendo utilizado em Funções!")))
        << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbo where cbocod = 142105")), 1);
    delete j;
}

} // namespace
