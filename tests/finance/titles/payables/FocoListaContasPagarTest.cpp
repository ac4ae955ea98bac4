// The payables window after a list: a code chosen from the list beside its edit (a click on
// "Codigo", "Sist.") leaves the focus in that edit, never at the top of the window.
#include "ContasPagarTeste.h"

#include "finance/titles/payables/FormCPRPag.h"
#include "framework/session/DireitosMenu.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"

#include <QDialog>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace documento_teste::contas_pagar {
namespace {

// The list answered as the user does: a double click on the row of the code.
std::function<void(QWidget *)> DuploCliqueNoCodigo(const QString &codigo)
{
    return [codigo](QWidget *d) {
        auto *grade = d->findChild<QTableView *>();
        ASSERT_TRUE(grade);
        bool achou = false;
        for (int l = 0; l < grade->model()->rowCount() && !achou; ++l) {
            const QModelIndex i = grade->model()->index(l, 0);
            achou = i.data().toString().trimmed() == codigo;
            if (achou) Usuario(d).duploClique(grade, i);
        }
        EXPECT_TRUE(achou) << codigo.toStdString() << " not listed";
        if (d->isVisible()) static_cast<QDialog *>(d)->reject();
    };
}

class FocoListaContasPagarTest : public BaseJanelaContasPagar {};

TEST_F(FocoListaContasPagarTest, CodigoEscolhidoNaListaFicaComOFoco)
{
    TAberturaPorChave chave(QStringLiteral("formcprpag"));
    TFormCPRPag janela;
    Usuario u(&janela);
    u.atalho('N');
    ASSERT_TRUE(janela.Editando());
    struct Caso {
        const char *botao;
        QLineEdit *edit;
        QString codigo;
    };
    const Caso casos[] = {{"bbPar", janela.EditParCod, QString::number(Fornecedor)}, {"bbConta", janela.EditContaCod, QString::number(ContaDespesa)}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.botao);
        RespondedorDialogos::instancia().responderCom(DuploCliqueNoCodigo(c.codigo));
        u.clicar(QString::fromLatin1(c.botao));
        Usuario::processar();
        EXPECT_EQ(c.edit->text(), c.codigo);
        // the window's focus (offscreen, a closed dialog may leave no window active)
        EXPECT_EQ(janela.focusWidget(), c.edit) << (janela.focusWidget() ? janela.focusWidget()->objectName().toStdString() : std::string());
    }
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));   // typing: closing asks to save
    janela.close();
}

} // namespace
} // namespace documento_teste::contas_pagar
