// Purchases, transfers, prices and production on the demo, walked by keys and clicks as a new
// user walks them: a branch transfer that moves the physical stock and waits blocked at the
// receiving branch until its entry update releases it.
#include "EstradaTeste.h"

#include "purchasing/entry/FormAtuEntr.h"
#include "shell/DespachoRotinas.h"
#include "stock/transfers/FormTransfEstoque.h"
#include "support/JanelaTeste.h"
#include "support/EscolhaPesquisa.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

class ComprasDemonstracaoTest : public EstradaTeste {
protected:
    static constexpr int Filial = 2701;
    static constexpr int Produto = 90104;

    struct EstoqueEmpresa {
        Decimal fisico, bloqueado;
    };
    static EstoqueEmpresa EstoqueDe(int empresa, int produto)
    {
        return {Numero(QStringLiteral("select coalesce(estqtde, 0) from est where estempparcod = :0 and estprocod = :1"), {empresa, produto}),
                Numero(QStringLiteral("select coalesce(estqtdebloq, 0) from est where estempparcod = :0 and estprocod = :1"), {empresa, produto})};
    }
    // The code typed in the focused field, then Tab.
    static void CodigoETab(Usuario &u, const QString &controle, const QString &codigo)
    {
        ASSERT_TRUE(u.preencher(controle, codigo));
        u.tab();
    }
};

// 3 units of 90104 sent from company 1 to the Campinas branch: they leave 1's stock, wait
// blocked at 2701 and the message says so; at 2701 the entry update releases them.
TEST_F(ComprasDemonstracaoTest, TransferenciaMoveEstoqueELiberacaoDesbloqueia)
{
    ASSERT_GT(Contar(QStringLiteral("select count(*) from emp where empparcod = :0"), Filial), 0);
    auto &r = RespondedorDialogos::instancia();
    const EstoqueEmpresa origemAntes = EstoqueDe(Empresa, Produto), destinoAntes = EstoqueDe(Filial, Produto);
    ASSERT_GE(origemAntes.fisico, Decimal(3));

    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formtransestoque")));
    auto *t = JanelaDaClasse<TFormTransfEstoque>();
    ASSERT_NE(t, nullptr);
    Usuario u(t);
    ASSERT_TRUE(u.clicar(QStringLiteral("tbNovo")));
    CodigoETab(u, QStringLiteral("EditEmpOrigCod"), QString::number(Empresa));
    CodigoETab(u, QStringLiteral("DBEditEmpDestCod"), QString::number(Filial));
    CodigoETab(u, QStringLiteral("DBEdit9"), QStringLiteral("5152"));
    EXPECT_FALSE(t->EditOpNFDes->text().isEmpty()) << Usuario::dialogos().toStdString();
    ASSERT_TRUE(u.preencher(QStringLiteral("Edit10"), QString::number(Produto)));
    // two packagings: the list asks which, the unit chosen
    r.responderCom(EscolherNaLista(QStringLiteral("UNIDADE"), 3));
    u.enter();
    Usuario::processar();
    ASSERT_TRUE(u.preencher(QStringLiteral("EditQtde"), QStringLiteral("3")));
    u.enter();
    ASSERT_EQ(t->DBGrid2->rowCount(), 1) << Usuario::dialogos().toStdString();
    u.responder(QStringLiteral("OK"));
    ASSERT_TRUE(u.clicar(QStringLiteral("tbGravar")));
    const QString mensagem = r.ultimoTexto();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Transferência gravada: Nota"))) << Usuario::dialogos().toStdString();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Saíram do estoque da empresa 1"))) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QString::number(Produto) + QStringLiteral(" - "))) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("bloqueada na empresa 2701"))) << mensagem.toStdString();

    const EstoqueEmpresa origem = EstoqueDe(Empresa, Produto), destino = EstoqueDe(Filial, Produto);
    EXPECT_EQ(origem.fisico, origemAntes.fisico - Decimal(3));
    EXPECT_EQ(destino.fisico, destinoAntes.fisico + Decimal(3));
    EXPECT_EQ(destino.bloqueado, destinoAntes.bloqueado + Decimal(3));
    const int nota = Contar(QStringLiteral("select max(nfcod) from nf where nfempparcod = :0 and nfparcod = 1 and nfsta = 'NA'"), Filial);
    ASSERT_GT(nota, 0);
    const int numero = Contar(QStringLiteral("select nfnum from nf where nfcod = :0"), nota);
    t->close();

    // ---- at the branch: the entry update of that invoice
    EmpresaAtual = Filial;
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formatuentr")));
    auto *a = JanelaDaClasse<TFormAtuEntr>();
    ASSERT_NE(a, nullptr);
    Usuario ua(a);
    ASSERT_TRUE(ua.clicar(QStringLiteral("Qualquer data")));
    ASSERT_TRUE(ua.clicar(QStringLiteral("tbSelecionar")));
    const int linha = ua.linhaCom(QStringLiteral("DBGridFornNF"), 2, QString::number(numero));
    ASSERT_GE(linha, 0) << Usuario::dialogos().toStdString();
    ASSERT_TRUE(ua.espacoNaCelula(QStringLiteral("DBGridFornNF"), linha, 1));
    ua.responder(QStringLiteral("Sim"));
    ua.responder(QStringLiteral("OK"));
    // the list selected again after the release: nothing left pending
    if (Numero(QStringLiteral("select count(*) from nf where nfempparcod = :0 and nfsta = 'NA' and nfcod <> :1"), {Filial, nota}) == Decimal(0))
        ua.responder(QStringLiteral("OK"));
    ASSERT_TRUE(ua.clicar(QStringLiteral("tbLiberar")));
    EXPECT_TRUE(r.textos().join(u'|').contains(QStringLiteral("Estoque liberado!"))) << Usuario::dialogos().toStdString();
    EXPECT_EQ(Texto(QStringLiteral("select nfsta from nf where nfcod = :0"), nota), QStringLiteral("SA"));
    EXPECT_EQ(EstoqueDe(Filial, Produto).bloqueado, destinoAntes.bloqueado);
    EXPECT_EQ(EstoqueDe(Filial, Produto).fisico, destinoAntes.fisico + Decimal(3));
    // Esc closes the window
    ua.esc();
    Usuario::processar();
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(r.naoEsperados(), 0) << Usuario::dialogos().toStdString();
}

} // namespace
