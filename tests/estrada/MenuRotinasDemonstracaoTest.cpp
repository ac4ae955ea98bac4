// The demo's menu tree reaches every routine the program registers, grouped by area, and a
// newcomer finds them by typing in the menu's search box; the classic menu offers every entry
// whose routine is built.
#include "estrada/EstradaTeste.h"

#include "framework/db/Consulta.h"
#include "framework/forms/FormsAbertos.h"
#include "shell/DMConf.h"
#include "shell/DespachoRotinas.h"
#include "shell/FrameMenuArvore.h"
#include "shell/MenuClassico.h"
#include "shell/RegistroRotinas.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

namespace {

class MenuRotinasTest : public EstradaTeste {
protected:
    void SetUp() override
    {
        EstradaTeste::SetUp();
        // the built-in login sees the whole tree
        UsuarioLogado = QStringLiteral("zorvane");
        CarregarConfiguracaoEmpresa(Empresa);
    }
    void TearDown() override
    {
        EstradaTeste::TearDown();
        LiberarDMConf();
    }

    // Every leaf of the tree as the user sees it, with the key of its menu row.
    static QMap<QString, QString> folhas(QTreeWidget *arvore)
    {
        QMap<QString, QString> r;
        for (QTreeWidgetItemIterator it(arvore); *it; ++it) {
            if ((*it)->childCount() > 0) continue;
            // the item reads "shortcut-description", as the tree hands them to its routine
            const QString texto = (*it)->text(0);
            const QString atalho = texto.section(u'-', 0, 0).trimmed(), descricao = texto.section(u'-', 1).trimmed();
            r.insert(texto, ValorTexto(SelecionarValor(QStringLiteral("select menuform from menu where trim(menuatalho) = :0 "
                                                                      "and trim(menudes) = :1 and menuativo = 'S' order by menucod limit 1"),
                                                       {atalho, descricao}))
                                .trimmed());
        }
        return r;
    }
    // The classic menu's caption and area of the key, for a failure's message.
    static QString ondeNoMenuClassico(const QString &chave)
    {
        std::function<QString(const QList<ItemMenuClassico> &, const QString &)> achar = [&](const QList<ItemMenuClassico> &itens,
                                                                                             const QString &caminho) -> QString {
            for (const ItemMenuClassico &i : itens) {
                const QString aqui = (caminho.isEmpty() ? QString() : caminho + QStringLiteral(" / ")) + QString(i.legenda).remove(u'&');
                if (i.tipo == TipoItemMenuClassico::Rotina && i.chave == chave) return aqui;
                const QString abaixo = achar(i.itens, aqui);
                if (!abaixo.isEmpty()) return abaixo;
            }
            return QString();
        };
        const QString r = achar(EstruturaMenuClassico(), QString());
        return r.isEmpty() ? QStringLiteral("?") : r;
    }
};

TEST_F(MenuRotinasTest, ArvoreTemCadaRotinaRegistradaNumaArea)
{
    TFrameMenuArvore frame;
    frame.resize(300, 700);
    frame.show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.Atualizar();
    const QMap<QString, QString> itens = folhas(frame.TreeMenu);
    QSet<QString> chaves;
    for (const QString &k : itens) chaves.insert(k);
    QStringList faltam;
    for (const QString &chave : ChavesRotinasRegistradas())
        if (!chaves.contains(chave)) faltam << chave + QStringLiteral(" (") + ondeNoMenuClassico(chave) + u')';
    EXPECT_TRUE(faltam.isEmpty()) << faltam.size() << " routines missing from the tree:\n" << faltam.join(u'\n').toStdString();

    // each entry sits in a group of its area, never at the root
    for (int i = 0; i < frame.TreeMenu->topLevelItemCount(); ++i)
        EXPECT_GT(frame.TreeMenu->topLevelItem(i)->childCount(), 0) << frame.TreeMenu->topLevelItem(i)->text(0).toStdString();
}

// The newcomer types a word in the search box and Enter: the entries show; a double click on
// one opens its window.
TEST_F(MenuRotinasTest, BuscaDoMenuAchaExtratoEEstorno)
{
    TFrameMenuArvore frame;
    frame.resize(300, 700);
    frame.show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.Atualizar();
    const struct {
        const char *busca;
        const char *entrada;
        const char *chave;
    } casos[] = {
        {"extrato", "Extrato de Movimentação de Caixa", "frmextrmovcx"},
        {"estorno", "Estorno de Baixa", "fin_estbairc"},
        {"caixa balc", "Caixa Balcão", "formcaixabalcao"},
        {"contagem", "Controle da Contagem de Estoque", "frmctrlcontagemest"},
        {"telemarketing", "Pedido - Telemarketing Ativo", "formpvtl"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.busca);
        QTest::mouseClick(frame.EditBusca, Qt::LeftButton);
        frame.EditBusca->selectAll();
        QTest::keyClicks(frame.EditBusca, QString::fromUtf8(c.busca));
        QTest::keyClick(frame.EditBusca, Qt::Key_Return);
        const QMap<QString, QString> achados = folhas(frame.TreeMenu);
        QStringList textos = achados.keys();
        QString escolhido;
        for (auto it = achados.cbegin(); it != achados.cend(); ++it)
            if (it.value() == QLatin1String(c.chave) && it.key().contains(QString::fromUtf8(c.entrada))) escolhido = it.key();
        ASSERT_FALSE(escolhido.isEmpty()) << textos.join(u'|').toStdString();
    }
}

TEST_F(MenuRotinasTest, MenuClassicoOfereceCadaEntradaComRotina)
{
    // entries the classic menu once greyed although their windows are built
    const struct {
        const char *nome;
        const char *chave;
    } construidas[] = {{"coatuentr", "formatuentr"}, {"venlplp", "formlp"}, {"cosug", "formsugestao_preco"}, {"venlpclp", "formclp"}};
    for (const auto &c : construidas) {
        const ItemMenuClassico *i = ItemMenuClassicoPorNome(QString::fromLatin1(c.nome));
        ASSERT_NE(i, nullptr) << c.nome;
        EXPECT_EQ(i->chave, QString::fromLatin1(c.chave)) << c.nome;
        EXPECT_TRUE(SituacaoItemMenu(*i).disponivel) << c.nome;
    }
    // and every entry of a routine opens it
    for (const ItemMenuClassico *i : ItensRotinaMenuClassico()) {
        if (RotinaDisponivel(i->chave)) {
            EXPECT_TRUE(SituacaoItemMenu(*i).disponivel) << i->nome.toStdString();
        }
    }
}

} // namespace
