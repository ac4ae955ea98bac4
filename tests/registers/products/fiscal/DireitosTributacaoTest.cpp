// The tax windows follow the rights of their menu key: each write action is enabled only with
// its own right (insert, alter, delete; save with insert or alter), and a handler called
// without the right refuses in the system's words and writes nothing.
#include "registers/products/fiscal/FormEstGT.h"
#include "support/DireitosTeste.h"
#include "registers/products/fiscal/FormRegrasTributacao.h"

#include "framework/forms/AcoesProtegidas.h"
#include "framework/session/DireitosMenu.h"
#include "framework/session/Sessao.h"
#include "registers/parties/CadastroTeste.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Opens the two tax windows once for every rights combination in kCasos and compares their enabled
// actions and refusals with the rights granted. abrirComDireitos stores the rights, switches the
// login and opens the window under its menu key; the tests then call the handlers directly and
// read the answer from resp. The special groups test also reads the table through estgt(), to see
// what was really deleted or kept. The company and the login are globals shared with the windows,
// so both have to be set before a window is opened.
constexpr int kEmpresaDireitos = 9811, kProdutoDireitos = 98111;
const QString kLoginDireitos = QStringLiteral("demo");

// Each right alone, the first two together, none and all: six of the eight combinations. The
// single-right cases catch an action tied to the wrong right, which the all and none cases would
// let through.
const CasoDireitos kCasos[] = {
    {true, false, false}, {false, true, false}, {false, false, true}, {true, true, false}, {false, false, false}, {true, true, true},
};

class DireitosTributacaoTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // The test rows are inserted and read back under this company, so it has to be current
        // before a window looks for them.
        EmpresaAtual = kEmpresaDireitos;
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (:0, 'PRODUTO DOS DIREITOS') on conflict do nothing"),
                        kProdutoDireitos);
        ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes) values (7, 'ESPECIAL RJ') on conflict do nothing"));
    }
    void TearDown() override
    {
        CadastroTeste::TearDown();
        // EmpresaAtual is a global and outlives the fixture; left set, it would carry over to
        // later tests in the same process.
        EmpresaAtual = 0;
    }
    // The window made as the menu makes it: under its key, for the login with the case's rights.
    template <class T>
    T *abrirComDireitos(const QString &chave, const CasoDireitos &c)
    {
        // The rights and the login come first because the window is created on the last line.
        // abertura is a named local so that it lives until abrir has returned; an unnamed
        // temporary would be destroyed before the window exists.
        DarDireitos(kLoginDireitos, chave, c);
        UsuarioLogado = kLoginDireitos;
        TAberturaPorChave abertura(chave);
        return abrir<T>();
    }
    // Puts the product's rows into one string, so a single comparison checks both their content
    // and their number: SP, RJ and group 7 give "SPRJ7". string_agg yields null when there are no
    // rows, which coalesce turns into an empty string, and the ordering keeps the result stable.
    static QString estgt()
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(string_agg(estgtufsiglaorig || estgtufsigladest || estgtgtcod, ',' "
                                                         "order by estgtufsiglaorig, estgtufsigladest), '') from estgt "
                                                         "where estgtestempparcod = :0 and estgtestprocod = :1"),
                                          {kEmpresaDireitos, kProdutoDireitos}));
    }
    // Each protected action is enabled exactly when the case grants its right.
    static void conferirAcoes(TFormBase *j, const CasoDireitos &c, int esperadas)
    {
        const TDireitosMenu esperado{c.incluir, c.alterar, c.excluir};
        const auto acoes = j->acoesProtegidas()->acoes();
        // Without the count, an action missing from the protected list would go unnoticed, and an
        // empty list would pass the loop below.
        EXPECT_EQ(acoes.size(), esperadas);
        for (const auto &a : acoes) EXPECT_EQ(SeguraHabilitada(a.objeto), esperado.possui(a.direito)) << a.objeto->objectName().toStdString();
    }
};

TEST_F(DireitosTributacaoTest, GruposEspeciaisSeguemCadaDireito)
{
    for (const CasoDireitos &c : kCasos) {
        SCOPED_TRACE(QStringLiteral("i%1 a%2 e%3").arg(c.incluir).arg(c.alterar).arg(c.excluir).toStdString());
        // An earlier pass may have left the row in place or deleted it, so each pass clears the
        // product and starts again from exactly one row.
        ExecutarComando(QStringLiteral("delete from estgt where estgtestempparcod = :0 and estgtestprocod = :1"),
                        {kEmpresaDireitos, kProdutoDireitos});
        ExecutarComando(QStringLiteral("insert into estgt (estgtestempparcod, estgtestprocod, estgtufsiglaorig, estgtufsigladest, estgtgtcod) "
                                       "values (:0, :1, 'SP', 'RJ', 7)"),
                        {kEmpresaDireitos, kProdutoDireitos});
        // QPointer turns null if the window is destroyed in the meantime, which makes the delete
        // at the end of the pass harmless in that case.
        QPointer<TFormEstGT> j = abrirComDireitos<TFormEstGT>(QStringLiteral("formestgt"), c);
        j->EditAux->setText(QString::number(kProdutoDireitos));
        // The product has to be loaded first: without one the window keeps "&Alterar" disabled
        // whatever the rights are, and the checks below would say nothing about them.
        j->tbBuscarClick();
        ASSERT_EQ(j->DBGridCol->rowCount(), 1);
        EXPECT_EQ(j->tbAlterar->isEnabled(), c.alterar);
        EXPECT_EQ(j->tbExcluir->isEnabled(), c.excluir);

        // "&Alterar" and "&Gravar" without their rights: refused, no editing, nothing written
        const bool gravar = c.incluir || c.alterar;
        if (!c.alterar) {
            resp.responder(QStringLiteral("OK"));
            // The handler is called instead of clicking the button, because click() does nothing
            // on a disabled button and the refusal inside the handler would never run. The reply
            // is queued beforehand since the message appears during the call.
            j->tbAlterarClick();
            EXPECT_TRUE(resp.ultimoTexto().endsWith(MensagemSemDireito(TDireito::Alterar)));
            EXPECT_FALSE(j->editando());
        }
        // Insert alone is enough to save, so the insert-only case skips this block although it
        // went through the refusal above.
        if (!gravar) {
            resp.responder(QStringLiteral("OK"));
            j->tbGravarClick();
            EXPECT_TRUE(resp.ultimoTexto().endsWith(MensagemSemDireito(TDireito::Gravar)));
        }
        // "&Excluir": without the right the rows stay; with it they go after the confirmation
        if (c.excluir) {
            resp.responder(QStringLiteral("Sim"));
            j->tbExcluirClick();
            EXPECT_EQ(estgt(), QString());
        } else {
            resp.responder(QStringLiteral("OK"));
            j->tbExcluirClick();
            EXPECT_TRUE(resp.ultimoTexto().endsWith(MensagemSemDireito(TDireito::Excluir)));
            EXPECT_EQ(estgt(), QStringLiteral("SPRJ7"));
        }
        // Checked after the refusals and the delete, so the enabled state must still match the
        // rights once the handlers have run.
        conferirAcoes(j, c, 3);
        // The global login would otherwise stay at the one whose rights the case restricted.
        UsuarioLogado = QStringLiteral("zorvane");
        delete j;
    }
}

TEST_F(DireitosTributacaoTest, TributacaoPorNcmSoSeAlteraComODireitoDeAlterar)
{
    for (const CasoDireitos &c : kCasos) {
        SCOPED_TRACE(QStringLiteral("i%1 a%2 e%3").arg(c.incluir).arg(c.alterar).arg(c.excluir).toStdString());
        QPointer<TFormTrib> j = abrirComDireitos<TFormTrib>(QStringLiteral("formtrib"), c);
        // both "&Alterar" and "&Gravar" only alter the rules
        for (QToolButton *b : {j->tbAlterar, j->tbGravar}) {
            // Protection is asserted first because, in the cases that grant alter, an unprotected
            // button would be enabled too and pass the next check.
            ASSERT_TRUE(j->acoesProtegidas()->protegida(b)) << b->objectName().toStdString();
            EXPECT_EQ(SeguraHabilitada(b), c.alterar) << b->objectName().toStdString();
        }
        if (!c.alterar) {
            resp.responder(QStringLiteral("OK"));
            j->Alterar();
            EXPECT_TRUE(resp.ultimoTexto().endsWith(MensagemSemDireito(TDireito::Alterar)));
            EXPECT_FALSE(j->emEdicao());
            // Each refusal shows its own message, so a second reply is queued. The save is refused
            // with the words for Alterar, not with those for Gravar.
            resp.responder(QStringLiteral("OK"));
            j->Gravar();
            EXPECT_TRUE(resp.ultimoTexto().endsWith(MensagemSemDireito(TDireito::Alterar)));
        }
        UsuarioLogado = QStringLiteral("zorvane");
        delete j;
    }
}

} // namespace
