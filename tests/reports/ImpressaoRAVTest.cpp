// Reports drawn in code: found by the old report file's name, handed the company header and
// the caller's pairs, and shown through the installed preview; what cannot run says why.
#include "framework/core/Excecao.h"
#include "framework/output/FormEscolheImpr.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include <QApplication>
#include <QListWidget>
#include <QTextDocument>
#include <QTimer>

namespace {

class ImpressaoRAVTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parrua, parnro, parbai, parcep)"
                                       " values (9110, 'DISTRIBUIDORA RAV', 'RAV', '11.222.333/0001-81', 'RUA A', '10', 'CENTRO', '01000-000')"
                                       " on conflict do nothing"));
        EmpresaAtual = 9110;
        RegistrarRelatorioRAV(QStringLiteral("RelTeste"), {QStringLiteral("Relatório de Teste"), QPageLayout::Landscape,
                                                           [this](const TParametrosRAV &p) -> std::unique_ptr<QTextDocument> {
                                                               recebidos = p;
                                                               if (p.Valor(QStringLiteral("VAZIO")) == QStringLiteral("S")) return nullptr;
                                                               return std::make_unique<QTextDocument>(p.Valor(QStringLiteral("EMPRESA")));
                                                           }});
    }
    void TearDown() override
    {
        DefinirExecutorRAV({});
        EmpresaAtual = 0;
    }
    TParametrosRAV recebidos;
};

TEST(NomeRelatorioRAVTest, PastaEExtensaoNaoContam)
{
    const struct {
        const char *arquivo, *nome;
    } casos[] = {{"RelPro.rav", "relpro"},
                 {"C:\\Sistema\\Relatorios\\RelPro.RAV", "relpro"},
                 {"/opt/zorvane/rel/RelPro.rav", "relpro"},
                 {" RelPedido ", "relpedido"},
                 {"Rel.Pedido.rav", "rel.pedido"}};
    for (const auto &c : casos) EXPECT_EQ(NomeRelatorioRAV(QString::fromLatin1(c.arquivo)), QString::fromLatin1(c.nome)) << c.arquivo;
}

TEST_F(ImpressaoRAVTest, CabecalhoDaEmpresaEParesDoChamador)
{
    const TParametrosRAV p = ParametrosRAV(QStringLiteral("c:\\rel\\RELTESTE.rav"), {QStringLiteral("PVCOD"), QStringLiteral("fantasia")},
                                           {QStringLiteral("15"), QStringLiteral("OUTRO NOME")});
    EXPECT_EQ(p.Valor(QStringLiteral("empresa")), QStringLiteral("DISTRIBUIDORA RAV"));
    EXPECT_EQ(p.Valor(QStringLiteral("CNPJ")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(p.Valor(QStringLiteral("ENDERECO")), QStringLiteral("RUA A 10"));
    EXPECT_EQ(p.Valor(QStringLiteral("PVCOD")), QStringLiteral("15"));
    // the caller's pair replaces the header's value of the same name
    EXPECT_EQ(p.Valor(QStringLiteral("FANTASIA")), QStringLiteral("OUTRO NOME"));
    EXPECT_FALSE(p.Contem(QStringLiteral("INEXISTENTE")));
}

TEST_F(ImpressaoRAVTest, PreviaRecebeODocumentoDesenhado)
{
    // no preview installed: a message, nothing drawn
    EXPECT_THROW(ImprimirRAV(QStringLiteral("RelTeste.rav"), {}, {}), Excecao);

    QString titulo, texto;
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    int vezes = 0;
    DefinirExecutorRAV([&](QTextDocument &d, const QString &t, QPageLayout::Orientation o) {
        ++vezes;
        texto = d.toPlainText();
        titulo = t;
        orientacao = o;
    });
    ImprimirRAV(QStringLiteral("RelTeste.rav"), {}, {});
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(texto, QStringLiteral("DISTRIBUIDORA RAV"));
    EXPECT_EQ(titulo, QStringLiteral("Relatório de Teste"));
    EXPECT_EQ(orientacao, QPageLayout::Landscape);

    // nothing to print: the preview is not opened
    ImprimirRAV(QStringLiteral("RelTeste.rav"), {QStringLiteral("VAZIO")}, {QStringLiteral("S")});
    EXPECT_EQ(vezes, 1);
}

TEST_F(ImpressaoRAVTest, ChamadasInvalidasExplicamOMotivo)
{
    DefinirExecutorRAV([](QTextDocument &, const QString &, QPageLayout::Orientation) { ADD_FAILURE() << "preview opened"; });
    try {
        ImprimirRAV(QStringLiteral("NaoExiste.rav"), {}, {});
        ADD_FAILURE() << "unknown report ran";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O relatório \"NaoExiste.rav\" não foi encontrado."));
    }
    try {
        ImprimirRAV(QStringLiteral("RelTeste.rav"), {QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("1")});
        ADD_FAILURE() << "mismatched pairs ran";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O relatório \"RelTeste.rav\" recebeu 2 parâmetros e 1 valores."));
    }
}

TEST(FormEscolheImprTest, PrimeiroItemMatricialSegundoJato)
{
    for (int linha : {0, 1}) {
        QString tipo = QStringLiteral("ANTES");
        QTimer::singleShot(0, [linha] {
            auto *f = qobject_cast<TFormEscolheImpr *>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            f->ListaTipos->setCurrentRow(linha);
            f->accept();
        });
        EXPECT_TRUE(EscolherTipoImpressora(tipo));
        EXPECT_EQ(tipo, linha == 0 ? QStringLiteral("MATRICIAL") : QStringLiteral("JATO"));
    }
    // cancelled: the caller's text is left as it was
    QString tipo = QStringLiteral("JATO");
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(EscolherTipoImpressora(tipo));
    EXPECT_EQ(tipo, QStringLiteral("JATO"));
}

} // namespace
