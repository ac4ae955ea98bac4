/*
 * Runs the CNPJ query window against a local HTTP stub and checks what it shows, what it offers
 * for import and which messages it raises. The stub's address is stored in the user registry
 * before any query, which is how the window reaches it. Queries finish asynchronously, so a signal
 * spy is created before each one starts and the checks wait for consultaConcluida. The dialog
 * responder is one shared instance, cleared before use so that answers and texts do not pass from
 * one run to the next.
 */
#include "framework/session/RegistroWindows.h"
#include "registers/parties/party/FormConsultaCNPJReceita2.h"
#include "support/RespondedorDialogos.h"
#include "support/ServidorHttpStub.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// The whole caption has to match, and the first button that has it wins. The result is null when
// none does, so rewording a button in the window breaks the tests that look for it.
QPushButton *botao(QWidget *janela, const QString &texto)
{
    for (QPushButton *b : janela->findChildren<QPushButton *>())
        if (b->text() == texto) return b;
    return nullptr;
}

// Edits have no caption of their own, so they are told apart by their tooltip, which must match
// exactly, accents included.
QLineEdit *campo(QWidget *janela, const QString &dica)
{
    for (QLineEdit *e : janela->findChildren<QLineEdit *>())
        if (e->toolTip() == dica) return e;
    return nullptr;
}

// A refused query and a successful one go through the same window, in that order, so the second
// half also shows that a failure does not block the next query.
TEST(FormConsultaCNPJReceita2, ConsultaEImporta)
{
    RespondedorDialogos::instancia().limpar();
    ServidorHttpStub stub;
    GravarRegistroUsuario(ChaveServidorCNPJ, stub.base());
    stub.definir(QStringLiteral("/v1/cnpj/12345678000195"),
                 RespostaStub::json(R"({"status":"OK","cnpj":"12.345.678/0001-95","situacao":"ATIVA","nome":"MERCADO LTDA","uf":"MG"})"));
    stub.definir(QStringLiteral("/v1/cnpj/11111111111111"), RespostaStub::json(R"({"status":"ERROR","message":"CNPJ rejeitado"})"));

    TFormConsultaCNPJReceita2 janela;
    QPushButton *importar = botao(&janela, QStringLiteral("Importar dados da Receita"));
    ASSERT_NE(importar, nullptr);
    EXPECT_FALSE(importar->isEnabled()) << "nothing to import yet";
    QSignalSpy concluida(&janela, &TFormConsultaCNPJReceita2::consultaConcluida);

    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    janela.definirCNPJ(QStringLiteral("11111111111111"));
    janela.Consultar();
    // wait returns true only for a signal that arrives while it is waiting, so the same spy can
    // serve the second query below.
    ASSERT_TRUE(concluida.wait(5000));
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Erro na consulta: CNPJ rejeitado")), true);
    EXPECT_FALSE(importar->isEnabled());
    // The form must stay empty after an error, and the import button disabled, so nothing can be
    // taken from a refused query.
    EXPECT_TRUE(campo(&janela, QStringLiteral("NOME EMPRESARIAL"))->text().isEmpty());

    // The number is given with punctuation while the stub answers on the bare digits, so the
    // window has to strip it: 12.345.678/0001-95 is requested as 12345678000195.
    janela.definirCNPJ(QStringLiteral("12.345.678/0001-95"));
    botao(&janela, QStringLiteral("Consultar"))->click();
    ASSERT_TRUE(concluida.wait(5000));
    EXPECT_EQ(campo(&janela, QStringLiteral("NOME EMPRESARIAL"))->text(), QStringLiteral("MERCADO LTDA"));
    EXPECT_EQ(campo(&janela, QStringLiteral("NÚMERO DE INSCRIÇÃO"))->text(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(campo(&janela, QStringLiteral("UF"))->text(), QStringLiteral("MG"));
    ASSERT_TRUE(importar->isEnabled());
    // Importing closes the dialog as accepted and sets the Importar flag; the data stays readable
    // through Dados afterwards.
    importar->click();
    EXPECT_TRUE(janela.Importar);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(janela.Dados().nome, QStringLiteral("MERCADO LTDA"));
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// Only an answer that names the CNPJ asked fills the form: one that names no CNPJ, a blank
// one or another company's is refused with the system's message and leaves the form empty.
TEST(FormConsultaCNPJReceita2, SoARespostaDoCNPJConsultadoPreencheOFormulario)
{
    const QString consultado = QStringLiteral("12345678000195");
    const QString semCNPJ = QStringLiteral("A consulta respondeu sem informar de qual CNPJ são os dados (CNPJ consultado: 12345678000195). "
                                           "Nenhum dado foi importado.");
    // The refusal text also decides the expected outcome: when empty, the signal must carry true,
    // the fields be filled and the import enabled. The refused answers still carry a name, a
    // street and a state, so empty fields prove that these were discarded.
    struct Caso {
        const char *nome;
        const char *json;
        QString recusa;   // empty: the form is filled
    } casos[] = {
        {"sem cnpj", R"({"status":"OK","situacao":"ATIVA","nome":"OUTRA EMPRESA LTDA","logradouro":"RUA A","uf":"SP"})", semCNPJ},
        {"cnpj em branco", R"({"status":"OK","cnpj":"  ","situacao":"ATIVA","nome":"OUTRA EMPRESA LTDA","logradouro":"RUA A","uf":"SP"})", semCNPJ},
        {"cnpj nulo", R"({"status":"OK","cnpj":null,"nome":"OUTRA EMPRESA LTDA","logradouro":"RUA A","uf":"SP"})", semCNPJ},
        {"outro cnpj", R"({"status":"OK","cnpj":"11.222.333/0001-81","nome":"OUTRA EMPRESA LTDA","logradouro":"RUA A","uf":"SP"})",
         QStringLiteral("A consulta respondeu com os dados de outro CNPJ (11.222.333/0001-81), não do CNPJ consultado (12345678000195). "
                        "Nenhum dado foi importado.")},
        {"o consultado", R"({"status":"OK","cnpj":"12.345.678/0001-95","nome":"MERCADO LTDA","logradouro":"RUA B","uf":"MG"})", QString()},
    };
    ServidorHttpStub stub;
    GravarRegistroUsuario(ChaveServidorCNPJ, stub.base());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        RespondedorDialogos::instancia().limpar();
        // Every case answers on the same path, so the answer is set again before each query.
        stub.definir(QStringLiteral("/v1/cnpj/") + consultado, RespostaStub::json(QByteArray(c.json)));
        // A new window for each case keeps values from an earlier answer from being mistaken for
        // this one's.
        TFormConsultaCNPJReceita2 janela;
        QSignalSpy concluida(&janela, &TFormConsultaCNPJReceita2::consultaConcluida);
        // An answer is queued only where a refusal dialog is expected; the accepted case must
        // finish without one.
        if (!c.recusa.isEmpty()) RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        janela.definirCNPJ(consultado);
        janela.Consultar();
        ASSERT_TRUE(concluida.wait(5000));
        EXPECT_EQ(concluida.first().first().toBool(), c.recusa.isEmpty());
        const bool preenchido = c.recusa.isEmpty();
        EXPECT_EQ(campo(&janela, QStringLiteral("NOME EMPRESARIAL"))->text(), preenchido ? QStringLiteral("MERCADO LTDA") : QString());
        EXPECT_EQ(campo(&janela, QStringLiteral("LOGRADOURO"))->text(), preenchido ? QStringLiteral("RUA B") : QString());
        EXPECT_EQ(campo(&janela, QStringLiteral("UF"))->text(), preenchido ? QStringLiteral("MG") : QString());
        EXPECT_EQ(botao(&janela, QStringLiteral("Importar dados da Receita"))->isEnabled(), preenchido);
        // The inequality covers both outcomes: for "o consultado" the name is not empty and
        // preenchido is true, while for a refusal the name is empty and preenchido is false.
        EXPECT_TRUE(janela.Dados().nome.isEmpty() != preenchido);
        if (!preenchido) {
            EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(c.recusa)) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        }
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    }
}

} // namespace
