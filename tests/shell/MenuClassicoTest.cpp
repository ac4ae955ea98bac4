#include "BaseMenuClassico.h"

#include "support/DesktopTeste.h"
#include "shell/BarraMenuClassico.h"
#include "shell/ProgramasExternos.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

class MenuClassicoTest : public BaseMenuClassico {};

QStringList Nomes(const QList<ItemMenuClassico> &itens)
{
    QStringList r;
    for (const ItemMenuClassico &i : itens) r << (i.tipo == TipoItemMenuClassico::Separador ? QStringLiteral("-") : i.nome);
    return r;
}

const ItemMenuClassico *Submenu(const QList<ItemMenuClassico> &itens, const QString &nome)
{
    for (const ItemMenuClassico &i : itens)
        if (i.nome == nome) return &i;
    return nullptr;
}

TEST_F(MenuClassicoTest, QuatorzeMenusNaOrdemComSuasEntradas)
{
    const QList<ItemMenuClassico> &menus = EstruturaMenuClassico();
    QStringList legendas;
    for (const ItemMenuClassico &m : menus) legendas << m.legenda;
    EXPECT_EQ(Nomes(menus), (QStringList{"ca", "co", "finn", "ven", "com", "Apoio", "cont", "util", "ace", "rel", "Prod", "sobre",
                                         "Frotas", "Gen"}));
    EXPECT_EQ(legendas, (QStringList{"Cadastros", "Compras", "Financeiro", "Vendas", "Comercial", "Apoio", "Contabilidade",
                                     "Utilitários", "Acessos", "Relatórios", "Produção", "Sobre", "Frotas", "Gerencial"}));
    EXPECT_TRUE(Submenu(menus, QStringLiteral("sobre"))->itens.isEmpty());

    // submenus in their places, separators where the menu has them
    const ItemMenuClassico *compras = Submenu(menus, QStringLiteral("co"));
    EXPECT_EQ(Nomes(compras->itens).mid(0, 6), (QStringList{"cogce", "corep", "coforn", "copro", "copc", "conf"}));
    EXPECT_EQ(Nomes(Submenu(compras->itens, QStringLiteral("conf"))->itens),
              (QStringList{"confnf", "confmf", "ComEnLote", "CompEntrNfProd", "ComPedEntPedCompra", "ComEntManNF", "ComEntrLote"}));
    const ItemMenuClassico *cadastros = Submenu(menus, QStringLiteral("ca"));
    const qsizetype sep = Nomes(cadastros->itens).indexOf(QStringLiteral("-"));
    EXPECT_EQ(Nomes(cadastros->itens).value(sep + 1), QStringLiteral("fechar"));
    EXPECT_EQ(Nomes(cadastros->itens).size(), 34);
    const ItemMenuClassico *pedidos = Submenu(Submenu(menus, QStringLiteral("ven"))->itens, QStringLiteral("venpv"));
    EXPECT_EQ(Nomes(pedidos->itens).mid(2, 3), (QStringList{"venpvapoioap", "-", "venaprov"}));
    const ItemMenuClassico *comissao = Submenu(Submenu(menus, QStringLiteral("com"))->itens, QStringLiteral("comcomissao"));
    EXPECT_EQ(Nomes(Submenu(comissao->itens, QStringLiteral("comcomissaocat"))->itens),
              (QStringList{"comcomissaocatvend", "comcomissaocatprod"}));

    // every entry that opens something goes through one plain menu key, one key per entry
    const QList<const ItemMenuClassico *> rotinas = ItensRotinaMenuClassico();
    EXPECT_GT(rotinas.size(), 150);
    QSet<QString> chaves, nomes;
    for (const ItemMenuClassico *i : rotinas) {
        SCOPED_TRACE(i->nome.toStdString());
        EXPECT_EQ(NormalizarChaveMenu(i->chave), i->chave);
        EXPECT_FALSE(chaves.contains(i->chave)) << i->chave.toStdString();
        EXPECT_FALSE(nomes.contains(i->nome));
        chaves.insert(i->chave);
        nomes.insert(i->nome);
    }
    EXPECT_TRUE(entrada(QStringLiteral("tribinv1")).oculto);
    EXPECT_EQ(entrada(QStringLiteral("venpvpvop")).chave, QStringLiteral("formpvtlpassivo"));
    EXPECT_EQ(entrada(QStringLiteral("vencestapropaprov")).legenda, QStringLiteral("Aprovação Proposta Cesta Básica "));
}

// Every entry of the classic menu of the main window, chosen as the user chooses it: it opens
// its window (or program, page, file), or says why not. Stand-in windows stand for the modules
// not built here; a few keys are left unregistered, as modules still to come leave them.
TEST_F(MenuClassicoTest, CadaEntradaAbreOuDizPorQueNao)
{
    const QSet<QString> naoConstruidas{QStringLiteral("formnf"), QStringLiteral("formcli"), QStringLiteral("formop"),
                                       QStringLiteral("formdivcarregamento"), QStringLiteral("formrecgercart")};
    for (const ItemMenuClassico *i : ItensRotinaMenuClassico())
        if (!RotinaDisponivel(i->chave) && !naoConstruidas.contains(i->chave)) registrarJanela(i->chave);
    registrarJanela(QStringLiteral("formdivpedido"));
    concederMenuClassico(QStringLiteral("ana"));
    ExecutarComando(QStringLiteral("delete from priv where privmenuform = 'formcesta'"));   // one entry she may not use
    ExecutarComando(QStringLiteral("update conf set confmenu = 0 where confempparcod = 1"));
    CarregarConfiguracaoEmpresa(1);

    DesktopTeste navegador(QStringLiteral("http")), arquivos(QStringLiteral("file"));
    TFormPrincipal principal;
    principal.show();
    ASSERT_TRUE(principal.menuBar()->isVisible()) << "the company uses the classic menu";
    auto *menu = principal.findChild<TMenuClassico *>(QStringLiteral("MenuClassico"));
    ASSERT_TRUE(menu);

    auto visiveis = [&principal] {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != &principal && w->isVisible() && !qobject_cast<QMenu *>(w)) ++n;
        return n;
    };
    // any dialog the entry shows is read and closed
    auto fecharDialogos = [] {
        for (int k = 0; k < 3; ++k)
            RespondedorDialogos::instancia().responderCom([](QWidget *d) {
                if (auto *dialogo = qobject_cast<QDialog *>(d)) dialogo->reject();
                else d->close();
            });
    };

    int abriram = 0, explicaram = 0, desabilitadas = 0;
    QStringList semMotivo;
    for (QAction *a : menu->acoes()) {
        const ItemMenuClassico *i = menu->item(a);
        ASSERT_TRUE(i);
        const std::string nome = (i->nome + u' ' + i->legenda).toStdString();
        if (i->tipo == TipoItemMenuClassico::Submenu) {
            emit a->menu()->aboutToShow();   // shown: its entries decide now
            continue;
        }
        if (i->tipo == TipoItemMenuClassico::Fechar) continue;   // below, on a window of its own
        if (!a->isVisible()) {
            // the hidden worksheet entry: reached by its key, it writes and opens its file
            EXPECT_EQ(i->nome, QStringLiteral("tribinv1"));
            EXPECT_TRUE(SituacaoItemMenu(*i).disponivel);
            RespondedorDialogos::instancia().limpar();
            ExecutarItemMenuClassico(*i);
            EXPECT_EQ(arquivos.abertas.size(), 1);
            ++abriram;
            continue;
        }
        if (!a->isEnabled()) {
            ++desabilitadas;
            EXPECT_FALSE(a->toolTip().isEmpty()) << nome;
            EXPECT_EQ(a->toolTip(), SituacaoItemMenu(*i).motivo) << nome;
            EXPECT_EQ(a->statusTip(), a->toolTip()) << nome;
            // chosen all the same (a stale menu): it says the same, and opens nothing
            RespondedorDialogos::instancia().limpar();
            RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
            const int antes = visiveis();
            ExecutarItemMenuClassico(*i);
            EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(a->toolTip())) << nome;
            EXPECT_EQ(visiveis(), antes) << nome;
            continue;
        }
        RespondedorDialogos::instancia().limpar();
        fecharDialogos();
        const int antes = visiveis();
        const qsizetype paginas = navegador.abertas.size() + arquivos.abertas.size();
        a->trigger();
        const bool abriu = visiveis() > antes || navegador.abertas.size() + arquivos.abertas.size() > paginas;
        const bool disse = RespondedorDialogos::instancia().pendentes() < 3;
        if (abriu) ++abriram;
        if (disse) ++explicaram;
        if (!abriu && !disse) semMotivo << QString::fromStdString(nome);
    }
    EXPECT_TRUE(semMotivo.isEmpty()) << semMotivo.join(u'\n').toStdString();

    int semRotina = 0, rotinas = 0;
    std::function<void(const QList<ItemMenuClassico> &)> contar = [&](const QList<ItemMenuClassico> &itens) {
        for (const ItemMenuClassico &i : itens) {
            if (i.tipo == TipoItemMenuClassico::SemRotina) ++semRotina;
            if (i.tipo == TipoItemMenuClassico::Rotina) ++rotinas;
            contar(i.itens);
        }
    };
    contar(EstruturaMenuClassico());
    // the entries naming no routine, the four unregistered keys and the divergences of loadings
    EXPECT_EQ(desabilitadas, semRotina + 5);
    // the five sibling programs (absent here) and the missing right say why; all else opens
    EXPECT_GE(explicaram, 6);
    EXPECT_GE(abriram + explicaram, rotinas - 5);
    // every stand-in window opened once, whatever its entry
    for (const QString &k : registradas) {
        if (k == QLatin1String("formdivpedido")) continue;
        EXPECT_EQ(criadas.value(k), k == QLatin1String("formcesta") ? 0 : 1) << k.toStdString();
    }
    EXPECT_EQ(navegador.abertas.size(), 1) << "the web module";
    EXPECT_EQ(arquivos.abertas.size(), 1) << "the tax worksheet";
    fecharJanelas();
}

TEST_F(MenuClassicoTest, DisponibilidadeDecididaQuandoOMenuAparece)
{
    QMainWindow janela;
    TMenuClassico *menu = InstalarMenuClassico(&janela);
    EXPECT_EQ(InstalarMenuClassico(&janela), menu) << "one classic menu per window";
    EXPECT_EQ(janela.menuBar()->actions().size(), 14);
    QAction *notas = menu->acao(QStringLiteral("confnf"));
    ASSERT_TRUE(notas);
    QMenu *pullDown = menu->acao(QStringLiteral("conf"))->menu();
    ASSERT_TRUE(pullDown);
    EXPECT_TRUE(pullDown->toolTipsVisible());
    EXPECT_FALSE(notas->isEnabled());
    EXPECT_EQ(notas->toolTip(), QStringLiteral("Esta rotina ainda não está disponível nesta versão do Zorvane (formnf)."));

    // the goods-entry module registers its window while the program runs
    registrarJanela(QStringLiteral("formnf"));
    emit pullDown->aboutToShow();
    EXPECT_TRUE(notas->isEnabled());
    EXPECT_EQ(notas->toolTip(), QStringLiteral("Notas Fiscais"));
    removerJanela(QStringLiteral("formnf"));
    emit pullDown->aboutToShow();
    EXPECT_FALSE(notas->isEnabled());

    // an entry naming no routine, the hidden worksheet and the shell's own routines
    EXPECT_FALSE(menu->acao(QStringLiteral("coBenef"))->isEnabled());
    EXPECT_EQ(menu->acao(QStringLiteral("coBenef"))->toolTip(), MotivoSemRotina);
    EXPECT_FALSE(menu->acao(QStringLiteral("tribinv1"))->isVisible());
    EXPECT_TRUE(SituacaoItemMenu(entrada(QStringLiteral("tribinv1"))).disponivel);
    EXPECT_TRUE(menu->acao(QStringLiteral("acealtsenha"))->isEnabled());
    EXPECT_TRUE(menu->acao(QStringLiteral("utilimportpc"))->isEnabled());

    // Fechar (Alt+F4) closes the window it is on
    QAction *fechar = menu->acao(QStringLiteral("fechar"));
    EXPECT_EQ(fechar->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    janela.show();
    fechar->trigger();
    EXPECT_FALSE(janela.isVisible());
}

} // namespace
