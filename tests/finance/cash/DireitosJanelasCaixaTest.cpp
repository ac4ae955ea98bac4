// Rights on the cash windows for a login that holds only some of them: each write action of
// the manual cash entries and of the bordereaux follows its own right whatever the window's
// state logic enables, and an action refused in its handler (as a shortcut would call it)
// shows the refusal and writes nothing.
#include "LivroCaixaTeste.h"
#include "support/DireitosTeste.h"

#include "finance/cash/FormBorDoc.h"
#include "finance/cash/FormLancCXMV.h"
#include "finance/cash/LancamentoCaixa.h"
#include "framework/forms/AcoesProtegidas.h"
#include "framework/session/DireitosMenu.h"
#include "support/RespondedorDialogos.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace livro_caixa_teste::direitos {

namespace {

const QString kLogin = QStringLiteral("demo");
// This code and the next are repeated as literals in the SQL of SetUp; change both places
// together.
constexpr int ContaDespesa = 7692;
constexpr int CentroCusto = 7690;

using Caso = CasoDireitos;

// Each right alone, one pair and none at all, not all eight combinations. The case without rights
// goes through every refusal of both tests.
const Caso kCasos[] = {{true, false, false}, {false, true, false}, {false, false, true}, {true, true, false}, {false, false, false}};

// Names the case in a failure, for instance "formlanccx i1 a0 e0" for a login that may only
// include.
std::string Rotulo(const QString &chave, const Caso &c)
{
    return QStringLiteral("%1 i%2 a%3 e%4").arg(chave).arg(c.incluir).arg(c.alterar).arg(c.excluir).toStdString();
}

// Prepares the account and cost centre as the usual user; each test then switches to the
// restricted login. Rights are granted per case and removed at the end.
class DireitosJanelasCaixaTest : public BaseLivroCaixa {
protected:
    void SetUp() override
    {
        BaseLivroCaixa::SetUp();
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("zorvane");
        // Both inserts skip existing rows, so the set-up can run before each test without
        // clashing.
        for (const char *sql : {
                 "insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id)"
                 " values (7692, 'DESPESA LANC', '9.2', 'D', 'A', 'A', 0) on conflict do nothing",
                 "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (7690, 'CENTRO LANC', 0) on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(sql));
    }
    void TearDown() override
    {
        // The tests end logged in as the restricted user, so the usual one is put back before the
        // clean-up. This also runs when a test stopped at a fatal assertion.
        UsuarioLogado = QStringLiteral("zorvane");
        ExecutarComando(QStringLiteral("delete from priv where privusulogin = :0"), kLogin);
        RespondedorDialogos::instancia().limpar();
        BaseLivroCaixa::TearDown();
    }

    // Emits the button's click past its disabled state, as a key bound to the handler would;
    // true when the refusal of the right was shown.
    static ::testing::AssertionResult Recusa(QPushButton *b, TDireito direito)
    {
        auto &resp = RespondedorDialogos::instancia();
        resp.limpar();
        // More answers than needed: if the action wrongly goes ahead and opens further dialogs,
        // Escape closes them and the test fails instead of hanging. Success still needs exactly
        // one text shown.
        for (int i = 0; i < 4; ++i) resp.responderTecla(Qt::Key_Escape);
        ChamarAcao(b);
        const QStringList textos = resp.textos();
        if (textos.size() == 1 && textos.front().contains(MensagemSemDireito(direito))) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << b->objectName().toStdString() << " showed: " << textos.join(QStringLiteral(" | ")).toStdString();
    }

    // Counts both boxes, so that an entry written to the wrong one is noticed too.
    static int Movimentos()
    {
        return SelecionarValor(QStringLiteral("select count(*) from cxmv where cxmvcxcod in (:0, :1)"), {CaixaA, CaixaB}).toInt();
    }
};

// One entry of 30 is opened under each set of rights. Every case checks what is enabled, then
// forces the refused actions, then performs what the rights allow, so a right that blocks too much
// fails as well.
TEST_F(DireitosJanelasCaixaTest, LancamentoDeCaixaSegueCadaDireito)
{
    TLancamentoManual l;
    l.empresa = Empresa;
    l.tipoMovimento = 1;
    l.documento = QStringLiteral("DIR1");
    l.caixa = CaixaB;
    l.valor = D("30");
    l.conta = ContaDespesa;
    l.centroCusto = CentroCusto;
    l.conciliacao = Dia(5);
    // Recorded before the login changes, so its creation does not depend on the rights under test.
    const int codigo = TLancamentoCaixa().Gravar(l);
    const QString chave = QStringLiteral("formlanccx");
    UsuarioLogado = kLogin;
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(Rotulo(chave, c));
        // The rights have to be in place before the window is created for the new login's case.
        DarDireitos(kLogin, chave, c);
        auto *w = new TFormLancCXMV;
        w->show();
        QCoreApplication::processEvents();
        w->AbrirMovimento(Empresa, codigo);
        // the window's own state logic, held by the rights
        EXPECT_EQ(w->bbNovo->isEnabled(), c.incluir);
        EXPECT_EQ(w->bbAlterar->isEnabled(), c.alterar);
        EXPECT_EQ(w->bbEstornar->isEnabled(), c.excluir);
        const TDireitosMenu direitos{c.incluir, c.alterar, c.excluir};
        int vistas = 0;
        // Walks the registered actions rather than a list of buttons, so an action registered
        // later is checked as well.
        for (const auto &a : w->acoesProtegidas()->acoes()) {
            ++vistas;
            EXPECT_EQ(SeguraHabilitada(a.objeto), direitos.possui(a.direito)) << a.objeto->objectName().toStdString();
        }
        // Without this count an empty registry would let the loop above pass with nothing checked.
        EXPECT_EQ(vistas, 4);
        // Opens the entry again so that the refusals start from the plain view of it, whatever the
        // checks above did to the buttons.
        w->AbrirMovimento(Empresa, codigo);

        // Read in every case, because the cases that may include leave one more entry behind.
        const int antes = Movimentos();
        if (!c.incluir) {
            EXPECT_TRUE(Recusa(w->bbNovo, TDireito::Incluir));
            EXPECT_EQ(w->EstadoAtual(), TFormLancCXMV::Estado::Consulta);
        }
        if (!c.alterar) {
            EXPECT_TRUE(Recusa(w->bbAlterar, TDireito::Alterar));
            EXPECT_EQ(w->EstadoAtual(), TFormLancCXMV::Estado::Consulta);
        }
        if (!c.excluir) {
            EXPECT_TRUE(Recusa(w->bbEstornar, TDireito::Excluir));
            // The entry keeps its status "B", so the refused reversal did not touch it.
            EXPECT_EQ(Status(codigo), QStringLiteral("B"));
        }
        // Saving serves both a new entry and a change, so it is refused only when both rights are
        // missing.
        if (!c.incluir && !c.alterar) {
            EXPECT_TRUE(Recusa(w->bbGravar, TDireito::Gravar));
        }
        EXPECT_EQ(Movimentos(), antes);

        // what the right allows still runs: a new entry, or a change of the shown one
        if (c.incluir) {
            w->Novo();
            ASSERT_EQ(w->EstadoAtual(), TFormLancCXMV::Estado::Inclusao);
            w->EditCxCod->setText(QString::number(CaixaB));
            w->EditTcxmvCod->setText(QStringLiteral("1"));
            w->EditContaCod->setText(QString::number(ContaDespesa));
            w->EditCcCod->setText(QString::number(CentroCusto));
            w->EditValor->setText(QStringLiteral("5"));
            w->DTPConc->setDate(Dia(6));
            EXPECT_TRUE(w->Gravar());
            EXPECT_EQ(Movimentos(), antes + 1);
        } else if (c.alterar) {
            w->AbrirMovimento(Empresa, codigo);
            ASSERT_TRUE(w->Alterar());
            w->EditValor->setText(QStringLiteral("31"));
            EXPECT_TRUE(w->Gravar());
            // Reads the entry back from the database: 30 became 31. Later cases then find 31,
            // which none of their checks looks at.
            EXPECT_EQ(TLancamentoCaixa().Carregar(Empresa, codigo).valor, D("31"));
        }
        RespondedorDialogos::instancia().limpar();
        delete w;
    }
}

// The same pattern for the bordereaux, where nothing is created or deleted: only the refusals are
// run, and the row count must stay as it was.
TEST_F(DireitosJanelasCaixaTest, BorderoSegueCadaDireito)
{
    const QString chave = QStringLiteral("formbordero");
    UsuarioLogado = kLogin;
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(Rotulo(chave, c));
        DarDireitos(kLogin, chave, c);
        TFormBorDoc *w = nullptr;
        {
            // The block ends right after the construction, so the key is set only while the window
            // is being created.
            TAberturaPorChave abertura(chave);
            w = new TFormBorDoc;
        }
        w->show();
        QCoreApplication::processEvents();
        const TDireitosMenu direitos{c.incluir, c.alterar, c.excluir};
        // a bordereau is created or deleted, never altered
        for (const auto &a : w->acoesProtegidas()->acoes()) {
            EXPECT_NE(a.direito, TDireito::Alterar) << a.objeto->objectName().toStdString();
            EXPECT_EQ(SeguraHabilitada(a.objeto), direitos.possui(a.direito)) << a.objeto->objectName().toStdString();
        }
        EXPECT_EQ(w->acoesProtegidas()->acoes().size(), 3);
        const int borderos = SelecionarValor(QStringLiteral("select count(*) from bordero")).toInt();
        if (!c.incluir) {
            EXPECT_TRUE(Recusa(w->tbNovo, TDireito::Incluir));
            // The refused Novo must not open the bordereau for input, so the selection stays
            // disabled.
            EXPECT_FALSE(w->bbSelecionar->isEnabled());
            // Saving here can only mean creating, so the refusal names the right to include,
            // unlike the cash entry window, which has a right of its own for saving.
            EXPECT_TRUE(Recusa(w->tbGravar, TDireito::Incluir));
        }
        if (!c.excluir) {
            EXPECT_TRUE(Recusa(w->tbExcluir, TDireito::Excluir));
        }
        // Compared after all forced clicks, so one count covers the refusals of both rights.
        EXPECT_EQ(SelecionarValor(QStringLiteral("select count(*) from bordero")).toInt(), borderos);
        RespondedorDialogos::instancia().limpar();
        delete w;
    }
}

} // namespace

} // namespace livro_caixa_teste::direitos
