// The fiscal-printer order window: the cash-and-carry window under the coupon policy, and the
// printer's answers told in words.
#include "framework/devices/ImpressoraFiscalSimulada.h"
#include "framework/session/Sessao.h"
#include "counter/ecf/FormECF.h"
#include "support/BancoTeste.h"
#include "sales/orders/ClientePedido.h"
#include "support/RespondedorDialogos.h"
#include "sales/orders/PedidoTeste.h"

#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Exercises three things around the fiscal-printer window: the wording given to printer return
// codes, the window's own settings with a Z reduction that the printer refuses, and the rules for
// which customer a coupon order accepts. The first two run against a simulated printer working in
// a temporary folder, which the window reaches because it is installed as the current printer
// beforehand. Dialogs are answered from a shared queue, so answers go in before the action that
// opens them. The customer rules need no window: rows are prepared in the database and the loading
// function is called directly on an order.
class FormECFTest : public TesteComBanco {};

TEST_F(FormECFTest, RetornosDaLeituraFiscalEmPalavras)
{
    // Expected sentence per return code. The -99 row has no sentence of its own and must give the
    // fallback text, which lacks the "O Retorno foi:" opening. The code streamed into the check
    // names the row that failed.
    const std::pair<int, const char *> casos[] = {
        {1, "O Retorno foi: OK."},
        {0, "O Retorno foi: Erro de comunicação."},
        {-2, "O Retorno foi: Parâmetro inválido na função."},
        {-4, "O Retorno foi: O arquivo de inicialização BemaFI32.ini não foi encontrado no diretório de sistema do Windows."},
        {-5, "O Retorno foi: Erro ao abrir a porta de comunicação."},
        {-27, "O Retorno foi: Status da impressora diferente de 6,0,0 (ACK, ST1 e ST2)."},
        {-99, "Nao foi possivel obter o retorno"},
    };
    for (const auto &[codigo, texto] : casos) EXPECT_EQ(TextoRetornoLeituraFiscal(codigo), QString::fromUtf8(texto)) << codigo;

    // Declared before the printer, so the folder is removed after the printer is destroyed.
    QTemporaryDir pasta;
    TImpressoraFiscalSimulada ecf(pasta.filePath(QStringLiteral("ecf")));
    EXPECT_EQ(LeituraFiscalECF(ecf, QDate(2026, 2, 1), QDate(2026, 2, 28)), QStringLiteral("O Retorno foi: OK."));
}

TEST_F(FormECFTest, JanelaNaPoliticaDoCupomEReducaoZRecusadaAvisa)
{
    EmpresaAtual = 1;
    QTemporaryDir pasta;
    auto ecf = std::make_unique<TImpressoraFiscalSimulada>(pasta.filePath(QStringLiteral("ecf")));
    // The raw pointer has to be taken before the move, because ecf is null once
    // DefinirImpressoraFiscal has received it. The test needs it later to find the printer's
    // folder.
    TImpressoraFiscalSimulada *simulada = ecf.get();
    DefinirImpressoraFiscal(std::move(ecf));
    auto *j = new TFormECF;
    EXPECT_EQ(j->windowTitle(), QStringLiteral("ECF - Emissor de Cupom Fiscal"));
    // The coupon policy marks the order's origin and does not make it effective on the spot, which
    // is why no tab of the window may mention "Efetiva".
    EXPECT_EQ(j->Politica.origem, QStringLiteral("balcao_ecf"));
    EXPECT_FALSE(j->Politica.efetivaNoLocal);
    for (int i = 0; i < j->PageControl1->count(); ++i) EXPECT_FALSE(j->PageControl1->tabText(i).contains(QStringLiteral("Efetiva")));
    EXPECT_EQ(j->PageControl1->tabText(j->PageControl1->indexOf(j->MemoRetornoECF)), QStringLiteral("Retorno da Impressora"));
    ASSERT_TRUE(j->ToolButton2);
    // the printer's port off: "Red.Z" tells the printer's message
    QFile f(simulada->pasta() + QLatin1Char('/') + TImpressoraFiscalSimulada::ArquivoDesligada);
    // The file is opened and closed without a byte written: its presence in the printer's folder
    // is what turns the port off.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    // "Sim" accepts the warning about the Z reduction and "OK" dismisses the printer's message
    // that follows. Both must be queued before ReducaoZ runs.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->ReducaoZ();
    // Two dialogs mean the command went past the question and then reported the failure. The check
    // is an ASSERT because front() on an empty list would be invalid.
    ASSERT_EQ(resp.textos().size(), 2);
    EXPECT_TRUE(resp.textos().front().contains(QStringLiteral("A Redução Z impossibilitará novas impressões")) &&
                resp.textos().front().endsWith(QStringLiteral("Continuar ?")))
        << resp.textos().front().toStdString();
    // The window goes first and the installed printer after it, so the window is not left open
    // without its device.
    delete j;
    DefinirImpressoraFiscal(nullptr);
}

TEST_F(FormECFTest, ClienteSoConsumidorSemBloqueio)
{
    PrepararEmpresaPedido(5390);
    PrepararClientePedido(5391);                                 // free consumer
    PrepararClientePedido(5392, QStringLiteral("12345678000199")); // a company: not on a coupon
    PrepararClientePedido(5393);                                 // manual block
    PrepararClientePedido(5394);                                 // automatic block, overdue instalment
    PrepararClientePedido(5395);                                 // automatic block, returned cheque
    // With five days of tolerance, customer 5394's instalment, ten days late, blocks, while
    // 5391's, two days late, does not, although both carry the automatic block flag. Customer 5395
    // is refused for the 'DD' state of a document that is not even due yet.
    ExecutarTodos({QStringLiteral("update conf set confdiasatraso = 5 where confempparcod = 5390"),
                   QStringLiteral("update cli set clibloq = 'S', clibloqobs = 'SEM CADASTRO' where cliparcod = 5393"),
                   QStringLiteral("update cli set clibloqauto = 'S' where cliparcod in (5391, 5394, 5395)"),
                   QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod) values "
                                  "(5390, 'CRC', 'LA', 100, current_date - 10, 5394), (5390, 'CRC', 'DD', 50, current_date + 10, 5395), "
                                  "(5390, 'CRC', 'LA', 100, current_date - 2, 5391)")});
    const struct {
        int cliente;
        const char *recusa;    // "" accepted
    } casos[] = {
        {5391, ""},
        {5392, "Cliente não encontrado."},
        {5393, "Cliente Bloqueado."},
        {5394, "Recepção de Pedido bloqueada automaticamente devido parcela em atraso. Verifique a movimentação do cliente."},
        {5395, "Recepção de Pedido bloqueada automaticamente devido devolução de cheque. Verifique a movimentação do cliente."},
        {0, ""},
    };
    for (const auto &c : casos) {
        TPedidoVarejo p;
        // Every case starts from an order that already has a customer and a livro of 7, so a
        // refusal that left old values behind would show.
        p.empresa = 5390;
        p.cliente = 5391;
        p.livro = 7;
        QString recusa;
        try {
            CarregarClienteECF(p, c.cliente);
        } catch (const ErroClientePedido &e) {
            recusa = e.mensagem();
        }
        EXPECT_EQ(recusa, QString::fromUtf8(c.recusa)) << c.cliente;
        // Customer 0 raises no error yet is not an accepted customer: like the refusals, it must
        // leave the order with customer 0, an empty document and livro 0.
        const bool aceito = !*c.recusa && c.cliente > 0;
        EXPECT_EQ(p.cliente, aceito ? c.cliente : 0) << c.cliente;
        EXPECT_EQ(p.documentoCliente, aceito ? QStringLiteral("12345678901") : QString()) << c.cliente;
        if (!aceito) {
            EXPECT_EQ(p.livro, 0) << c.cliente;
        }
    }
}

} // namespace
