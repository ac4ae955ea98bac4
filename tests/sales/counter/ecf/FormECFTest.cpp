// The fiscal-printer order window: the cash-and-carry window under the coupon policy, and the
// printer's answers told in words.
#include "framework/devices/ImpressoraFiscalSimulada.h"
#include "framework/session/Sessao.h"
#include "sales/counter/ecf/FormECF.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class FormECFTest : public TesteComBanco {};

TEST_F(FormECFTest, RetornosDaLeituraFiscalEmPalavras)
{
    // Only the row for -99 lacks the "O Retorno foi:" opening, so that prefix belongs to the
    // single messages and cannot be checked once for the whole table.
    const std::pair<int, const char *> casos[] = {
        {1, "O Retorno foi: OK."},
        {0, "O Retorno foi: Erro de comunicação."},
        {-2, "O Retorno foi: Parâmetro inválido na função."},
        {-4, "O Retorno foi: O arquivo de inicialização BemaFI32.ini não foi encontrado no diretório de sistema do Windows."},
        {-5, "O Retorno foi: Erro ao abrir a porta de comunicação."},
        {-27, "O Retorno foi: Status da impressora diferente de 6,0,0 (ACK, ST1 e ST2)."},
        {-99, "Nao foi possivel obter o retorno"},
    };
    // The literals hold accented letters and need fromUtf8 to compare correctly; the code streamed
    // at the end tells which row failed.
    for (const auto &[codigo, texto] : casos) EXPECT_EQ(TextoRetornoLeituraFiscal(codigo), QString::fromUtf8(texto)) << codigo;

    // The simulated printer works in a subfolder of a temporary directory, which disappears with
    // the test.
    QTemporaryDir pasta;
    TImpressoraFiscalSimulada ecf(pasta.filePath(QStringLiteral("ecf")));
    EXPECT_EQ(LeituraFiscalECF(ecf, QDate(2026, 2, 1), QDate(2026, 2, 28)), QStringLiteral("O Retorno foi: OK."));
}

TEST_F(FormECFTest, JanelaNaPoliticaDoCupomEReducaoZRecusadaAvisa)
{
    EmpresaAtual = 1;
    QTemporaryDir pasta;
    auto ecf = std::make_unique<TImpressoraFiscalSimulada>(pasta.filePath(QStringLiteral("ecf")));
    // The plain pointer is taken before the move, because the unique_ptr is empty afterwards and
    // the test still needs the printer's folder.
    TImpressoraFiscalSimulada *simulada = ecf.get();
    DefinirImpressoraFiscal(std::move(ecf));
    auto *j = new TFormECF;
    EXPECT_EQ(j->windowTitle(), QStringLiteral("ECF - Emissor de Cupom Fiscal"));
    EXPECT_EQ(j->Politica.origem, QStringLiteral("balcao_ecf"));
    EXPECT_FALSE(j->Politica.efetivaNoLocal);
    for (int i = 0; i < j->PageControl1->count(); ++i) EXPECT_FALSE(j->PageControl1->tabText(i).contains(QStringLiteral("Efetiva")));
    ASSERT_TRUE(j->ToolButton2);
    // the printer's port off: "Red.Z" tells the printer's message
    QFile f(simulada->pasta() + QLatin1Char('/') + TImpressoraFiscalSimulada::ArquivoDesligada);
    // Creating the file is enough: it is closed empty, and its presence alone makes the simulated
    // printer behave as switched off.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    // The answers are used in order: "Sim" accepts the warning, "OK" closes the message about the
    // failure. Both must be queued before ReducaoZ opens its dialogs.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->ReducaoZ();
    // Two texts show that the reduction was confirmed and then reported; the assertion also
    // protects the front() calls below.
    ASSERT_EQ(resp.textos().size(), 2);
    EXPECT_TRUE(resp.textos().front().contains(QStringLiteral("A Redução Z impossibilitará novas impressões")) &&
                resp.textos().front().endsWith(QStringLiteral("Continuar ?")))
        << resp.textos().front().toStdString();
    // The window is deleted while the printer is still registered, so it does not outlive the
    // device it was opened with.
    delete j;
    DefinirImpressoraFiscal(nullptr);
}

} // namespace
