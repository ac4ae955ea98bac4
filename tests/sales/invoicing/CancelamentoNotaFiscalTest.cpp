/*
 * Cancels issued invoices against the test database and compares the whole effect, or the lack of
 * one, as a single text from Estado. The tests get their invoice from Faturar and then drive a
 * manager, the checks made beforehand or the printed voucher. Validar may be called alone and
 * raises the plain reason; Cancelar checks again by itself and puts its own heading before that
 * reason. Dialogs are answered and recorded by the shared RespondedorDialogos, so its texts must
 * be cleared where a test looks at only the latest step.
 */
#include "CancelamentoNotaTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/documents/RotinasNFe.h"
#include "framework/output/ImpressaoTexto.h"
#include "sales/invoicing/ComprovanteCancelamentoNF.h"
#include "sales/invoicing/PreChecagensNF.h"
#include "support/DesktopTeste.h"
#include "support/LerArquivo.h"

#include <QFileInfo>
#include <atomic>
#include <thread>

namespace {

class CancelamentoNotaFiscalTest : public BaseCancelamento {};

// The parts are invoice, order, instalments, document, stock per product and stock per batch.
// Between the two texts the first product goes from 980 to 1000 and its 20 units return as 5 and
// 15 to two batches, while the second goes from 497 to 500. Any change to Estado or to the
// fixture's quantities must be carried into both constants.
const QString Faturada = QStringLiteral("FT|FT|E,A,A|LA|980.00,497.00|895.00,0.00,85.00");
const QString Cancelada = QStringLiteral("EX|EX|X,X,X|EX|1000.00,500.00|900.00,15.00,85.00");

// Returns the message of the Excecao raised by the action, or an empty text when nothing was
// raised. Exceptions of other types pass through and fail the test.
QString mensagemDe(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    return QString();
}

TEST_F(CancelamentoNotaFiscalTest, CancelarPoeTudoDeVoltaEGuardaOMotivoNoHistorico)
{
    const int nf = Faturar(91001);
    // Stops here if invoicing did not give the expected start, since the later comparison would
    // then mean nothing. Both sides become std::string so that a failure prints readable text.
    ASSERT_EQ(Estado(nf).toStdString(), Faturada.toStdString());
    TGerenteCancelamentoNotaFiscal gerente(nf, QStringLiteral("CLIENTE DESISTIU"));
    // The manager was given only the invoice code, so company and order must come from the invoice
    // itself.
    EXPECT_EQ(gerente.Empresa(), Empresa);
    EXPECT_EQ(gerente.Pedido(), 91001);
    gerente.Validar();
    EXPECT_TRUE(gerente.Cancelar());
    EXPECT_EQ(Estado(nf).toStdString(), Cancelada.toStdString());
    // Each history row gives status, reason and whether its end is still open. The "FT" row has no
    // reason and is now closed, and the new "EX" row carries the reason and stays open.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select string_agg(nfsnfsta || ':' || nfsobs || ':' || (nfsdhf is null)::text, ';' order by nfscod) from nfs"))),
              QStringLiteral("FT::false;EX:CLIENTE DESISTIU:true"));
    // The linked document gets its own history row, under the same 903 that Faturar used for the
    // invoicing.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdocsta = 'EX' and docsfunparcod = 903")), 1);
    // the copy of the order for a new invoicing
    ASSERT_TRUE(gerente.PodeDisponibilizarPedido());
    gerente.DisponibilizarPedido();
    // The copy is found through pvrefpvcod, which points back to the original order. Contar gives
    // the new order's code, which the message must name.
    const int novo = Contar(QStringLiteral("select pvcod from pv where pvrefpvcod = 91001"));
    EXPECT_GT(novo, 0);
    EXPECT_EQ(gerente.MensagemPedido(), QStringLiteral("Pedido copiado - Novo pedido: ") + QString::number(novo));
    EXPECT_FALSE(gerente.PodeDisponibilizarPedido()) << "one live copy at a time";
}

TEST_F(CancelamentoNotaFiscalTest, RecusasNaoMudamNada)
{
    // Each case gives the change to make after invoicing, which manager to use and the exact
    // refusal expected.
    const struct {
        const char *caso;
        std::function<void(int nf)> preparar;
        bool eletronica;
        const char *mensagem;
    } casos[] = {
        {"sem direito",
         [](int) {
             // UsuarioLogado is global, so this change lasts until the loop sets the user again.
             UsuarioLogado = QStringLiteral("ana");
         },
         false, "Você não possui permissão para cancelar notas fiscais."},
        {"devolução viva",
         [](int nf) {
             // A live return is an issued invoice whose nfdevolnfcod points to the one being
             // cancelled. Its number and series are the ones the message must show.
             ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdevolnfcod) "
                                            "values (900, 901, 555, '2', 'FT', 9001, :0)"), nf);
         },
         false, "Para inutilizar/cancelar uma nota, é necessário primeiramente cancelar quaisquer notas de devolução.\r\nNúmero  : 555\r\nSérie   : 2"},
        {"NF-e autorizada sem cancelamento",
         [](int nf) {
             // The invoice has an authorisation protocol but no cancellation protocol. The case
             // after this one has neither and gets a different message.
             ExecutarComando(QStringLiteral("update nfe set nfe_infprot_nprot = '135000000000001' where nfenfcod = :0"), nf);
         },
         true, "Essa nota não foi cancelada nem inutilizada na receita. \r\nPara cancelar essa nota é necessário primeiramente cancelar ou inutilizar na receita."},
        {"NF-e não enviada", [](int) {}, true,
         "Essa nota não foi enviada para a receita. \r\nPara cancelar essa nota é necessário primeiramente enviar e cancelar na receita."},
    };
    // Incremented before each use, so the cases work on orders 91101 to 91104 and do not disturb
    // one another.
    int pedido = 91100;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Must come before Faturar and the preparation, because an earlier case may have left a
        // user without the right to cancel.
        UsuarioLogado = QStringLiteral("zorvane");
        const int nf = Faturar(++pedido);
        c.preparar(nf);
        // Taken after the preparation, so the later comparison covers only what the manager's two
        // calls might change.
        const QString antes = Estado(nf);
        // Both kinds are held through the base type; the electronic refusals appear only if
        // Validar resolves to the derived class, also when Cancelar calls it.
        std::unique_ptr<TGerenteCancelamentoNotaFiscal> g;
        if (c.eletronica)
            g = std::make_unique<TGerenteCancelamentoNotaFiscalEletronica>(nf, QStringLiteral("X"));
        else
            g = std::make_unique<TGerenteCancelamentoNotaFiscal>(nf, QStringLiteral("X"));
        EXPECT_EQ(mensagemDe([&] { g->Validar(); }), QString::fromUtf8(c.mensagem)) << "the manager's own check is not wrapped";
        // For invoice 123 the text would be the heading ending in 123, a line break and then the
        // same reason that Validar gave.
        EXPECT_EQ(mensagemDe([&] { g->Cancelar(); }),
                  QStringLiteral("Erro ao cancelar Nota Fiscal Código: ") + QString::number(nf) + QStringLiteral("\r\n") + QString::fromUtf8(c.mensagem));
        EXPECT_EQ(Estado(nf).toStdString(), antes.toStdString());
        // after an NF-e protocol of cancellation the same invoice goes
        UsuarioLogado = QStringLiteral("zorvane");
    }
}

TEST_F(CancelamentoNotaFiscalTest, NFeCanceladaNaReceitaOuDenegadaPassa)
{
    const int nf = Faturar(91201);
    // Both protocols are present, the authorisation and the cancellation, which is what lets the
    // electronic manager go on. The update finds a row because invoicing had already created one
    // in nfe.
    ExecutarComando(QStringLiteral("update nfe set nfe_infprot_nprot = '1', nfe_infcanc_nprot = '2' where nfenfcod = :0"), nf);
    TGerenteCancelamentoNotaFiscalEletronica g(nf, QStringLiteral("X"));
    g.Validar();
    EXPECT_TRUE(g.Cancelar());
    EXPECT_EQ(Estado(nf).toStdString(), Cancelada.toStdString());
    // a second attempt is refused by the first check
    TGerenteCancelamentoNotaFiscal de_novo(nf, QStringLiteral("X"));
    // The ordinary manager is enough here, since an invoice already in "EX" is refused whatever
    // its kind. The text is compared letter by letter.
    EXPECT_EQ(mensagemDe([&] { de_novo.Validar(); }), QStringLiteral("Esta nota fical já está cancelada"));
}

TEST_F(CancelamentoNotaFiscalTest, DocumentoBaixadoImpedeOCancelamento)
{
    const int nf = Faturar(91202);
    // Every document in the table becomes "BA", the one linked by Faturar among them. The picture
    // is taken afterwards so that it already includes this status.
    ExecutarComando(QStringLiteral("update doc set docsta = 'BA'"));
    const QString antes = Estado(nf);
    TGerenteCancelamentoNotaFiscal g(nf, QStringLiteral("X"));
    // Validar is not called first, so the refusal has to come out of Cancelar itself, and the
    // unchanged picture proves that no partial work stays behind.
    const QString erro = mensagemDe([&] { g.Cancelar(); });
    EXPECT_TRUE(erro.contains(QStringLiteral("já foi baixado"))) << erro.toStdString();
    EXPECT_EQ(Estado(nf).toStdString(), antes.toStdString());
}

TEST_F(CancelamentoNotaFiscalTest, DuasEstacoesCancelamAMesmaNotaUmaSoVez)
{
    const int nf = Faturar(91301);
    // station A (a thread with its own connection) cancels inside its open transaction and
    // commits only once this program's connection (B) waits on its lock in f_cancelar_nf;
    // B validated before, when the invoice still looked issued
    TGerenteCancelamentoNotaFiscal gerente(nf, QStringLiteral("B"));
    gerente.Validar();
    // The process id must be read on this thread's connection, as that is the one that will wait.
    // Reading it inside the other thread would give the id of station A.
    std::atomic<int> pidB{Contar(QStringLiteral("select pg_backend_pid()"))};
    std::atomic<bool> travou{false}, bloqueado{false};
    std::thread a([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        conexao->iniciarTransacao();
        TConsulta qa(QStringLiteral("select * from f_cancelar_nf(:0, 903, 'A')"), conexao.get());
        qa.definirParametro(0, nf);
        try {
            // Opening the query runs the function, and its locks stay held because the transaction
            // is still open.
            qa.abrir();
        } catch (...) {
            // The flag is raised on failure too, or the main thread would wait for it without end.
            // The rethrow then leaves the thread function, which terminates the program.
            travou = true;
            throw;
        }
        travou = true;
        // Holds the commit back until B is seen waiting. An earlier commit would let B simply find
        // a cancelled invoice and the collision would not be tested.
        bloqueado = BancoTeste::aguardarBloqueio(pidB);
        conexao->confirmarTransacao();
    });
    while (!travou) std::this_thread::yield();
    const QString erroB = mensagemDe([&] { gerente.Cancelar(); });
    // The thread uses local variables by reference and sets bloqueado last, so it must finish
    // before the results are read.
    a.join();
    EXPECT_TRUE(bloqueado);
    EXPECT_TRUE(erroB.startsWith(QStringLiteral("Erro ao cancelar Nota Fiscal Código: ") + QString::number(nf) + QStringLiteral("\r\n"))) << erroB.toStdString();
    EXPECT_TRUE(erroB.contains(QStringLiteral("Esta nota fical já está cancelada"))) << erroB.toStdString();
    // A's cancellation alone: stock back once, one "EX" row; A's transaction did not exclude the order
    EXPECT_EQ(Estado(nf), QStringLiteral("EX|FT|X,X,X|EX|1000.00,500.00|900.00,15.00,85.00"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs where nfsnfsta = 'EX'")), 1);
}

TEST_F(CancelamentoNotaFiscalTest, PreChecagens)
{
    const int nf = Faturar(91401);
    ExecutarComando(QStringLiteral("update nf set nfvlcreddevol = 50 where nfcod = :0"), nf);
    // The credit is 50: asking for exactly 50 is accepted and 50.01 is refused. The single text
    // recorded shows that only the refusal speaks to the user.
    EXPECT_TRUE(CreditoDevolucaoDisponivel(nf, Decimal::deTexto(u"50")));
    EXPECT_FALSE(CreditoDevolucaoDisponivel(nf, Decimal::deTexto(u"50.01")));
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Vl Cred. Devolução: 50,00")));
    EXPECT_FALSE(CreditoDevolucaoDisponivel(999999, Decimal::deTexto(u"0.01"))) << "a missing invoice has no credit";

    double limite = 0, horas = 0;
    // The server's clock is the reference, so a difference in this machine's clock does not move
    // the limit.
    const QDateTime agora = DataHoraServidor();
    // The first moment lies 5 seconds inside the 24 hours, leaving time for the call to run; the
    // second lies 60 seconds beyond, about 24.02 hours. Both functions' outputs, the limit and the
    // elapsed hours, come back through the first two arguments.
    EXPECT_TRUE(DentroPrazoCancelamento(limite, horas, agora.addSecs(-24 * 3600 + 5)));
    EXPECT_EQ(limite, 24);
    EXPECT_FALSE(DentroPrazoCancelamento(limite, horas, agora.addSecs(-(24 * 3600 + 60))));
    EXPECT_GT(horas, 24.0);

    // the NF-e flag: status "G" or another species never issue NF-e
    RegistroOperacaoFiscal op;
    op.status = QStringLiteral("A");
    op.especie = QStringLiteral("NF");
    EXPECT_TRUE(OperacaoEmiteNFe(op.status, op.especie, EmpresaUsaNFe(Empresa)));
    // Only the status changes from the accepted case, so the false result can be put down to "G"
    // alone.
    op.status = QStringLiteral("G");
    EXPECT_FALSE(OperacaoEmiteNFe(op.status, op.especie, EmpresaUsaNFe(Empresa)));
    // an invoice of an NF-e operation with an authorisation protocol cannot be altered
    EXPECT_TRUE(PermiteAlterarNotaFiscal(nf));
    ExecutarComando(QStringLiteral("update nfe set nfe_infprot_nprot = '1' where nfenfcod = :0"), nf);
    // Clears the warning about the credit, so the text checked below belongs to this refusal.
    RespondedorDialogos::instancia().limpar();
    EXPECT_FALSE(PermiteAlterarNotaFiscal(nf));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Essa nota já foi enviada para receita.")));
}

TEST_F(CancelamentoNotaFiscalTest, ComprovanteNaRotaArquivo)
{
    const int nf = Faturar(91501);
    RespondedorDialogos::instancia().limpar();
    // The invoice is still issued, so there is no cancellation to print: the result is false and
    // the user is told.
    EXPECT_FALSE(ImprimirComprovanteCancelamentoNF(nf, PortaArquivo));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Não existe nada a ser impresso.")));
    TGerenteCancelamentoNotaFiscal(nf, QStringLiteral("X")).Cancelar();
    // A fixed number makes the printed text predictable, and the title gets the same one to stay
    // in agreement with its invoice. The voucher pads it to seven digits, "0000123".
    ExecutarComando(QStringLiteral("update nf set nfnum = 123 where nfcod = :0"), nf);
    ExecutarComando(QStringLiteral("update cpr set cprdocnum = 123 where cprnfcod = :0"), nf);
    // Must exist before the printing, because it collects the address of the file that the program
    // opens.
    DesktopTeste desktop(QStringLiteral("file"));
    ASSERT_TRUE(ImprimirComprovanteCancelamentoNF(nf, PortaArquivo));
    ASSERT_EQ(desktop.abertas.size(), 1);
    const QByteArray bytes = LerArquivo(desktop.abertas.at(0).toLocalFile());
    // The length 14 is given because the sequence contains a zero byte, where a plain C string
    // would end. The literal is split before the "2" so that the digit is not read as part of the
    // hexadecimal escape.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x1bx\0\x1bP\x1b\x0f\x1b" "2\x1bO\x1b+B", 14))) << bytes.left(20).toHex().toStdString();
    EXPECT_TRUE(bytes.endsWith("\x0c"));
    const QString texto = QString::fromLatin1(bytes);
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    // The first line begins with the printer's control bytes, so only its end can be compared; the
    // later lines start directly with the margin of eight blanks.
    EXPECT_TRUE(linhas.at(0).endsWith(QStringLiteral("        COMPROVANTE DE CANCELAMENTO DE NOTA FISCAL")));
    EXPECT_TRUE(linhas.at(1).startsWith(QStringLiteral("        NOTA: 0000123")));
    EXPECT_EQ(linhas.at(13), QStringLiteral("        FATURAS CANCELADAS"));
    const int titulo = Contar(QStringLiteral("select cprcod from cpr where cprnfcod = :0"), nf);
    // Counts the lines that begin with the title's code and a hyphen, one per instalment. Three
    // are expected, as in the "E,A,A" of the issued picture.
    int parcelas = 0;
    for (const QString &l : linhas)
        if (l.startsWith(QStringLiteral("        %1-").arg(titulo))) ++parcelas;
    EXPECT_EQ(parcelas, 3) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Valor Total: 132,40"))) << texto.toStdString();
}

// A title that carries the invoice's number, series and party but is not linked to it: the
// cancellation leaves it as it was, the voucher does not list it as cancelled, and the warning
// after the success names it.
TEST_F(CancelamentoNotaFiscalTest, TituloSoComONumeroDaNotaENomeado)
{
    const int nf = Faturar(91001);
    const int titulo = Contar(QStringLiteral("select cprcod from cpr where cprnfcod = :0"), nf);
    ASSERT_GT(titulo, 0);
    // With no loose title there is no warning at all, which makes the text found at the end
    // meaningful.
    EXPECT_EQ(AvisoTitulosNaoLigadosNF(nf), QString());
    // The same 5000 is written into the statements below, so the two must change together.
    const int solto = titulo + 5000;
    // The title and its instalments are copied through temporary tables, which exist only on this
    // connection. The copy keeps number, series and party but loses cprnfcod, the link to the
    // invoice, and its instalments are all set to "A". A value is bound only to the statements
    // that contain ":0".
    for (const char *sql : {"create temporary table cpr_solto as select * from cpr where cprcod = :0",
                            "update cpr_solto set cprcod = cprcod + 5000, cprnfcod = null",
                            "insert into cpr select * from cpr_solto",
                            "create temporary table cprpg_solto as select * from cprpg where cprpgcprcod = :0",
                            "update cprpg_solto set cprpgcprcod = cprpgcprcod + 5000, cprpgsta = 'A'",
                            "insert into cprpg select * from cprpg_solto"})
        ExecutarComando(QString::fromLatin1(sql), QString::fromLatin1(sql).contains(QLatin1String(":0")) ? QVariant(titulo) : QVariant());
    TGerenteCancelamentoNotaFiscal gerente(nf, QStringLiteral("CLIENTE DESISTIU"));
    gerente.Validar();
    EXPECT_TRUE(gerente.Cancelar());
    // No instalment of the linked title is left outside "X", while the loose one must still have
    // some in "A".
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = :0 and cprpgsta <> 'X'"), titulo), 0);
    EXPECT_GT(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = :0 and cprpgsta = 'A'"), solto), 0);
    const QString aviso = AvisoTitulosNaoLigadosNF(nf);
    EXPECT_TRUE(aviso.contains(QString::number(solto))) << aviso.toStdString();
    // The blank before and the comma after match the code as an item of the list, so a longer
    // number that contains it is not taken for it.
    EXPECT_FALSE(aviso.contains(QStringLiteral(" %1,").arg(titulo))) << aviso.toStdString();
    // Builds the voucher's bytes without sending them to a printer route, which is enough to see
    // which titles it lists.
    const QString texto = QString::fromLatin1(MontarComprovanteCancelamentoNF(nf));
    EXPECT_TRUE(texto.contains(QStringLiteral("        %1-1").arg(titulo))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("        %1-1").arg(solto))) << texto.toStdString();
}

} // namespace
